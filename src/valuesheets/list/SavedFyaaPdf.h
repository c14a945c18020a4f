#pragma once

#include <QString>

#include <QtGlobal>

// A saved ΦΥΑΑ or land sheet written to its PDF from its record, without building its window.

// The sheet of that kind loaded in CurFyaa or CurAaghs, computed at the act's valuation date by
// its kind's recalculation from the record when it registered one (action names the kind), as
// its window would compute it on opening; then every A4 page into its PDF, which opens. A sheet
// left without a value asks first, as printing from the window does; one that cannot be
// computed is told and writes nothing. The record is not saved. False, with nothing done, for a
// kind whose pages are not printed from here.
bool ExportSavedSheetPdf(qint32 kind, const QString& action);
