#pragma once

#include <QString>

#include "core/sheets/BoxValues.h"

// A sheet's calculation between its boxes, wherever they are held: in its window (SheetBoxes)
// or in its record (RecordBoxes). Its inputs gathered, its Calculate run with what the family
// gives every sheet (Common: the valuation date, the zone's values, the starting price), its
// results scattered; gives the value. A sheet describes itself as
//   struct Fyaa1Sheet { using Input, Result; Boxes(), Inputs(), Results(),
//                       Compute(Input&, const Common&), Value(const Result&) };
// so that the window and the act's recalculation run this same code. A sheet whose Result has
// a notice (why it has no value) gives it in notice.
template <class Sheet, class Common>
double RunSheet(BoxValues& boxes, const Common& common, QString* notice = nullptr) {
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
