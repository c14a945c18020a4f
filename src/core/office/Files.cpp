/*
 * Copies empty tables from ClrData into an act's folder or Tables\, checking each against its
 * definition first, and lays out and tidies the office folder at start-up. One TfiFiles object
 * holds a handle for every table and registers itself for Files(). A copy never replaces an
 * existing file. Failures come back as Greek text through an optional error pointer.
 */
#include "Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "core/office/TableDefs.h"
#include "platform/base/FileSafety.h"
#include "platform/base/Leftovers.h"
#include "platform/base/Paths.h"
#include "platform/base/SafeWrite.h"
#include "platform/services/Prompts.h"
#include "platform/table/Table.h"

using namespace Qt::StringLiterals;

namespace {

// The TfiFiles last constructed; its destructor clears it only while it is still this one.
TfiFiles* g_files = nullptr;

const QString kClrData = u"ClrData\\"_s;
const QString kTables = u"Tables\\"_s;

// Each file in the one spelling it is made in and opened by.
const QString kFyaa = u"FYAA.DB"_s;
const QString kKapa = u"Kapa.DB"_s;
const QString kAaghs = u"AAGHS.DB"_s;
const QString kFma = u"fma.DB"_s;
const QString kKlir = u"Klir.DB"_s;
const QString kKlirDet = u"KlirDet.DB"_s;
const QString kGonik = u"Gonik.DB"_s;
const QString kGonikDet = u"GonikDet.DB"_s;
const QString kPraxeis = u"Praxeis.DB"_s;
const QString kCusts = u"Custs.DB"_s;

// A null error pointer means the caller wants no message.
void SetError(QString* error, const QString& message) {
    if (error)
        *error = message;
}

// A damaged or wrong empty copy is never copied into an act: it is made again from its
// definition, and the user is told.
bool CheckCleanCopy(const QString& fileName, const QString& source, QString* error) {
    // No break: names are compared without regard to case, and the last matching entry wins. A
    // file not listed is accepted unchecked.
    const CleanTable* clean = nullptr;
    for (const CleanTable& t : CleanTables()) {
        if (t.fileName.compare(fileName, Qt::CaseInsensitive) == 0)
            clean = &t;
    }
    if (!clean)
        return true;
    QString why;
    // Accepted only when the file matches its definition and opens with no record; otherwise why
    // keeps the reason for the messages below.
    if (CheckTableFile(source, *clean->def, &why)) {
        Table t;
        if (t.Open(source, *clean->def) && t.RecordCount() == 0)
            return true;
        why = u"Το κενό αρχείο %1 δεν είναι κενό."_s.arg(QDir::toNativeSeparators(source));
    }
    // The file is rebuilt only when nothing blocks writing there: removed, then created from its
    // definition. Any failed step returns the first reason followed by the write or creation
    // problem.
    QString rebuilt = OfficeWriteProblem(source);
    if (!rebuilt.isEmpty() || !QFile::remove(source) ||
        !CreateTableFile(source, *clean->def, &rebuilt)) {
        SetError(error, why + u'\n' + rebuilt);
        return false;
    }
    // After a rebuild the copy goes ahead, so the caller learns of the damage only through this
    // warning.
    ShowMessage(
        u"Το κενό αρχείο %1 ήταν κατεστραμμένο και δημιουργήθηκε ξανά από τον ορισμό του."_s.arg(
            QDir::toNativeSeparators(source)) +
            u'\n' + why,
        PromptKind::Warning);
    return true;
}

} // namespace

