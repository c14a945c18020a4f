/*
 * Builds every table definition from a few shape helpers: record tables (a key, EntypoDescr and a
 * Details blob), declaration tables with an auto-increment InCode, asset tables keyed by InCode
 * and AA, and act-type lists. Each public getter keeps its definition in a function-local static
 * that is built on the first call and returned by reference afterwards, so pointers taken to them
 * stay valid for the run. Declaration tables name their asset tables through keyUsers, and
 * CleanTables lists the definitions that have empty copies, under their file names.
 */
#include "TableDefs.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A memo: a text of any length.
constexpr int kMemo = std::numeric_limits<int>::max();

// Thin wrappers that keep the field lists below short.
FieldDef Int(const QString& n) {
    return FieldDef::Integer(n);
}
FieldDef Text(const QString& n, int size) {
    return FieldDef::Text(n, size);
}
FieldDef Date(const QString& n) {
    return FieldDef::Date(n);
}

// A sheet or declaration table: its key, a description and the record image.
TableDef RecordTable(const QString& name, QList<FieldDef> key, QStringList primary) {
    // The key fields come first, so each record table starts with its key and ends with
    // EntypoDescr (50) and Details.
    QList<FieldDef> fields = std::move(key);
    fields << Text(u"EntypoDescr"_s, 50) << FieldDef::Blob(u"Details"_s);
    // No secondary indexes; callers such as AaghsDef add their own.
    return {name, fields, primary, {}};
}

// The asset tables' files, beside their declarations' tables in the act's folder.
const QString kGonikDetFile = u"GonikDet.DB"_s;
const QString kKlirDetFile = u"KlirDet.DB"_s;

// A declaration table whose asset rows point to its keys: a deleted declaration's rows stay, so
// its key must never be given again.
TableDef DeclarationTable(const QString& name, const QString& assetFile = {},
                          const TableDef* assets = nullptr) {
    // InCode is auto-increment, so new declarations get keys the table hands out rather than ones
    // the caller picks.
    TableDef d = RecordTable(name, {FieldDef::AutoInc(u"InCode"_s)}, {u"InCode"_s});
    // Only declarations with assets get a keyUsers entry naming the asset file, its table and the
    // InCode field that refers back.
    if (assets)
        d.keyUsers = {{u"InCode"_s, assetFile, assets->name, u"InCode"_s}};
    return d;
}

TableDef AssetTable(const QString& name, const QStringList& values) {
    // Each asset row is identified by its declaration's InCode and its own AA.
    QList<FieldDef> fields = {Int(u"InCode"_s), Int(u"AA"_s), Text(u"Eidos"_s, 1),
                              Int(u"Kategory"_s)};
    // The value columns sit between Kategory and the text fields; GonikDet, with two values, ends
    // up with 8 fields.
    for (const QString& v : values)
        fields << FieldDef::Real(v);
    fields << Text(u"DetailsStart"_s, 100) << Text(u"Details"_s, kMemo);
    return {name, fields, {u"InCode"_s, u"AA"_s}, {}};
}

TableDef ActTypes(const QString& name) {
    QList<FieldDef> fields = {Text(u"Descr"_s, 30)};
    // Descr plus Check1 to Check7: 8 fields, keyed by the description.
    for (int i = 1; i <= 7; ++i)
        fields << Int(u"Check%1"_s.arg(i));
    return {name, fields, {u"Descr"_s}, {}};
}

TableDef MakeCusts() {
    QList<FieldDef> fields = {Int(u"Code"_s), Int(u"IsActive"_s), Int(u"CustType"_s),
                              Int(u"NomikiMorfi"_s)};
    // The entry form limits these to 40 characters; the four after them it does not limit.
    for (const char* name :
         {"ArT",      "Passport",    "BigName",  "Name",     "Genos",       "FBigName", "FName",
          "SBigName", "SName",       "MBigName", "MName",    "HNomos",      "HDimos",   "HDimDiam",
          "HOdos",    "HNum",        "HZip",     "HPhone",   "MobilePhone", "Fax",      "Email",
          "Job",      "JNomos",      "JDimos",   "JDimDiam", "JOdos",       "JNum",     "JZip",
          "DOY",      "Dimotologio", "Drast"})
        fields << Text(QString::fromLatin1(name), 40);
    // There are 31 fields limited to 40 above and these four at 255; with the four integers Custs
    // has 39 fields.
    for (const char* name : {"AFM", "AMKA", "BirthPlace", "BirthDate"})
        fields << Text(QString::fromLatin1(name), 255);
    return {u"Custs"_s,
            fields,
            {u"Code"_s},
            {{u"AFMIdx"_s, {u"AFM"_s}, false}, {u"BigNameIdx"_s, {u"BigName"_s}, true}}};
}

} // namespace

