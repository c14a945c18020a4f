#pragma once

#include <span>

#include "core/sheets/BoxTable.h"
#include "valuesheets/frame/FyaaSheetCalc.h"
#include "valuesheets/fyaa1/FYAA1Calc.h"

// The dwelling sheet's boxes, line by line over its five calculation tabs, and its
// calculation's inputs and results bound to them.
struct Fyaa1Sheet {
    using Input = Fyaa1::Input;
    using Result = Fyaa1::Result;

    static std::span<const SheetBox> Boxes();
    static std::span<const Bound<Input>> Inputs();
    static std::span<const Bound<Result>> Results();
    // The zone's working values and the valuation date into the inputs, then the calculation.
    static Result Compute(Input& in, const FyaaCommon& common);
    static double Value(const Result& r) { return r.ed128; }

    // The box that shows the value.
    static constexpr const char* ValueBox = "ed128";
    // Moved by the window's own handlers only: the floor typed sets the floor boxes.
    static constexpr const char* OwnHandled[] = {"edOrofos"};
    // The floor boxes, in the order of Fyaa1::Floor.
    static constexpr const char* Floors[Fyaa1::FloorCount] = {
        "cbYpogeio", "cbIsogeio", "cbA", "cbB", "cbC", "cbD", "cbE", "cbST"};
};

// Exclusive groups of its check boxes.
namespace Fyaa1Groups {
inline constexpr int Frontage = 1, Floors = 2, Stages = 3, Construction = 4;
}
