/*
 * Reads an edition's block, zone and SAO tables once into the hashes of FloorZoneTables, then
 * builds a block's frontage rows from those hashes without touching the database again.
 * FloorReadZoneTables fills the hashes through FloorTakeZones and FloorTakeSAO. FloorBlockRows
 * finds the block by municipality and block code, walks its sides starting at the searched street,
 * and fills each row through Builder, which looks zones up by code or by name and applies price
 * corrections. FloorCoefficients turns one row into results read from the TO/K tables, and
 * SameResults compares two such results.
 */
#include "RefdataFloor.h"

#include <algorithm>
#include <cmath>

#include "Floor.h"
#include "refdata/store/Editions.h"
#include "refdata/store/RefMath.h"
#include "refdata/store/RefTables.h"
#include "refdata/store/SqrCodec.h"
#include "refdata/store/Syn_TO_K.h"
#include "refdata/zone/FrontageRows.h"
#include "refdata/zone/ZonePriceOverrides.h"

namespace {

// The table name is double-quoted as an SQL identifier, and the query is returned as UTF-8 bytes
// for Statement.
QByteArray SelectAll(const TableDef& def, const QString& columns) {
    return QStringLiteral("SELECT %1 FROM \"%2\"").arg(columns, def.name).toUtf8();
}

// The zone key keeps a name of up to 15 characters; a longer one is looked up cut.
QString KeyName(const QString& name) {
    return name.left(ZoneKeyLayout::Zone.capacity);
}

// Holds references to the tables and the look-up for one FloorBlockRows call, so it must not
// outlive either of them.
struct Builder {
    const FloorZoneTables& t;
    const FloorLookUp& l;

    // A zone that is found but priced 0 counts as missing, so callers retry or leave the slot
    // empty.
    const ZoneKeyFields* Named(qint16 dimCode, const QString& name) const {
        const auto it = t.zonesByName.constFind({dimCode, KeyName(name)});
        return it == t.zonesByName.cend() || it->ZonePrice == 0 ? nullptr : &*it;
    }
    const ZoneKeyFields* WithRetry(qint16 dimCode, const QString& name) const {
        if (const ZoneKeyFields* z = Named(dimCode, name))
            return z;
        // A name that starts with three digits may carry its own municipality: "094ABC" is retried
        // as code 94 with name "ABC", taking at most 10 characters after the digits; toInt clears
        // numeric when those three are not all digits.
        bool numeric = name.size() >= 3;
        const int code = numeric ? name.left(3).toInt(&numeric) : 0;
        return numeric ? Named(qint16(code), name.mid(3, 10)) : nullptr;
    }
    // The slot from the zone row, its price corrected where the list of corrections says.
    void Fill(TZoneSlot& slot, const ZoneKeyFields& zone, quint8 mark = 0) const {
        slot.Name = zone.Zone.left(ZoneSlotLayout::Name.capacity);
        // The zone is linear when its flag text starts with a Latin N or a Greek capital Nu
        // (U+039D).
        slot.Linear = zone.Linear.startsWith(u'N') || zone.Linear.startsWith(QChar(0x039D));
        slot.Price = zone.ZonePrice;
        // The first correction that matches wins. It must match the municipality, the zone's text,
        // the look-up's date between From and To (an empty To leaves the range open) and the
        // edition's zones table. Dates are compared as text.
        for (const ZonePriceOverride& o : ZonePriceOverrides()) {
            if (o.DimCode == zone.DimCode &&
                QAnyStringView::equal(zone.Zone, QUtf8StringView(o.Zone)) &&
                l.date >= QLatin1StringView(o.From) &&
                (*o.To == '\0' || l.date <= QLatin1StringView(o.To)) &&
                l.zonesTable == ZonesTableOfEdition(o.Edition)) {
                slot.Price = o.Price;
                break;
            }
        }
        slot.SE = zone.ZSE / 100.0;
        // A negative ZSO is kept as it is and switches the slot to the zone's TSO: ZSO 150 gives
        // SO 1.5 and TSO 0, while ZSO -1 gives SO -1 and the zone's TSO.
        slot.SO = zone.ZSO >= 0 ? zone.ZSO / 100.0 : zone.ZSO;
        slot.TSO = zone.ZSO >= 0 ? 0 : zone.TSO;
        slot.Mark = mark;
    }
    // A side's name may hold up to three zones split by '$'. The part before the first '$' fills
    // slot 1 under the side's municipality; the rest fills slots 2 and 3 under the look-up's
    // municipality, with slot 2 marked 2.
    void Frontage(TFrontageRow& row, qint16 dimCode, const QString& name) const {
        const qsizetype dollar = name.indexOf(QLatin1Char('$'));
        if (dollar < 0) {
            if (const ZoneKeyFields* z = WithRetry(dimCode, name))
                Fill(row.Slots[1], *z);
            return;
        }
        if (const ZoneKeyFields* z = WithRetry(dimCode, name.left(dollar)))
            Fill(row.Slots[1], *z);
        // Only 10 characters after the first '$' are kept. The whole rest is tried as one name
        // before it is split, and only a rest with no second '$' gets the digit retry.
        const QString rest = name.mid(dollar + 1, 10);
        const qsizetype second = rest.indexOf(QLatin1Char('$'));
        const ZoneKeyFields* z = Named(l.municipality, rest);
        if (!z && second < 0)
            z = WithRetry(l.municipality, rest);
        if (z) {
            Fill(row.Slots[2], *z, 2);
            return;
        }
        if (second < 0)
            return;
        // With "A$B$C", when "B$C" is no zone, B fills slot 2 and C fills slot 3.
        if (const ZoneKeyFields* z2 = Named(l.municipality, rest.left(second)))
            Fill(row.Slots[2], *z2, 2);
        if (const ZoneKeyFields* z3 = Named(l.municipality, rest.mid(second + 1)))
            Fill(row.Slots[3], *z3);
    }
    void SAO(qint16 code, QString& name, double& price) const {
        // A code of 0 or below means no SAO and leaves the name and price as they were.
        const auto it = code > 0 ? t.saoByCode.constFind(code) : t.saoByCode.cend();
        if (it == t.saoByCode.cend())
            return;
        name = it->SAO;
        // Prices are stored in hundredths; a negative price shows as 0.
        price = std::max(it->SAOPrice / 100.0, 0.0);
    }
};

} // namespace

