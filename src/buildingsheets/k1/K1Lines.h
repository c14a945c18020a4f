#pragma once

#include <array>
#include <span>

#include "buildingsheets/frame/KapaSheetCalc.h"
#include "buildingsheets/k1/K1Calc.h"
#include "core/sheets/BoxTable.h"

// The residence sheet's boxes over its four calculation tabs, and its calculation's inputs and
// results bound to them.
struct K1Sheet {
    using Input = K1::Input;
    using Result = K1::Result;

    static std::span<const SheetBox> Boxes();
    static std::span<const Bound<Input>> Inputs();
    static std::span<const Bound<Result>> Results();
    // The starting price and the valuation date into the inputs, then the calculation.
    static Result Compute(Input& in, const KapaCommon& common);
    static double Value(const Result& r) { return r.ed140; }

    static constexpr const char* ValueBox = "ed140";
    static constexpr std::array<const char*, 0> OwnHandled{};
};

// The area factor's group of check boxes.
namespace K1Groups {
inline constexpr int AreaKind = 1;
}
