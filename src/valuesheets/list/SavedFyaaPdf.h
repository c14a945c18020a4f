#pragma once

#include <QString>

#include "core/records/EntypaRecords.h"
#include "core/sheets/SheetPrint.h"

// A saved ΦΥΑΑ sheet written to its PDF from its record, without building its window.

// The printed pages of a ΦΥΑΑ kind; null for a kind whose pages are not printed from here.
const SheetPages<FyaaRecord>* FyaaPagesOf(qint32 kind);

// The sheet loaded in CurFyaa, computed at the act's valuation date by its kind's
// recalculation from the record when it registered one (action names the kind), as its window
// would compute it on opening; then every page into its PDF, which opens. A sheet left without
// a value asks first, as printing from the window does; one that cannot be computed is told
// and writes nothing. The record is not saved.
void ExportSavedFyaaPdf(const SheetPages<FyaaRecord>& pages, const QString& action);