// One empty copy into folder; a file of the same name (in any case) is never replaced.
bool TfiFiles::CopyCleanFile(const QString& fileName, const QString& folder, QString* error) {
    // A path that resolves to nothing is reported as a missing empty copy, like an absent file.
    const QString source = OfficePath(kClrData + fileName);
    if (source.isEmpty() || !QFileInfo(source).isFile()) {
        SetError(error, u"Λείπει το κενό αρχείο %1 από το φάκελο ClrData."_s.arg(fileName));
        return false;
    }
    if (!CheckCleanCopy(fileName, source, error))
        return false;
    // An empty target is reported as a folder that could not be created; nothing is copied.
    const QString target = OfficePathForWrite(folder + fileName);
    if (target.isEmpty()) {
        SetError(error,
                 u"Δεν ήταν δυνατό να δημιουργηθεί ο φάκελος %1."_s.arg(ShownOfficePath(folder)));
        return false;
    }
    // A link there is named as such, not taken for the file it points to.
    QString why = OfficeWriteProblem(target);
    // An existing target is refused only when writing is otherwise possible; a write problem is
    // reported first.
    if (why.isEmpty() && QFileInfo::exists(target)) {
        SetError(error, u"Το αρχείο %1 υπάρχει ήδη και δεν αντικαταστάθηκε."_s.arg(
                            QDir::toNativeSeparators(target)));
        return false;
    }
    if (why.isEmpty() && CopyFileSafely(source, target, &why))
        return true;
    // Reached on a write problem or a failed copy; its reason, when there is one, follows on its
    // own line.
    SetError(error, u"Δεν ήταν δυνατή η αντιγραφή του αρχείου %1 στο φάκελο %2."_s.arg(
                        fileName, QDir::toNativeSeparators(QFileInfo(target).absolutePath())) +
                        (why.isEmpty() ? QString() : u'\n' + why));
    return false;
}

namespace {

// Stops at the first file that fails; files copied before it stay in the folder.
bool CopyFamily(const QStringList& files, const QString& folder, QString* error) {
    for (const QString& f : files) {
        if (!TfiFiles::CopyCleanFile(f, folder, error))
            return false;
    }
    return true;
}

bool EnsureRegister(const OfficeTable& table, const QString& fileName, QString* error) {
    if (table.Exists())
        return true;
    QString why;
    // Another copy of the program may have made it meanwhile: then it is there all the same.
    if (TfiFiles::CopyCleanFile(fileName, kTables, &why) || table.Exists())
        return true;
    SetError(error, why);
    return false;
}

} // namespace

// Every table starts in Tables\; the last three registers name their files directly.
TfiFiles::TfiFiles(QObject* parent)
    : QObject(parent), tblFYAA(FyaaDef(), kTables + kFyaa), tblKapa(KapaDef(), kTables + kKapa),
      tblAAGHS(AaghsDef(), kTables + kAaghs), tblFMA(FmaDef(), kTables + kFma),
      tblGonikes(GonikDef(), kTables + kGonik), tblGonikesDet(GonikDetDef(), kTables + kGonikDet),
      tblKlir(KlirDef(), kTables + kKlir), tblKlirDet(KlirDetDef(), kTables + kKlirDet),
      tblPraxeis(PraxeisDef(), kTables + kPraxeis), tblCust(CustsDef(), kTables + kCusts),
      tblDOYS(DOYSDef(), u"Tables\\DOYS.DB"_s),
      tblKVPraxeis(KVPraxeisDef(), u"Tables\\KVPraxeis.db"_s),
      tblCustPraxeis(CustPraxeisDef(), u"Tables\\CustPraxeis.db"_s) {
    // This object becomes the one Files() returns, in place of any earlier instance.
    setObjectName(u"fiFiles"_s);
    g_files = this;
}

TfiFiles::~TfiFiles() {
    if (g_files == this)
        g_files = nullptr;
}

void TfiFiles::SetActTables(const QString& folder) {
    tblFYAA.SetTableName(folder + kFyaa);
    tblKapa.SetTableName(folder + kKapa);
    tblAAGHS.SetTableName(folder + kAaghs);
    tblFMA.SetTableName(folder + kFma);
    tblKlir.SetTableName(folder + kKlir);
    tblKlirDet.SetTableName(folder + kKlirDet);
    tblGonikes.SetTableName(folder + kGonik);
    tblGonikesDet.SetTableName(folder + kGonikDet);
}

bool TfiFiles::CopyCleanFyaa(const QString& folder, QString* error) {
    return CopyCleanFile(kFyaa, folder, error);
}

