#pragma once

#include <array>
#include <span>

#include "buildingsheets/frame/KapaSheetCalc.h"
#include "buildingsheets/k6/K6Calc.h"
#include "core/sheets/BoxTable.h"

// The boxes of the sheet for hotels, hospitals and charitable institutions, line by line over
// its three calculation tabs, and its calculation's inputs and results bound to them. The
// auction option (cbPleist) changes the factors the categories' coefficient boxes show, which
// the calculation gives, and brings in the size bands (cb608a to cb608f), which only it ticks.
struct K6Sheet {
    using Input = K6::Input;
    using Result = K6::Result;

    static std::span<const SheetBox> Boxes();
    static std::span<const Bound<Input>> Inputs();
    static std::span<const Bound<Result>> Results();
    // The starting price and the valuation date into the inputs, then the calculation.
    static Result Compute(Input& in, const KapaCommon& common);
    static double Value(const Result& r) { return r.ed634; }

    // The box that shows the value.
    static constexpr const char* ValueBox = "ed634";
    // Every box moves through the calculation.
    static constexpr std::array<const char*, 0> OwnHandled{};
    // The auction option: the categories' coefficients and the size bands it enables are the
    // table's (SheetBoxes::SetOption).
    static constexpr const char* OptionBox = "cbPleist";
};
