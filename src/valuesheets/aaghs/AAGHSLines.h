#pragma once

#include <span>

#include "core/sheets/BoxValues.h"
#include "valuesheets/aaghs/AAGHSCalc.h"

// The land sheet's boxes: the location's and the hidden ones first (kept and stored, placed by
// the window), then its calculation pages line by line, each building's boxes on a tab of its
// own and the further buildings after them; its calculation's inputs and results bound to them.
struct AaghsSheet {
    using Input = Aaghs::Input;
    using Result = Aaghs::Result;

    static std::span<const SheetBox> Boxes();
    static std::span<const Bound<Input>> Inputs();
    static std::span<const Bound<Result>> Results();
    static double Value(const Result& r) { return r.ed110; }
    // The calculation between its boxes, wherever they are held (the window, the record):
    // inputs gathered, computed with the box just clicked, results scattered; gives the value.
    static double Run(BoxValues& boxes, Aaghs::Click clicked = {});

    // The box that shows the value.
    static constexpr const char* ValueBox = "ed110";
    // The location, which the land-zone picker fills; no calculation reads it.
    static constexpr const char* Location[] = {
        "edABA",       "edEBA",       "edTOarx",    "edSelectedDimCode", "edABAIndex",
        "edEBA1Index", "edEBA2Index", "edSeaIndex", "edNomarxia",        "edDimos",
        "edAdress",    "edThesi",     "edDimDiam"};
    // The land zone's rows in the picker's lists, -1 on a new sheet.
    static constexpr const char* Indexes[] = {"edABAIndex", "edEBA1Index", "edEBA2Index",
                                              "edSeaIndex"};
    // The boxes that refuse letters, blanks and Enter: the entries, and the computed 405 boxes
    // (read-only, as a typed value would not last to the next computation).
    static constexpr const char* NumberBoxes[] = {"ed201",   "ed202",    "ed203", "ed301", "ed302",
                                                  "edK2302", "edK3302",  "ed401", "ed402", "ed405I",
                                                  "ed405II", "ed405III", "ed405"};
    // The calculation pages' tabs in the table: the first, the buildings' and the further
    // buildings' (placed on the plot-value page).
    static constexpr int FirstBuildingTab = 3, BuildingTabs = Aaghs::BuildingCount;
};
