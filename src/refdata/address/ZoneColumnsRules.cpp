/*
 * Decides whether a column's zone price follows a dated correction. This applies only to zones
 * listed in the overrides for that edition and municipality, and only when the stored price equals
 * one of their correction prices or the zones table's own price; any other price counts as typed
 * by the user and is kept. The new price is the override in force at the date, falling back to the
 * table's price and then to the stored one. T.O. is then recomputed from ΣΑΟ.
 */
#include "ZoneColumnsRules.h"

#include <optional>

#include "refdata/store/Editions.h"
#include "refdata/store/RefMath.h"
#include "refdata/store/RefRowCheck.h"
#include "refdata/store/RefTable.h"
#include "refdata/store/RefTables.h"
#include "refdata/store/Syn_TO_K.h"
#include "refdata/zone/ZonePriceOverrides.h"

using namespace Qt::StringLiterals;

namespace {

// The zones table's own price of a zone; none when the zone or the file is missing.
std::optional<qint32> TablePrice(const QString& table, qint32 municipality, const QString& zone) {
    RefTable t(reftables::Zones(), table);
    if (!t.Open() || !t.FindKey({municipality, zone}) || !UsableRefRow(t))
        return std::nullopt;
    // A missing file, key or usable row gives none, which then never equals a stored price.
    return qint32(RoundEven(t.FieldByName(u"ZonePrice"_s).AsFloat()));
}

} // namespace

bool ApplyDatedPrice(ZoneValues& v, int column, qint32 municipality, const QString& date) {
    const QString table = ZonesTableOfEdition(column);
    bool concerned = false;
    bool correctionPrice = false;
    // Prices are compared as whole numbers, after the same rounding used for the table's price.
    const qint32 stored = qint32(RoundEven(v.TZ));
    for (const ZonePriceOverride& o : ZonePriceOverrides()) {
        if (column == o.Edition && municipality == o.DimCode &&
            v.Zone == QString::fromUtf8(o.Zone)) {
            concerned = true;
            // A match with any one listed override's price is enough.
            correctionPrice = correctionPrice || stored == o.Price;
        }
    }
    if (!concerned)
        return false;
    const std::optional<qint32> own = TablePrice(table, municipality, v.Zone);
    // When the zones table has no price, only a match with a correction price lets the correction
    // go on.
    if (!correctionPrice && own != stored)
        return false; // typed by the user
    const qint32 price = OverriddenZonePrice(table, date, qint16(municipality), v.Zone)
                             .value_or(own.value_or(stored));
    if (price == stored)
        return false;
    v.TZ = price;
    if (v.TSAO != 0) { // exact: no TSAO, no T.O.
        qint32 to = 0;
        qint32 err = 0;
        // ΣΑΟ is scaled by 1000 to whole units and the result is scaled back, so 1.25 goes in as
        // 1250. On an error the old T.O. stays, while the new price is still kept and true is
        // still returned.
        InterpolateTO(qint32(RoundEven(v.TSAO * 1000)), price, to, err);
        if (err == 0)
            v.TO = to / 1000.0;
    }
    return true;
}
