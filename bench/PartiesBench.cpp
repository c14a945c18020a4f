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

#include "CustList.h"
#include "CustProcs.h"
#include "Files.h"
#include "ObjectNames.h"
#include "Paths.h"
#include "PickerWidgets.h"
#include "Prompts.h"
#include "TableDefs.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kParties = 50000;

const QStringList kSurnames = {u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s, u"Γεωργίου"_s,     u"ΝΙΚΟΛΑΟΥ"_s,  u"Δημητρίου"_s,
                               u"ΙΩΑΝΝΙΔΗΣ"_s,    u"Κωνσταντίνου"_s, u"ΑΘΑΝΑΣΙΟΥ"_s, u"Οικονόμου"_s,
                               u"ΜΑΚΡΗΣ"_s,       u"Ζαχαρίου"_s,     u"ΒΛΑΧΟΣ"_s,    u"Ψαρράς"_s,
                               u"ΧΑΤΖΗΣ"_s,       u"Τσολάκης"_s,     u"ΕΥΑΓΓΕΛΟΥ"_s};
const QStringList kNames = {u"ΓΙΩΡΓΟΣ"_s, u"Μαρία"_s, u"ΝΙΚΟΣ"_s, u"Ελένη"_s, u"ΚΩΣΤΑΣ"_s};

// Answers the list by choosing its current row, and every question with Yes.
class Accept : public IPrompts {
public:
    PromptResult Ask(PromptKind, const QString&, PromptButtons, const QString&) override {
        return PromptResult::Yes;
    }
    int Exec(QDialog&) override { return QDialog::Accepted; }
};

bool FillParties() {
    OfficeTable& t = Files().tblCust;
    if (!EnsureCustsTable() || !t.Open())
        return false;
    TableTransaction tx(t);
    for (int i = 1; i <= kParties; ++i) {
        if (!t.Append())
            return false;
        t.FieldByName(u"Code"_s).SetInteger(i);
        t.FieldByName(u"IsActive"_s).SetInteger(i % 20 == 0 ? 0 : 1);
        t.FieldByName(u"CustType"_s).SetInteger(i % 9 == 0 ? 2 : 1);
        // Tax numbers in no particular order, as offices type them.
        t.FieldByName(u"AFM"_s).SetString(u"%1"_s.arg((i * 7919LL) % 900000000 + 100000000));
        t.FieldByName(u"BigName"_s)
            .SetString(u"%1 %2"_s.arg(kSurnames[(i * 31) % kSurnames.size()]).arg(i % 997));
        t.FieldByName(u"Name"_s).SetString(kNames[i % kNames.size()]);
        t.FieldByName(u"FName"_s).SetString(kNames[(i + 2) % kNames.size()]);
        t.FieldByName(u"ArT"_s).SetString(u"ΑΚ%1"_s.arg(i));
        t.FieldByName(u"HOdos"_s).SetString(u"ΑΘΗΝΑΣ"_s);
        t.FieldByName(u"HNum"_s).SetString(QString::number(i % 200));
        t.FieldByName(u"HDimDiam"_s).SetString(u"ΚΕΝΤΡΟ"_s);
        t.FieldByName(u"HZip"_s).SetString(u"10431"_s);
        t.FieldByName(u"HPhone"_s).SetString(u"210%1"_s.arg(i, 7, 10, QLatin1Char('0')));
        t.FieldByName(u"DOY"_s).SetString(u"Δ.Ο.Υ. ΔΟΚΙΜΗΣ Α΄ (ΔΕΙΓΜΑ)"_s);
        if (!t.Post())
            return false;
    }
    const bool ok = tx.Commit();
    t.Close();
    return ok;
}

struct Office {
    QTemporaryDir dir;
    std::unique_ptr<TfiFiles> files;
    Accept prompts;
    bool ready = false;

    Office() {
        SetOfficeFolder(dir.path());
        files = std::make_unique<TfiFiles>();
        SetPrompts(&prompts);
        ready = PrepareOfficeFolder() && FillParties();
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
    auto* grid = FindByName<TPickerGrid>(&list, u"grCustomers"_s);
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
    auto* order = FindByName<TRadioGroup>(&list, u"rgIndexSelect"_s);
    int item = 1;
    for (auto _ : state) {
        Q_EMIT order->Clicked(item);
        item = 1 - item;
    }
}
BENCHMARK(BM_OrderChange)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
