#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "refdata/store/RefTable.h"

class QTemporaryDir;

// The constant-data module: the table components of the reference data, never shown. One
// instance lives from start-up to the end of the run; every user of reference data reaches
// the tables through DBFiles(). Each table is opened for one operation and closed after it,
// except the street labels and block positions of the maps and the TO/K file, which stay open
// for the run.
class TfiDBFiles : public QObject {
    Q_OBJECT
public:
    // Runs the start-up of the module: the scratch block list, the TO/K file, the two map
    // tables, and one message naming every reference file that is missing or unreadable.
    explicit TfiDBFiles(QObject* parent = nullptr);
    ~TfiDBFiles() override;

    RefTable tblDimoi;
    RefTable tblDromoi; // named per municipality and edition; unnamed at start
    RefTable tblSqr;    // likewise
    RefTable tblTSqr;   // the block list of the block dialog, in a private folder of the run
    RefTable tblZones;  // named per edition
    RefTable tblSAO;
    RefTable tblKoinot;
    RefTable tblKSpecial;
    RefTable tblGhsM;
    RefTable tblGhsD;
    RefTable tblAllDrom; // open for the run
    RefTable tblOTPoly;
    RefTable tblOT_Katax; // open for the run
    // Second cursors on the zones and SAO files in the order of their codes, opened and closed
    // with them by OpenZoneTables, so that a look-up by code does not re-sort a large table.
    RefTable tblZonesByCode;
    RefTable tblSAOByCode;

    // The current municipalities row into the location part of ZoneWork.
    void ReadDimosRecord();
    // The current streets row into the main street of ZoneWork (the name in stored form).
    void ReadDromosRecord();
    // Puts the streets table on the first row at or after (district, stored name).
    bool FindNearestDromos(qint32 district, const QString& storedName);

    // Names the blocks, streets and zones tables after the edition of a valuation date and
    // opens the blocks, zones and SAO tables. A table that cannot open is reported by name;
    // the three are then closed.
    bool OpenZoneTables(qint32 programCode, const QString& date);
    void CloseZoneTables();

    // The reference files start-up found missing or unreadable, as the system names them.
    const QStringList& MissingFiles() const { return missing_; }
    // True when the TO/K file can be used; otherwise tells the user so.
    bool CheckTOK() const;

private:
    void FormCreate();
    void FormClose();
    QString MakeTempSqrFolder();
    bool PrepareTempSqr();

    QStringList missing_;
    std::unique_ptr<QTemporaryDir> scratch_;
};

// The module of the run.
TfiDBFiles& DBFiles();
bool DBFilesExist();

// How the block dialog and the street pickers show the scratch list and the streets: the
// visible fields with their titles, in order.
struct GridField {
    QString Field;
    QString Title;
};
QList<GridField> TempSqrGridFields();
QList<GridField> DromoiGridFields();
