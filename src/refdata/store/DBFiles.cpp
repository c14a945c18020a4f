/*
 * Builds and serves the run's one TfiDBFiles. The constructor records it in g_instance, which
 * DBFiles() returns. FormCreate prepares the scratch block table, opens the TO/K file and the two
 * run-long tables, probes the listed reference tables and warns once about failures. Later calls
 * name and open the per-date tables, copy the current municipality or street row into
 * ZoneWork().Image, and search the streets. The destructor closes what FormCreate opened and
 * clears g_instance.
 */
#include "DBFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/base/Leftovers.h"
#include "platform/base/Paths.h"
#include "platform/services/Prompts.h"
#include "refdata/store/Editions.h"
#include "refdata/store/RefTables.h"
#include "refdata/store/Syn_TO_K.h"
#include "refdata/zonework/ZoneWork.h"

namespace {

// Set by the constructor and cleared by the destructor of the same object; null before creation
// and after destruction.
TfiDBFiles* g_instance = nullptr;

// Start-up checks these; the data folders of the municipalities are checked when used.
QStringList CheckedTables(const TfiDBFiles& m) {
    QStringList tables{m.tblDimoi.TableName()};
    // One zones table per edition, so every edition's file is checked at start-up.
    for (const ZoneEdition& e : kZoneEditions)
        tables << QString::fromUtf16(e.zonesTable);
    return tables << m.tblSAO.TableName() << m.tblKoinot.TableName() << m.tblKSpecial.TableName()
                  << m.tblGhsM.TableName() << m.tblGhsD.TableName() << m.tblOTPoly.TableName()
                  << refnames::MapsInfo << refnames::MapTiles;
}

} // namespace

TfiDBFiles::TfiDBFiles(QObject* parent)
    : QObject(parent), tblDimoi(reftables::Dimoi(), refnames::Dimoi),
      tblDromoi(reftables::Dromoi()), tblSqr(reftables::Sqr()), tblTSqr(reftables::TempSqr()),
      tblZones(reftables::Zones(), ZonesTableOfEdition(2016)),
      tblSAO(reftables::SAO(), refnames::SAO), tblKoinot(reftables::Kapod(), refnames::Kapod),
      tblKSpecial(reftables::KSpecial(), refnames::KSpecial),
      tblGhsM(reftables::GhsM(), refnames::GhsM), tblGhsD(reftables::GhsD(), refnames::GhsD),
      tblAllDrom(reftables::AllDrom(), refnames::AllDrom),
      tblOTPoly(reftables::OTPoly(), refnames::OTPoly),
      tblOT_Katax(reftables::OTKatax(), refnames::OTKatax), tblZonesByCode(reftables::Zones()),
      tblSAOByCode(reftables::SAO(), refnames::SAO) {
    setObjectName(QStringLiteral("fiDBFiles"));
    Q_ASSERT_X(!g_instance, "TfiDBFiles", "one constant-data module per run");
    g_instance = this;
    FormCreate();
}

TfiDBFiles::~TfiDBFiles() {
    FormClose();
    // Cleared only if this object is still the registered one.
    if (g_instance == this)
        g_instance = nullptr;
}

void TfiDBFiles::FormCreate() {
    missing_.clear();
    // The streets table stays unnamed until OpenZoneTables names it for a municipality and date.
    tblDromoi.SetTableName(QString());
    tblGhsD.SetIndexName(QStringLiteral("DimCodeIdx"));
    tblZonesByCode.SetIndexName(QStringLiteral("ZoneCodeIdx"));
    tblSAOByCode.SetIndexName(QStringLiteral("SAOCodeIdx"));
    if (!PrepareTempSqr())
        missing_ << QStringLiteral("TempSqr.db");
    if (!OpenTOK2002(refnames::TOKFolder))
        missing_ << refnames::TOKFile;
    for (RefTable* t : {&tblAllDrom, &tblOT_Katax}) {
        if (!t->Open())
            missing_ << t->TableName();
    }
    // An open checks the file and its table's fields; it reads no rows.
    for (const QString& name : CheckedTables(*this)) {
        // The lookup uses the part after the last backslash, so "DBCnst16\Zones.DB" is found as
        // "Zones.DB". The probe is a local object, so the member tables are not touched.
        const TableDef* def = reftables::ForFileName(name.section(QLatin1Char('\\'), -1));
        Q_ASSERT(def);
        RefTable probe(*def, name);
        if (!probe.Open())
            missing_ << name;
    }
    // Failures are gathered first so the user sees one warning, one name per line.
    if (!missing_.isEmpty())
        ShowMessage(QStringLiteral("Λείπουν ή δεν διαβάζονται τα παρακάτω αρχεία αναφοράς του "
                                   "προγράμματος:\n\n%1\n\nΟι εργασίες που τα χρειάζονται δεν θα "
                                   "μπορούν να γίνουν.")
                        .arg(missing_.join(QLatin1Char('\n'))),
                    PromptKind::Warning);
}

void TfiDBFiles::FormClose() {
    CloseTOK2002();
    tblAllDrom.Close();
    tblOT_Katax.Close();
    tblTSqr.Close();
}

