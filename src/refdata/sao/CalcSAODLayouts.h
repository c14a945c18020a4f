#pragma once

#include <QString>
#include <array>
#include <optional>

#include "refdata/sao/CalcSAODState.h"

// The legal conditions a case asks, as lines of the dialog's condition panel: eight label
// lines lb2 to lb9 and the boxes cb7 (beside lb2), cb8 (lb4), cb9 (lb6), cb10 (lb8) and cb11
// (lb9). The wording is the law's and stays as it is written, slips included.
struct SAOLayout {
    enum PlotArea : quint8 { NoPlotArea, PlotAreaCaption, PlotAreaDesignCaption };
    bool Found = false;           // the case has a layout of its own
    quint8 PlotArea = NoPlotArea; // the plot-area box too, with the set-up's caption or lb1's own
    quint8 Boxes = 0;       // bit 0 cb7 … bit 4 cb11; none: the condition panel stays hidden
    bool Cb10OnLb9 = false; // cb10 stands on the last line instead of lb8
    // lb2 to lb9; no value keeps the line's design caption.
    std::array<std::optional<QString>, 8> Lines;

    bool Shows(int box) const { return Boxes & (1u << (box - 7)); }
};

// The layout of the case the state names. resultSAOLabel is the SAO code the zone engine
// chose for the block (kinds 10 and 16 word a line by it).
SAOLayout ConditionLayout(const SAODialogState& state, const QString& resultSAOLabel);

// Whether the first public-use wording holds for kinds 10 and 16 (it also picks their
// computation's path, with the municipalities that depend on the rule number).
bool PublicUseFirstWording(qint32 dimosCode, const QString& resultSAOLabel);
