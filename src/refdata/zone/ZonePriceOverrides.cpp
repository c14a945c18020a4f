/*
 * Keeps a fixed table of dated zone-price corrections and applies them while a zone slot is filled
 * from a zone key. OverriddenZonePrice scans the table for the first entry matching the zones
 * table's edition, the municipality, the exact zone name and a date within From and To.
 * FillZoneSlot uses that price, or else the key's own, and scales the key's SE and SO.
 */
#include "ZonePriceOverrides.h"

#include <array>

#include "platform/base/TextCut.h"
#include "refdata/store/DBFiles.h"
#include "refdata/store/Editions.h"
#include "refdata/zone/ZoneValues.h"

namespace {

// Entries are tried in order and the first match wins; dates are written yyyy/mm/dd, so text
// comparison follows the calendar, and an empty To leaves the entry open-ended.
constexpr std::array<ZonePriceOverride, 20> kOverrides = {{
    {2016, "2016/06/08", "2018/12/31", 94, "Α", 3600},
    {2016, "2016/06/08", "2018/12/31", 94, "Γ", 3250},
    {2016, "2016/06/08", "2018/12/31", 97, "Β", 3150},
    {2016, "2016/06/08", "2018/12/31", 97, "ΣΤ", 2550},
    {2018, "2019/10/02", "", 1, "ΚΕ", 3250},
    {2018, "2019/10/02", "", 55, "Ε", 2000},
    {2018, "2019/10/02", "", 94, "Α", 3750},
    {2018, "2019/10/02", "", 94, "Β", 4700},
    {2018, "2019/10/02", "", 94, "Γ", 3300},
    {2018, "2019/10/02", "", 94, "Δ", 3350},
    {2018, "2019/10/02", "", 97, "Α", 3950},
    {2018, "2019/10/02", "", 97, "Β", 3100},
    {2018, "2019/10/02", "", 97, "ΣΤ", 2800},
    {2018, "2019/10/02", "", 1196, "Α", 900},
    {2018, "2019/10/02", "", 1232, "Α", 850},
    {2018, "2019/10/02", "", 4225, "Α", 1000},
    {2018, "2019/12/18", "", 370, "ΣΤ", 950},
    {2018, "2019/12/18", "", 1197, "Α", 1100},
    {2018, "2019/12/18", "", 1198, "Α", 800},
    {2018, "2019/12/18", "", 1199, "Β", 950},
}};

// Only the first character decides; an empty string is not linear.
bool IsLinearMark(const QString& linear) {
    // The Latin N or the Greek capital Nu.
    return !linear.isEmpty() && (linear[0] == QLatin1Char('N') || linear[0] == QChar(0x039D));
}

} // namespace

std::span<const ZonePriceOverride> ZonePriceOverrides() {
    return kOverrides;
}

std::optional<qint32> OverriddenZonePrice(const QString& zonesTable, const QString& date,
                                          qint16 dimCode, const QString& zone) {
    // Every slot of a look-up asks: the names are made once.
    static const std::array<QString, kOverrides.size()> names = [] {
        std::array<QString, kOverrides.size()> out;
        for (size_t i = 0; i < kOverrides.size(); ++i)
            out[i] = QString::fromUtf8(kOverrides[i].Zone);
        return out;
    }();
    // Example: municipality 94, zone "Β", date "2019/11/05" on the 2018 edition's table gives
    // 4700; with date "2019/10/01", which is before From, there is no override.
    for (size_t i = 0; i < kOverrides.size(); ++i) {
        const ZonePriceOverride& o = kOverrides[i];
        if (dimCode == o.DimCode && zone == names[i] && date >= QLatin1StringView(o.From) &&
            (*o.To == '\0' || date <= QLatin1StringView(o.To)) &&
            QAnyStringView::equal(zonesTable, ZonesTableViewOfEdition(o.Edition)))
            return o.Price;
    }
    return std::nullopt;
}

void FillZoneSlot(const ZoneKeyFields& key, const QString& zonesTable, const QString& date,
                  TZoneSlot& slot) {
    // The name is cut to the slot's Name capacity; SE and a non-negative SO are stored x100 in the
    // key, so 125 becomes 1.25.
    slot.Name = CutToLength(key.Zone, ZoneSlotLayout::Name.capacity);
    slot.Linear = IsLinearMark(key.Linear) ? 1 : 0;
    slot.Price =
        OverriddenZonePrice(zonesTable, date, key.DimCode, key.Zone).value_or(key.ZonePrice);
    slot.SE = key.ZSE / 100.0;
    if (key.ZSO >= 0) {
        slot.SO = key.ZSO / 100.0;
    } else {
        // A particular rule's code, with its parameter.
        slot.SO = key.ZSO;
        // TSO is written only here, for a rule code; a non-negative SO leaves the slot's TSO as it
        // was.
        slot.TSO = key.TSO;
    }
}

void ApplyZonePriceOverrides(const ZoneKeyFields& key, TZoneSlot& slot) {
    // The zones table name comes from the database files only when they exist; the date is the
    // engine's ZoneCalcDate.
    const QString table = DBFilesExist() ? DBFiles().tblZones.TableName() : QString();
    FillZoneSlot(key, table, ZoneEngine().ZoneCalcDate, slot);
}
