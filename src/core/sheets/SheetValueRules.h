#pragma once

#include <QString>

// Whether a sheet shows the value it computed: the frame shows it in the sheet's value box
// (SheetFrame::ShowValue), the act's recalculation writes it into the record (RecordBoxes).
namespace SheetValueRules {

// Why a computed value is not shown: the family's reason first (a ΦΥΑΑ placed where the date
// has no zone price), else a value whose text (shown) would not fit its box of maxLength
// characters. Empty when the value is shown.
QString NoValueReason(const QString& familyReason, const QString& shown, int maxLength);

// Before a sheet without its value is saved or printed: the reason, then the question (Όχι the
// default). True when there is no reason or the user goes on.
bool GoOnWithoutValue(const QString& reason, const QString& question);

} // namespace SheetValueRules
