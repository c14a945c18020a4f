#pragma once

#include <QString>

#include "core/records/EntypaRecords.h"
#include "core/sheets/RecordBoxes.h"
#include "valuesheets/frame/FyaaSheetCalc.h"
#include "valuesheets/frame/FyaaZoneRules.h"

// The act's recalculation of a saved ΦΥΑΑ sheet from its record, at the valuation date, as its
// window computes it after loading the record, without the window: the date stored, the
// zone's working values of the date (FyaaZone::ApplyDate, the dated correction included),
// the sheet's calculation (RunFyaaSheet), then each person's part of the value. The record is
// one the window saved, so every other byte is already what the window would write.
void FyaaRecalcFrame(RecordImage& image, const QString& date, FyaaCommon& common);
void FyaaRecalcPersons(RecordImage& image, double value, const QString& date);

template <class Sheet> void RecalcFyaaRecord(SheetRecord& record, const QString& date) {
    RecordImage& image = record.image;
    FyaaCommon common;
    FyaaRecalcFrame(image, date, common);
    RecordBoxes boxes(Sheet::Boxes(), image);
    FyaaRecalcPersons(image, RunFyaaSheet<Sheet>(boxes, common), date);
}
