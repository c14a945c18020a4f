#pragma once

#include <QString>
#include <optional>
#include <span>

#include "refdata/zonework/ZoneWork.h"

// Dated corrections of zone prices that came after an edition of the zones tables was
// published: for an edition's zones table, a span of valuation dates, a municipality and a zone,
// the price to use instead of the table's.
struct ZonePriceOverride {
    int Edition;      // the year column of the edition (kZoneEditions)
    const char* From; // "yyyy/mm/dd", inclusive
    const char* To;   // inclusive; empty for open-ended
    qint16 DimCode;
    const char* Zone; // UTF-8, the whole name
    qint32 Price;
};

std::span<const ZonePriceOverride> ZonePriceOverrides();

// The corrected price, when one applies. Names and dates compare exactly, as text.
std::optional<qint32> OverriddenZonePrice(const QString& zonesTable, const QString& date,
                                          qint16 dimCode, const QString& zone);

// Fills a zone slot from a zone key with the price corrected for the current zones table of
// the constant-data module and the valuation date ZoneCalcDate.
void ApplyZonePriceOverrides(const ZoneKeyFields& key, TZoneSlot& slot);
// The same with the table and date given.
void FillZoneSlot(const ZoneKeyFields& key, const QString& zonesTable, const QString& date,
                  TZoneSlot& slot);
