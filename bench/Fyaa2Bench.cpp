// The professional-premises sheet (ΦΥΑΑ 2): its computation beside the straight product of
// the same coefficients; one off-screen cycle of its form (created hidden, loaded, computed and
// written back) beside the least work that gives the same record: as many plain boxes filled
// from the record, the computation, and the texts written back.
// Targets: the computation under 1 ms; the form's cycle under 30 ms.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include "Floor.h"
#include "core/office/Files.h"
#include "core/records/FyaaLayout.h"
#include "core/state/CoreState.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Paths.h"
#include "platform/services/Prompts.h"
#include "valuesheets/fyaa2/FYAA2.h"
#include "valuesheets/fyaa2/FYAA2Calc.h"
#include "valuesheets/fyaa2/FYAA2Lines.h"

using namespace Qt::StringLiterals;

namespace {

namespace F = FyaaLayout::Fyaa2;

class Quiet : public IPrompts {
public:
    PromptResult Ask(PromptKind, const QString&, PromptButtons, const QString&) override {
        return PromptResult::Yes;
    }
    int Exec(QDialog&) override { return 0; }
};

// A shop on the first floor, placed, with two owners: zone price 1.500, SE 2, one street,
// 150 m² on a frontage of 5 m with 20 m² of mezzanine, a permit of 31/12/2004, a concrete frame.
void FillRecord(FyaaRecord& rec) {
    using namespace FyaaLayout;
    RecordImage& image = rec.image;
    rec.Clear();
    rec.EntType = 2;
    rec.EntypoDescr = u"ΚΑΤΑΣΤΗΜΑ"_s;
    image.Set(PlaceName(3), u"ΔΟΚΙΜΗΣ"_s);
    image.Set(Odos1, u"ΟΔΟΣ ΔΟΚΙΜΗΣ"_s);
    image.Set(ZoneHistory(1, 1), u"1.500"_s);
    image.Set(ZoneHistory(1, 2), u"2,000"_s);
    image.Set(ZoneHistory(1, 4), u"0,8"_s);
    for (BoolField tick : {F::cb202, F::cbOrofos, F::cbAOr, F::cb228})
        image.Set(tick, true);
    image.Set(F::edOrofos, u"1"_s);
    image.Set(F::edKB, u"5,00"_s);
    image.Set(F::edEpifania, u"150,00"_s);
    image.Set(F::edPatari, u"20,00"_s);
    image.Set(AdeiaDate, u"31/12/2004"_s);
    for (int n = 0; n < 2; ++n) {
        const int slot = Persons + SheetPerson::Size * n;
        image.Set(At(slot, SheetPerson::BigName), n ? u"ΓΕΩΡΓΙΟΥ"_s : u"ΠΑΠΑΔΟΠΟΥΛΟΥ"_s);
        image.Set(At(slot, SheetPerson::Pososto), u"50,00"_s);
        image.Set(At(slot, SheetPerson::Kyriotita), n ? 2 : 0);
        image.Set(At(slot, SheetPerson::EpikDate), n ? u"1950/03/01"_s : QString());
    }
}

// The same sheet as the computation takes it.
Fyaa2::Input ExampleInput() {
    Fyaa2::Input in;
    in.edTZ = 1500;
    in.edSE = 2;
    in.edTSAO = 0.8;
    in.cb202 = in.cbOrofos = in.cbAOr = in.cb228 = true;
    in.edKB = 5;
    in.edEpifania = 150;
    in.edPatari = 20;
    in.edAdeiaDate = u"31/12/2004"_s;
    in.calcDate = u"2018/12/31"_s;
    return in;
}

struct Office {
    QTemporaryDir dir;
    std::unique_ptr<TfiFiles> files;
    Quiet prompts;
    bool ready = false;

    Office() {
        SetOfficeFolder(dir.path());
        files = std::make_unique<TfiFiles>();
        SetPrompts(&prompts);
        Core().CurPraxi.SetAxiesCalcDate(u"2018/12/31"_s);
        ready = PrepareOfficeFolder();
    }
    ~Office() { SetPrompts(nullptr); }
};

Office& TheOffice() {
    static Office office;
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
    const Fyaa2::Input in = ExampleInput();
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
        Fyaa2::Input in = ExampleInput();
        in.edEpifania = NumberOr(image.Get(F::edEpifania), 0);
        const Fyaa2::Result r = Fyaa2::Calculate(in);
        const std::array<double, 35> lines = r.Lines();
        for (size_t i = 0; i < edits_.size(); ++i)
            edits_[i]->setText(FormatNumber(lines[i % lines.size()], 2));
        image.Set(F::ed236, FormatNumber(r.ed236, 2));
        e = 0;
        for (const SheetBox& box : Fyaa2Sheet::Boxes()) {
            if (box.field.IsSet() && box.kind != BoxKind::Check)
                image.Set(box.field.Text(), edits_[e++ % edits_.size()]->text());
        }
        image.Set(F::ed236, FormatNumber(r.ed236, 2));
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
        FillRecord(Core().CurFyaa);
        TfiFYAA2 form;
        edits = int(form.findChildren<QLineEdit*>().size());
        checks = int(form.findChildren<QCheckBox*>().size());
        form.RecordToForm();
        form.Calculate();
        form.FormToRecord();
        formValue = Core().CurFyaa.image.Get(F::ed236);
    }
    FyaaRecord plain;
    FillRecord(plain);
    if (PlainBoxes(edits, checks).Cycle(plain) != formValue)
        return state.SkipWithError("the floor's value is not the form's");
    Alternate(
        state,
        [&] {
            FillRecord(Core().CurFyaa);
            TfiFYAA2 form;
            form.RecordToForm();
            form.Calculate();
            form.FormToRecord();
            return Core().CurFyaa.image.Get(F::ed236) == formValue;
        },
        [&] {
            FillRecord(plain);
            PlainBoxes boxes(edits, checks);
            return boxes.Cycle(plain) == formValue;
        });
}
BENCHMARK(BM_Fyaa2FormCycle)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
