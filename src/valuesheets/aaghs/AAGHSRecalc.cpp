/*
 * Recomputes a stored land sheet. The valuation date is written into the record first so that the
 * calculation sees it; the sheet then runs over the record's boxes, and RecalcSheetValue stores
 * the value and the persons' parts.
 */
#include "AAGHSRecalc.h"

#include "core/records/EntypaRecords.h"
#include "core/sheets/RecordBoxes.h"
#include "valuesheets/aaghs/AAGHSLines.h"
#include "valuesheets/frame/FyaaRecalc.h"

QString RecalcAaghsRecord(SheetRecord& record, const QString& date) {
    RecordBoxes::WriteClean(record.image, AaghsLayout::AxiesCalcDate, date);
    RecordBoxes boxes(AaghsSheet::Boxes(), record.image);
    const double value = AaghsSheet::Run(boxes);
    return RecalcSheetValue(boxes, AaghsSheet::ValueBox, value, date, AaghsLayout::Persons,
                            AaghsLayout::PersonCount);
}
