#pragma once

#include <QString>
#include <optional>
#include <vector>

class OfficeTable;
class Table;

// The register of acts ("Tables\Praxeis.DB") and what the act commands do to it and to the
// acts' folders, without windows. Dates are stored as "yyyy/mm/dd".

// An act as the lists show it.
struct ActListRow {
    QString crDate;
    QString descr;
    QString id;
};

// What the create form hands over.
struct NewActData {
    QString descr;
    QString calcDate; // empty when the form holds no valid date
    qint32 symbNo = 0;
    QString symbDate;
    QString notes; // kept in the act's "Details.txt" when not empty
};

// The acts table of Files() opened on the active acts in primary-index order, for one command;
// closed again, its filter cleared, when this goes.
class ActiveActs {
public:
    ActiveActs();
    ~ActiveActs();
    ActiveActs(const ActiveActs&) = delete;
    ActiveActs& operator=(const ActiveActs&) = delete;

    // False, with a Greek message in Error(), when the table could not be opened.
    bool IsOpen() const;
    const QString& Error() const { return error_; }
    OfficeTable& Cursor() const { return table_; }
    // Goes to the act; false leaves the table where it was. An id that is no act id
    // (IsActId) is never sought.
    bool Find(const QString& crDate, const QString& id);

private:
    OfficeTable& table_;
    QString error_;
};

// The rows of praxeis (open, positioned anywhere), newest first: its primary index walked
// backwards from the last row. The table is left on its first row.
std::vector<ActListRow> ReadActList(Table& praxeis);

// The id the next act would get: the first after the highest id the register ever gave (deleted
// acts included) that the register never gave and that has no folder, going round to the
// lowest once the nine digits run out. Empty, with a Greek message, when the register cannot be
// read or no id is left. CreateAct claims the id by creating its folder, and takes the next one
// when another copy of the program was first.
std::optional<QString> NextActId(QString* error);

// Creates an act: the register made when missing, the act's folder claimed (created by this
// run, never one that exists), "TABLES\", "DOCS\" and "PRINTS\", its empty tables (and
// notes), then its row; CurPraxi and the act tables of Files() then name it. No existing file
// is ever replaced. The row is written last, so an act whose folder or tables could not be made
// is never registered; what this run made for it, and only that, is removed again. False with
// a Greek message otherwise.
bool CreateAct(const NewActData& data, QString* error);

// The core's steps of opening an act, the acts table standing on its row: CurPraxi filled and
// the act tables pointed at the act's "TABLES\" folder. False, with the Greek reason in *why,
// when the row cannot be opened (LoadCurPraxi).
bool OpenActAtCurrentRow(QString* why = nullptr);

// Start-up's reopening: looks the act up among the active ones by its creation date and id
// and, when found, opens it as OpenActAtCurrentRow does. "LastPraxi.ini" is not written.
bool FindActByKey(const QString& crDate, const QString& id);

// Marks the act on the current row deleted (IlvaroIsActive 0); its folder and tables stay.
// False with a Greek message when the row cannot be written.
bool MarkActDeleted(Table& praxeis, QString* error);

// Rewrites "LastPraxi.ini": the creation date and the id, one a line. False, with a Greek
// message naming the file, when it cannot be written (the old file stays as it was).
bool SaveLastAct(const QString& crDate, const QString& id, QString* error = nullptr);

// The text of the main window's status panel for the open act.
QString CalcDateCaption();
