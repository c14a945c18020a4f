#pragma once

#include <span>

#include "core/sheets/BoxTable.h"
#include "valuesheets/frame/FyaaSheetCalc.h"
#include "valuesheets/fyaa2/FYAA2Calc.h"

// The professional-premises sheet's boxes, line by line over its six calculation tabs, and its
// calculation's inputs and results bound to them.
struct Fyaa2Sheet {
    using Input = Fyaa2::Input;
    using Result = Fyaa2::Result;

    static std::span<const SheetBox> Boxes();
    static std::span<const Bound<Input>> Inputs();
    static std::span<const Bound<Result>> Results();
    // The zone's working values and the valuation date into the inputs, then the calculation.
    static Result Compute(Input& in, const FyaaCommon& common);
    static double Value(const Result& r) { return r.ed236; }

    // The box that shows the value.
    static constexpr const char* ValueBox = "ed236";
    // Moved by the window's own handlers only: the floor typed sets the floor boxes.
    static constexpr const char* OwnHandled[] = {"edOrofos"};
    // The floor boxes, which only the floor typed sets: the kind of floor, then the upper
    // floors 1st to 4th and 5th and above.
    static constexpr const char* Floors[] = {"cbIsogeio", "cbYpogeio", "cbOrofos"};
    static constexpr const char* UpperFloors[Fyaa2::UpperFloorCount] = {"cbAOr", "cbBOr", "cbCOr",
                                                                        "cbDOr", "cbEOr"};
    // Kept through a floor typed, where that floor has them: the ground floor's entrance, the
    // basement's ceiling.
    static constexpr const char* GroundKept[] = {"cb210"};
    static constexpr const char* BasementKept[] = {"cbStatmKato", "cbStatmPano"};
};

// Exclusive groups of its check boxes.
namespace Fyaa2Groups {
inline constexpr int Frontage = 1, Floors = 2, Ceiling = 3, UpperFloors = 4, Stages = 5,
                     Construction = 6;
}