void FloorTakeZones(Statement& q, FloorZoneTables* out) {
    while (q.Step()) {
        // Columns arrive in the order of kFloorZoneColumns; the price is rounded half to even
        // before it becomes an integer.
        const ZoneKeyFields z{qint16(q.Int(0)),
                              q.Text(1),
                              qint16(q.Int(2)),
                              q.Text(3),
                              qint32(RoundEven(q.Real(4))),
                              qint16(q.Int(5)),
                              qint16(q.Int(6)),
                              qint16(q.Int(7))};
        // QHash::insert replaces, so a later row with the same code, or the same municipality and
        // name, wins.
        out->zonesByCode.insert(z.Code, z);
        out->zonesByName.insert({z.DimCode, z.Zone}, z);
    }
}

void FloorTakeSAO(Statement& q, FloorZoneTables* out) {
    while (q.Step()) {
        const SAOKeyFields s{qint16(q.Int(0)), q.Text(1), qint16(q.Int(2)), qint16(q.Int(3))};
        out->saoByCode.insert(s.Code, s);
    }
}

// Clears out first; when a query fails, it returns false and out keeps whatever was read before.
bool FloorReadZoneTables(const QString& sqrPath, const QString& zonesPath, const QString& saoPath,
                         FloorZoneTables* out) {
    *out = {};
    {
        // Each file gets its own block, so its statement and then its database close before the
        // next file opens.
        Sqlite db(sqrPath);
        QStringList columns;
        for (int f = 1; f <= 33; ++f)
            columns << QStringLiteral("F%1").arg(f);
        Statement q(db, SelectAll(reftables::Sqr(), columns.join(QLatin1Char(','))).constData());
        if (!q.Ok())
            return false;
        while (q.Step()) {
            std::array<qint16, 33> row{};
            for (int c = 0; c < 33; ++c)
                row[size_t(c)] = qint16(q.Int(c));
            // The key is F1 and F2, matched against the municipality and block that FloorBlockRows
            // looks up.
            out->blocks.insert({row[0], row[1]}, row);
        }
    }
    {
        Sqlite db(zonesPath);
        Statement q(db,
                    SelectAll(reftables::Zones(), QLatin1String(kFloorZoneColumns)).constData());
        if (!q.Ok())
            return false;
        FloorTakeZones(q, out);
    }
    Sqlite db(saoPath);
    Statement q(db, SelectAll(reftables::SAO(), QLatin1String(kFloorSAOColumns)).constData());
    if (!q.Ok())
        return false;
    FloorTakeSAO(q, out);
    return true;
}

