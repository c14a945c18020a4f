#pragma once

#include <QtGlobal>
#include <array>
#include <span>

// kind, municipalities with rules ("*" every other pair of the kind), plot area (0 none, 1 with
// the set-up's caption, 2 with lb1's design caption), boxes (bit 0 cb7 … bit 4 cb11), cb10 on
// the last line, the texts of lb2 to lb9 (nullptr keeps the design caption; {A} stands for
// the case's caption area, right-aligned in 3 characters).
struct SAOLayoutRow {
    quint8 Kind;
    const char* Keys;
    quint8 PlotArea;
    quint8 Boxes;
    bool Cb10OnLb9;
    std::array<const char*, 8> Lines;
};

// The condition layouts of the cases, as the law words them.
std::span<const SAOLayoutRow> SAOLayoutRows();
