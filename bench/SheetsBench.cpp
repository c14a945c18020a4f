// The dwelling sheet (ΦΥΑΑ 1): its computation alone; the form's Calculate beside the bare
// computation that sets as many line edits; a saved sheet loaded into its form and shown, beside
// a copy of that window filled with the same texts; one off-screen cycle of its form (created,
// loaded, computed and written back); and the act's recalculation of 50, 500 and 5.000 saved
// sheets beside the least work that gives the same rows: reading them, computing each, and
// writing them back in one transaction.
// Targets: the computation under 1 ms; Calculate within 3× of its floor; the recalculation of
// 50 sheets under 60 ms, linear in the number of sheets.

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "BenchAct.h"
#include "BenchSheets.h"
#include "Floor.h"
#include "OpenedBeside.h"
#include "PlainNumber.h"
#include "core/acts/ActRegister.h"
#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/records/FyaaLayout.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Paths.h"
#include "platform/table/Table.h"
#include "valuesheets/fyaa1/FYAA1.h"
#include "valuesheets/fyaa1/FYAA1Calc.h"

using namespace Qt::StringLiterals;

namespace {

// The inputs of the worked example, as the bare computation takes them.
Fyaa1::Input ExampleInput() {
    Fyaa1::Input in;
    in.TZ = 1500;
    in.SE = 2;
    in.cb102 = in.cb121 = true;
    in.floors[Fyaa1::Second] = true;
    in.ed107 = 80;
    in.calcDate = u"2018/12/31"_s;
    in.adeiaDate = u"31/12/2004"_s;
    return in;
}

struct Office : BenchAct {
    int sheets = 0;

    Office() { TfiFYAA1::Register(); }

    // The act holds count saved sheets, each once saved through the form.
    bool Hold(int count) {
        if (!ready)
            return false;
        if (count == sheets)
            return true;
        FillSampleDwelling(Core().CurFyaa);
        {
            TfiFYAA1 form;
            form.RecordToForm();
            form.Calculate();
            form.FormToRecord();
        }
        const FyaaRecord saved = Core().CurFyaa;
        if (!HoldRows(Files().tblFYAA, count, [&](Table& t, int) {
                Core().CurFyaa = saved;
                SaveFyaaEntypo(t, 1);
            }))
            return false;
        sheets = count;
        return true;
    }
};

Office& TheOffice() {
    static Office office;
    return office;
}

void BM_Fyaa1Calculate(benchmark::State& state) {
    const Fyaa1::Input in = ExampleInput();
    for (auto _ : state)
        benchmark::DoNotOptimize(Fyaa1::Calculate(in).ed128);
}
BENCHMARK(BM_Fyaa1Calculate)->Unit(benchmark::kMicrosecond);

// The line edits that one Calculate of the form writes: the 30 line boxes (101 to 128 with the
// SE, the age and the six area bands), the location's 8 working values, and per person the
// birth date, age, tenths, value and share value.
constexpr int kCalculatedEdits = 30 + 8 + 4 * 5;

// The number formatter over 300.000 amounts in cents, negatives among them, beside the plain
// formatter of the floors, checked to give the same texts first.
void BM_FormatNumber(benchmark::State& state) {
    std::mt19937_64 random(45);
    std::uniform_int_distribution<std::int64_t> cents(-99'999'999'999'99, 99'999'999'999'99);
    std::vector<double> values;
    for (int i = 0; i < 300'000; ++i)
        values.push_back(double(cents(random)) / 100);
    for (const double v : values) {
        if (PlainNumber(v, 2) != FormatNumber(v, 2))
            return state.SkipWithError("the floor's texts are not the program's");
    }
    const auto all = [&values](QString (*format)(double, int)) {
        qsizetype length = 0;
        for (const double v : values)
            length += format(v, 2).size();
        benchmark::DoNotOptimize(length);
        return length > 0;
    };
    Alternate(
        state, [&] { return all(&FormatNumber); }, [&] { return all(&PlainNumber); });
}
BENCHMARK(BM_FormatNumber)->UseManualTime()->Unit(benchmark::kMillisecond);

// The form's own Calculate on a loaded sheet, beside the bare computation that writes its
// results into as many line edits.
void BM_Fyaa1FormCalculate(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("no office");
    FillSampleDwelling(Core().CurFyaa);
    TfiFYAA1 form;
    form.RecordToForm();
    QWidget holder;
    std::vector<QLineEdit*> edits;
    for (int i = 0; i < kCalculatedEdits; ++i)
        edits.push_back(new QLineEdit(&holder));
    const Fyaa1::Input in = ExampleInput();
    for (const double line : Fyaa1::Calculate(in).Lines()) {
        if (PlainNumber(line, 2) != FormatNumber(line, 2))
            return state.SkipWithError("the floor's texts are not the program's");
    }
    Alternate(
        state,
        [&] {
            form.Calculate();
            return true;
        },
        [&] {
            const Fyaa1::Result r = Fyaa1::Calculate(in);
            const std::array<double, 27> lines = r.Lines();
            for (int i = 0; i < kCalculatedEdits; ++i)
                edits[size_t(i)]->setText(PlainNumber(lines[size_t(i % 27)], 2));
            return r.ed128 > 0;
        });
}
BENCHMARK(BM_Fyaa1FormCalculate)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A saved sheet opened, beside a copy of its window given the same texts.
void BM_Fyaa1FormLoads(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("no office");
    FillSampleDwelling(Core().CurFyaa);
    OpenedBesideCopy(state, [] {
        auto form = std::make_unique<TfiFYAA1>();
        form->RecordToForm();
        return form;
    });
}
BENCHMARK(BM_Fyaa1FormLoads)->UseManualTime()->Unit(benchmark::kMillisecond);

// Created hidden, loaded, computed and written back.
void BM_Fyaa1FormCycle(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("no office");
    for (auto _ : state) {
        FillSampleDwelling(Core().CurFyaa);
        TfiFYAA1 form;
        form.RecordToForm();
        form.Calculate();
        form.FormToRecord();
    }
}
BENCHMARK(BM_Fyaa1FormCycle)->Unit(benchmark::kMillisecond);

// The least work that leaves the rows as the recalculation does: every image's inputs taken
// from their offsets and computed.
bool FloorRecalc(int count) {
    namespace F = FyaaLayout::Fyaa1;
    return FloorRecalcRows(count, [](qint32, RecordImage& image) {
        Fyaa1::Input in;
        in.TZ = NumberOr(image.Get(FyaaLayout::ZoneHistory(1, 1)).remove(u'.'), 0);
        in.SE = NumberOr(image.Get(FyaaLayout::ZoneHistory(1, 2)), 0);
        in.cb102 = image.Get(F::cb102);
        in.cb121 = image.Get(F::cb121);
        in.floors[Fyaa1::Second] = image.Get(F::cbB);
        in.ed107 = NumberOr(image.Get(F::ed107), 0);
        in.calcDate = u"2018/12/31"_s;
        in.adeiaDate = image.Get(FyaaLayout::AdeiaDate);
        // not the program's result otherwise
        return PlainNumber(Fyaa1::Calculate(in).ed128, 2) == image.Get(F::ed128);
    });
}

void BM_RecalcActSheets(benchmark::State& state) {
    const int count = int(state.range(0));
    if (!TheOffice().Hold(count))
        return state.SkipWithError("no office");
    RecalcActBeside(state, count, [&] { return FloorRecalc(count); });
}
BENCHMARK(BM_RecalcActSheets)
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

} // namespace
