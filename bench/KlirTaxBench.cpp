// The inheritance tax of one heir from the tax tab's texts: the computation, and the grid's
// texts the tab shows, each beside the straight arithmetic of the same sample (written into the
// same texts for the grid). Target: the computation under 50 µs.

#include <QString>
#include <benchmark/benchmark.h>

#include "Floor.h"
#include "PlainNumber.h"
#include "core/common/Common.h"
#include "declarations/klir/KlirTax.h"
#include "platform/base/NumberFormat.h"

using namespace Qt::StringLiterals;

namespace {

using Grid = std::array<QString, KlirTax::RowCount>;

// A disabled minor child of the deceased, category Α, a share of 900.000,00, married with one
// child and asking the first-residence exemption, after earlier gifts of 100.000,00 taxed
// 500,00.
KlirTax::Input Sample() {
    KlirTax::Input in;
    in.axia = u"900.000,00"_s;
    in.proAxia = u"100.000,00"_s;
    in.proForos = u"500,00"_s;
    in.anapiros = true;
    in.anilikos = true;
    in.eggamos = true;
    in.tekna = u"1"_s;
    in.apalFirstYes = true;
    return in;
}

Grid Program(const KlirTax::Input& in) {
    return KlirTax::ShowGrid(KlirTax::CalcTax(in));
}

// The sample's amounts written straight: the exemption of a married heir with one child; the
// total falls in the minor child's second band, a tenth off for the disability, and the tax
// less the earlier tax stays above the tax of the share alone.
struct StraightAmounts {
    double value = 0, earlier = 0, earlierTax = 0, taxable = 0, tax = 0, due = 0;
};

StraightAmounts StraightArithmetic(const KlirTax::Input& in) {
    StraightAmounts a;
    a.value = NumberOr(RemoveThousandSep(in.axia), 0) - (138000 + 28000);
    a.earlier = NumberOr(RemoveThousandSep(in.proAxia), 0);
    a.earlierTax = NumberOr(RemoveThousandSep(in.proForos), 0);
    a.taxable = a.value + a.earlier;
    a.tax = (1500 + (a.taxable - 550000) * 5 / 100) * 0.9;
    a.due = a.tax - a.earlierTax;
    return a;
}

Grid Straight(const KlirTax::Input& in) {
    const StraightAmounts a = StraightArithmetic(in);
    return {PlainNumber(a.value, 2),   PlainNumber(a.earlier, 2), QString(),
            PlainNumber(a.taxable, 2), PlainNumber(a.tax, 2),     PlainNumber(a.earlierTax, 2),
            PlainNumber(a.due, 2)};
}

// The computation alone, beside the straight arithmetic of the tax due.
void BM_KlirCalcTaxArithmetic(benchmark::State& state) {
    const KlirTax::Input in = Sample();
    const auto program = [&in] { return KlirTax::CalcTax(in).Cell(KlirTax::Due); };
    const auto floor = [&in] { return StraightArithmetic(in).due; };
    if (FormatAmountCell(program()) != FormatAmountCell(floor()))
        return state.SkipWithError("the straight tax is not the program's");
    Alternate(
        state, [&] { return program() > 0; }, [&] { return floor() > 0; });
}
BENCHMARK(BM_KlirCalcTaxArithmetic)->UseManualTime()->Unit(benchmark::kMicrosecond);

// What the tax tab waits for: the computation and the grid's texts.
void BM_KlirTaxGrid(benchmark::State& state) {
    const KlirTax::Input in = Sample();
    if (Program(in) != Straight(in))
        return state.SkipWithError("the straight grid is not the program's");
    Alternate(
        state, [&] { return !Program(in)[6].isEmpty(); },
        [&] { return !Straight(in)[6].isEmpty(); });
}
BENCHMARK(BM_KlirTaxGrid)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