bool FloorBlockRows(const FloorZoneTables& tables, const FloorLookUp& lookUp, FloorRows* rows) {
    *rows = {};
    const auto found = tables.blocks.constFind({lookUp.municipality, lookUp.block});
    if (found == tables.blocks.cend())
        return false;
    const std::array<qint16, 33>& b = *found;
    const qint16 block = b[1];
    // F3 to F8 the side streets, F9 the block's zone, then per side zone, SE, SAO and SAO2.
    qint16 streets[6];
    for (int s = 0; s < 6; ++s)
        streets[s] = DecodeDromosCode(b[size_t(2 + s)]);
    const int start = StartSide(lookUp.searchedStreet, streets);
    const Builder build{tables, lookUp};
    const auto blockZone = tables.zonesByCode.constFind(DecodeZoneCode(b[8], block));
    (*rows)[0].BlockCode = block;
    // Rows are filled from the front, one per side with a street; later rows stay default.
    int r = 0;
    for (int k = 0; k < 6; ++k) {
        // start is one-based: with start 3, the sides are visited as 2, 3, 4, 5, 0, 1, counting
        // from 0.
        const int s = (start - 1 + k) % 6;
        if (streets[s] <= 0)
            continue;
        TFrontageRow& row = (*rows)[size_t(r++)];
        QString blockName;
        if (blockZone != tables.zonesByCode.cend()) {
            build.Fill(row.Slots[0], *blockZone);
            blockName = blockZone->Zone;
        }
        const qint16 sideZone = DecodeZoneCode(b[size_t(9 + s)], block);
        const auto side =
            sideZone > 0 ? tables.zonesByCode.constFind(sideZone) : tables.zonesByCode.cend();
        if (side != tables.zonesByCode.cend())
            build.Frontage(row, side->DimCode, ResolveZoneMarkers(side->Zone, blockName));
        const qint16 se = b[size_t(15 + s)];
        // SE is stored coded. A stored 0 stays 0 without decoding; any other value is decoded and
        // then read in hundredths.
        row.SE = (se == 0 ? 0 : DecodeSideSE(se, block)) / 100.0;
        // Only sheet kinds 1 to 3 take SAO. The second SAO, from F28 onward, is read only when it
        // is non-zero.
        if (lookUp.sheetKind >= 1 && lookUp.sheetKind <= 3) {
            build.SAO(DecodeSAOCode(b[size_t(21 + s)], block), row.SAO, row.TSAO);
            const qint16 second = DecodeSAOCode(b[size_t(27 + s)], block);
            if (second != 0)
                build.SAO(second, row.SAO2, row.TSAO2);
        }
    }
    return true;
}

ZoneResults FloorCoefficients(const TFrontageRow& row) {
    // The row's frontage zone in slot 1 wins over the block's zone in slot 0.
    const TZoneSlot& zone = row.Slots[1].Name.isEmpty() ? row.Slots[0] : row.Slots[1];
    ZoneResults r;
    r.Zone = zone.Name;
    r.TZ = zone.Price;
    r.SE = row.SE;
    r.SAO = row.SAO;
    r.TSAO = row.TSAO;
    r.SO = zone.SO;
    r.TSO = zone.TSO;
    r.WinRow = 1;
    // The tables are keyed by scaled integers: TSAO 1.25 gives 1250, and SE 0.85 gives 85.
    const qint32 saoKey = qint32(RoundEven(r.TSAO * 1000));
    qint32 err = 0;
    InterpolateTO(saoKey, r.TZ, r.TO, err);
    qint32 k = 0;
    InterpolateK(saoKey, qint32(RoundEven(r.SE * 100)), k, err);
    // K is kept only when err is still 0 after the look-ups; k is in hundredths.
    r.K = err == 0 ? k / 100.0 : 0.0;
    return r;
}

bool SameResults(const ZoneResults& a, const ZoneResults& b) {
    // Zone, TZ, SAO and TO compare exactly, SE, TSAO and K within 1e-9; SO, TSO and WinRow are not
    // compared.
    const auto same = [](double x, double y) { return std::abs(x - y) < 1e-9; };
    return a.Zone == b.Zone && a.TZ == b.TZ && same(a.SE, b.SE) && a.SAO == b.SAO &&
           same(a.TSAO, b.TSAO) && a.TO == b.TO && same(a.K, b.K);
}