const TableDef& PraxeisDef() {
    static const TableDef def = {u"Praxeis"_s,
                                 {Date(u"IlvaroCrDate"_s), Text(u"IlvaroID"_s, 9),
                                  Text(u"IlvaroDescr"_s, 70), Int(u"AxiesToDate"_s),
                                  Date(u"AxiesCalcDate"_s), Int(u"SymbNo"_s), Date(u"SymbDate"_s),
                                  Int(u"IlvaroIsActive"_s)},
                                 {u"IlvaroCrDate"_s, u"IlvaroID"_s},
                                 {}};
    return def;
}

const TableDef& NotesSwapDef() {
    static const TableDef def = {
        u"NotesStaged"_s, {Text(u"IlvaroID"_s, 9), Text(u"Staged"_s, 60)}, {u"IlvaroID"_s}, {}};
    return def;
}

const TableDef& OldNotesSwapDef() {
    static const TableDef def = {u"NotesSwap"_s, {Text(u"IlvaroID"_s, 9)}, {u"IlvaroID"_s}, {}};
    return def;
}

const TableDef& CustsDef() {
    static const TableDef def = MakeCusts();
    return def;
}

const TableDef& DOYSDef() {
    // The primary index orders by name.
    static const TableDef def = {u"DOYS"_s,
                                 {Text(u"Code"_s, 10), Text(u"Name"_s, 60)},
                                 {u"Name"_s},
                                 {{u"CodeIdx"_s, {u"Code"_s}, false}}};
    return def;
}

const TableDef& KVPraxeisDef() {
    static const TableDef def = ActTypes(u"KVPraxeis"_s);
    return def;
}

const TableDef& CustPraxeisDef() {
    static const TableDef def = ActTypes(u"CustPraxeis"_s);
    return def;
}

const TableDef& FyaaDef() {
    static const TableDef def = RecordTable(
        u"FYAA"_s, {Int(u"EntType"_s), FieldDef::AutoInc(u"AA"_s)}, {u"EntType"_s, u"AA"_s});
    return def;
}

const TableDef& KapaDef() {
    static const TableDef def = RecordTable(
        u"KAPA"_s, {Int(u"EntType"_s), FieldDef::AutoInc(u"AA"_s)}, {u"EntType"_s, u"AA"_s});
    return def;
}

const TableDef& AaghsDef() {
    static const TableDef def = [] {
        // RecordTable gives no indexes, so the lambda adds the code and description indexes after
        // building the table.
        TableDef d = RecordTable(u"AAGHS"_s, {FieldDef::AutoInc(u"AA"_s)}, {u"AA"_s});
        d.indexes = {{u"CodeIdx"_s, {u"AA"_s}, false},
                     {u"EntypoDescrIdx"_s, {u"EntypoDescr"_s}, false}};
        return d;
    }();
    return def;
}

const TableDef& FmaDef() {
    static const TableDef def = DeclarationTable(u"fma"_s);
    return def;
}

const TableDef& GonikDef() {
    // Only the asset table's name is copied into keyUsers; calling GonikDetDef here builds that
    // definition first if needed.
    static const TableDef def = DeclarationTable(u"Gonik"_s, kGonikDetFile, &GonikDetDef());
    return def;
}

const TableDef& KlirDef() {
    static const TableDef def = DeclarationTable(u"klir"_s, kKlirDetFile, &KlirDetDef());
    return def;
}

const TableDef& GonikDetDef() {
    static const TableDef def = AssetTable(u"GonikDet"_s, {u"AntAxia"_s, u"DilAxia"_s});
    return def;
}

const TableDef& KlirDetDef() {
    static const TableDef def =
        AssetTable(u"KlirDet"_s, {u"AntAxia"_s, u"AgorAxia"_s, u"TotalAxia"_s});
    return def;
}

const QList<CleanTable>& CleanTables() {
    // Ten files: the two registers and the eight act tables; DOYS and the act-type tables have no
    // empty copy.
    static const QList<CleanTable> tables = {
        {u"Praxeis.DB"_s, &PraxeisDef()}, {u"Custs.DB"_s, &CustsDef()},
        {u"FYAA.DB"_s, &FyaaDef()},       {u"Kapa.DB"_s, &KapaDef()},
        {u"AAGHS.DB"_s, &AaghsDef()},     {u"fma.DB"_s, &FmaDef()},
        {u"Klir.DB"_s, &KlirDef()},       {kKlirDetFile, &KlirDetDef()},
        {u"Gonik.DB"_s, &GonikDef()},     {kGonikDetFile, &GonikDetDef()},
    };
    return tables;
}
