// The transfer tax from the typed shares, values and exemptions: the computation, and the grid's
// texts the tax tab shows, each beside the straight arithmetic of the same sample (written into
// the same texts for the grid). Target: the computation under 50 µs.

#include <QString>
#include <benchmark/benchmark.h>

#include "Floor.h"
#include "PlainNumber.h"
#include "core/common/Common.h"
#include "declarations/fma/FMATax.h"
#include "platform/base/NumberFormat.h"

using namespace Qt::StringLiterals;

namespace {

using Grid = std::array<std::array<QString, FmaTax::ColumnCount>, FmaTax::RowCount>;

FmaTax::Party Owner(const QString& bigName, const QString& pk) {
    FmaTax::Party p;
    p.bigName = bigName;
    p.pk = pk;
    return p;
}

// Spouses at 1/2 and 50 % buying a dwelling from two sellers at 60 % and 40 %; married with
// one child, first residence; the second buyer lives on a small island.
FmaTax::Input Sample() {
    FmaTax::Input in;
    in.buyers[0] = Owner(u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s, u"1/2"_s);
    in.buyers[1] = Owner(u"ΠΑΠΑΔΟΠΟΥΛΟΥ"_s, u"50"_s);
    in.sellers[0] = Owner(u"ΓΕΩΡΓΙΟΥ"_s, u"60"_s);
    in.sellers[1] = Owner(u"ΔΗΜΟΥ"_s, u"40"_s);
    in.fullAxia = u"300.000,00"_s;
    in.timima = u"280.000,00"_s;
    in.apalFirst = true;
    in.katast = 0;
    in.tekna = u"1"_s;
    in.agor[1] = true;
    return in;
}

Grid Program(const FmaTax::Input& in) {
    return FmaTax::ShowGrid(FmaTax::CalcTax(in));
}

// The sample's amounts written straight: every part lies above its share of the exemption and
// the exemption above the first 20.000, so each buyer pays the rate on the share of the value
// less the share of the exemption.
struct StraightAmounts {
    double value = 0, exemption = 0;
    double buyerExemption[2] = {}, buyerTax[2] = {};
    double tax = 0;
};

StraightAmounts StraightArithmetic(const FmaTax::Input& in) {
    const auto fraction = [](QString text) {
        const Share s = ParseShare(text);
        return s.Numerator / s.Denominator;
    };
    StraightAmounts a;
    a.value = std::max(NumberOr(RemoveThousandSep(in.fullAxia), 0),
                       NumberOr(RemoveThousandSep(in.timima), 0));
    a.exemption = 250000 + 25000;
    const double rates[2] = {3, 1.8};
    for (int i = 0; i < 2; ++i) {
        const double share = fraction(in.buyers[i].pk);
        a.buyerExemption[i] = share * a.exemption;
        a.buyerTax[i] = (share * a.value - a.buyerExemption[i]) * rates[i] / 100;
        a.tax += a.buyerTax[i];
    }
    return a;
}

Grid Straight(const FmaTax::Input& in) {
    const StraightAmounts a = StraightArithmetic(in);
    Grid g;
    const auto put = [&g](int row, int column, double v) {
        g[row - 1][column - 1] = PlainNumber(v, 2);
    };
    const auto taxRows = [&put](int column, double tax) {
        put(4, column, tax);
        put(7, column, tax * 0.03);
        put(9, column, tax * 1.03);
        put(11, column, tax * 1.03);
    };
    put(1, 1, a.value);
    put(2, 1, a.exemption);
    put(3, 1, a.value - a.exemption);
    taxRows(1, a.tax);
    for (int i = 0; i < 2; ++i) {
        put(2, i + 2, a.buyerExemption[i]);
        taxRows(i + 2, a.buyerTax[i]);
    }
    return g;
}

// The computation alone, beside the straight arithmetic of the tax due.
void BM_FmaCalcTaxArithmetic(benchmark::State& state) {
    const FmaTax::Input in = Sample();
    const auto program = [&in] { return FmaTax::CalcTax(in).Cell(11, 1); };
    const auto floor = [&in] { return StraightArithmetic(in).tax * 1.03; };
    if (FormatAmountCell(program()) != FormatAmountCell(floor()))
        return state.SkipWithError("the straight tax is not the program's");
    Alternate(
        state, [&] { return program() > 0; }, [&] { return floor() > 0; });
}
BENCHMARK(BM_FmaCalcTaxArithmetic)->UseManualTime()->Unit(benchmark::kMicrosecond);

// What the tax tab waits for: the computation and the grid's texts.
void BM_FmaTaxGrid(benchmark::State& state) {
    const FmaTax::Input in = Sample();
    if (Program(in) != Straight(in))
        return state.SkipWithError("the straight grid is not the program's");
    Alternate(
        state, [&] { return !Program(in)[10][0].isEmpty(); },
        [&] { return !Straight(in)[10][0].isEmpty(); });
}
BENCHMARK(BM_FmaTaxGrid)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