// A folder of this run only, readable by this user only; the office's "Temp" folder when the
// system gives none.
QString TfiDBFiles::MakeTempSqrFolder() {
    // scratch_ keeps the QTemporaryDir, and with it the folder, until it is replaced or the module
    // is destroyed. The fallback office folder is not removed this way.
    scratch_ = std::make_unique<QTemporaryDir>(ScratchFolderTemplate());
    if (scratch_->isValid())
        return scratch_->path();
    scratch_.reset();
    return EnsureOfficeFolder(QStringLiteral("Temp"));
}

bool TfiDBFiles::PrepareTempSqr() {
    const QString folder = MakeTempSqrFolder();
    // An empty name means neither folder could be had.
    if (folder.isEmpty())
        return false;
    const QString path = folder + QStringLiteral("/TempSqr.db");
    // The list is emptied before every use; a copy left by an earlier run holds nothing of value.
    QFile::remove(path);
    // Rebuilt at every use and gone after the run: nothing of it needs to wait for the disk.
    if (!CreateTableFile(path, reftables::TempSqr(), nullptr, Durability::Scratch))
        return false;
    // tblTSqr is named only after the file exists, so a failed preparation leaves it as it was.
    tblTSqr.SetDurability(Durability::Scratch);
    tblTSqr.SetTableName(path);
    return true;
}

void TfiDBFiles::ReadDimosRecord() {
    RecordImage& w = ZoneWork().Image;
    const auto text = [this](const char* field) {
        return tblDimoi.FieldByName(QLatin1String(field)).AsString();
    };
    using namespace LocationLayout;
    // Copies the current tblDimoi row, so the caller must have placed that table on the wanted
    // row.
    w.Set(DimosCode, tblDimoi.FieldByName(QStringLiteral("ASCode")).AsInteger());
    w.Set(Periferia, text("Periferia"));
    w.Set(PerEnotita, text("PerEnotita"));
    w.Set(Dimos, text("Dimos"));
    w.Set(DimEnotita, text("DimEnotita"));
    w.Set(Oikismos, text("Oikismos"));
    w.Set(ProgramCode, tblDimoi.FieldByName(QStringLiteral("ProgramCode")).AsInteger());
}

void TfiDBFiles::ReadDromosRecord() {
    RecordImage& w = ZoneWork().Image;
    using namespace LocationLayout;
    // F1 and F3 are cast to qint16 before they are stored.
    w.Set(MainDistrict, qint16(tblDromoi.FieldByName(QStringLiteral("F1")).AsInteger()));
    w.Set(MainName, tblDromoi.FieldByName(QStringLiteral("F2")).AsString());
    w.Set(MainCode, qint16(tblDromoi.FieldByName(QStringLiteral("F3")).AsInteger()));
}

bool TfiDBFiles::FindNearestDromos(qint32 district, const QString& storedName) {
    // The index name is cleared only when the active index fields differ from the primary key,
    // before the two-part search on (district, stored name).
    if (tblDromoi.IndexFields() != tblDromoi.Def().primaryKey)
        tblDromoi.SetIndexName(QString());
    return tblDromoi.FindNearest({district, storedName});
}

bool TfiDBFiles::OpenZoneTables(qint32 programCode, const QString& date) {
    // Example: program code 94 and date "2016/03/01" give folder "DBCnst16\0094". All names are
    // set before any open, and tblDromoi is named but not opened. The opens stop at the first
    // failure, and then all five tables are closed.
    const QString folder = DataFolderForDate(programCode, date);
    tblSqr.SetTableName(folder + refnames::SqrTable);
    tblDromoi.SetTableName(folder + refnames::DromoiTable);
    tblZones.SetTableName(ZonesTableForDate(date));
    tblZonesByCode.SetTableName(tblZones.TableName());
    if (tblSqr.OpenOrReport() && tblZones.OpenOrReport() && tblSAO.OpenOrReport() &&
        tblZonesByCode.OpenOrReport() && tblSAOByCode.OpenOrReport())
        return true;
    CloseZoneTables();
    return false;
}

void TfiDBFiles::CloseZoneTables() {
    tblSqr.Close();
    tblZones.Close();
    tblSAO.Close();
    tblZonesByCode.Close();
    tblSAOByCode.Close();
}

bool TfiDBFiles::CheckTOK() const {
    if (RunTOKFile().Ready())
        return true;
    ShowMessage(QStringLiteral("Λείπει ή δεν διαβάζεται το αρχείο συντελεστών %1. Οι "
                               "συντελεστές T.O. και Κ δεν μπορούν να υπολογιστούν.")
                    .arg(refnames::TOKFile),
                PromptKind::Error);
    return false;
}

TfiDBFiles& DBFiles() {
    // Code that may run before creation should check DBFilesExist first.
    Q_ASSERT_X(g_instance, "DBFiles", "the constant-data module has not been created");
    return *g_instance;
}

bool DBFilesExist() {
    return g_instance != nullptr;
}

QList<GridField> TempSqrGridFields() {
    QList<GridField> out;
    // Six street columns, Dromos1 to Dromos6, then the street and zone codes, in display order.
    for (int i = 1; i <= 6; ++i)
        out.append({QStringLiteral("Dromos%1").arg(i), QStringLiteral("%1ος Δρόμος").arg(i)});
    out.append({QStringLiteral("DromCode"), QStringLiteral("Κωδ. οδού")});
    out.append({QStringLiteral("ZoneCode"), QStringLiteral("Κωδ. ζώνης")});
    return out;
}

QList<GridField> DromoiGridFields() {
    return {{QStringLiteral("F2"), QStringLiteral("Περιγραφή Δρόμου")}};
}
