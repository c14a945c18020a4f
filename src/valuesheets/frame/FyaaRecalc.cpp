/*
 * Recomputes a saved ΦΥΑΑ sheet's value from its record. The frame first stores the date and the
 * date's working values. The value is then shown and split among the persons, and the first step
 * that fails gives its reason.
 */
#include "FyaaRecalc.h"

#include "core/records/FyaaLayout.h"
#include "core/sheets/PersonRules.h"

void FyaaRecalcFrame(RecordImage& image, const QString& date, FyaaCommon& common) {
    RecordBoxes::WriteClean(image, FyaaLayout::AxiesCalcDate, date);
    common.zone = FyaaZone::ApplyDate(image, date);
    common.calcDate = date;
}

QString FyaaRecalcValue(RecordBoxes& boxes, const char* valueBox, double value, const QString& date,
                        const ZoneValues& zone, const QString& notice) {
    RecordImage& image = boxes.Image();
    // A missing zone price takes the place of the sheet's own notice as the reason.
    const QString noZonePrice = FyaaZone::NoZonePrice(image.Get(FyaaLayout::OTCode), date, zone);
    return RecalcSheetValue(boxes, valueBox, value, date, FyaaLayout::Persons,
                            FyaaLayout::PersonCount, noZonePrice.isEmpty() ? notice : noZonePrice);
}

QString RecalcSheetValue(RecordBoxes& boxes, const char* valueBox, double value,
                         const QString& date, int persons, int personCount,
                         const QString& familyReason) {
    const QString reason = boxes.ShowValue(valueBox, value, familyReason);
    if (!reason.isEmpty())
        return reason;
    if (const QString line = boxes.WhyLineLeftEmpty(); !line.isEmpty())
        return line;
    // Each person's area starts SheetPerson::Size bytes after the previous one, and persons are
    // numbered from 1. The first share that fails stops the rest.
    for (int n = 0; n < personCount; ++n) {
        const QString share = PersonRules::ApplyValue(
            boxes.Image(), persons + SheetPerson::Size * n, n + 1, value, date);
        if (!share.isEmpty())
            return share;
    }
    return {};
}
