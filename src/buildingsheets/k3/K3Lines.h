#pragma once

#include <array>
#include <span>

#include "buildingsheets/frame/KapaSheetCalc.h"
#include "buildingsheets/k3/K3Calc.h"
#include "core/sheets/BoxTable.h"

// The professional premises sheet's boxes, line by line over its four calculation tabs, and its
// calculation's inputs and results bound to them.
struct K3Sheet {
    using Input = K3::Input;
    using Result = K3::Result;

    static std::span<const SheetBox> Boxes();
    static std::span<const Bound<Input>> Inputs();
    static std::span<const Bound<Result>> Results();
    // The starting price and the valuation date into the inputs, then the calculation.
    static Result Compute(Input& in, const KapaCommon& common);
    static double Value(const Result& r) { return r.ed340; }

    // The box that shows the value.
    static constexpr const char* ValueBox = "ed340";
    // Every box moves through the calculation.
    static constexpr std::array<const char*, 0> OwnHandled{};
};

// Exclusive groups of its check boxes.
namespace K3Groups {
inline constexpr int AreaKind = 1;
}
