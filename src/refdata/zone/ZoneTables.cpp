#include "ZoneTables.h"

#include <array>
#include <optional>
#include <utility>

#include "refdata/store/DBFiles.h"
#include "refdata/store/RefMath.h"
#include "refdata/store/RefRowCheck.h"
#include "refdata/store/RefTables.h"
#include "refdata/store/SqrCodec.h"
#include "refdata/zone/ZoneValues.h"
#include "refdata/zonework/ZoneWork.h"

namespace {

TZoneWorkRec& Work() {
    return ZoneWork();
}

// Field places looked up once in the definitions: a block look-up reads some fifty fields.
template <size_t N>
std::array<int, N> Places(const TableDef& def, const std::array<const char*, N>& names) {
    std::array<int, N> out{};
    for (size_t i = 0; i < N; ++i)
        out[i] = def.FieldIndex(QLatin1String(names[i]));
    return out;
}

const std::array<int, 33>& SqrPlaces() {
    static const std::array<int, 33> places = [] {
        std::array<int, 33> out{};
        for (int f = 1; f <= 33; ++f)
            out[size_t(f - 1)] = reftables::Sqr().FieldIndex(QStringLiteral("F%1").arg(f));
        return out;
    }();
    return places;
}

enum ZoneField { zDimCode, zZone, zCode, zLinear, zZonePrice, zZSE, zZSO, zTSO };
const std::array<int, 8>& ZonePlaces() {
    static const auto places = Places<8>(reftables::Zones(), {"DimCode", "Zone", "Code", "Linear",
                                                              "ZonePrice", "ZSE", "ZSO", "TSO"});
    return places;
}

enum SAOField { sDimCode, sSAO, sCode, sSAOPrice };
const std::array<int, 4>& SAOPlaces() {
    static const auto places = Places<4>(reftables::SAO(), {"DimCode", "SAO", "Code", "SAOPrice"});
    return places;
}

// The tables sit on their primary index between look-ups; switching only when needed spares
// re-sorting a large table.
void UsePrimaryIndex(Table& t) {
    if (t.IndexFields() != t.Def().primaryKey)
        t.SetIndexName(QString());
}

// Finds code in table's code index and leaves table on that row in its primary index, as a
// switch of index would. The second cursor in code order spares the switch, which re-sorts the
// whole table; without it (a table opened elsewhere) the index is switched.
// places: the municipality's and the name's field.
bool FindByCode(Table& table, Table& byCode, const QString& codeIndex, qint16 code,
                std::array<int, 2> places) {
    if (byCode.IsOpen() && byCode.Path() == table.Path() && table.IsOpen()) {
        if (!byCode.FindKey({code}))
            return false;
        UsePrimaryIndex(table);
        const QVariantList key{byCode.Field(places[0]).Value(), byCode.Field(places[1]).Value()};
        if (table.FindKey(key))
            return true;
    }
    table.SetIndexName(codeIndex);
    const bool found = table.FindKey({code});
    UsePrimaryIndex(table);
    return found;
}

ZoneLookUps& Answers() {
    return ZoneEngine().ZoneAnswers;
}

// The answer of a look-up in an open table, asked of the table once per run; a closed table
// is asked every time.
template <typename Key, typename Value, typename Read>
std::optional<Value> Remembered(FileAnswers<Key, Value>& answers, const Table& table,
                                const Key& key, Read read) {
    if (!table.IsOpen())
        return read();
    return answers.Get(table.Path(), key, read);
}

// A row found by its key in the table's primary index, as rowOf reads it. Only a look-up
// that asks the table puts it on that index.
template <typename First, typename Second, typename Value, typename RowOf>
std::optional<Value> FoundByKey(FileAnswers<std::pair<First, Second>, Value>& answers, Table& t,
                                const std::pair<First, Second>& key, RowOf rowOf) {
    return Remembered(answers, t, key, [&]() -> std::optional<Value> {
        UsePrimaryIndex(t);
        if (!t.FindKey({key.first, key.second}))
            return std::nullopt;
        return rowOf(t);
    });
}

// A row found by its code (FindByCode), as rowOf reads it.
template <typename Value, typename RowOf>
std::optional<Value> FoundByCode(FileAnswers<qint16, Value>& answers, Table& t, Table& byCode,
                                 const QString& codeIndex, qint16 code, std::array<int, 2> places,
                                 RowOf rowOf) {
    return Remembered(answers, t, code, [&]() -> std::optional<Value> {
        if (!FindByCode(t, byCode, codeIndex, code, places))
            return std::nullopt;
        return rowOf(t);
    });
}

// The row readers give nothing for a row out of bounds (RefRowCheck.h): it is not used.
std::optional<SqrValues> SqrRowOf(const Table& t) {
    if (!UsableRefRow(t))
        return std::nullopt;
    const std::array<int, 33>& places = SqrPlaces();
    SqrValues out{};
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = qint16(t.Field(places[i]).AsInteger());
    return out;
}

// A block row's values into ZoneWork, decoded into plain values.
void StoreSqrRow(const SqrValues& row) {
    RecordImage& w = Work().Image;
    using namespace LocationLayout;
    for (int f = 1; f <= 33; ++f)
        w.Set(SqrColumn(f), row[size_t(f - 1)]);
    const qint16 block = w.Get(SqrBlock);
    w.Set(BlockZone, DecodeZoneCode(w.Get(BlockZone), block));
    for (int side = 1; side <= 6; ++side) {
        w.Set(SideStreet(side), DecodeDromosCode(w.Get(SideStreet(side))));
        w.Set(SideZone(side), DecodeZoneCode(w.Get(SideZone(side)), block));
        const qint16 se = w.Get(SideSE(side));
        if (se != 0)
            w.Set(SideSE(side), DecodeSideSE(se, block));
        w.Set(SideSAO(side), DecodeSAOCode(w.Get(SideSAO(side)), block));
        w.Set(SideSAO2(side), DecodeSAOCode(w.Get(SideSAO2(side)), block));
    }
}

std::optional<ZoneKeyFields> ZoneRowOf(const Table& t) {
    if (!UsableRefRow(t))
        return std::nullopt;
    const std::array<int, 8>& p = ZonePlaces();
    ZoneKeyFields key;
    key.DimCode = qint16(t.Field(p[zDimCode]).AsInteger());
    key.Zone = t.Field(p[zZone]).AsString();
    key.Code = qint16(t.Field(p[zCode]).AsInteger());
    key.Linear = t.Field(p[zLinear]).AsString();
    key.ZonePrice = qint32(RoundEven(t.Field(p[zZonePrice]).AsFloat())); // within its bounds
    key.ZSE = qint16(t.Field(p[zZSE]).AsInteger());
    key.ZSO = qint16(t.Field(p[zZSO]).AsInteger());
    key.TSO = qint16(t.Field(p[zTSO]).AsInteger());
    return key;
}

std::optional<SAOKeyFields> SAORowOf(const Table& t) {
    if (!UsableRefRow(t))
        return std::nullopt;
    const std::array<int, 4>& p = SAOPlaces();
    SAOKeyFields key;
    key.DimCode = qint16(t.Field(p[sDimCode]).AsInteger());
    key.SAO = t.Field(p[sSAO]).AsString();
    key.Code = qint16(t.Field(p[sCode]).AsInteger());
    key.SAOPrice = qint16(t.Field(p[sSAOPrice]).AsInteger());
    return key;
}

} // namespace

