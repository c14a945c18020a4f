#pragma once

#include <span>

#include "core/sheets/BoxTable.h"
#include "valuesheets/frame/FyaaSheetCalc.h"
#include "valuesheets/fyaa5/FYAA5Calc.h"

// The parking-space sheet's boxes, line by line over its three calculation tabs, and its
// calculation's inputs and results bound to them.
struct Fyaa5Sheet {
    using Input = Fyaa5::Input;
    using Result = Fyaa5::Result;

    static std::span<const SheetBox> Boxes();
    static std::span<const Bound<Input>> Inputs();
    static std::span<const Bound<Result>> Results();
    // The zone's working values and the valuation date into the inputs, then the calculation.
    static Result Compute(Input& in, const FyaaCommon& common);
    static double Value(const Result& r) { return r.ed519; }

    // The box that shows the value.
    static constexpr const char* ValueBox = "ed519";
    // Moved by the window's own handlers only: none besides the value box.
    static constexpr const char* OwnHandled[] = {ValueBox};
    // The floor boxes, in the floor table's column order.
    static constexpr const char* Floors[Fyaa5::FloorCount] = {"cbYpogeio", "cbIsogeio", "cbOrofos"};
};

// Exclusive groups of its check boxes.
namespace Fyaa5Groups {
inline constexpr int Position = 1, Construction = 2;
}
