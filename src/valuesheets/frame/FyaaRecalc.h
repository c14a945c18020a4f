#pragma once

#include <QString>

#include "core/records/EntypaRecords.h"
#include "core/sheets/RecordBoxes.h"
#include "valuesheets/frame/FyaaSheetCalc.h"
#include "valuesheets/frame/FyaaZoneRules.h"

// The act's recalculation of a saved ΦΥΑΑ sheet from its record, at the valuation date, as its
// window computes it after loading the record, without the window: the date stored, the
// zone's working values of the date (FyaaZone::ApplyDate, the dated correction included),
// the sheet's calculation (RunFyaaSheet), its value, then each person's part of it. The record
// is one the window saved, so every other byte is already what the window would write. Gives
// why the sheet has no value at the date (the row is then kept as it was), empty when it has.
void FyaaRecalcFrame(RecordImage& image, const QString& date, FyaaCommon& common);
// A sheet's own notice (its calculation's reason for no value) counts as the family's reason.
// The value into its box and each person's part of it, as the frame shows them; gives the
// reason (the family's, or a value too long for its box) why none is shown, empty when it is;
// or why the record cannot be stored whole (a computed line or a share value longer than its
// field), which keeps its row as it was too.
QString RecalcSheetValue(RecordBoxes& boxes, const char* valueBox, double value,
                         const QString& date, int persons, int personCount,
                         const QString& familyReason = {});
QString FyaaRecalcValue(RecordBoxes& boxes, const char* valueBox, double value, const QString& date,
                        const ZoneValues& zone, const QString& notice = {});

// A sheet that mends what a reload takes from its record (Sheet::Reloaded) has it mended first,
// as its window's load does.
template <class Sheet> QString RecalcFyaaRecord(SheetRecord& record, const QString& date) {
    if constexpr (requires { Sheet::Reloaded(record.image); })
        Sheet::Reloaded(record.image);
    FyaaCommon common;
    FyaaRecalcFrame(record.image, date, common);
    RecordBoxes boxes(Sheet::Boxes(), record.image);
    QString notice;
    const double value = RunFyaaSheet<Sheet>(boxes, common, &notice);
    return FyaaRecalcValue(boxes, Sheet::ValueBox, value, date, common.zone, notice);
}
