#pragma once

#include <QString>
#include <span>

#include "refdata/store/TOKFile.h"

// T.O. and K of a block, interpolated in two directions between the breakpoints of the TO/K
// file: T.O. by TSAO (columns) and zone price (rows), K by TSAO and SE (rows).

// The breakpoints as the keys compare with them: TSAO x 1000, SE x 100, whole zone prices.
std::span<const qint32> SAOAxis();       // 29 values, 0.02 to 5.4
std::span<const qint32> SEAxis();        // 43 values, 1.00 to 9.00
std::span<const qint32> ZonePriceAxis(); // 111 values, 300 to 11600 without 7500 to 7700

// Where a key falls on an axis. On a breakpoint both sides are that breakpoint; below the
// first the low side is 0 with index 0; above the last the last two breakpoints bracket it.
struct AxisBracket {
    qint32 LowValue = 0;
    qint32 HighValue = 0;
    qint32 LowIndex = 0;
    qint32 HighIndex = 0;
    bool OnBreakpoint() const { return LowIndex == HighIndex; }
};

AxisBracket BracketSAO(qint32 key);
AxisBracket BracketSE(qint32 key);
AxisBracket BracketZonePrice(qint32 key);

// On a given file. Return 0 with value set (T.O. x 1000 rounded; K x 100), or an error with
// value unchanged: kTOKNoFile without a file, otherwise a cell's error or -1.
qint32 InterpolateTO(const TOKFile& file, qint32 saoKey, qint32 priceKey, qint32& value);
qint32 InterpolateK(const TOKFile& file, qint32 saoKey, qint32 seKey, qint32& value);

// On the file of the run, opened at start-up from "DBCnst16\".
bool OpenTOK2002(const QString& folder);
void CloseTOK2002();
void ReadTOCell(int column, int row, double& value, qint32& err);
void ReadKCell(int column, int row, qint32& value, qint32& err);
void InterpolateTO(qint32 saoKey, qint32 priceKey, qint32& value, qint32& err);
void InterpolateK(qint32 saoKey, qint32 seKey, qint32& value, qint32& err);
