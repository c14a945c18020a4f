/*
 * Builds the three breakpoint axes as compile-time arrays, finds where a key falls on an axis, and
 * interpolates T.O. and K from the cells of a TOKFile using one shared two-direction scheme.
 * InterpolateTO reads real cells and scales the result by 1000. InterpolateK reads cells already
 * held as K x 100 and rounds every step to a whole number. The overloads at the end make the same
 * calls on RunTOKFile and hand back the error through a parameter. Until OpenTOK2002 has opened
 * the file, every read and interpolation returns kTOKNoFile.
 */
#include "Syn_TO_K.h"

#include <array>
#include <limits>

#include "core/common/Common.h"
#include "platform/base/Paths.h"
#include "refdata/store/RefMath.h"

namespace {

// TSAO breakpoints x 1000, one for each of the 29 columns of a section row; the 1-based position
// here is the file column.
constexpr std::array<qint32, 29> kSAO = {20,   50,   150,  200,  300,  400,  500,  600,  700,  800,
                                         1000, 1200, 1400, 1600, 1800, 1900, 2000, 2100, 2300, 2400,
                                         2500, 2600, 2800, 3000, 3300, 3600, 4200, 4800, 5400};

// Fills four runs: 100 to 400 by 10 (31 values), 420 to 500 by 20 (5), 550 to 800 by 50 (6), then
// 900, which makes 43 in all.
constexpr std::array<qint32, 43> MakeSE() {
    std::array<qint32, 43> a{};
    int n = 0;
    for (int v = 100; v <= 400; v += 10)
        a[n++] = v;
    for (int v = 420; v <= 500; v += 20)
        a[n++] = v;
    for (int v = 550; v <= 800; v += 50)
        a[n++] = v;
    a[n++] = 900;
    return a;
}
constexpr std::array<qint32, 43> kSE = MakeSE();
// Pins the last value of each run, so a changed step or bound fails at compile time.
static_assert(kSE[42] == 900 && kSE[30] == 400 && kSE[35] == 500 && kSE[41] == 800);

// 300 to 7400 by 100 gives 72 values (indices 0 to 71), and 7800 to 11600 by 100 gives 39 more,
// for 111 in all.
constexpr std::array<qint32, 111> MakePrices() {
    std::array<qint32, 111> a{};
    int n = 0;
    for (int v = 300; v <= 7400; v += 100)
        a[n++] = v;
    for (int v = 7800; v <= 11600; v += 100)
        a[n++] = v;
    return a;
}
constexpr std::array<qint32, 111> kPrices = MakePrices();
static_assert(kPrices[71] == 7400 && kPrices[72] == 7800 && kPrices[110] == 11600);

// A linear scan with 1-based indices. For key 25 on the TSAO axis, 20 becomes the low side at
// index 1, and the scan stops at 50 with index 2. For key 10, the scan stops at once with the high
// side 20 at index 1, leaving the low side 0 at index 0.
AxisBracket Bracket(std::span<const qint32> axis, qint32 key) {
    AxisBracket b;
    const int n = int(axis.size());
    for (int i = 1; i <= n; ++i) {
        const qint32 v = axis[i - 1];
        if (key == v) {
            b.LowValue = b.HighValue = v;
            b.LowIndex = b.HighIndex = i;
            return b;
        }
        if (key < v) {
            b.HighValue = v;
            b.HighIndex = i;
            return b;
        }
        // Each value passed becomes the low side until the last one, which becomes the high side.
        // For 6000 on the TSAO axis, the low side is 4800 at index 28 and the high side is 5400 at
        // index 29, so the key is extrapolated from them.
        if (i < n) {
            b.LowValue = v;
            b.LowIndex = i;
        } else {
            b.HighValue = v;
            b.HighIndex = i;
        }
    }
    return b;
}

// One step of interpolation; false when the line gives no value.
bool Between(double x1, double y1, double x2, double y2, double x, double& y) {
    qint32 flag = 0;
    y = Interpolate(x1, y1, x2, y2, x, flag);
    return flag == 0;
}

// The scheme both coefficients share: read cells at the brackets of the column and row keys
// and interpolate along the columns first. whole rounds every step to a whole number.
template <typename ReadCell>
qint32 Interpolate2D(const TOKFile& file, const AxisBracket& col, qint32 colKey,
                     const AxisBracket& row, qint32 rowKey, bool whole, ReadCell read,
                     double& result) {
    if (!file.IsOpen())
        return kTOKNoFile;
    // With whole set, each step's result goes through RoundEven before the next step uses it, so
    // the two column results are rounded before the row step.
    const auto step = [whole](double x1, double y1, double x2, double y2, double x, double& y) {
        if (!Between(x1, y1, x2, y2, x, y))
            return false;
        if (whole)
            y = RoundEven(y);
        return true;
    };
    double a = 0;
    double b = 0;
    qint32 err = 0;
    // Both keys are breakpoints, so the cell is returned as read, with no interpolation or
    // rounding.
    if (col.OnBreakpoint() && row.OnBreakpoint())
        return read(col.LowIndex, row.LowIndex, result);
    // Only the column key is a breakpoint: that column's cells in the low and high rows are
    // interpolated along the row axis.
    if (col.OnBreakpoint()) {
        if ((err = read(col.LowIndex, row.LowIndex, a)) ||
            (err = read(col.LowIndex, row.HighIndex, b)))
            return err;
        return step(row.LowValue, a, row.HighValue, b, rowKey, result) ? 0 : -1;
    }
    // Along the columns in the low row, and unless the row key is a breakpoint, in the high row.
    if ((err = read(col.LowIndex, row.LowIndex, a)) || (err = read(col.HighIndex, row.LowIndex, b)))
        return err;
    double low = 0;
    if (!step(col.LowValue, a, col.HighValue, b, colKey, low))
        return -1;
    if (row.OnBreakpoint()) {
        result = low;
        return 0;
    }
    if ((err = read(col.LowIndex, row.HighIndex, a)) ||
        (err = read(col.HighIndex, row.HighIndex, b)))
        return err;
    double high = 0;
    if (!step(col.LowValue, a, col.HighValue, b, colKey, high))
        return -1;
    // Interpolates the low-row and high-row results along the row axis at rowKey. Any failed step
    // gives -1, while a read error passes through unchanged.
    return step(row.LowValue, low, row.HighValue, high, rowKey, result) ? 0 : -1;
}

// Checked before the cast to qint32, because converting an out-of-range double to an integer is
// undefined behaviour.
bool FitsInt32(double v) {
    return v >= double(std::numeric_limits<qint32>::min()) &&
           v <= double(std::numeric_limits<qint32>::max());
}

} // namespace