void SetSqrIndex(quint8 n) {
    Table& t = DBFiles().tblSqr;
    if (n == 0)
        UsePrimaryIndex(t);
    else if (n <= 6)
        t.SetIndexName(QStringLiteral("Dr%1Idx").arg(n));
}

bool FindSqrBlock(qint32 municipalityCode, qint32 blockCode) {
    if (blockCode == 0)
        return false;
    RecordImage& w = Work().Image;
    w.Set(LocationLayout::SqrDimos, qint16(municipalityCode));
    w.Set(LocationLayout::SqrBlock, qint16(blockCode));
    const std::optional<SqrValues> row = FoundByKey(
        Answers().Blocks, DBFiles().tblSqr, std::pair{municipalityCode, blockCode}, &SqrRowOf);
    if (row) {
        StoreSqrRow(*row);
        return true;
    }
    // Nothing of the previous block may pass for this one.
    w.Clear(LocationLayout::SqrData);
    return false;
}

bool ReadSqrRow() {
    const std::optional<SqrValues> row = SqrRowOf(DBFiles().tblSqr);
    if (row)
        StoreSqrRow(*row);
    return row.has_value();
}

bool ReadZoneRow() {
    const std::optional<ZoneKeyFields> row = ZoneRowOf(DBFiles().tblZones);
    if (row)
        Work().SetZoneKey(*row);
    return row.has_value();
}

