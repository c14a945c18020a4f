#pragma once

#include <QString>

#include "core/sheets/BoxValues.h"
#include "refdata/address/ZoneColumnsRules.h"

// What a ΦΥΑΑ sheet's calculation takes besides its own boxes.
struct FyaaCommon {
    ZoneValues zone;  // the working values of the valuation date, as their boxes hold them
    QString calcDate; // the act's valuation date, "yyyy/mm/dd"
};

// A ΦΥΑΑ sheet's calculation between its boxes, wherever they are held: in its window
// (SheetBoxes) or in its record (RecordBoxes). Its inputs gathered, its Calculate run with the
// common inputs, its results scattered; gives the value. A sheet describes itself as
//   struct Fyaa1Sheet { using Input, Result; Boxes(), Inputs(), Results(),
//                       Compute(Input&, const FyaaCommon&), Value(const Result&) };
// so that the window and the act's recalculation run this same code. A sheet whose Result has
// a notice (why it has no value) gives it in notice.
template <class Sheet>
double RunFyaaSheet(BoxValues& boxes, const FyaaCommon& common, QString* notice = nullptr) {
    typename Sheet::Input in;
    boxes.Gather(in, Sheet::Inputs());
    const typename Sheet::Result r = Sheet::Compute(in, common);
    boxes.Scatter(r, Sheet::Results());
    if constexpr (requires { r.notice; }) {
        if (notice)
            *notice = r.notice;
    }
    return Sheet::Value(r);
}
