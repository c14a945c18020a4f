// The register of a busy office over decades: 20.000 acts and 50.000 parties. Measures what a
// user waits for: the act list opening, one search step in it, opening an act, and saving and
// loading one sheet whose four persons are refreshed from the register.

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

#include "BenchRegister.h"
#include "core/acts/ActRegister.h"
#include "core/acts/Acts.h"
#include "core/acts/PraxeisList.h"
#include "core/acts/Praxi.h"
#include "core/common/CoreState.h"
#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/records/PartySlots.h"
#include "platform/base/Paths.h"
#include "platform/services/Prompts.h"
#include "platform/table/Table.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kActs = 20000;
constexpr int kParties = 50000;

const QStringList kKinds = {u"ΠΩΛΗΣΗ ΔΙΑΜΕΡΙΣΜΑΤΟΣ"_s, u"ΓΟΝΙΚΗ ΠΑΡΟΧΗ ΟΙΚΟΠΕΔΟΥ"_s,
                            u"ΑΠΟΔΟΧΗ ΚΛΗΡΟΝΟΜΙΑΣ"_s, u"ΔΩΡΕΑ ΑΓΡΟΤΕΜΑΧΙΟΥ"_s,
                            u"ΣΥΣΤΑΣΗ ΟΡΙΖΟΝΤΙΑΣ ΙΔΙΟΚΤΗΣΙΑΣ"_s};
const QStringList kNames = {u"ΠΑΠΑΔΟΠΟΥΛΟΥ"_s, u"ΓΕΩΡΓΙΟΥ"_s,     u"ΝΙΚΟΛΑΟΥ"_s, u"ΔΗΜΗΤΡΙΟΥ"_s,
                            u"ΙΩΑΝΝΙΔΗ"_s,     u"ΚΩΝΣΤΑΝΤΙΝΟΥ"_s, u"ΑΘΑΝΑΣΙΟΥ"_s};

// Answers every list by choosing one row.
class ChooseRow : public IPrompts {
public:
    int row = 0;
    PromptResult Ask(PromptKind, const QString&, PromptButtons, const QString&) override {
        return PromptResult::Yes;
    }
    int Exec(QDialog& dialog) override {
        if (auto* list = qobject_cast<PraxeisListForm*>(&dialog))
            list->sgPraxeis->setCurrentCell(row, 1);
        return QDialog::Accepted;
    }
};

bool Check(bool ok, const OfficeTable& t) {
    if (!ok)
        std::fprintf(stderr, "%s\n", qPrintable(t.LastError()));
    return ok;
}

// Acts three or so a day over twenty years, every tenth deleted; the newest act's
// description is one of a kind, so that searching for it crosses the whole list.
bool FillActs() {
    OfficeTable& t = Files().tblPraxeis;
    if (!EnsurePraxeisTable() || !Check(t.Open(), t))
        return false;
    TableTransaction tx(t);
    const QDate first(2004, 1, 2);
    for (int i = 0; i < kActs; ++i) {
        if (!Check(t.Append(), t))
            return false;
        const QString date = first.addDays(i * 7300 / kActs).toString(u"yyyy/MM/dd"_s);
        const QString descr =
            i == 0 ? u"ΜΙΣΘΩΣΗ ΑΚΙΝΗΤΟΥ ΜΟΝΑΔΙΚΗ"_s
                   : u"%1 %2 %3"_s.arg(kKinds[i % kKinds.size()], kNames[i % kNames.size()]).arg(i);
        t.FieldByName(u"IlvaroCrDate"_s).SetString(date);
        t.FieldByName(u"IlvaroID"_s).SetString(u"%1"_s.arg(i + 1, 9, 10, QLatin1Char('0')));
        t.FieldByName(u"IlvaroDescr"_s).SetString(descr);
        t.FieldByName(u"AxiesToDate"_s).SetInteger(i % 50 == 0 ? 1 : 0);
        t.FieldByName(u"AxiesCalcDate"_s).SetString(date);
        t.FieldByName(u"SymbNo"_s).SetInteger(i + 1000);
        t.FieldByName(u"IlvaroIsActive"_s).SetInteger(i % 10 == 5 ? 0 : 1);
        if (!Check(t.Post(), t))
            return false;
    }
    const bool ok = Check(tx.Commit(), t);
    t.Close();
    return ok;
}

struct Office {
    QTemporaryDir dir;
    std::unique_ptr<TfiFiles> files;
    ChooseRow prompts;
    bool ready = false;

    Office() {
        SetOfficeFolder(dir.path());
        files = std::make_unique<TfiFiles>();
        SetPrompts(&prompts);
        ready = PrepareOfficeFolder() && FillActs() && FillParties(kParties);
    }
    ~Office() { SetPrompts(nullptr); }
};

Office& TheOffice() {
    static Office office;
    return office;
}

