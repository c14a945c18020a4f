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
// except the TO/K file, read at start, and the street labels and block positions of the maps,
// which stay open for the run from their first use (OpenForTheRun).
class TfiDBFiles : public QObject {
    Q_OBJECT
public:
    // Runs the start-up of the module: the TO/K file, and one message
    // naming every reference file that is missing or is no table file. It reads only the first
    // bytes of the other files, so it takes as long whatever their size; a table whose fields
    // are wrong is named when it is first opened.
    explicit TfiDBFiles(QObject* parent = nullptr);
    ~TfiDBFiles() override;

    RefTable tblDimoi;
    RefTable tblDromoi; // named per municipality and edition; unnamed at start
    RefTable tblSqr;    // likewise
    RefTable tblTSqr;   // the block list of the block dialog; unnamed until PrepareTempSqr
    RefTable tblZones;  // named per edition
    RefTable tblSAO;
    RefTable tblKoinot;
    RefTable tblKSpecial;
    RefTable tblGhsM;
    RefTable tblGhsD;
    RefTable tblAllDrom; // open for the run from its first use
    RefTable tblOTPoly;
    RefTable tblOT_Katax; // open for the run from its first use
    // Second cursors on the zones and SAO files in the order of their codes, opened and closed
    // with them by OpenZoneTables, so that a look-up by code does not re-sort a large table.
    RefTable tblZonesByCode;
    RefTable tblSAOByCode;

    // Opens tblAllDrom or tblOT_Katax at its first use, to stay open for the run; false, after
    // the message naming the file, when it cannot open.
    bool OpenForTheRun(RefTable& table);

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
    // Makes the block list (tblTSqr) at its first use: an empty table in a folder of this run
    // that only its user reads, gone when the run ends. False when it cannot be made.
    bool PrepareTempSqr();
    // True when the TO/K file can be used; otherwise tells the user so.
    bool CheckTOK() const;

private:
    void FormCreate();
    void FormClose();
    QString MakeTempSqrFolder();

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
