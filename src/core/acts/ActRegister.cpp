#include "ActRegister.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <set>

#include "core/acts/ActNotesSwap.h"
#include "core/acts/Praxi.h"
#include "core/common/Common.h"
#include "core/office/Files.h"
#include "core/state/CoreState.h"
#include "platform/base/FileSafety.h"
#include "platform/base/Paths.h"
#include "platform/base/SafeWrite.h"
#include "platform/services/Clock.h"
#include "platform/services/Prompts.h"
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

// How many taken ids CreateAct passes over before it gives up: another copy of the program
// creating acts on the same office takes a few at most.
constexpr int kClaimAttempts = 1000;

// The ids the register ever gave, deleted acts included; nothing when it cannot be read.
std::optional<std::set<qint64>> GivenIds(QString* error) {
    OfficeTable& t = Files().tblPraxeis;
    t.Close();
    t.ClearFilter();
    t.SetIndex({});
    if (!t.Open()) {
        SetError(error, t.LastError());
        return std::nullopt;
    }
    std::set<qint64> ids;
    const ConstTableField id = t.FieldByName(u"IlvaroID"_s);
    for (t.First(); !t.Eof(); t.Next()) {
        const QString text = id.AsString();
        if (IsActId(text))
            ids.insert(text.toLongLong());
    }
    t.Close();
    return ids;
}

// The first id from `from` on that the register never gave and that has no folder, going round
// to the lowest once the nine digits run out; nothing when every id is taken.
std::optional<qint64> FreeIdFrom(qint64 from, const std::set<qint64>& given) {
    for (qint64 n = 0, id = from; n < kLastActNumber; ++n, id = id % kLastActNumber + 1) {
        if (given.contains(id))
            continue;
        const QString folder = OfficePath(ActFolder(IdOf(id)));
        if (!folder.isEmpty() && !QFileInfo::exists(folder))
            return id;
    }
    return std::nullopt;
}

// The first id after the highest ever given (a clock set back must not give an id again).
std::optional<qint64> NextFreeId(const std::set<qint64>& given) {
    const qint64 highest = given.empty() ? 0 : *given.rbegin();
    return FreeIdFrom(highest % kLastActNumber + 1, given);
}

// With the link that stood in the way, when one did.
QString FolderNotMadeText(const QString& shownFolder, const QString& link) {
    return u"Δεν ήταν δυνατό να δημιουργηθεί ο φάκελος %1."_s.arg(shownFolder) +
           (link.isEmpty() ? QString() : u'\n' + link);
}

const QString kNoIdLeft = u"Δεν απομένει κωδικός για νέα πράξη: οι κωδικοί έχουν εννέα ψηφία."_s;

// What CreateAct made on disk, removed again when the act cannot be registered: only what this
// run made, files first, then its folders when they are empty again.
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

    // Takes the act's folder for this run alone: it is created here, with a create that fails
    // when the folder exists, so that two copies of the program (on one machine or two) never
    // take the same id. An id whose folder exists is passed over.
    std::optional<QString> ClaimActFolder(const std::set<qint64>& given, QString* error) {
        std::optional<qint64> id = NextFreeId(given);
        for (int attempt = 0; id && attempt < kClaimAttempts; ++attempt) {
            const QString path = OfficePathForWrite(u"DATA\\"_s + IdOf(*id));
            const QString link = OfficeWriteProblem(path);
            if (path.isEmpty() || !link.isEmpty()) {
                SetError(error, FolderNotMadeText(ShownOfficePath(ActFolder(IdOf(*id))), link));
                return std::nullopt;
            }
            if (QDir().mkdir(path)) {
                folders_ << path;
                return IdOf(*id);
            }
            if (!QFileInfo::exists(path)) {
                SetError(error, FolderNotMadeText(QDir::toNativeSeparators(path), {}));
                return std::nullopt;
            }
            id = FreeIdFrom(*id % kLastActNumber + 1, given);
        }
        SetError(error, kNoIdLeft);
        return std::nullopt;
    }

    // A folder inside the claimed one.
    bool MakeFolder(const QString& systemName, QString* error) {
        const QString path = OfficePathForWrite(systemName);
        const QString link = OfficeWriteProblem(path);
        if (path.isEmpty() || !link.isEmpty() || !QDir().mkdir(path)) {
            SetError(error, FolderNotMadeText(path.isEmpty() ? ShownOfficePath(systemName)
                                                             : QDir::toNativeSeparators(path),
                                              link));
            return false;
        }
        folders_ << path;
        return true;
    }

    // A file this run has just made.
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
    return WriteFileSafely(OfficePathForWrite(systemName), notes.toUtf8(), error);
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
    // A longer id would be cut to the field's nine characters and could find another act.
    return table_.IsOpen() && IsActId(id) && table_.FindKey({crDate, id});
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
    const std::optional<std::set<qint64>> given = GivenIds(error);
    if (!given)
        return std::nullopt;
    const std::optional<qint64> id = NextFreeId(*given);
    if (!id) {
        SetError(error, kNoIdLeft);
        return std::nullopt;
    }
    return IdOf(*id);
}

bool CreateAct(const NewActData& data, QString* error) {
    QString why;
    const auto fail = [&] {
        SetError(error, why.isEmpty() ? kNotCreated : kNotCreated + u'\n' + why);
        return false;
    };
    if (!EnsurePraxeisTable(&why))
        return fail();
    const std::optional<std::set<qint64>> given = GivenIds(&why);
    if (!given)
        return fail();
    ActFolderWork work;
    const std::optional<QString> id = work.ClaimActFolder(*given, &why);
    if (!id)
        return fail();
    const QString folder = ActFolder(*id);
    const QString tables = folder + u"TABLES\\"_s;
    for (const QString& f : {tables, folder + u"DOCS\\"_s, folder + u"PRINTS\\"_s}) {
        if (!work.MakeFolder(f, &why))
            return fail();
    }
    for (const QString& f : TfiFiles::ActTableFiles()) {
        if (!TfiFiles::CopyCleanFile(f, tables, &why))
            return fail();
        work.Made(tables + f);
    }
    const QString notesFile = ActNotesFile(*id);
    if (!data.notes.isEmpty()) {
        if (!WriteNotes(notesFile, data.notes, &why))
            return fail();
        work.Made(notesFile);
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

bool OpenActAtCurrentRow(QString* why) {
    if (!LoadCurPraxi(why))
        return false;
    Files().SetActTables(Core().CurPraxi.Folder() + u"TABLES\\"_s);
    // Before anything reads the notes: a save killed halfway is finished or undone.
    QString unsettled;
    if (!SettleActNotes(Core().CurPraxi.IlvaroID(), &unsettled))
        ShowMessage(u"Οι σημειώσεις της πράξης (αρχείο %1) δεν ενημερώθηκαν με την τελευταία "
                    u"αποθήκευσή τους. Ελέγξτε ότι ο φάκελος της πράξης δέχεται εγγραφή και "
                    u"ανοίξτε ξανά την πράξη.\n"_s.arg(
                        ShownOfficePath(ActNotesFile(Core().CurPraxi.IlvaroID()))) +
                        unsettled,
                    PromptKind::Warning);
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

bool SaveLastAct(const QString& crDate, const QString& id, QString* error) {
    return WriteFileSafely(OfficePathForWrite(u"LastPraxi.ini"_s),
                           (crDate + u'\n' + id + u'\n').toUtf8(), error);
}

QString CalcDateCaption() {
    return u"Ημερομηνία υπολογισμού Αξιών Ακινήτων : "_s +
           SwapDate(Core().CurPraxi.AxiesCalcDate());
}
