// The parties list over a register of 50.000 parties: what a user waits for when a sheet's
// find picture opens the list, when one key is typed into it, and when the order changes.
// Each runs by turns with its floor (PartiesFloors.h), which first shows it gives the same;
// where the program shows its window, the floor shows the same window (Replica.h).

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

#include "BenchRegister.h"
#include "PartiesFloors.h"
#include "Replica.h"
#include "core/common/SearchText.h"
#include "core/office/Files.h"
#include "core/office/TableDefs.h"
#include "core/parties/CustList.h"
#include "core/parties/CustProcs.h"
#include "core/parties/CustRegister.h"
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

QString RegisterPath() {
    TheOffice();
    return OfficePath(u"Tables\\Custs.DB"_s);
}

// The program's list window as it first shows, the floor's model: its grid left for the
// floor's own.
const Replica& ListWindow() {
    static const Replica copy = [] {
        TfiCustList list;
        ShowOnScreen(&list);
        return Replica::Of(&list, {u"grCustomers"_s}, true);
    }();
    return copy;
}

// The floor's window shows what the program's shows.
bool SameWindow(TfiCustList& list, const FloorPartyList& floor) {
    return Replica::Of(&list, {u"grCustomers"_s}).Texts() ==
           Replica::Of(floor.window.get(), {u"grCustomers"_s}).Texts();
}

PickerGrid* Grid(TfiCustList& list) {
    return FindByName<PickerGrid>(&list, u"grCustomers"_s);
}

// The floor lists the same parties as the program, in the same order, the same one current.
bool SameRows(TfiCustList& list, const FloorPartyList& floor) {
    const QAbstractItemModel* model = Grid(list)->model();
    const int rows = model->rowCount();
    if (rows != int(floor.rows.size()) || Grid(list)->CurrentRow() != floor.CurrentRow())
        return false;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (model->index(r, c).data() != floor.model.index(r, c).data())
                return false;
        }
    }
    return true;
}

#define REQUIRE(ok, what)                                                                          \
    if (!(ok))                                                                                     \
        return state.SkipWithError(what);

// From the click to the list on the screen: the register read, the list built, shown and
// painted, the first party's details read.
void BM_PartiesListOpens(benchmark::State& state) {
    REQUIRE(TheOffice().ready, "the office could not be filled");
    {
        TfiCustList list;
        auto floor = FloorOpenPartyList(RegisterPath(), false, &ListWindow());
        REQUIRE(floor && SameRows(list, *floor), "the floor lists other parties");
        REQUIRE(ShowOnScreen(&list) && ShowOnScreen(floor->window.get()) &&
                    SameWindow(list, *floor),
                "the floor's window shows other texts");
    }
    Alternate(
        state,
        [] {
            TfiCustList list;
            return ShowOnScreen(&list) && list.ChosenCode() > 0;
        },
        [] {
            auto floor = FloorOpenPartyList(RegisterPath(), false, &ListWindow());
            return floor && ShowOnScreen(floor->window.get());
        });
}
BENCHMARK(BM_PartiesListOpens)->Unit(benchmark::kMillisecond)->UseManualTime();

// The whole find picture of a sheet: list, choice, the party read and handed over.
void BM_PickCustToASheet(benchmark::State& state) {
    REQUIRE(TheOffice().ready, "the office could not be filled");
    QWidget sheet;
    sheet.setObjectName(u"fiFYAA1"_s);
    qint32 code = 0;
    QStringList fields;
    const auto floorPick = [&fields] {
        const auto floor = FloorOpenPartyList(RegisterPath());
        return floor && !floor->rows.empty() &&
                       FloorHandOver(RegisterPath(), floor->rows[0].code, &fields)
                   ? floor->rows[0].code
                   : 0;
    };
    REQUIRE(ChooseCust(u"AFMIdx"_s, &code) && code == floorPick(), "the floor picks another party");
    const CustRow party = ReadCustRow(Files().tblCust.TableName(), code);
    REQUIRE(fields.value(0) == party.Text(u"BigName"_s) &&
                fields.value(3) == party.Text(u"AFM"_s) &&
                fields.value(11) == party.Text(u"HZip"_s),
            "the floor hands over other fields");
    Alternate(
        state,
        [&] {
            qint32 chosen = 0;
            return ChooseCust(u"AFMIdx"_s, &chosen) && HandCustToForm(chosen, &sheet, 0);
        },
        [&] { return floorPick() > 0; });
}
BENCHMARK(BM_PickCustToASheet)->Unit(benchmark::kMillisecond)->UseManualTime();

// One key typed into the shown list's grid, in surname order: the search box grows, the
// nearest party becomes current and its details are read.
void BM_TypeAheadStep(benchmark::State& state) {
    REQUIRE(TheOffice().ready, "the office could not be filled");
    TfiCustList list(u"BigNameIdx"_s);
    REQUIRE(ShowOnScreen(&list), "not shown");
    auto floor = FloorOpenPartyList(RegisterPath(), true, &ListWindow());
    REQUIRE(floor, "the floor could not read the register");
    FloorToggleOrder(*floor);
    REQUIRE(ShowOnScreen(floor->window.get()), "the floor is not shown");
    auto* grid = Grid(list);
    auto* box = FindByName<QLineEdit>(&list, u"edFastEdit"_s);
    const QString typed = u"ψαρρασ 5"_s;
    QStringList shown;  // what the box holds after each key
    QStringList folded; // and folded
    for (int k = 1; k <= typed.size(); ++k) {
        shown << typed.left(k).toUpper();
        folded << SearchText(shown.back());
    }
    int k = 0;
    const auto type = [&] {
        if (k == typed.size()) {
            box->clear();
            k = 0;
        }
        QTest::sendKeyEvent(QTest::KeyAction::Click, grid, Qt::Key_unknown, typed.mid(k++, 1),
                            Qt::NoModifier);
        QCoreApplication::processEvents(); // the repaint the move asks for
        return true;
    };
    const auto floorType = [&] {
        floor->search->setText(shown[k - 1]);
        const int row = FloorNearest(*floor, folded[k - 1]);
        QCoreApplication::processEvents();
        return row >= 0;
    };
    for (int i = 0; i < typed.size(); ++i) {
        type();
        floorType();
        REQUIRE(grid->CurrentRow() == floor->CurrentRow() &&
                    list.ChosenCode() == floor->rows[size_t(floor->CurrentRow())].code &&
                    SameWindow(list, *floor),
                "the floor finds another party");
    }
    Alternate(state, type, floorType);
}
BENCHMARK(BM_TypeAheadStep)->Unit(benchmark::kMillisecond)->UseManualTime();

// A click on the other order of the choice.
void BM_OrderChange(benchmark::State& state) {
    REQUIRE(TheOffice().ready, "the office could not be filled");
    TfiCustList list;
    auto floor = FloorOpenPartyList(RegisterPath(), true);
    REQUIRE(floor, "the floor could not read the register");
    auto* order = FindByName<RadioGroup>(&list, u"rgIndexSelect"_s);
    int item = 1;
    const auto click = [&] {
        Q_EMIT order->Clicked(item);
        item = 1 - item;
        return true;
    };
    const auto floorClick = [&] {
        FloorToggleOrder(*floor);
        return true;
    };
    // Moved off the first row, so that the party kept current is checked as well.
    Grid(list)->SetCurrentRow(1000);
    floor->SetCurrent(1000);
    for (int i = 0; i < 2; ++i) {
        click();
        floorClick();
        REQUIRE(SameRows(list, *floor), "the floor orders otherwise");
    }
    Alternate(state, click, floorClick);
}
BENCHMARK(BM_OrderChange)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
