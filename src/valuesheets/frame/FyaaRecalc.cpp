#include "FyaaRecalc.h"

#include "core/records/FyaaLayout.h"
#include "core/sheets/PersonRules.h"

void FyaaRecalcFrame(RecordImage& image, const QString& date, FyaaCommon& common) {
    RecordBoxes::WriteClean(image, FyaaLayout::AxiesCalcDate, date);
    common.zone = FyaaZone::ApplyDate(image, date);
    common.calcDate = date;
}

void FyaaRecalcPersons(RecordImage& image, double value, const QString& date) {
    for (int n = 0; n < FyaaLayout::PersonCount; ++n)
        PersonRules::ApplyValue(image, FyaaLayout::Persons + SheetPerson::Size * n, value, date);
}
