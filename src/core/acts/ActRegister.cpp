#include "ActRegister.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include "core/acts/Praxi.h"
#include "core/common/Common.h"
#include "core/common/CoreState.h"
#include "core/office/Files.h"
#include "platform/base/Paths.h"
#include "platform/services/Clock.h"
#include "platform/table/Table.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kLastActNumber = 999999999;
const QString kNotCreated = u"Δεν μπόρεσε να δημιουργηθεί η Πράξη."_s;

void SetError(QString* error, const QString& message) {
    if (error)
        *error = message;
}

QString IdOf(qint64 number) {
    return u"%1"_s.arg(number, 9, 10, QLatin1Char('0'));
}

// A folder that holds a file anywhere below it belongs to some act already.
bool HoldsFiles(const QString& systemFolder) {
    const QString path = OfficePath(systemFolder);
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    return it.hasNext();
}

// What CreateAct made on disk, removed again when the act cannot be registered. Folders go
// only when they were made here and are empty again.
class ActFolderWork {
public:
    ~ActFolderWork() {
        if (committed_)
            return;
        for (const QString& f : files_)
            QFile::remove(f);
        for (auto it = folders_.crbegin(); it != folders_.crend(); ++it)
            QDir().rmdir(*it);
    }

    bool MakeFolder(const QString& systemName, QString* error) {
        const QString existing = OfficePath(systemName);
        const bool existed = !existing.isEmpty() && QFileInfo(existing).isDir();
        const QString path = EnsureOfficeFolder(systemName);
        if (path.isEmpty()) {
            SetError(error, u"Δεν ήταν δυνατό να δημιουργηθεί ο φάκελος %1."_s.arg(systemName));
            return false;
        }
        if (!existed)
            folders_ << path;
        return true;
    }

    // Files named by their system names, whether or not they came to exist.
    void Made(const QString& systemName) {
        const QString path = OfficePath(systemName);
        if (!path.isEmpty())
            files_ << path;
    }

    void Commit() { committed_ = true; }

private:
    QStringList folders_;
    QStringList files_;
    bool committed_ = false;
};

bool WriteNotes(const QString& systemName, const QString& notes, QString* error) {
    QSaveFile f(OfficePathForWrite(systemName));
    if (!f.open(QIODevice::WriteOnly) || f.write(notes.toUtf8()) < 0 || !f.commit()) {
        SetError(error, u"Δεν ήταν δυνατό να γραφτούν οι παρατηρήσεις της πράξης."_s);
        return false;
    }
    return true;
}

} // namespace

ActiveActs::ActiveActs() : table_(Files().tblPraxeis) {
    table_.Close();
    table_.SetFilter(TableFilter({{u"IlvaroIsActive"_s, FilterOp::Equal, 1}}));
    table_.SetIndex({});
    if (!table_.Open())
        error_ = table_.LastError();
}

ActiveActs::~ActiveActs() {
    table_.Close();
    table_.ClearFilter();
}

bool ActiveActs::IsOpen() const {
    return table_.IsOpen();
}

bool ActiveActs::Find(const QString& crDate, const QString& id) {
    return table_.IsOpen() && table_.FindKey({crDate, id});
}

std::vector<ActListRow> ReadActList(Table& praxeis) {
    // Newest first: the register's order backwards.
    const std::vector<QVariantList> read =
        praxeis.ReadColumns({u"IlvaroCrDate"_s, u"IlvaroDescr"_s, u"IlvaroID"_s}, true);
    std::vector<ActListRow> rows;
    rows.reserve(read.size());
    for (const QVariantList& r : read)
        rows.push_back({r[0].toString(), r[1].toString(), r[2].toString()});
    praxeis.First();
    return rows;
}

std::optional<QString> NextActId(QString* error) {
    OfficeTable& t = Files().tblPraxeis;
    t.Close();
    t.ClearFilter();
    t.SetIndex({});
    if (!t.Open()) {
        SetError(error, t.LastError());
        return std::nullopt;
    }
    // The highest, not the last in date order: a clock set back must not give an id again.
    qint64 highest = 0;
    const ConstTableField id = t.FieldByName(u"IlvaroID"_s);
    for (t.First(); !t.Eof(); t.Next()) {
        const QString text = id.AsString();
        if (IsActId(text))
            highest = std::max(highest, text.toLongLong());
    }
    t.Close();
    qint64 next = highest + 1;
    while (next <= kLastActNumber && HoldsFiles(ActFolder(IdOf(next))))
        ++next;
    if (next > kLastActNumber) {
        SetError(error, u"Δεν απομένει κωδικός για νέα πράξη: οι κωδικοί έχουν εννέα ψηφία."_s);
        return std::nullopt;
    }
    return IdOf(next);
}

