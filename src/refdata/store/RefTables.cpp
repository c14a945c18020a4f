/*
 * Builds the definition of each shipped reference table (its fields in column order, its primary
 * key and its secondary indexes) once, on first request, and hands out that same object from then
 * on, so a definition can be compared by address. ForFileName maps a file's base name to a
 * definition: it tries the zone editions first, which all share the Zones shape, then a fixed list
 * of names. Both sides pass through TableFileName, so a name with or without ".DB" matches.
 * TableFileName is also what callers use to turn a system table name into its file name.
 */
#include "RefTables.h"

#include <algorithm>

#include "refdata/store/Editions.h"

namespace reftables {

namespace {

using F = FieldDef;

// Fields prefix+from to prefix+to inclusive, each made by the given factory: ("Timi", 1, 4,
// &F::Real) gives the reals Timi1 to Timi4.
QList<FieldDef> Numbered(const QString& prefix, int from, int to,
                         FieldDef (*make)(const QString&)) {
    QList<FieldDef> out;
    for (int i = from; i <= to; ++i)
        out << make(prefix + QString::number(i));
    return out;
}

TableDef MakeDimoi() {
    return {QStringLiteral("Dimoi"),
            {F::Integer(QStringLiteral("ASCode")), F::Text(QStringLiteral("Periferia"), 100),
             F::Text(QStringLiteral("PerEnotita"), 100), F::Text(QStringLiteral("Dimos"), 100),
             F::Text(QStringLiteral("DimEnotita"), 100), F::Text(QStringLiteral("Oikismos"), 100),
             F::Integer(QStringLiteral("ProgramCode"))},
            {QStringLiteral("ASCode")},
            {}};
}

// The key is F1 with F2, the street name in its stored form (RefSeed writes F2 through
// EncodeOdosName), so a lookup by name must encode the name first; DromCodeIdx indexes the code
// column F3.
TableDef MakeDromoi() {
    return {QStringLiteral("Dromoi"),
            {F::SmallInt(QStringLiteral("F1")), F::Text(QStringLiteral("F2"), 100),
             F::SmallInt(QStringLiteral("F3"))},
            {QStringLiteral("F1"), QStringLiteral("F2")},
            {{QStringLiteral("DromCodeIdx"), {QStringLiteral("F3")}, false}}};
}

// Thirty-three small integers F1 to F33 keyed by F1 and F2; the six side indexes pair F1 with F3
// to F8, so side 1 uses F3 and side 6 uses F8, the columns RefSeed stores as street codes.
TableDef MakeSqr() {
    TableDef def{QStringLiteral("DBSqr"),
                 Numbered(QStringLiteral("F"), 1, 33, &F::SmallInt),
                 {QStringLiteral("F1"), QStringLiteral("F2")},
                 {}};
    // Dr1Idx to Dr6Idx: the blocks of a street on side 1 to 6.
    for (int side = 1; side <= 6; ++side)
        def.indexes.append({QStringLiteral("Dr%1Idx").arg(side),
                            {QStringLiteral("F1"), QStringLiteral("F%1").arg(side + 2)},
                            false});
    return def;
}

// The scratch table is keyed by an auto-increment AA; Dromos1 holds up to 100 characters and
// Dromos2 to Dromos6 up to 30.
TableDef MakeTempSqr() {
    QList<FieldDef> fields{F::AutoInc(QStringLiteral("AA")),
                           F::Text(QStringLiteral("Dromos1"), 100)};
    for (int i = 2; i <= 6; ++i)
        fields << F::Text(QStringLiteral("Dromos%1").arg(i), 30);
    fields << F::Integer(QStringLiteral("Code1")) << F::Integer(QStringLiteral("Code2"))
           << F::Integer(QStringLiteral("DromCode")) << F::Integer(QStringLiteral("ZoneCode"));
    return {QStringLiteral("TempSqr"), fields, {QStringLiteral("AA")}, {}};
}

// One shape for every edition's zones table (see ForFileName), keyed by municipality and zone
// name, with ZoneCodeIdx on the numeric Code.
TableDef MakeZones() {
    return {QStringLiteral("Zones"),
            {F::SmallInt(QStringLiteral("DimCode")), F::Text(QStringLiteral("Zone"), 15),
             F::SmallInt(QStringLiteral("Code")), F::Text(QStringLiteral("Linear"), 1),
             F::Real(QStringLiteral("ZonePrice")), F::SmallInt(QStringLiteral("ZSE")),
             F::SmallInt(QStringLiteral("ZSO")), F::SmallInt(QStringLiteral("TSO"))},
            {QStringLiteral("DimCode"), QStringLiteral("Zone")},
            {{QStringLiteral("ZoneCodeIdx"), {QStringLiteral("Code")}, false}}};
}

// The table itself is named "TSAO", keyed by municipality and SAO name, with SAOCodeIdx on Code.
TableDef MakeSAO() {
    return {QStringLiteral("TSAO"),
            {F::SmallInt(QStringLiteral("DimCode")), F::Text(QStringLiteral("SAO"), 7),
             F::SmallInt(QStringLiteral("Code")), F::SmallInt(QStringLiteral("SAOPrice"))},
            {QStringLiteral("DimCode"), QStringLiteral("SAO")},
            {{QStringLiteral("SAOCodeIdx"), {QStringLiteral("Code")}, false}}};
}

TableDef MakeKapod() {
    return {QStringLiteral("Kapod"),
            {F::Integer(QStringLiteral("AA")), F::SmallInt(QStringLiteral("IsDimos")),
             F::Text(QStringLiteral("Nomarxia"), 50), F::Text(QStringLiteral("Dimos"), 50),
             F::Text(QStringLiteral("Descr"), 50), F::SmallInt(QStringLiteral("Code")),
             F::Real(QStringLiteral("Timi1")), F::Real(QStringLiteral("Timi2")),
             F::Real(QStringLiteral("Timi3")), F::Integer(QStringLiteral("Changed")),
             F::Integer(QStringLiteral("Population")), F::Real(QStringLiteral("TimiOikoE9")),
             F::Text(QStringLiteral("ESYECode"), 20), F::Integer(QStringLiteral("ASCode"))},
            {QStringLiteral("AA")},
            {}};
}

// The outer loop runs over the kinds, so after Lektiko2 come nine integers in the order Timi1Yes,
// Timi2Yes, Timi3Yes, Timi1Sec and so on through Timi3No.
TableDef MakeKSpecial() {
    QList<FieldDef> fields{F::Integer(QStringLiteral("Code")),
                           F::Text(QStringLiteral("Lektiko1"), 250),
                           F::Text(QStringLiteral("Lektiko2"), 250)};
    for (const char* kind : {"Yes", "Sec", "No"}) {
        for (int i = 1; i <= 3; ++i)
            fields << F::Integer(QStringLiteral("Timi%1%2").arg(i).arg(QLatin1String(kind)));
    }
    return {QStringLiteral("KSpecial"), fields, {QStringLiteral("Code")}, {}};
}

TableDef MakeGhsM() {
    return {QStringLiteral("AGHSM"),
            {F::AutoInc(QStringLiteral("AA")), F::Text(QStringLiteral("Nomarxia"), 50),
             F::Text(QStringLiteral("Dimos"), 50), F::Text(QStringLiteral("DimDiam"), 50),
             F::Real(QStringLiteral("Toarx"))},
            {QStringLiteral("AA")},
            {}};
}

// Four reals Timi1 to Timi4 sit between RecType and the two texts; DimCodeIdx serves lookups by
// municipality.
TableDef MakeGhsD() {
    QList<FieldDef> fields{F::AutoInc(QStringLiteral("AA")), F::Integer(QStringLiteral("DimCode")),
                           F::Integer(QStringLiteral("RecType"))};
    fields << Numbered(QStringLiteral("Timi"), 1, 4, &F::Real);
    fields << F::Text(QStringLiteral("Lektiko1"), 250) << F::Text(QStringLiteral("Lektiko2"), 250);
    return {QStringLiteral("AGHSD"),
            fields,
            {QStringLiteral("AA")},
            {{QStringLiteral("DimCodeIdx"), {QStringLiteral("DimCode")}, false}}};
}

// Ten label slots follow Visible, each of five integers in turn (StartX1, StartY1, AngleX1,
// AngleY1, FontSize1, then StartX2 and so on), giving 53 fields; the table is named "Odoi".
TableDef MakeAllDrom() {
    QList<FieldDef> fields{F::Integer(QStringLiteral("DimosCode")),
                           F::Text(QStringLiteral("OdosName"), 50),
                           F::Integer(QStringLiteral("Visible"))};
    for (int n = 1; n <= 10; ++n) {
        for (const char* part : {"StartX", "StartY", "AngleX", "AngleY", "FontSize"})
            fields << F::Integer(QLatin1String(part) + QString::number(n));
    }
    return {QStringLiteral("Odoi"),
            fields,
            {QStringLiteral("DimosCode"), QStringLiteral("OdosName")},
            {}};
}

// The outline points are interleaved as X1, Y1 through X20, Y20 after the two key fields, giving
// 42 fields.
TableDef MakeOTPoly() {
    QList<FieldDef> fields{F::Integer(QStringLiteral("DimosCode")),
                           F::Integer(QStringLiteral("OTCode"))};
    for (int i = 1; i <= 20; ++i)
        fields << F::Integer(QStringLiteral("X%1").arg(i))
               << F::Integer(QStringLiteral("Y%1").arg(i));
    return {QStringLiteral("Ot_Polygons"),
            fields,
            {QStringLiteral("DimosCode"), QStringLiteral("OTCode")},
            {}};
}

TableDef MakeOTKatax() {
    QList<FieldDef> fields{F::Integer(QStringLiteral("DimosCode")),
                           F::Integer(QStringLiteral("OTCode")),
                           F::Integer(QStringLiteral("OTType")), F::Integer(QStringLiteral("X")),
                           F::Integer(QStringLiteral("Y"))};
    fields << Numbered(QStringLiteral("KataxOTCode"), 1, 5, &F::Integer);
    // Five indexes KataxOT1Idx to KataxOT5Idx each pair DimosCode with the matching KataxOTCode
    // column.
    TableDef def{QStringLiteral("OT_Katax"),
                 fields,
                 {QStringLiteral("DimosCode"), QStringLiteral("OTCode")},
                 {}};
    for (int n = 1; n <= 5; ++n)
        def.indexes.append({QStringLiteral("KataxOT%1Idx").arg(n),
                            {QStringLiteral("DimosCode"), QStringLiteral("KataxOTCode%1").arg(n)},
                            false});
    return def;
}

TableDef MakeMapsInfo() {
    return {QStringLiteral("MapsInfo"),
            {F::Text(QStringLiteral("MapId"), 10), F::Integer(QStringLiteral("TotalWidth")),
             F::Integer(QStringLiteral("TotalHeight"))},
            {QStringLiteral("MapId")},
            {}};
}

// The key is map and tile key together; Image is a blob, which RefRowCheck does not check.
TableDef MakeMapTiles() {
    return {QStringLiteral("Mapsdb"),
            {F::Text(QStringLiteral("MapId"), 10), F::Text(QStringLiteral("TileKey"), 6),
             F::Blob(QStringLiteral("Image"))},
            {QStringLiteral("MapId"), QStringLiteral("TileKey")},
            {}};
}

} // namespace

// A function-local static: built on the first call, and the same object is returned on every later
// call.
#define REFTABLE(fn, make)                                                                         \
    const TableDef& fn() {                                                                         \
        static const TableDef def = make();                                                        \
        return def;                                                                                \
    }

REFTABLE(Dimoi, MakeDimoi)
REFTABLE(Dromoi, MakeDromoi)
REFTABLE(Sqr, MakeSqr)
REFTABLE(TempSqr, MakeTempSqr)
REFTABLE(Zones, MakeZones)
REFTABLE(SAO, MakeSAO)
REFTABLE(Kapod, MakeKapod)
REFTABLE(KSpecial, MakeKSpecial)
REFTABLE(GhsM, MakeGhsM)
REFTABLE(GhsD, MakeGhsD)
REFTABLE(AllDrom, MakeAllDrom)
REFTABLE(OTPoly, MakeOTPoly)
REFTABLE(OTKatax, MakeOTKatax)
REFTABLE(MapsInfo, MakeMapsInfo)
REFTABLE(MapTiles, MakeMapTiles)

#undef REFTABLE

const TableDef* ForFileName(const QString& baseName) {
    // Names as the data set writes them, some without an extension; each one passes through
    // TableFileName before the comparison, so "AGHSM" matches "aghsm.db".
    static const QList<QPair<QString, const TableDef& (*)()>> byName = {
        {QStringLiteral("Dimoi.DB"), &Dimoi},
        {QStringLiteral("Dromoi"), &Dromoi},
        {QStringLiteral("DBSqr"), &Sqr},
        {QStringLiteral("TempSqr.db"), &TempSqr},
        {QStringLiteral("TSAO.DB"), &SAO},
        {QStringLiteral("Kapod.DB"), &Kapod},
        {QStringLiteral("KSpecial.db"), &KSpecial},
        {QStringLiteral("AGHSM"), &GhsM},
        {QStringLiteral("AGHSD"), &GhsD},
        {QStringLiteral("Odoi.db"), &AllDrom},
        {QStringLiteral("Ot_Polygons.db"), &OTPoly},
        {QStringLiteral("OT_Katax.DB"), &OTKatax},
        {QStringLiteral("MapsInfo.db"), &MapsInfo},
        {QStringLiteral("Mapsdb.db"), &MapTiles},
    };
    // "dbsqr" becomes "dbsqr.DB", which matches "DBSqr" once that too is given ".DB", without
    // regard to case.
    const QString file = TableFileName(baseName);
    // The zone editions' tables share one shape.
    for (const ZoneEdition& e : kZoneEditions) {
        const QString table = QString::fromUtf16(e.zonesTable);
        // Only the part after the last backslash counts; with no backslash, lastIndexOf gives -1
        // and the whole name is kept.
        const QString base = table.mid(table.lastIndexOf(u'\\') + 1);
        if (TableFileName(base).compare(file, Qt::CaseInsensitive) == 0)
            return &Zones();
    }
    for (const auto& [name, def] : byName) {
        if (TableFileName(name).compare(file, Qt::CaseInsensitive) == 0)
            return &def();
    }
    // No reference table by that name; RefSeed reports the file as unknown.
    return nullptr;
}

} // namespace reftables

QString TableFileName(const QString& tableName) {
    // Either separator counts; with neither present both searches give -1, so the whole name is
    // the last part.
    const int slash = int(std::max(tableName.lastIndexOf(QLatin1Char('\\')),
                                   tableName.lastIndexOf(QLatin1Char('/'))));
    const QString last = tableName.mid(slash + 1);
    // The extension is looked for only in the last part, so a dot in a folder name does not count:
    // "DBCnst16\AGHSM" gives "DBCnst16\AGHSM.DB", while "DBCnst16\TSAO.DB" stays as it is.
    return last.contains(QLatin1Char('.')) ? tableName : tableName + QStringLiteral(".DB");
}
