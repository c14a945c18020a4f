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

// A computed line (LineName) whose figure, as its box would show it, passes the box's length:
// its box stays empty, and the sheet is neither stored nor printed so.
QString LineNotKeptText(const QString& line, const QString& shown, const QString& largest);
// The same of a box outside the box table, by its caption.
QString BoxNotKeptText(const QString& box, const QString& shown, const QString& largest);
// A person's share value (shown) longer than the field it is stored in.
QString ShareNotKeptText(const QString& owner, const QString& shown, int capacity);
// What a sheet's save or print adds to either: it stops until the figure fits.
QString NotStoredUntilMended();

} // namespace SheetValueRules
