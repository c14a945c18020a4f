/*
 * Prepares an office for the reference-data benchmarks: the reference-data state is reset, the
 * sample data under the source tree's data/refdata is written into the folder, and only then is
 * the folder made the current office; AddZones then enlarges that office's zones table.
 */
#include "BenchRefData.h"

#include "platform/base/Paths.h"
#include "platform/table/Table.h"
#include "refdata/state/RefDataState.h"
#include "refdata/store/RefSeed.h"
#include "refdata/store/RefTables.h"

bool WriteSampleReferenceData(const QString& office, QString* error) {
    return WriteReferenceData(QStringLiteral(ILVARO_SOURCE_DIR "/data/refdata"), office, error);
}

bool UseSampleOffice(const QString& office, benchmark::State& state) {
    ResetRefData();
    QString error;
    // On failure the benchmark is skipped and the office folder is left unchanged.
    if (!WriteSampleReferenceData(office, &error)) {
        state.SkipWithError(qPrintable(error));
        return false;
    }
    SetOfficeFolder(office);
    return true;
}

bool AddZones(int count) {
    Table zones;
    if (!zones.Open(OfficePath(QStringLiteral("DBCnst16\\Zones.DB")), reftables::Zones()))
        return false;
    TableTransaction transaction(zones);
    // Twenty zones share each DimCode, named 0 to 19: i = 45 gives DimCode 1002, Zone "5", Code
    // 10045.
    for (int i = 0; i < count; ++i) {
        zones.Insert();
        zones.FieldByName(QStringLiteral("DimCode")).SetInteger(1000 + i / 20);
        zones.FieldByName(QStringLiteral("Zone")).SetString(QString::number(i % 20));
        zones.FieldByName(QStringLiteral("Code")).SetInteger(10000 + i);
        zones.FieldByName(QStringLiteral("ZonePrice")).SetFloat(1000);
        if (!zones.Post())
            return false;
    }
    return transaction.Commit();
}
