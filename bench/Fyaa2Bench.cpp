// The professional-premises sheet (ΦΥΑΑ 2): its computation beside the straight product of
// the same coefficients; one off-screen cycle of its form (created hidden, loaded, computed and
// written back) beside the least work that gives the same record: as many plain boxes filled
// from the record, the computation, and the texts written back.
// Targets: the computation under 1 ms; the form's cycle under 30 ms.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include "BenchAct.h"
#include "BenchSheets.h"
#include "Floor.h"
#include "PlainNumber.h"
#include "core/records/FyaaLayout.h"
#include "core/state/CoreState.h"
#include "platform/base/NumberFormat.h"
#include "valuesheets/fyaa2/FYAA2.h"
#include "valuesheets/fyaa2/FYAA2Calc.h"
#include "valuesheets/fyaa2/FYAA2Lines.h"

using namespace Qt::StringLiterals;

namespace {

namespace F = FyaaLayout::Fyaa2;

BenchAct& TheOffice() {
    static BenchAct office;
    return office;
}

// The example's lines straight from the sheet's constants: the floor table's cell, the area
// of line 214, its band and the age coefficient, multiplied.
double StraightProduct(const Fyaa2::Input& in) {
    using namespace Fyaa2;
    const double kb = in.edKB * in.edKB * kDepthFactor;
    const double area = RoundTo(kb + (in.edEpifania - kb) / 2 + in.edPatari * kMezzanine, 3);
    return RoundTo(in.edTZ * Coefficient::L202 * UpperFloorCoefficient(in.edSE, 1) * area *
                       kAreaCoefficients[AreaBand(area)] * kAgeUpper[2] * Coefficient::L228,
                   2);
}

void BM_Fyaa2Calculate(benchmark::State& state) {
    const Fyaa2::Input in = SampleShopInput();
    if (Fyaa2::Calculate(in).ed236 != StraightProduct(in)) // exact: the same rounded value
        return state.SkipWithError("the floor's value is not the sheet's");
    Alternate(
        state,
        [&] {
            benchmark::DoNotOptimize(Fyaa2::Calculate(in).ed236);
            return true;
        },
        [&] {
            benchmark::DoNotOptimize(StraightProduct(in));
            return true;
        });
}
BENCHMARK(BM_Fyaa2Calculate)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The floor of the form's cycle: the boxes the form holds, as plain line edits and check
// boxes on one hidden widget, filled from the record, computed, and written back.
class PlainBoxes {
public:
    PlainBoxes(int edits, int checks) {
        for (int i = 0; i < edits; ++i)
            edits_.push_back(new QLineEdit(&holder_));
        for (int i = 0; i < checks; ++i)
            checks_.push_back(new QCheckBox(&holder_));
    }
    // The value written back, for the check against the form's.
    QString Cycle(FyaaRecord& rec) {
        RecordImage& image = rec.image;
        size_t e = 0, c = 0;
        for (const SheetBox& box : Fyaa2Sheet::Boxes()) {
            if (!box.field.IsSet())
                continue;
            if (box.kind == BoxKind::Check)
                checks_[c++ % checks_.size()]->setChecked(image.Get(box.field.Flag()));
            else
                edits_[e++ % edits_.size()]->setText(image.Get(box.field.Text()));
        }
        Fyaa2::Input in = SampleShopInput();
        in.edEpifania = NumberOr(image.Get(F::edEpifania), 0);
        const Fyaa2::Result r = Fyaa2::Calculate(in);
        const std::array<double, 35> lines = r.Lines();
        for (size_t i = 0; i < edits_.size(); ++i)
            edits_[i]->setText(PlainNumber(lines[i % lines.size()], 2));
        image.Set(F::ed236, PlainNumber(r.ed236, 2));
        e = 0;
        for (const SheetBox& box : Fyaa2Sheet::Boxes()) {
            if (box.field.IsSet() && box.kind != BoxKind::Check)
                image.Set(box.field.Text(), edits_[e++ % edits_.size()]->text());
        }
        image.Set(F::ed236, PlainNumber(r.ed236, 2));
        return image.Get(F::ed236);
    }

private:
    QWidget holder_;
    std::vector<QLineEdit*> edits_;
    std::vector<QCheckBox*> checks_;
};

void BM_Fyaa2FormCycle(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("no office");
    int edits = 0, checks = 0;
    QString formValue;
    {
        FillSampleShop(Core().CurFyaa);
        TfiFYAA2 form;
        edits = int(form.findChildren<QLineEdit*>().size());
        checks = int(form.findChildren<QCheckBox*>().size());
        form.RecordToForm();
        form.Calculate();
        form.FormToRecord();
        formValue = Core().CurFyaa.image.Get(F::ed236);
    }
    FyaaRecord plain;
    FillSampleShop(plain);
    if (PlainBoxes(edits, checks).Cycle(plain) != formValue)
        return state.SkipWithError("the floor's value is not the form's");
    Alternate(
        state,
        [&] {
            FillSampleShop(Core().CurFyaa);
            TfiFYAA2 form;
            form.RecordToForm();
            form.Calculate();
            form.FormToRecord();
            return Core().CurFyaa.image.Get(F::ed236) == formValue;
        },
        [&] {
            FillSampleShop(plain);
            PlainBoxes boxes(edits, checks);
            return boxes.Cycle(plain) == formValue;
        });
}
BENCHMARK(BM_Fyaa2FormCycle)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
