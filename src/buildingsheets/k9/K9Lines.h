#pragma once

#include <array>
#include <span>

#include "buildingsheets/frame/KapaSheetCalc.h"
#include "buildingsheets/k9/K9Calc.h"
#include "core/sheets/BoxTable.h"

// The boxes of the sheet for a building of no other category, line by line over its three
// calculation tabs, and its calculation's inputs and results bound to them.
struct K9Sheet {
    using Input = K9::Input;
    using Result = K9::Result;

    static std::span<const SheetBox> Boxes();
    static std::span<const Bound<Input>> Inputs();
    static std::span<const Bound<Result>> Results();
    // The starting price and the valuation date into the inputs, then the calculation.
    static Result Compute(Input& in, const KapaCommon& common);
    static double Value(const Result& r) { return r.ed924; }

    // The box that shows the value.
    static constexpr const char* ValueBox = "ed924";
    // Every box moves through the calculation.
    static constexpr std::array<const char*, 0> OwnHandled{};
};
