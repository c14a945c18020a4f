// The act's recalculation of 50 saved sheets, 25 professional premises (ΦΥΑΑ 2) and 25 plots
// (ΦΥΑΑ 3), each saved once through its form, beside the least work that leaves the same rows:
// reading them, computing each from its known inputs, and writing them back in one transaction.
// Target: under 100 ms.

#include <benchmark/benchmark.h>

#include "BenchAct.h"
#include "BenchSheets.h"
#include "Floor.h"
#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/records/FyaaLayout.h"
#include "core/state/CoreState.h"
#include "core/workforms/RecalcActSheets.h"
#include "platform/base/NumberFormat.h"
#include "valuesheets/fyaa2/FYAA2.h"
#include "valuesheets/fyaa3/FYAA3.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kEachKind = 25;

// The sheet of the kind as its form saves it.
template <class Form> FyaaRecord SavedThroughForm(void (*fill)(FyaaRecord&)) {
    fill(Core().CurFyaa);
    Form form;
    form.RecordToForm();
    form.Calculate();
    form.FormToRecord();
    return Core().CurFyaa;
}

struct Office : BenchAct {
    bool held = false;

    Office() {
        TfiFYAA2::Register();
        TfiFYAA3::Register();
        if (!ready)
            return;
        const FyaaRecord sheets[] = {SavedThroughForm<TfiFYAA2>(&FillSampleShop),
                                     SavedThroughForm<TfiFYAA3>(&FillSamplePlot)};
        OfficeTable& t = Files().tblFYAA;
        if (!t.Open() || !t.EmptyTable())
            return;
        {
            TableTransaction tx(t);
            for (int i = 0; i < 2 * kEachKind; ++i) {
                Core().CurFyaa = sheets[i % 2];
                if (!t.Insert())
                    return;
                SaveFyaaEntypo(t, Core().CurFyaa.EntType);
                if (!t.Post())
                    return;
            }
            if (!tx.Commit())
                return;
        }
        t.Close();
        held = true;
    }
};

bool FloorRecalc() {
    const double shop = Fyaa2::Calculate(SampleShopInput()).ed236;
    const double plot = Fyaa3::Calculate(SamplePlotInput()).ed320;
    return FloorRecalcRows(2 * kEachKind, [&](qint32 kind, RecordImage& image) {
        if (kind == 2)
            return FormatNumber(shop, 2) == image.Get(FyaaLayout::Fyaa2::ed236);
        return kind == 3 && FormatNumber(plot, 2) == image.Get(FyaaLayout::Fyaa3::ed320);
    });
}

void BM_RecalcPremisesAndPlots(benchmark::State& state) {
    static Office office;
    if (!office.held)
        return state.SkipWithError("no office");
    if (!FloorRecalc())
        return state.SkipWithError("the floor does not leave the program's rows");
    Alternate(
        state, [] { return RecalcActSheets().Saved == 2 * kEachKind; },
        [] { return FloorRecalc(); });
}
BENCHMARK(BM_RecalcPremisesAndPlots)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

} // namespace
