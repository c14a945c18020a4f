#pragma once

#include <array>
#include <span>

#include "buildingsheets/frame/KapaSheetCalc.h"
#include "buildingsheets/k7/K7Calc.h"
#include "buildingsheets/k7/K7PersonCopies.h"
#include "core/sheets/BoxTable.h"

// The boxes of the school buildings' sheet, line by line over its three calculation tabs, and
// its calculation's inputs and results bound to them. It has no size band, so no edTotalSurf.
// Its record keeps the persons' figures once more (Finish).
struct K7Sheet {
    using Input = K7::Input;
    using Result = K7::Result;

    static std::span<const SheetBox> Boxes();
    static std::span<const Bound<Input>> Inputs();
    static std::span<const Bound<Result>> Results();
    // The starting price and the valuation date into the inputs, then the calculation.
    static Result Compute(Input& in, const KapaCommon& common);
    static double Value(const Result& r) { return r.ed725; }

    // The box that shows the value.
    static constexpr const char* ValueBox = "ed725";
    // Every box moves through the calculation.
    static constexpr std::array<const char*, 0> OwnHandled{};
    // Once the value and the persons' parts are in the record: their copies.
    static void Finish(RecordImage& image) { K7::WritePersonCopies(image); }
};
