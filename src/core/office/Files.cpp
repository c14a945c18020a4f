#include "Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "core/office/TableDefs.h"
#include "platform/base/Paths.h"

using namespace Qt::StringLiterals;

namespace {

TfiFiles* g_files = nullptr;

const QString kClrData = u"ClrData\\"_s;
const QString kTables = u"Tables\\"_s;

void SetError(QString* error, const QString& message) {
    if (error)
        *error = message;
}

// One empty copy into folder, replacing a file of the same name in any case.
bool CopyClean(const QString& fileName, const QString& folder, QString* error) {
    const QString source = OfficePath(kClrData + fileName);
    if (source.isEmpty() || !QFileInfo(source).isFile()) {
        SetError(error, u"Λείπει το κενό αρχείο %1 από το φάκελο ClrData."_s.arg(fileName));
        return false;
    }
    const QString target = OfficePathForWrite(folder + fileName);
    if (target.isEmpty()) {
        SetError(error, u"Δεν ήταν δυνατό να δημιουργηθεί ο φάκελος %1."_s.arg(folder));
        return false;
    }
    // Copied aside first, so that a failed copy never leaves half a table under the name.
    const QString aside = target + u".copy"_s;
    QFile::remove(aside);
    const bool ok = QFile::copy(source, aside) &&
                    (!QFileInfo::exists(target) || QFile::remove(target)) &&
                    QFile::rename(aside, target);
    if (!ok) {
        QFile::remove(aside);
        SetError(error, u"Δεν ήταν δυνατή η αντιγραφή του αρχείου %1 στο φάκελο %2."_s.arg(fileName,
                                                                                           folder));
    }
    return ok;
}

bool CopyFamily(const QStringList& files, const QString& folder, QString* error) {
    for (const QString& f : files) {
        if (!CopyClean(f, folder, error))
            return false;
    }
    return true;
}

bool EnsureRegister(const OfficeTable& table, const QString& fileName, QString* error) {
    if (table.Exists())
        return true;
    return CopyClean(fileName, kTables, error);
}

} // namespace

TfiFiles::TfiFiles(QObject* parent)
    : QObject(parent), tblFYAA(FyaaDef(), u"Tables\\FYAA.db"_s),
      tblKapa(KapaDef(), u"Tables\\KAPA.db"_s), tblAAGHS(AaghsDef(), u"Tables\\AAGHS.db"_s),
      tblFMA(FmaDef(), u"Tables\\fma.DB"_s), tblGonikes(GonikDef(), u"Tables\\Gonik.DB"_s),
      tblGonikesDet(GonikDetDef(), u"Tables\\GonikDet.DB"_s),
      tblKlir(KlirDef(), u"Tables\\klir.DB"_s), tblKlirDet(KlirDetDef(), u"Tables\\KlirDet.DB"_s),
      tblPraxeis(PraxeisDef(), u"Tables\\Praxeis.db"_s), tblCust(CustsDef(), u"Tables\\Custs.DB"_s),
      tblDOYS(DOYSDef(), u"Tables\\DOYS.DB"_s),
      tblKVPraxeis(KVPraxeisDef(), u"Tables\\KVPraxeis.db"_s),
      tblCustPraxeis(CustPraxeisDef(), u"Tables\\CustPraxeis.db"_s) {
    setObjectName(u"fiFiles"_s);
    g_files = this;
}

TfiFiles::~TfiFiles() {
    if (g_files == this)
        g_files = nullptr;
}

void TfiFiles::SetActTables(const QString& folder) {
    tblFYAA.SetTableName(folder + u"Fyaa.DB"_s);
    tblKapa.SetTableName(folder + u"Kapa.DB"_s);
    tblAAGHS.SetTableName(folder + u"AAGHS.DB"_s);
    tblFMA.SetTableName(folder + u"Fma.DB"_s);
    tblKlir.SetTableName(folder + u"Klir.DB"_s);
    tblKlirDet.SetTableName(folder + u"KlirDet.DB"_s);
    tblGonikes.SetTableName(folder + u"Gonik.DB"_s);
    tblGonikesDet.SetTableName(folder + u"GonikDet.DB"_s);
}

bool TfiFiles::CopyCleanFyaa(const QString& folder, QString* error) {
    return CopyClean(u"FYAA.DB"_s, folder, error);
}

bool TfiFiles::CopyCleanKapa(const QString& folder, QString* error) {
    return CopyClean(u"Kapa.DB"_s, folder, error);
}

bool TfiFiles::CopyCleanAaghs(const QString& folder, QString* error) {
    return CopyClean(u"AAGHS.DB"_s, folder, error);
}

bool TfiFiles::CopyCleanFma(const QString& folder, QString* error) {
    return CopyClean(u"fma.DB"_s, folder, error);
}

bool TfiFiles::CopyCleanKlir(const QString& folder, QString* error) {
    return CopyFamily({u"Klir.DB"_s, u"KlirDet.DB"_s}, folder, error);
}

bool TfiFiles::CopyCleanGonik(const QString& folder, QString* error) {
    return CopyFamily({u"Gonik.DB"_s, u"GonikDet.DB"_s}, folder, error);
}

bool TfiFiles::CopyCleanTables(const QString& folder, QString* error) {
    return CopyCleanFyaa(folder, error) && CopyCleanKapa(folder, error) &&
           CopyCleanFma(folder, error) && CopyCleanKlir(folder, error) &&
           CopyCleanGonik(folder, error) && CopyCleanAaghs(folder, error);
}

const QStringList& TfiFiles::ActTableFiles() {
    static const QStringList files = {u"FYAA.DB"_s,     u"Kapa.DB"_s,    u"fma.DB"_s,
                                      u"Klir.DB"_s,     u"KlirDet.DB"_s, u"Gonik.DB"_s,
                                      u"GonikDet.DB"_s, u"AAGHS.DB"_s};
    return files;
}

TfiFiles& Files() {
    Q_ASSERT_X(g_files, "Files", "no fiFiles module was created");
    return *g_files;
}

bool EnsurePraxeisTable(QString* error) {
    return EnsureRegister(Files().tblPraxeis, u"Praxeis.DB"_s, error);
}

bool EnsureCustsTable(QString* error) {
    return EnsureRegister(Files().tblCust, u"Custs.DB"_s, error);
}

bool PrepareOfficeFolder(QString* error) {
    for (const QString& folder : OfficeFolders()) {
        if (EnsureOfficeFolder(folder).isEmpty()) {
            SetError(error, u"Δεν ήταν δυνατό να δημιουργηθεί ο φάκελος %1 στο φάκελο %2."_s.arg(
                                folder, QDir::toNativeSeparators(OfficeFolder())));
            return false;
        }
    }
    for (const CleanTable& t : CleanTables()) {
        const QString systemName = kClrData + t.fileName;
        if (OfficeFileExists(systemName))
            continue;
        if (!CreateTableFile(OfficePathForWrite(systemName), *t.def, error))
            return false;
    }
    return true;
}
