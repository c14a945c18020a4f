// The dwelling sheet (ΦΥΑΑ 1): its computation alone, one off-screen cycle of its form as the
// act's recalculation runs it, and the recalculation of an act holding 50 saved sheets.
// Targets: under 1 ms, under 30 ms and under 1 s.

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include "core/acts/ActRegister.h"
#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/records/FyaaLayout.h"
#include "core/state/CoreState.h"
#include "core/workforms/RecalcActSheets.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/Paths.h"
#include "platform/services/Prompts.h"
#include "valuesheets/fyaa1/FYAA1.h"
#include "valuesheets/fyaa1/FYAA1Calc.h"

using namespace Qt::StringLiterals;

namespace {

class Quiet : public IPrompts {
public:
    PromptResult Ask(PromptKind, const QString&, PromptButtons, const QString&) override {
        return PromptResult::Yes;
    }
    int Exec(QDialog&) override { return 0; }
};

// A placed and filled dwelling: the worked example with two owners.
void FillRecord(FyaaRecord& rec) {
    using namespace FyaaLayout;
    namespace F = FyaaLayout::Fyaa1;
    RecordImage& image = rec.image;
    rec.Clear();
    rec.EntType = 1;
    rec.EntypoDescr = u"ΔΙΑΜΕΡΙΣΜΑ"_s;
    image.Set(PlaceName(3), u"ΔΟΚΙΜΗΣ"_s);
    image.Set(Odos1, u"ΟΔΟΣ ΔΟΚΙΜΗΣ"_s);
    image.Set(ZoneHistory(1, 1), u"1.500"_s);
    image.Set(ZoneHistory(1, 2), u"2,000"_s);
    image.Set(ZoneHistory(1, 4), u"0,8"_s);
    image.Set(F::cb102, true);
    image.Set(F::cb121, true);
    image.Set(F::cbB, true);
    image.Set(F::ed107, u"80,00"_s);
    image.Set(F::edOrofos, u"2"_s);
    image.Set(AdeiaDate, u"31/12/2004"_s);
    for (int n = 0; n < 2; ++n) {
        const int slot = Persons + SheetPerson::Size * n;
        image.Set(At(slot, SheetPerson::BigName), n ? u"ΓΕΩΡΓΙΟΥ"_s : u"ΠΑΠΑΔΟΠΟΥΛΟΥ"_s);
        image.Set(At(slot, SheetPerson::Pososto), u"50,00"_s);
        image.Set(At(slot, SheetPerson::Kyriotita), n ? 2 : 0);
        image.Set(At(slot, SheetPerson::EpikDate), n ? u"1950/03/01"_s : QString());
    }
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
        RegisterWorkForm(u"acFyaa1"_s, [](QWidget* parent) { return new TfiFYAA1(parent); });
        QString error;
        NewActData data;
        data.descr = u"ΠΡΑΞΗ"_s;
        data.calcDate = u"2018/12/31"_s;
        ready = PrepareOfficeFolder() && EnsureCustsTable(&error) && CreateAct(data, &error) &&
                Fill(50);
    }
    ~Office() { SetPrompts(nullptr); }

    static bool Fill(int count) {
        OfficeTable& t = Files().tblFYAA;
        if (!t.Open())
            return false;
        for (int i = 0; i < count; ++i) {
            FillRecord(Core().CurFyaa);
            if (!t.Insert())
                return false;
            SaveFyaaEntypo(t, 1);
            if (!t.Post())
                return false;
        }
        t.Close();
        return true;
    }
};

Office& TheOffice() {
    static Office office;
    return office;
}

void BM_Fyaa1Calculate(benchmark::State& state) {
    Fyaa1::Input in;
    in.TZ = 1500;
    in.SE = 2;
    in.cb102 = in.cb121 = true;
    in.floors[Fyaa1::Second] = true;
    in.ed107 = 80;
    in.calcDate = u"2018/12/31"_s;
    in.adeiaDate = u"31/12/2004"_s;
    for (auto _ : state)
        benchmark::DoNotOptimize(Fyaa1::Calculate(in).ed128);
}
BENCHMARK(BM_Fyaa1Calculate)->Unit(benchmark::kMicrosecond);

// The form's own Calculate on a loaded sheet.
void BM_Fyaa1FormCalculate(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("no office");
    FillRecord(Core().CurFyaa);
    TfiFYAA1 form;
    form.RecordToForm();
    for (auto _ : state)
        form.Calculate();
}
BENCHMARK(BM_Fyaa1FormCalculate)->Unit(benchmark::kMicrosecond);

// Created hidden, loaded, computed and written back, as the recalculation does per sheet.
void BM_Fyaa1FormCycle(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("no office");
    for (auto _ : state) {
        FillRecord(Core().CurFyaa);
        TfiFYAA1 form;
        form.RecordToForm();
        form.Calculate();
        form.FormToRecord();
    }
}
BENCHMARK(BM_Fyaa1FormCycle)->Unit(benchmark::kMillisecond);

void BM_RecalcAct50Sheets(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("no office");
    for (auto _ : state) {
        const RecalcOutcome outcome = RecalcActSheets();
        if (outcome.Saved != 50)
            return state.SkipWithError("not every sheet was recalculated");
    }
}
BENCHMARK(BM_RecalcAct50Sheets)->Unit(benchmark::kMillisecond);

} // namespace
