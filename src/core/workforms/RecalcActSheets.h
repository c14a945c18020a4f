#pragma once

#include <QStringList>

class QWidget;
class WorkForm;

// Recalculates every saved value, building and land sheet of the open act against CurPraxi's
// valuation date: each row is computed from its record by the recalculation its kind
// registered (RegisterRecordRecalc), or else reopened off-screen in the form its kind
// registered (created, never shown) and recalculated; then saved back into its own row. The
// progress shows in the wait window. The order is fixed: "FYAA.db", "KAPA.db", then "AAGHS.db",
// each in its primary-index order. Declarations are not recalculated.
//
// A sheet that cannot be recalculated (a damaged row, no form for its kind, a form's routine
// failing, a save refused) is named in a message and its row keeps what it held; the rest go
// on. A form or a recalculation fails by throwing WorkFormFailure, whose reason follows the
// sheet's name; any other std::exception is reported the same way, with its text as the detail.
// A sheet computed without a value at the new date (WorkForm::NoValueReason, or the reason a
// recalculation gives) leaves its row as it was, named with that reason. Rows of a kind that
// does not belong in their table are counted but not touched. A row that could not be written
// is named with the table's own reason (read-only, locked), one message for the rows that
// share it.
//
// The sheets are all computed first, holding no lock, and then written back in one transaction
// over the three tables, committed once, so that a crash leaves the act either recalculated or
// as it was. A sheet whose row already holds what its save would write is not written again.
// Each row fails alone; a row removed or saved again elsewhere since it was read keeps what it
// holds now and is named; the gauge then steps back to the rows really done. The gauge is
// painted again only when its percentage moves, at most once a screen frame, and window
// messages go through once a frame.
struct RecalcOutcome {
    int Saved = 0;      // their rows hold their new values
    int Unchanged = 0;  // of those, the rows that held them already and were not written
    QStringList Failed; // descriptions, in the order met
    QStringList Kept;   // computed without a value at the date: left as they were
};

RecalcOutcome RecalcActSheets(QWidget* parent = nullptr);

// A fresh form shows the open record of its family as the saved row of that kind and AA, and
// computes. Throws what the form throws.
void FillSavedSheetForm(WorkForm& form, qint32 kind, qint32 aa);