bool CreateAct(const NewActData& data, QString* error) {
    QString why;
    const auto fail = [&] {
        SetError(error, why.isEmpty() ? kNotCreated : kNotCreated + u'\n' + why);
        return false;
    };
    if (!EnsurePraxeisTable(&why))
        return fail();
    const std::optional<QString> id = NextActId(&why);
    if (!id)
        return fail();
    const QString folder = ActFolder(*id);
    const QString tables = folder + u"TABLES\\"_s;

    ActFolderWork work;
    for (const QString& f : {folder, tables, folder + u"DOCS\\"_s, folder + u"PRINTS\\"_s}) {
        if (!work.MakeFolder(f, &why))
            return fail();
    }
    for (const QString& f : TfiFiles::ActTableFiles())
        work.Made(tables + f);
    if (!TfiFiles::CopyCleanTables(tables, &why))
        return fail();
    const QString notesFile = tables + u"Details.txt"_s;
    if (!data.notes.isEmpty()) {
        work.Made(notesFile);
        if (!WriteNotes(notesFile, data.notes, &why))
            return fail();
    }

    const QString today = Today().toString(u"yyyy/MM/dd"_s);
    OfficeTable& t = Files().tblPraxeis;
    t.Close();
    t.ClearFilter();
    bool ok = t.Open() && t.Insert();
    if (ok) {
        t.FieldByName(u"IlvaroCrDate"_s).SetString(today);
        t.FieldByName(u"IlvaroID"_s).SetString(*id);
        t.FieldByName(u"IlvaroDescr"_s).SetString(data.descr);
        t.FieldByName(u"AxiesToDate"_s).SetInteger(0);
        t.FieldByName(u"AxiesCalcDate"_s).SetString(data.calcDate);
        t.FieldByName(u"SymbNo"_s).SetInteger(data.symbNo);
        t.FieldByName(u"SymbDate"_s).SetString(data.symbDate);
        t.FieldByName(u"IlvaroIsActive"_s).SetInteger(1);
        ok = t.Post();
    }
    if (!ok) {
        why = t.LastError();
        t.Close();
        return fail();
    }
    t.Close();
    work.Commit();

    TPraxiRec& p = Core().CurPraxi;
    p.Clear();
    p.SetCrDate(today);
    p.SetIlvaroID(*id);
    p.SetFolder(folder);
    p.SetDescr(data.descr);
    p.SetAxiesToDate(false);
    p.SetAxiesCalcDate(data.calcDate);
    p.SetSymbNo(data.symbNo);
    p.SetSymbDate(data.symbDate);
    Files().SetActTables(tables);
    return true;
}

bool OpenActAtCurrentRow() {
    if (!LoadCurPraxi())
        return false;
    Files().SetActTables(Core().CurPraxi.Folder() + u"TABLES\\"_s);
    return true;
}

bool FindActByKey(const QString& crDate, const QString& id) {
    if (!Files().tblPraxeis.Exists())
        return false;
    ActiveActs acts;
    return acts.Find(crDate, id) && OpenActAtCurrentRow();
}

bool MarkActDeleted(Table& praxeis, QString* error) {
    if (!praxeis.Edit()) {
        SetError(error, praxeis.LastError());
        return false;
    }
    praxeis.FieldByName(u"IlvaroIsActive"_s).SetInteger(0);
    if (!praxeis.Post()) {
        SetError(error, praxeis.LastError());
        praxeis.Cancel();
        return false;
    }
    return true;
}

bool SaveLastAct(const QString& crDate, const QString& id) {
    QSaveFile f(OfficePathForWrite(u"LastPraxi.ini"_s));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write((crDate + u'\n' + id + u'\n').toUtf8());
    return f.commit();
}

QString CalcDateCaption() {
    return u"Ημερομηνία υπολογισμού Αξιών Ακινήτων : "_s +
           SwapDate(Core().CurPraxi.AxiesCalcDate());
}
