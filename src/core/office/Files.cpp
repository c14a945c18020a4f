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
    : QObject(parent), tblFYAA(FyaaDef(), kTables + kFyaa), tblKapa(KapaDef(), kTables + kKapa),
      tblAAGHS(AaghsDef(), kTables + kAaghs), tblFMA(FmaDef(), kTables + kFma),
      tblGonikes(GonikDef(), kTables + kGonik), tblGonikesDet(GonikDetDef(), kTables + kGonikDet),
      tblKlir(KlirDef(), kTables + kKlir), tblKlirDet(KlirDetDef(), kTables + kKlirDet),
      tblPraxeis(PraxeisDef(), kTables + kPraxeis), tblCust(CustsDef(), kTables + kCusts),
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
    return CopyClean(kFyaa, folder, error);
}

bool TfiFiles::CopyCleanKapa(const QString& folder, QString* error) {
    return CopyClean(kKapa, folder, error);
}

bool TfiFiles::CopyCleanAaghs(const QString& folder, QString* error) {
    return CopyClean(kAaghs, folder, error);
}

bool TfiFiles::CopyCleanFma(const QString& folder, QString* error) {
    return CopyClean(kFma, folder, error);
}

bool TfiFiles::CopyCleanKlir(const QString& folder, QString* error) {
    return CopyFamily({kKlir, kKlirDet}, folder, error);
}

bool TfiFiles::CopyCleanGonik(const QString& folder, QString* error) {
    return CopyFamily({kGonik, kGonikDet}, folder, error);
}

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
    Q_ASSERT_X(g_files, "Files", "no fiFiles module was created");
    return *g_files;
}

bool EnsurePraxeisTable(QString* error) {
    return EnsureRegister(Files().tblPraxeis, kPraxeis, error);
}

bool EnsureCustsTable(QString* error) {
    return EnsureRegister(Files().tblCust, kCusts, error);
}

bool PrepareOfficeFolder(QString* error) {
    for (const char* folder : {"Tables", "ClrData", "DATA", "DBCnst11", "DBCnst16", "DBConst\\Maps",
                               "PARAM", "Temp", "Upgrade"}) {
        if (EnsureOfficeFolder(QString::fromLatin1(folder)).isEmpty()) {
            SetError(error,
                     u"Δεν ήταν δυνατό να δημιουργηθεί ο φάκελος %1 στο φάκελο %2."_s.arg(
                         QString::fromLatin1(folder), QDir::toNativeSeparators(OfficeFolder())));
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
