#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include "core/office/OfficeTable.h"

// The module of the program's own tables ("Αρχεία"), never shown. Start-up
// creates one; every subsystem reaches its components through Files(). Each component is
// opened for one operation and closed after it.
//
// The eight act tables name their files in "Tables\" until an act is opened or created;
// SetActTables then points them at that act's "TABLES\" folder, where they stay after the act
// is closed.
class TfiFiles : public QObject {
    Q_OBJECT
public:
    explicit TfiFiles(QObject* parent = nullptr);
    ~TfiFiles() override;

    // The act's tables.
    OfficeTable tblFYAA;
    OfficeTable tblKapa;
    OfficeTable tblAAGHS;
    OfficeTable tblFMA;
    OfficeTable tblGonikes;
    OfficeTable tblGonikesDet;
    OfficeTable tblKlir;
    OfficeTable tblKlirDet;
    // The registers.
    OfficeTable tblPraxeis;
    OfficeTable tblCust;
    OfficeTable tblDOYS;
    OfficeTable tblKVPraxeis;
    OfficeTable tblCustPraxeis;

    // folder: a system folder name ending in "\" ("DATA\000000007\TABLES\"). The tables must
    // be closed.
    void SetActTables(const QString& folder);

    // One empty table from "ClrData\" into folder. A file of the same name is never replaced:
    // false, with a Greek message, when one exists or the copy is missing or cannot be made.
    static bool CopyCleanFile(const QString& fileName, const QString& folder,
                              QString* error = nullptr);
    // Each copies its family's empty tables as CopyCleanFile does.
    static bool CopyCleanFyaa(const QString& folder, QString* error = nullptr);
    static bool CopyCleanKapa(const QString& folder, QString* error = nullptr);
    static bool CopyCleanAaghs(const QString& folder, QString* error = nullptr);
    static bool CopyCleanFma(const QString& folder, QString* error = nullptr);
    static bool CopyCleanKlir(const QString& folder, QString* error = nullptr);  // with KlirDet
    static bool CopyCleanGonik(const QString& folder, QString* error = nullptr); // with GonikDet
    // All six families, in the order a new act gets them.
    static bool CopyCleanTables(const QString& folder, QString* error = nullptr);
    // The files CopyCleanTables makes, in that order.
    static const QStringList& ActTableFiles();
};

// The module start-up created.
TfiFiles& Files();

// The rows of the act's tables found damaged and told of, by file and key, so that each is told
// once a run however often it is read. The core's owner object (core/state) keeps them.
QSet<QString>& ToldDamagedActRows();

// The registers are made from their empty copies when missing; an existing one is never
// replaced. False, with a Greek message, when the copy fails.
bool EnsurePraxeisTable(QString* error = nullptr);
bool EnsureCustsTable(QString* error = nullptr);

// Lays out the office folder: the folders the program expects, and in "ClrData\" every empty
// copy that is missing, made from the table definitions. Nothing existing is touched.
bool PrepareOfficeFolder(QString* error = nullptr);

// Removes what a killed run left behind: its scratch folder, and temporary files of its saves
// (beside "Param\Symb.Prm", "LastPraxi.ini" and the tables) untouched for ten minutes.
// Start-up runs it once the first window is shown: nothing reads those files.
void RemoveLeftovers();
