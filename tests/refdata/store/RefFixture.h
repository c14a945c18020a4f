#pragma once

#include <QDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "common/TestSupport.h"
#include "refdata/state/RefDataState.h"
#include "refdata/store/DBFiles.h"
#include "refdata/store/RefTables.h"
#include "refdata/store/SampleSeed.h"

namespace reftest {

// Adds rows to a table file of the current office; fields name the values of each row.
inline void AddRows(const QString& tableName, const TableDef& def, const QStringList& fields,
                    const QList<QVariantList>& rows) {
    RefTable t(def, tableName);
    t.SetDurability(Durability::Full); // the program only reads these files; the fixture writes
    ASSERT_TRUE(t.Open()) << t.LastError().toStdString();
    for (const QVariantList& row : rows) {
        ASSERT_TRUE(t.Insert());
        for (int i = 0; i < fields.size(); ++i)
            t.FieldByName(fields[i]).SetValue(row[i]);
        ASSERT_TRUE(t.Post()) << t.LastError().toStdString();
    }
}

inline void AddZones(const QString& tableName, const QList<QVariantList>& rows) {
    AddRows(tableName, reftables::Zones(),
            {QStringLiteral("DimCode"), QStringLiteral("Zone"), QStringLiteral("Code"),
             QStringLiteral("Linear"), QStringLiteral("ZonePrice"), QStringLiteral("ZSE"),
             QStringLiteral("ZSO"), QStringLiteral("TSO")},
            rows);
}

// One side of a block: street, zone, SE x 100, SAO and second SAO codes.
struct Side {
    int street = 0, zone = 0, se = 0, sao = 0, sao2 = 0;
};

// Adds a block of municipality 94 to a block table of the office.
inline void AddBlock(const QString& tableName, int block, int blockZone, std::vector<Side> sides) {
    sides.resize(6);
    QVariantList row{94, block};
    for (const Side& s : sides)
        row << s.street;
    row << blockZone;
    for (const Side& s : sides)
        row << s.zone;
    for (const Side& s : sides)
        row << s.se;
    for (const Side& s : sides)
        row << s.sao;
    for (const Side& s : sides)
        row << s.sao2;
    QStringList fields;
    for (int f = 1; f <= 33; ++f)
        fields << QStringLiteral("F%1").arg(f);
    AddRows(tableName, reftables::Sqr(), fields, {row});
}

// A throwaway office holding the sample reference data, with a fresh reference-data state.
class RefOffice : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRefData();
        CopyTree(SampleSeed(), office.path());
    }
    void TearDown() override {
        files.reset();
        ResetRefData();
    }

    // The constant-data module, created on first use as start-up creates it.
    TfiDBFiles& Module() {
        if (!files)
            files = std::make_unique<TfiDBFiles>();
        return *files;
    }

    // The blocks, zones and SAO tables of municipality 94 for a valuation date.
    void OpenZones(const QString& date) {
        RefData().ZoneCalcDate = date;
        ASSERT_TRUE(Module().OpenZoneTables(94, date));
    }

    TZoneWorkRec& Work() { return RefData().ZoneWork; }

    test::TempOffice office;
    std::unique_ptr<TfiDBFiles> files;
};

} // namespace reftest