// The open list as the open command builds it, up to the moment it is shown.
std::unique_ptr<TfiPraxeisList> BuildList() {
    ActiveActs acts;
    auto list = std::make_unique<TfiPraxeisList>();
    list->SetActs(ReadActList(acts.Cursor()));
    list->FitColumns();
    return list;
}

void BM_OpenActList(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("the office could not be filled");
    for (auto _ : state) {
        auto list = BuildList();
        benchmark::DoNotOptimize(list->sgPraxeis->rowCount());
    }
}
BENCHMARK(BM_OpenActList)->Unit(benchmark::kMillisecond);

// "Επομ. εύρεση" with a text that about one act in seven carries.
void BM_SearchStepNext(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("the office could not be filled");
    auto list = BuildList();
    list->edSearchStr->setText(u"ΚΩΝΣΤΑΝΤΙΝΟΥ"_s);
    for (auto _ : state) {
        if (!list->SearchGrid(list->sgPraxeis->currentRow() + 1, false))
            list->sgPraxeis->setCurrentCell(0, 1);
    }
}
BENCHMARK(BM_SearchStepNext)->Unit(benchmark::kMillisecond);

// The worst step: a text only the oldest act carries, searched from the top.
void BM_SearchStepWholeList(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("the office could not be filled");
    auto list = BuildList();
    {
        const QSignalBlocker quiet(list->edSearchStr);
        list->edSearchStr->setText(u"ΜΟΝΑΔΙΚΗ"_s);
    }
    for (auto _ : state) {
        if (!list->SearchGrid(0, false))
            return state.SkipWithError("not found");
    }
}
BENCHMARK(BM_SearchStepWholeList)->Unit(benchmark::kMillisecond);

// A click on the date header: the whole list in calendar order.
void BM_SortByDate(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("the office could not be filled");
    auto list = BuildList();
    for (auto _ : state)
        list->SortByColumn(PraxeisListForm::colDate);
}
BENCHMARK(BM_SortByDate)->Unit(benchmark::kMillisecond);

// The open command from the menu to the open act, the list answered at once (row 9000).
void BM_OpenActCommand(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("the office could not be filled");
    TheOffice().prompts.row = 9000;
    for (auto _ : state) {
        if (!OpenAct())
            return state.SkipWithError("not opened");
        CloseAct();
    }
}
BENCHMARK(BM_OpenActCommand)->Unit(benchmark::kMillisecond);

// Start-up's reopening of the last act, found by its date and id.
void BM_OpenActByKey(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("the office could not be filled");
    const QString crDate =
        QDate(2004, 1, 2).addDays(12000 * 7300 / kActs).toString(u"yyyy/MM/dd"_s);
    for (auto _ : state) {
        if (!FindActByKey(crDate, u"000012001"_s))
            return state.SkipWithError("not found");
        CloseAct();
    }
}
BENCHMARK(BM_OpenActByKey)->Unit(benchmark::kMillisecond);

// A ΦΥΑΑ sheet with four persons, saved into act 1's table; its key stays for the loads.
qint32 g_sheetAA = 0;

bool PrepareSheetTable() {
    const QString folder = ActFolder(u"000000001"_s) + u"TABLES\\"_s;
    if (!TfiFiles::CopyCleanTables(folder))
        return false;
    Files().SetActTables(folder);
    FyaaRecord& r = Core().CurFyaa;
    r.Clear();
    r.EntypoDescr = u"ΔΙΑΜΕΡΙΣΜΑ Α ΟΡΟΦΟΥ"_s;
    for (int slot = 1; slot <= FyaaRecord::PersonCount; ++slot)
        PutInt(r.image, FyaaRecord::ofPersons + (slot - 1) * SheetPerson::Size, SheetPerson::Code,
               slot * 9000);
    return Files().tblFYAA.Open();
}

void BM_SaveSheet(benchmark::State& state) {
    if (!TheOffice().ready || !PrepareSheetTable())
        return state.SkipWithError("the office could not be filled");
    OfficeTable& t = Files().tblFYAA;
    for (auto _ : state) {
        t.Insert();
        SaveFyaaEntypo(t, 1);
        if (!t.Post())
            return state.SkipWithError("not saved");
        g_sheetAA = qint32(t.FieldByName(u"AA"_s).AsInteger());
    }
}
BENCHMARK(BM_SaveSheet)->Unit(benchmark::kMillisecond);

void BM_LoadSheet(benchmark::State& state) {
    OfficeTable& t = Files().tblFYAA;
    if (!t.IsOpen() || g_sheetAA == 0)
        return state.SkipWithError("no saved sheet");
    for (auto _ : state) {
        if (!t.FindKey({1, g_sheetAA}) || !LoadFyaaEntypo(t))
            return state.SkipWithError("not loaded");
    }
}
BENCHMARK(BM_LoadSheet)->Unit(benchmark::kMillisecond);

} // namespace
