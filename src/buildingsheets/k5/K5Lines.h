#pragma once

#include <array>
#include <span>

#include "buildingsheets/frame/KapaSheetCalc.h"
#include "buildingsheets/k5/K5Calc.h"
#include "core/sheets/BoxTable.h"

// The farm building and warehouse sheet's boxes, line by line over its three calculation tabs,
// and its calculation's inputs and results bound to them. The size bands carry the auction's
// captions as their alternative ones (SheetBoxes::SetAltCaptions with cbPleist).
struct K5Sheet {
    using Input = K5::Input;
    using Result = K5::Result;

    static std::span<const SheetBox> Boxes();
    static std::span<const Bound<Input>> Inputs();
    static std::span<const Bound<Result>> Results();
    // The starting price and the valuation date into the inputs, then the calculation.
    static Result Compute(Input& in, const KapaCommon& common);
    static double Value(const Result& r) { return r.ed526; }

    // The box that shows the value.
    static constexpr const char* ValueBox = "ed526";
    // Every box moves through the calculation.
    static constexpr std::array<const char*, 0> OwnHandled{};
    // The option that switches the size bands' captions.
    static constexpr const char* AuctionBox = "cbPleist";
};
