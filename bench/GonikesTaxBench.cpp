// The gift tax from the tax tab's texts: the computation, and the grid's texts the tab shows,
// each beside the straight arithmetic of the same sample (written into the same texts for the
// grid). Target: the computation under 50 µs.

#include <QString>
#include <benchmark/benchmark.h>

#include "Floor.h"
#include "PlainNumber.h"
#include "core/common/Common.h"
#include "declarations/gonikes/GonikesTax.h"
#include "platform/base/NumberFormat.h"

using namespace Qt::StringLiterals;

namespace {

using Grid = std::array<QString, GonikesTax::RowCount>;

// A parental gift of category Α, 400.000,00, to a married beneficiary with one child who asks
// the first-residence exemption, after earlier gifts of 100.000,00 taxed 500,00.
GonikesTax::Input Sample() {
    GonikesTax::Input in;
    in.axia = u"400.000,00"_s;
    in.proAxia = u"100.000,00"_s;
    in.proForos = u"500,00"_s;
    in.eggamos = true;
    in.tekna = u"1"_s;
    in.apalFirstYes = true;
    return in;
}

Grid Program(const GonikesTax::Input& in) {
    return GonikesTax::ShowGrid(GonikesTax::CalcTax(in));
}

// The sample's amounts written straight: the exemption of a married beneficiary with one
// child; the total falls in the second band of category Α, and the tax less the earlier tax
// stays above the tax of this gift alone.
struct StraightAmounts {
    double value = 0, earlier = 0, earlierTax = 0, taxable = 0, tax = 0, due = 0;
};

StraightAmounts StraightArithmetic(const GonikesTax::Input& in) {
    StraightAmounts a;
    a.value = NumberOr(RemoveThousandSep(in.axia), 0) - (138000 + 28000);
    a.earlier = NumberOr(RemoveThousandSep(in.proAxia), 0);
    a.earlierTax = NumberOr(RemoveThousandSep(in.proForos), 0);
    a.taxable = a.value + a.earlier;
    a.tax = 1500 + (a.taxable - 300000) * 5 / 100;
    a.due = a.tax - a.earlierTax;
    return a;
}

Grid Straight(const GonikesTax::Input& in) {
    const StraightAmounts a = StraightArithmetic(in);
    return {PlainNumber(a.value, 2),   PlainNumber(a.earlier, 2), QString(),
            PlainNumber(a.taxable, 2), PlainNumber(a.tax, 2),     PlainNumber(a.earlierTax, 2),
            PlainNumber(a.due, 2)};
}

// The computation alone, beside the straight arithmetic of the tax due.
void BM_GonikesCalcTaxArithmetic(benchmark::State& state) {
    const GonikesTax::Input in = Sample();
    const auto program = [&in] { return GonikesTax::CalcTax(in).Cell(GonikesTax::Due); };
    const auto floor = [&in] { return StraightArithmetic(in).due; };
    if (FormatAmountCell(program()) != FormatAmountCell(floor()))
        return state.SkipWithError("the straight tax is not the program's");
    Alternate(
        state, [&] { return program() > 0; }, [&] { return floor() > 0; });
}
BENCHMARK(BM_GonikesCalcTaxArithmetic)->UseManualTime()->Unit(benchmark::kMicrosecond);

// What the tax tab waits for: the computation and the grid's texts.
void BM_GonikesTaxGrid(benchmark::State& state) {
    const GonikesTax::Input in = Sample();
    if (Program(in) != Straight(in))
        return state.SkipWithError("the straight grid is not the program's");
    Alternate(
        state, [&] { return !Program(in)[6].isEmpty(); },
        [&] { return !Straight(in)[6].isEmpty(); });
}
BENCHMARK(BM_GonikesTaxGrid)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
