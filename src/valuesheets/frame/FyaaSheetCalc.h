#pragma once

#include <QString>

#include "core/sheets/SheetCalc.h"
#include "refdata/address/ZoneColumnsRules.h"

// What a ΦΥΑΑ sheet's calculation takes besides its own boxes.
struct FyaaCommon {
    ZoneValues zone;  // the working values of the valuation date, as their boxes hold them
    QString calcDate; // the act's valuation date, "yyyy/mm/dd"
};

// A ΦΥΑΑ sheet's calculation between its boxes (RunSheet).
template <class Sheet>
double RunFyaaSheet(BoxValues& boxes, const FyaaCommon& common, QString* notice = nullptr) {
    return RunSheet<Sheet>(boxes, common, notice);
}
