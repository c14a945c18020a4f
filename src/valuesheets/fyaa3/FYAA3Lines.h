#pragma once

#include <span>

#include "core/sheets/BoxTable.h"
#include "valuesheets/frame/FyaaSheetCalc.h"
#include "valuesheets/fyaa3/FYAA3Calc.h"

class RecordImage;

// The plot sheet's boxes, line by line over its five calculation tabs, and its calculation's
// inputs and results bound to them.
struct Fyaa3Sheet {
    using Input = Fyaa3::Input;
    using Result = Fyaa3::Result;

    static std::span<const SheetBox> Boxes();
    static std::span<const Bound<Input>> Inputs();
    static std::span<const Bound<Result>> Results();
    // The zone's working values into the inputs, then the calculation.
    static Result Compute(Input& in, const FyaaCommon& common);
    static double Value(const Result& r) { return r.ed320; }

    // What a reload takes for the fraction rows' own SAO from a saved record (ReloadedSao3:
    // the working SAO copied in by default is taken as not typed, 0).
    static double ReloadedSao3(const RecordImage& image);
    // The same, mended in the record, for the act's recalculation.
    static void Reloaded(RecordImage& image);

    // The box that shows the value.
    static constexpr const char* ValueBox = "ed320";
    // Kept and reloaded for a particular SAO, computed with nothing.
    static constexpr const char* OwnHandled[] = {"edEpifSAO1", "edEpifSAO2", "edEpifK"};
    // The plot fraction's two rows, box for box: line 314's (the calculation reads it) and
    // line 315's, which always shows the same.
    static constexpr int FractionTerms = 8;
    static constexpr const char* Row314[FractionTerms] = {
        "edTEp", "edIsog", "edSE3", "edTE", "edEpifania4", "edSAO3", "edK3", "edSEMeionEna1"};
    static constexpr const char* Row315[FractionTerms] = {
        "edTEp1", "edIsog1", "edSE4", "edTE1", "edEpifania5", "edSAO4", "edK4", "edSEMeionEna2"};
    // The terms the particular SAO and K1 dialogs give.
    static constexpr int SaoTerm = 5, KTerm = 6;
};

// Exclusive groups of its check boxes.
namespace Fyaa3Groups {
inline constexpr int Frontage = 1;
}