bool FindZone() {
    const ZoneKeyFields asked = Work().ZoneKey();
    const std::pair key{asked.DimCode, asked.Zone};
    const std::optional<ZoneKeyFields> row =
        FoundByKey(Answers().ZonesByName, DBFiles().tblZones, key, &ZoneRowOf);
    if (!row)
        return false;
    Work().SetZoneKey(*row);
    // A zone without a price counts as missing.
    return row->ZonePrice != 0;
}

bool FindZoneByCode(qint16 code) {
    TfiDBFiles& m = DBFiles();
    const std::optional<ZoneKeyFields> row = FoundByCode(
        Answers().ZonesByCode, m.tblZones, m.tblZonesByCode, QStringLiteral("ZoneCodeIdx"), code,
        {ZonePlaces()[zDimCode], ZonePlaces()[zZone]}, &ZoneRowOf);
    if (row) {
        Work().SetZoneKey(*row);
        return true;
    }
    // The key keeps the code asked for.
    ZoneKeyFields key = Work().ZoneKey();
    key.Code = code;
    Work().SetZoneKey(key);
    return false;
}

bool ZoneNameOfCode(qint16 code, QString& name) {
    if (code <= 0) {
        name.clear();
        return false;
    }
    if (!FindZoneByCode(code))
        return false;
    name = Work().ZoneKey().Zone;
    return true;
}

bool ReadSAORow() {
    const std::optional<SAOKeyFields> row = SAORowOf(DBFiles().tblSAO);
    if (row)
        Work().SetSAOKey(*row);
    return row.has_value();
}

bool FindSAO() {
    const SAOKeyFields asked = Work().SAOKey();
    const std::pair key{asked.DimCode, asked.SAO};
    const std::optional<SAOKeyFields> row =
        FoundByKey(Answers().SAOByName, DBFiles().tblSAO, key, &SAORowOf);
    if (row)
        Work().SetSAOKey(*row);
    return row.has_value();
}

bool FindSAOByCode(qint16 code) {
    TfiDBFiles& m = DBFiles();
    const std::optional<SAOKeyFields> row =
        FoundByCode(Answers().SAOByCode, m.tblSAO, m.tblSAOByCode, QStringLiteral("SAOCodeIdx"),
                    code, {SAOPlaces()[sDimCode], SAOPlaces()[sSAO]}, &SAORowOf);
    if (row) {
        Work().SetSAOKey(*row);
        return true;
    }
    // The key keeps the code asked for.
    SAOKeyFields key = Work().SAOKey();
    key.Code = code;
    Work().SetSAOKey(key);
    return false;
}

bool SAONameOfCode(qint16 code, QString& name) {
    if (code <= 0) {
        name.clear();
        return false;
    }
    if (!FindSAOByCode(code))
        return false;
    name = Work().SAOKey().SAO;
    return true;
}
