#pragma once

#include <array>
#include <span>

#include "core/sheets/BoxTable.h"
#include "valuesheets/frame/FyaaSheetCalc.h"
#include "valuesheets/fyaa4/FYAA4Calc.h"

// The storage room sheet's boxes, line by line over its three calculation tabs, and its
// calculation's inputs and results bound to them.
struct Fyaa4Sheet {
    using Input = Fyaa4::Input;
    using Result = Fyaa4::Result;

    static std::span<const SheetBox> Boxes();
    static std::span<const Bound<Input>> Inputs();
    static std::span<const Bound<Result>> Results();
    // The zone's working values and the valuation date into the inputs, then the calculation.
    static Result Compute(Input& in, const FyaaCommon& common);
    static double Value(const Result& r) { return r.ed423; }

    // The box that shows the value.
    static constexpr const char* ValueBox = "ed423";
    // Every box moves through the calculation.
    static constexpr std::array<const char*, 0> OwnHandled{};
    // The damage box and the line its dialog fills.
    static constexpr const char* DamageBox = "cb412";
    static constexpr const char* DamageLine = "ed412";
};

// Exclusive groups of its check boxes.
namespace Fyaa4Groups {
inline constexpr int Position = 1, Entrance = 2, Construction = 3;
}