bool TfiFiles::CopyCleanKapa(const QString& folder, QString* error) {
    return CopyCleanFile(kKapa, folder, error);
}

bool TfiFiles::CopyCleanAaghs(const QString& folder, QString* error) {
    return CopyCleanFile(kAaghs, folder, error);
}

bool TfiFiles::CopyCleanFma(const QString& folder, QString* error) {
    return CopyCleanFile(kFma, folder, error);
}

bool TfiFiles::CopyCleanKlir(const QString& folder, QString* error) {
    return CopyFamily({kKlir, kKlirDet}, folder, error);
}

bool TfiFiles::CopyCleanGonik(const QString& folder, QString* error) {
    return CopyFamily({kGonik, kGonikDet}, folder, error);
}

// Stops at the first failing family, with its message in error; the families copied before it
// stay. The order matches ActTableFiles.
bool TfiFiles::CopyCleanTables(const QString& folder, QString* error) {
    return CopyCleanFyaa(folder, error) && CopyCleanKapa(folder, error) &&
           CopyCleanFma(folder, error) && CopyCleanKlir(folder, error) &&
           CopyCleanGonik(folder, error) && CopyCleanAaghs(folder, error);
}

const QStringList& TfiFiles::ActTableFiles() {
    static const QStringList files = {kFyaa,    kKapa,  kFma,      kKlir,
                                      kKlirDet, kGonik, kGonikDet, kAaghs};
    return files;
}

TfiFiles& Files() {
    // A TfiFiles must have been constructed before any call.
    Q_ASSERT_X(g_files, "Files", "no fiFiles module was created");
    return *g_files;
}

bool EnsurePraxeisTable(QString* error) {
    return EnsureRegister(Files().tblPraxeis, kPraxeis, error);
}

bool EnsureCustsTable(QString* error) {
    return EnsureRegister(Files().tblCust, kCusts, error);
}

void RemoveLeftovers() {
    RemoveDeadScratchFolders();
    // Older than this, a temporary file is no other running copy's save in progress.
    constexpr int kMinAgeSecs = 10 * 60;
    const QString saved = u"[A-Za-z0-9]{6}"_s; // what QSaveFile adds to a name
    const struct {
        const char* folder;
        QStringList patterns;
    } places[] = {
        {"", {u"(LastPraxi\\.ini|OpenPraxi\\.ini|Autocheck17\\.ini|doys\\.txt)\\."_s + saved}},
        {"PARAM", {u"Symb\\.Prm\\."_s + saved}},
        {"Tables", {saved + u"\\.tmp"_s, u".+\\.\\d+"_s + kCopyAsideSuffix}},
        {"ClrData", {saved + u"\\.tmp"_s}},
    };
    // An empty folder entry means the office folder itself; a place whose path resolves empty is
    // skipped.
    for (const auto& p : places) {
        const QString folder =
            *p.folder ? OfficePath(QString::fromLatin1(p.folder)) : OfficeFolder();
        if (!folder.isEmpty())
            RemoveLeftoverFiles(folder, p.patterns, kMinAgeSecs);
    }
}

// Leftovers are cleared first. The first folder that cannot be made stops everything, named in the
// message.
bool PrepareOfficeFolder(QString* error) {
    RemoveLeftovers();
    for (const QString& folder : OfficeFolders()) {
        if (EnsureOfficeFolder(folder).isEmpty()) {
            SetError(error, u"Δεν ήταν δυνατό να δημιουργηθεί ο φάκελος %1 στο φάκελο %2."_s.arg(
                                folder, QDir::toNativeSeparators(OfficeFolder())));
            return false;
        }
    }
    // Only missing empty copies are created. An existing damaged one is left for CheckCleanCopy to
    // rebuild when it is next copied.
    for (const CleanTable& t : CleanTables()) {
        const QString systemName = kClrData + t.fileName;
        if (OfficeFileExists(systemName))
            continue;
        if (!CreateTableFile(OfficePathForWrite(systemName), *t.def, error))
            return false;
    }
    return true;
}
