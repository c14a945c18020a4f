#pragma once

#include <array>
#include <span>

#include "buildingsheets/frame/KapaSheetCalc.h"
#include "buildingsheets/k8/K8Calc.h"
#include "core/sheets/BoxTable.h"

// The sports facility sheet's boxes, line by line over its three calculation tabs, and its
// calculation's inputs and results bound to them.
struct K8Sheet {
    using Input = K8::Input;
    using Result = K8::Result;

    static std::span<const SheetBox> Boxes();
    static std::span<const Bound<Input>> Inputs();
    static std::span<const Bound<Result>> Results();
    // The starting price and the valuation date into the inputs, then the calculation.
    static Result Compute(Input& in, const KapaCommon& common);
    static double Value(const Result& r) { return r.ed824; }

    // The box that shows the value.
    static constexpr const char* ValueBox = "ed824";
    // Every box moves through the calculation.
    static constexpr std::array<const char*, 0> OwnHandled{};
};
