// The parties list over a register of 50.000 parties: what a user waits for when a sheet's
// find picture opens the list, when one key is typed into it, and when the order changes.

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

#include "BenchRegister.h"
#include "core/office/Files.h"
#include "core/office/TableDefs.h"
#include "core/parties/CustList.h"
#include "core/parties/CustProcs.h"
#include "core/pickers/PickerWidgets.h"
#include "platform/base/ObjectNames.h"
#include "platform/base/Paths.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kParties = 50000;

// Answers the list by choosing its current row, and every question with Yes.
class Accept : public IPrompts {
public:
    PromptResult Ask(PromptKind, const QString&, PromptButtons, const QString&) override {
        return PromptResult::Yes;
    }
    int Exec(QDialog&) override { return QDialog::Accepted; }
};

struct Office {
    QTemporaryDir dir;
    std::unique_ptr<TfiFiles> files;
    Accept prompts;
    bool ready = false;

    Office() {
        SetOfficeFolder(dir.path());
        files = std::make_unique<TfiFiles>();
        SetPrompts(&prompts);
        ready = PrepareOfficeFolder() && FillParties(kParties);
        if (!ready)
            std::fprintf(stderr, "%s\n", qPrintable(Files().tblCust.LastError()));
    }
    ~Office() { SetPrompts(nullptr); }
};

Office& TheOffice() {
    static Office office;
    return office;
}

// From the click to the list on the screen: the register read, the list built, shown and
// painted.
void BM_PartiesListOpens(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("the office could not be filled");
    for (auto _ : state) {
        TfiCustList list;
        list.show();
        if (!QTest::qWaitForWindowExposed(&list))
            return state.SkipWithError("not shown");
        benchmark::DoNotOptimize(list.ChosenCode());
    }
}
BENCHMARK(BM_PartiesListOpens)->Unit(benchmark::kMillisecond);

// The whole find picture of a sheet: list, choice, the party read and handed over.
void BM_PickCustToASheet(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("the office could not be filled");
    QWidget sheet;
    sheet.setObjectName(u"fiFYAA1"_s);
    for (auto _ : state) {
        qint32 code = 0;
        if (!ChooseCust(u"AFMIdx"_s, &code) || !HandCustToForm(code, &sheet, 0))
            return state.SkipWithError("nothing chosen");
    }
}
BENCHMARK(BM_PickCustToASheet)->Unit(benchmark::kMillisecond);

// One key typed into the shown list's grid, in surname order: the search box grows, the
// nearest party becomes current and its details are read.
void BM_TypeAheadStep(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("the office could not be filled");
    TfiCustList list(u"BigNameIdx"_s);
    list.show();
    if (!QTest::qWaitForWindowExposed(&list))
        return state.SkipWithError("not shown");
    auto* grid = FindByName<PickerGrid>(&list, u"grCustomers"_s);
    auto* box = FindByName<QLineEdit>(&list, u"edFastEdit"_s);
    const QString typed = u"ψαρρασ 5"_s;
    int k = 0;
    for (auto _ : state) {
        if (k == typed.size()) {
            state.PauseTiming();
            box->clear();
            k = 0;
            state.ResumeTiming();
        }
        QTest::sendKeyEvent(QTest::KeyAction::Click, grid, Qt::Key_unknown, typed.mid(k++, 1),
                            Qt::NoModifier);
        QCoreApplication::processEvents(); // the repaint the move asks for
    }
}
BENCHMARK(BM_TypeAheadStep)->Unit(benchmark::kMillisecond);

// A click on the other order of the choice.
void BM_OrderChange(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("the office could not be filled");
    TfiCustList list;
    auto* order = FindByName<RadioGroup>(&list, u"rgIndexSelect"_s);
    int item = 1;
    for (auto _ : state) {
        Q_EMIT order->Clicked(item);
        item = 1 - item;
    }
}
BENCHMARK(BM_OrderChange)->Unit(benchmark::kMillisecond);

} // namespace