std::span<const qint32> SAOAxis() {
    return kSAO;
}

std::span<const qint32> SEAxis() {
    return kSE;
}

std::span<const qint32> ZonePriceAxis() {
    return kPrices;
}

// The indices returned are the file's 1-based column (TSAO) or row (price or SE) numbers.
AxisBracket BracketSAO(qint32 key) {
    return Bracket(kSAO, key);
}

AxisBracket BracketSE(qint32 key) {
    return Bracket(kSE, key);
}

AxisBracket BracketZonePrice(qint32 key) {
    return Bracket(kPrices, key);
}

// Columns are TSAO and rows are zone prices. The value is written only after the result has been
// scaled by 1000, rounded and range-checked, so on any error the caller's value is left as it was.
qint32 InterpolateTO(const TOKFile& file, qint32 saoKey, qint32 priceKey, qint32& value) {
    const auto read = [&file](int c, int r, double& v) { return file.ReadTOCell(c, r, v); };
    double to = 0;
    const qint32 err = Interpolate2D(file, BracketSAO(saoKey), saoKey, BracketZonePrice(priceKey),
                                     priceKey, false, read, to);
    if (err != 0)
        return err;
    const double scaled = RoundEven(to * 1000);
    if (!FitsInt32(scaled))
        return -1;
    value = qint32(scaled);
    return 0;
}

// Cells arrive as K x 100 integers and are widened to double. Because every step is rounded, the
// final cast to qint32 has no fraction left to drop.
qint32 InterpolateK(const TOKFile& file, qint32 saoKey, qint32 seKey, qint32& value) {
    const auto read = [&file](int c, int r, double& v) {
        qint32 cell = 0;
        const qint32 err = file.ReadKCell(c, r, cell);
        v = cell;
        return err;
    };
    double k = 0;
    const qint32 err =
        Interpolate2D(file, BracketSAO(saoKey), saoKey, BracketSE(seKey), seKey, true, read, k);
    if (err != 0)
        return err;
    value = qint32(k);
    return 0;
}

// Builds folder + "TOK2002.TXT", passes it through OfficePath, and reads the whole file at once;
// on failure the reason is in RunTOKFile().Problem().
bool OpenTOK2002(const QString& folder) {
    return RunTOKFile().Open(
        OfficePath(folder + QStringLiteral("TOK2002") + QStringLiteral(".TXT")));
}

void CloseTOK2002() {
    RunTOKFile().Close();
}

// Passes the call through to the run's file; err takes the same codes as TOKFile's readers.
void ReadTOCell(int column, int row, double& value, qint32& err) {
    err = RunTOKFile().ReadTOCell(column, row, value);
}

void ReadKCell(int column, int row, qint32& value, qint32& err) {
    err = RunTOKFile().ReadKCell(column, row, value);
}

void InterpolateTO(qint32 saoKey, qint32 priceKey, qint32& value, qint32& err) {
    err = InterpolateTO(RunTOKFile(), saoKey, priceKey, value);
}

void InterpolateK(qint32 saoKey, qint32 seKey, qint32& value, qint32& err) {
    err = InterpolateK(RunTOKFile(), saoKey, seKey, value);
}
