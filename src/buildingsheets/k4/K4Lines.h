#pragma once

#include <array>
#include <span>

#include "buildingsheets/frame/KapaSheetCalc.h"
#include "buildingsheets/k4/K4Calc.h"
#include "core/sheets/BoxTable.h"

// The car park and industrial building sheet's boxes, line by line over its four calculation
// tabs, and its calculation's inputs and results bound to them. The size bands carry the
// auction's captions as their alternative ones (SheetBoxes::SetAltCaptions with cbPleist).
struct K4Sheet {
    using Input = K4::Input;
    using Result = K4::Result;

    static std::span<const SheetBox> Boxes();
    static std::span<const Bound<Input>> Inputs();
    static std::span<const Bound<Result>> Results();
    // The starting price and the valuation date into the inputs, then the calculation.
    static Result Compute(Input& in, const KapaCommon& common);
    static double Value(const Result& r) { return r.ed434; }

    // The box that shows the value.
    static constexpr const char* ValueBox = "ed434";
    // Every box moves through the calculation.
    static constexpr std::array<const char*, 0> OwnHandled{};
    // The option that switches the size bands' captions.
    static constexpr const char* AuctionBox = "cbPleist";
};
