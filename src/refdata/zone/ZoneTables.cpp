#include "ZoneTables.h"

#include <algorithm>
#include <limits>

#include "refdata/store/DBFiles.h"
#include "refdata/store/RefDataState.h"
#include "refdata/store/RefMath.h"
#include "refdata/store/SqrCodec.h"

namespace {

TZoneWorkRec& Work() {
    return RefData().ZoneWork;
}

// The original's tables sit on their primary index between look-ups; switching only when
// needed spares re-sorting a large table.
void UsePrimaryIndex(Table& t) {
    if (t.IndexFields() != t.Def().primaryKey)
        t.SetIndexName(QString());
}

// Finds code in table's code index and leaves table on that row in its primary index, as the
// original's switch of index did. The second cursor in code order spares the switch, which
// re-sorts the whole table; without it (a table opened elsewhere) the index is switched.
bool FindByCode(Table& table, Table& byCode, const QString& codeIndex, qint16 code,
                const QString& nameField) {
    if (byCode.IsOpen() && byCode.Path() == table.Path() && table.IsOpen()) {
        if (!byCode.FindKey({code}))
            return false;
        UsePrimaryIndex(table);
        const QVariantList key{byCode.FieldByName(QStringLiteral("DimCode")).Value(),
                               byCode.FieldByName(nameField).Value()};
        if (table.FindKey(key))
            return true;
    }
    table.SetIndexName(codeIndex);
    const bool found = table.FindKey({code});
    UsePrimaryIndex(table);
    return found;
}

qint32 WholePrice(double price) {
    const double r = RoundEven(price);
    return qint32(std::clamp(r, double(std::numeric_limits<qint32>::min()),
                             double(std::numeric_limits<qint32>::max())));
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
    Table& t = DBFiles().tblSqr;
    UsePrimaryIndex(t);
    RecordImage& w = Work().Image;
    w.SetInt16(loc::SqrDimos, qint16(municipalityCode));
    w.SetInt16(loc::SqrBlock, qint16(blockCode));
    if (t.FindKey({municipalityCode, blockCode})) {
        ReadSqrRow();
        return true;
    }
    // Nothing of the previous block may pass for this one.
    constexpr int rest = loc::SideStreet(1);
    w.SetSlice(rest, QByteArray(loc::ZoneKey - rest, '\0'));
    return false;
}

void ReadSqrRow() {
    const Table& t = DBFiles().tblSqr;
    RecordImage& w = Work().Image;
    for (int f = 1; f <= 33; ++f)
        w.SetInt16(loc::SqrDimos + 2 * (f - 1),
                   qint16(t.FieldByName(QStringLiteral("F%1").arg(f)).AsInteger()));
    const qint16 block = w.Int16(loc::SqrBlock);
    w.SetInt16(loc::BlockZone, DecodeZoneCode(w.Int16(loc::BlockZone), block));
    for (int side = 1; side <= 6; ++side) {
        w.SetInt16(loc::SideStreet(side), DecodeDromosCode(w.Int16(loc::SideStreet(side))));
        w.SetInt16(loc::SideZone(side), DecodeZoneCode(w.Int16(loc::SideZone(side)), block));
        const qint16 se = w.Int16(loc::SideSE(side));
        if (se != 0)
            w.SetInt16(loc::SideSE(side), DecodeSideSE(se, block));
        w.SetInt16(loc::SideSAO(side), DecodeSAOCode(w.Int16(loc::SideSAO(side)), block));
        w.SetInt16(loc::SideSAO2(side), DecodeSAOCode(w.Int16(loc::SideSAO2(side)), block));
    }
}

void ReadZoneRow() {
    const Table& t = DBFiles().tblZones;
    ZoneKeyFields key;
    key.DimCode = qint16(t.FieldByName(QStringLiteral("DimCode")).AsInteger());
    key.Zone = t.FieldByName(QStringLiteral("Zone")).AsString();
    key.Code = qint16(t.FieldByName(QStringLiteral("Code")).AsInteger());
    key.Linear = t.FieldByName(QStringLiteral("Linear")).AsString();
    key.ZonePrice = WholePrice(t.FieldByName(QStringLiteral("ZonePrice")).AsFloat());
    key.ZSE = qint16(t.FieldByName(QStringLiteral("ZSE")).AsInteger());
    key.ZSO = qint16(t.FieldByName(QStringLiteral("ZSO")).AsInteger());
    key.TSO = qint16(t.FieldByName(QStringLiteral("TSO")).AsInteger());
    Work().SetZoneKey(key);
}

bool FindZone() {
    Table& t = DBFiles().tblZones;
    UsePrimaryIndex(t);
    const ZoneKeyFields key = Work().ZoneKey();
    if (!t.FindKey({key.DimCode, key.Zone}))
        return false;
    ReadZoneRow();
    // A zone without a price counts as missing.
    return Work().ZoneKey().ZonePrice != 0;
}

bool FindZoneByCode(qint16 code) {
    ZoneKeyFields key = Work().ZoneKey();
    key.Code = code;
    Work().SetZoneKey(key);
    const bool found = FindByCode(DBFiles().tblZones, DBFiles().tblZonesByCode,
                                  QStringLiteral("ZoneCodeIdx"), code, QStringLiteral("Zone"));
    if (found)
        ReadZoneRow();
    return found;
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

void ReadSAORow() {
    const Table& t = DBFiles().tblSAO;
    SAOKeyFields key;
    key.DimCode = qint16(t.FieldByName(QStringLiteral("DimCode")).AsInteger());
    key.SAO = t.FieldByName(QStringLiteral("SAO")).AsString();
    key.Code = qint16(t.FieldByName(QStringLiteral("Code")).AsInteger());
    key.SAOPrice = qint16(t.FieldByName(QStringLiteral("SAOPrice")).AsInteger());
    Work().SetSAOKey(key);
}

bool FindSAO() {
    Table& t = DBFiles().tblSAO;
    UsePrimaryIndex(t);
    const SAOKeyFields key = Work().SAOKey();
    if (!t.FindKey({key.DimCode, key.SAO}))
        return false;
    ReadSAORow();
    return true;
}

bool FindSAOByCode(qint16 code) {
    SAOKeyFields key = Work().SAOKey();
    key.Code = code;
    Work().SetSAOKey(key);
    const bool found = FindByCode(DBFiles().tblSAO, DBFiles().tblSAOByCode,
                                  QStringLiteral("SAOCodeIdx"), code, QStringLiteral("SAO"));
    if (found)
        ReadSAORow();
    return found;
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
