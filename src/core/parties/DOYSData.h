#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The tax offices ("Tables\DOYS.DB"): the list that ships with the program and the export of
// the list to "doys.txt".

struct DOYSRow {
    QString Code;
    QString Name;
};

// Reads the shipped list's text: UTF-8 lines "code;name"; blank lines and lines starting with
// "#" are skipped. False, with a Greek message naming the line, for a line without ";", an
// empty code or name, or a code or name longer than its field.
bool ParseDOYSText(const QByteArray& text, QList<DOYSRow>* rows, QString* error = nullptr);

// Makes "Tables\DOYS.DB" from the list built into the program when the office has none; an
// existing table is kept as it is. Needs no tables module: start-up runs it first.
bool EnsureDOYSTable(QString* error = nullptr);
// Makes the table at its system name from rows; the file must not exist.
bool CreateDOYSTable(const QString& tableName, const QList<DOYSRow>& rows,
                     QString* error = nullptr);

// The export's bytes: one line per office, name, ";", code, in the order given; UTF-8, each
// line ended with CR LF as the office's text files are.
QByteArray DOYSExportText(const QList<DOYSRow>& rows);
// Writes "doys.txt" in the office folder, replacing an earlier one; a failed write leaves the
// earlier file whole and says why.
// *path gets the file's real path.
bool ExportDOYS(const QList<DOYSRow>& rows, QString* error = nullptr, QString* path = nullptr);
