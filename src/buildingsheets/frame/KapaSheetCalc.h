#pragma once

#include <QString>

#include "core/sheets/SheetCalc.h"

// What a building sheet's calculation takes besides its own boxes: the property tab's starting
// price and the act's valuation date. Each kind describes itself for RunSheet:
//   struct K1Sheet { using Input, Result; Boxes(), Inputs(), Results(),
//                    Compute(Input&, const KapaCommon&), Value(const Result&), ValueBox };
// Its box table holds, besides its own block, edTotalSurf (KapaLayout::TotalSurf) where the kind
// has a size band and edAdeiaDate (KapaLayout::AdeiaDate), both loaded and bound as inputs.
struct KapaCommon {
    double ekkinisi = 0; // the starting price as its box shows it
    QString calcDate;    // "yyyy/mm/dd"
};
