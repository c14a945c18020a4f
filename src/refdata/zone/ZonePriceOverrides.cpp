#include "ZonePriceOverrides.h"

#include <array>

#include "refdata/store/DBFiles.h"
#include "refdata/zone/ZoneValues.h"

namespace {

constexpr char k2016[] = "DBCnst16\\Zones.DB";
constexpr char k2018[] = "DBCnst16\\Zones_2018.DB";

constexpr std::array<ZonePriceOverride, 20> kOverrides = {{
    {k2016, "2016/06/08", "2018/12/31", 94, "Α", 3600},
    {k2016, "2016/06/08", "2018/12/31", 94, "Γ", 3250},
    {k2016, "2016/06/08", "2018/12/31", 97, "Β", 3150},
    {k2016, "2016/06/08", "2018/12/31", 97, "ΣΤ", 2550},
    {k2018, "2019/10/02", "", 1, "ΚΕ", 3250},
    {k2018, "2019/10/02", "", 55, "Ε", 2000},
    {k2018, "2019/10/02", "", 94, "Α", 3750},
    {k2018, "2019/10/02", "", 94, "Β", 4700},
    {k2018, "2019/10/02", "", 94, "Γ", 3300},
    {k2018, "2019/10/02", "", 94, "Δ", 3350},
    {k2018, "2019/10/02", "", 97, "Α", 3950},
    {k2018, "2019/10/02", "", 97, "Β", 3100},
    {k2018, "2019/10/02", "", 97, "ΣΤ", 2800},
    {k2018, "2019/10/02", "", 1196, "Α", 900},
    {k2018, "2019/10/02", "", 1232, "Α", 850},
    {k2018, "2019/10/02", "", 4225, "Α", 1000},
    {k2018, "2019/12/18", "", 370, "ΣΤ", 950},
    {k2018, "2019/12/18", "", 1197, "Α", 1100},
    {k2018, "2019/12/18", "", 1198, "Α", 800},
    {k2018, "2019/12/18", "", 1199, "Β", 950},
}};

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
    for (const ZonePriceOverride& o : kOverrides) {
        if (zonesTable == QLatin1String(o.ZonesTable) && date >= QLatin1String(o.From) &&
            (*o.To == '\0' || date <= QLatin1String(o.To)) && dimCode == o.DimCode &&
            zone == QString::fromUtf8(o.Zone))
            return o.Price;
    }
    return std::nullopt;
}

void FillZoneSlot(const ZoneKeyFields& key, const QString& zonesTable, const QString& date,
                  TZoneSlot& slot) {
    slot.Name = key.Zone.left(ZoneSlotLayout::Name.capacity);
    slot.Linear = IsLinearMark(key.Linear) ? 1 : 0;
    slot.Price =
        OverriddenZonePrice(zonesTable, date, key.DimCode, key.Zone).value_or(key.ZonePrice);
    slot.SE = key.ZSE / 100.0;
    if (key.ZSO >= 0) {
        slot.SO = key.ZSO / 100.0;
    } else {
        // A particular rule's code, with its parameter.
        slot.SO = key.ZSO;
        slot.TSO = key.TSO;
    }
}

void ApplyZonePriceOverrides(const ZoneKeyFields& key, TZoneSlot& slot) {
    const QString table = DBFilesExist() ? DBFiles().tblZones.TableName() : QString();
    FillZoneSlot(key, table, ZoneEngine().ZoneCalcDate, slot);
}
