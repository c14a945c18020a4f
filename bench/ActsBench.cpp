// The register of a busy office over decades: 20.000 acts and 50.000 parties. Measures what a
// user waits for: the act list opening, one search step in it, opening an act, and saving and
// loading one sheet whose four persons are refreshed from the register. Every measure runs by
// turns with its floor (ActsFloors.h), which first shows it gives the same.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

#include "ActsFloors.h"
#include "BenchRegister.h"
#include "Floor.h"
#include "core/acts/ActRegister.h"
#include "core/acts/Acts.h"
#include "core/acts/PraxeisList.h"
#include "core/acts/Praxi.h"
#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/records/FyaaLayout.h"
#include "core/records/PartySlots.h"
#include "core/state/CoreState.h"
#include "platform/base/ObjectNames.h"
#include "platform/base/Paths.h"
#include "platform/services/Prompts.h"
#include "platform/table/Table.h"

using namespace Qt::StringLiterals;

namespace {

// kActs sizes the register and also counts the folders BM_ActTablePath makes; FillActs spreads the
// acts over 7300 days, about 2.7 to a date.
constexpr int kActs = 20000;
constexpr int kParties = 50000;

const QStringList kKinds = {u"ΠΩΛΗΣΗ ΔΙΑΜΕΡΙΣΜΑΤΟΣ"_s, u"ΓΟΝΙΚΗ ΠΑΡΟΧΗ ΟΙΚΟΠΕΔΟΥ"_s,
                            u"ΑΠΟΔΟΧΗ ΚΛΗΡΟΝΟΜΙΑΣ"_s, u"ΔΩΡΕΑ ΑΓΡΟΤΕΜΑΧΙΟΥ"_s,
                            u"ΣΥΣΤΑΣΗ ΟΡΙΖΟΝΤΙΑΣ ΙΔΙΟΚΤΗΣΙΑΣ"_s};
// Descriptions pair kKinds[i % 5] with kNames[i % 7], so ΚΩΝΣΤΑΝΤΙΝΟΥ, at index 5, falls on every
// act with i % 7 == 5, about one in seven.
const QStringList kNames = {u"ΠΑΠΑΔΟΠΟΥΛΟΥ"_s, u"ΓΕΩΡΓΙΟΥ"_s,     u"ΝΙΚΟΛΑΟΥ"_s, u"ΔΗΜΗΤΡΙΟΥ"_s,
                            u"ΙΩΑΝΝΙΔΗ"_s,     u"ΚΩΝΣΤΑΝΤΙΝΟΥ"_s, u"ΑΘΑΝΑΣΙΟΥ"_s};

// Every reading and moving of the program's list goes through this view, found by its object name.
QTableView* Grid(const PraxeisListForm& list) {
    return FindByName<QTableView>(&list, u"sgPraxeis"_s);
}

void SetCurrentRow(const PraxeisListForm& list, int row) {
    Grid(list)->setCurrentIndex(Grid(list)->model()->index(row, 1));
}

// Answers every list by choosing one row.
class ChooseRow : public IPrompts {
public:
    // The row the next act list is answered with; BM_OpenActCommand sets it to 9000.
    int row = 0;
    // Every question is answered Yes, so no confirmation stops a timed run.
    PromptResult Ask(PromptKind, const QString&, PromptButtons, const QString&) override {
        return PromptResult::Yes;
    }
    // The dialog is never shown: an act list gets its current row set to row, and every dialog
    // returns Accepted at once, so the command goes on as if the user had chosen.
    int Exec(QDialog& dialog) override {
        if (auto* list = qobject_cast<PraxeisListForm*>(&dialog))
            SetCurrentRow(*list, row);
        return QDialog::Accepted;
    }
};

// Passes ok through and, on failure, prints the table's last error, so FillActs stops at the first
// failing step with its reason on stderr.
bool Check(bool ok, const OfficeTable& t) {
    if (!ok)
        std::fprintf(stderr, "%s\n", qPrintable(t.LastError()));
    return ok;
}

// Acts three or so a day over twenty years, every tenth deleted; the newest act's
// description is one of a kind, so that searching for it crosses the whole list.
bool FillActs() {
    OfficeTable& t = Files().tblPraxeis;
    // The table is made if needed and opened before any append; any failure makes the fill false
    // and leaves the office not ready.
    if (!EnsurePraxeisTable() || !Check(t.Open(), t))
        return false;
    // All the appends run inside one transaction, committed once after the loop.
    TableTransaction tx(t);
    const QDate first(2004, 1, 2);
    for (int i = 0; i < kActs; ++i) {
        if (!Check(t.Append(), t))
            return false;
        // Dates rise with i by integer division: i = 12000 gives 12000 * 7300 / 20000 = 4380 days
        // after the first date, the sum BM_OpenActByKey repeats.
        const QString date = first.addDays(i * 7300 / kActs).toString(u"yyyy/MM/dd"_s);
        // Act 0, with the earliest date and the lowest id, alone carries ΜΟΝΑΔΙΚΗ; the
        // newest-first list shows it last.
        const QString descr =
            i == 0 ? u"ΜΙΣΘΩΣΗ ΑΚΙΝΗΤΟΥ ΜΟΝΑΔΙΚΗ"_s
                   : u"%1 %2 %3"_s.arg(kKinds[i % kKinds.size()], kNames[i % kNames.size()]).arg(i);
        t.FieldByName(u"IlvaroCrDate"_s).SetString(date);
        // The id is i + 1 padded to nine digits, so i = 12000 becomes 000012001.
        t.FieldByName(u"IlvaroID"_s).SetString(u"%1"_s.arg(i + 1, 9, 10, QLatin1Char('0')));
        t.FieldByName(u"IlvaroDescr"_s).SetString(descr);
        // Every fiftieth act gets AxiesToDate 1, the rest 0.
        t.FieldByName(u"AxiesToDate"_s).SetInteger(i % 50 == 0 ? 1 : 0);
        t.FieldByName(u"AxiesCalcDate"_s).SetString(date);
        t.FieldByName(u"SymbNo"_s).SetInteger(i + 1000);
        // Acts with i % 10 == 5 are inactive, so the active-only queries leave out 2000 of the
        // 20000.
        t.FieldByName(u"IlvaroIsActive"_s).SetInteger(i % 10 == 5 ? 0 : 1);
        if (!Check(t.Post(), t))
            return false;
    }
    // The commit's result decides the fill; the table is closed either way.
    const bool ok = Check(tx.Commit(), t);
    t.Close();
    return ok;
}

// dir is declared first, so its folder exists when the constructor points the office at it, and
// TfiFiles is made only after that; ready stays false if any preparation or fill fails, and
// REQUIRE then skips every benchmark.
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
    // The prompts are unregistered before the member they point to is destroyed.
    ~Office() { SetPrompts(nullptr); }
};

// Made on first use and shared, filled once, by all the benchmarks in this file.
Office& TheOffice() {
    static Office office;
    return office;
}

// The open list as the open command builds it, up to the moment it is shown.
std::unique_ptr<TfiPraxeisList> BuildList() {
    // Called for its effect: the office must exist before the cursor reads the register.
    TheOffice();
    ActiveActs acts;
    auto list = std::make_unique<TfiPraxeisList>();
    list->SetActs(ReadActList(acts.Cursor()));
    // Fitting the columns counts as part of opening the list.
    list->FitColumns();
    return list;
}

// The floors open this file directly with SQLite instead of through the program's tables.
QString RegisterPath() {
    TheOffice();
    return OfficePath(u"Tables\\Praxeis.DB"_s);
}

QString Cell(const PraxeisListForm& list, int row, int col) {
    return Grid(list)->model()->index(row, col).data().toString();
}

// The floor shows the same rows as the program's list, in the same order.
bool SameRows(const PraxeisListForm& list, const FloorActList& floor) {
    // Row counts must match first; then columns 1 to 3, the floor's date, description and id, are
    // compared as display text cell by cell.
    const int rows = Grid(list)->model()->rowCount();
    if (rows != int(floor.rows.size()))
        return false;
    for (int r = 0; r < rows; ++r) {
        for (int c : {1, 2, 3}) {
            if (Cell(list, r, c) != floor.model.index(r, c).data().toString())
                return false;
        }
    }
    return true;
}

// Only for benchmark bodies with state in scope: a not-ready office skips before ok is evaluated,
// and a false ok skips with the message; either way the function returns.
#define REQUIRE(ok, what)                                                                          \
    if (!TheOffice().ready)                                                                        \
        return state.SkipWithError("the office could not be filled");                              \
    if (!(ok))                                                                                     \
        return state.SkipWithError(what);

void BM_OpenActList(benchmark::State& state) {
    // The check runs once, untimed, before the alternating runs.
    REQUIRE(SameRows(*BuildList(), *FloorOpenActList(RegisterPath())),
            "the floor shows other rows");
    Alternate(
        state, [] { return BuildList() != nullptr; },
        [] { return FloorOpenActList(RegisterPath()) != nullptr; });
}
BENCHMARK(BM_OpenActList)->Unit(benchmark::kMillisecond)->UseManualTime();

// "Επομ. εύρεση" with a text that about one act in seven carries.
void BM_SearchStepNext(benchmark::State& state) {
    auto list = BuildList();
    auto floor = FloorOpenActList(RegisterPath());
    const QString text = u"ΚΩΝΣΤΑΝΤΙΝΟΥ"_s;
    FindByName<QLineEdit>(list.get(), u"edSearchStr"_s)->setText(text);
    // The check expects setting the text to have already moved the program's list to the first
    // match from the top, the row FloorSearch finds from 0.
    REQUIRE(Grid(*list)->currentIndex().row() == FloorSearch(*floor, text, 0),
            "the floor finds another row");
    Alternate(
        state,
        [&] {
            // Each step searches from the row after the current one; past the last match both
            // sides go back to row 0, so the steps keep landing about seven rows apart.
            if (!list->SearchGrid(Grid(*list)->currentIndex().row() + 1, false))
                SetCurrentRow(*list, 0);
            return true;
        },
        [&] {
            if (FloorSearch(*floor, text, floor->view.currentIndex().row() + 1) < 0)
                floor->view.setCurrentIndex(floor->model.index(0, 1));
            return true;
        });
}
BENCHMARK(BM_SearchStepNext)->Unit(benchmark::kMillisecond)->UseManualTime();

// The worst step: a text only the oldest act carries, searched from the top.
void BM_SearchStepWholeList(benchmark::State& state) {
    auto list = BuildList();
    auto floor = FloorOpenActList(RegisterPath());
    const QString text = u"ΜΟΝΑΔΙΚΗ"_s;
    {
        // Signals are blocked while the text is set, so no search runs then; the first search is
        // the explicit SearchGrid from row 0.
        const QSignalBlocker quiet(FindByName<QLineEdit>(list.get(), u"edSearchStr"_s));
        FindByName<QLineEdit>(list.get(), u"edSearchStr"_s)->setText(text);
    }
    // The only match is act 0, shown last, so every search from the top walks all 18000 active
    // rows.
    REQUIRE(list->SearchGrid(0, false) &&
                Grid(*list)->currentIndex().row() == FloorSearch(*floor, text, 0),
            "the floor finds another row");
    Alternate(
        state, [&] { return list->SearchGrid(0, false); },
        [&] { return FloorSearch(*floor, text, 0) >= 0; });
}
BENCHMARK(BM_SearchStepWholeList)->Unit(benchmark::kMillisecond)->UseManualTime();

// One click on a header of the list as it opened (newest first): each round starts again from
// that order, untimed, so that every click sorts the whole list as the user's first one does.
void SortOneClick(benchmark::State& state, int col) {
    TheOffice();
    ActiveActs acts;
    // The opening order is read once and restored before every click, outside the timed part.
    const std::vector<ActListRow> opening = ReadActList(acts.Cursor());
    auto list = BuildList();
    auto floor = FloorOpenActList(RegisterPath());
    // Copied before any sort, so these rows carry no description keys, and each floor click by
    // description makes them again.
    const std::vector<FloorAct> floorOpening = floor->rows;
    const auto sortFloor = col == PraxeisListForm::colDate ? FloorSortByDate : FloorSortByDescr;
    // Only the sort is inside Seconds; restoring the opening order runs before it.
    const auto click = [&]() -> Lap {
        list->SetActs(opening);
        return Seconds([&] { list->SortByColumn(col); });
    };
    const auto floorClick = [&]() -> Lap {
        FloorSetRows(*floor, floorOpening);
        return Seconds([&] { sortFloor(*floor); });
    };
    // One click on each side before the check, so it compares sorted orders rather than opening
    // ones.
    click();
    floorClick();
    REQUIRE(SameRows(*list, *floor), "the floor sorts otherwise");
    Alternate(state, click, floorClick);
}

void BM_SortByDate(benchmark::State& state) {
    SortOneClick(state, PraxeisListForm::colDate);
}
BENCHMARK(BM_SortByDate)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_SortByDescr(benchmark::State& state) {
    SortOneClick(state, PraxeisListForm::colDescr);
}
BENCHMARK(BM_SortByDescr)->Unit(benchmark::kMillisecond)->UseManualTime();

// The open command from the menu to the open act, the list answered at once (row 9000).
void BM_OpenActCommand(benchmark::State& state) {
    // ChooseRow answers the list with shown row 9000, the place the floor takes in the opening
    // order.
    TheOffice().prompts.row = 9000;
    // The floor reopens the list, takes shown row 9000 and reads that act's row by its date and
    // id.
    const auto floor = [] {
        auto list = FloorOpenActList(RegisterPath());
        const FloorAct& a = FloorShown(*list, 9000);
        FloorPraxi act;
        return FloorFindAct(RegisterPath(), a.crDate, a.id, &act) && !act.descr.isEmpty();
    };
    // The opened act's description must be the one at place 9000 of the active acts, newest first.
    REQUIRE(OpenAct() && Core().CurPraxi.Descr() == FloorReadActs(RegisterPath())[9000].descr,
            "the floor opens another act");
    // Closed after every open, so each round opens with no current act.
    CloseAct();
    Alternate(
        state,
        [] {
            const bool opened = OpenAct();
            CloseAct();
            return opened;
        },
        floor);
}
BENCHMARK(BM_OpenActCommand)->Unit(benchmark::kMillisecond)->UseManualTime();

// Start-up's reopening of the last act, found by its date and id.
void BM_OpenActByKey(benchmark::State& state) {
    // The key of act i = 12000 as FillActs made it: 4380 days after the first date and id
    // 000012001; 12000 % 10 is 0, so the act is active.
    const QString crDate =
        QDate(2004, 1, 2).addDays(12000 * 7300 / kActs).toString(u"yyyy/MM/dd"_s);
    const QString id = u"000012001"_s;
    FloorPraxi act;
    REQUIRE(FindActByKey(crDate, id) && FloorFindAct(RegisterPath(), crDate, id, &act) &&
                act.descr == Core().CurPraxi.Descr(),
            "the floor reads another act");
    CloseAct();
    Alternate(
        state,
        [&] {
            const bool found = FindActByKey(crDate, id);
            CloseAct();
            return found;
        },
        [&] { return FloorFindAct(RegisterPath(), crDate, id, &act); });
}
BENCHMARK(BM_OpenActByKey)->Unit(benchmark::kMicrosecond)->UseManualTime();

// An act table's path in an office of 20.000 act folders.
void BM_ActTablePath(benchmark::State& state) {
    // Being static, the 20000 nine-digit folders and act 12001's clean tables are made once per
    // process, however often the benchmark runs.
    static const bool folders = [] {
        for (int i = 1; i <= kActs; ++i) {
            if (!QDir().mkpath(OfficeFolder() + u"/DATA/%1"_s.arg(i, 9, 10, QLatin1Char('0'))))
                return false;
        }
        return EnsureOfficeFolder(u"DATA\\000012001\\TABLES"_s) != QString() &&
               TfiFiles::CopyCleanTables(u"DATA\\000012001\\TABLES\\"_s);
    }();
    const QString name = u"DATA\\000012001\\TABLES\\FYAA.DB"_s;
    // The floor joins the folder and the name and checks that the file exists; the check requires
    // OfficePath to give exactly this string.
    const auto floor = [] {
        const QString path = OfficeFolder() + u"/DATA/000012001/TABLES/FYAA.DB"_s;
        return QFileInfo::exists(path) ? path : QString();
    };
    REQUIRE(folders && OfficePath(name) == floor(), "the floor finds another file");
    Alternate(
        state, [&] { return !OfficePath(name).isEmpty(); }, [&] { return !floor().isEmpty(); });
}
BENCHMARK(BM_ActTablePath)->Unit(benchmark::kMicrosecond)->UseManualTime();

// A ΦΥΑΑ sheet with four persons, saved into act 1's table; its key stays for the loads.
qint32 g_sheetAA = 0;

// Act 1's FYAA table, shared by the save and load benchmarks and their floors.
QString SheetTablePath() {
    return OfficePath(u"DATA\\000000001\\TABLES\\FYAA.DB"_s);
}

bool PrepareSheetTable() {
    const QString folder = ActFolder(u"000000001"_s) + u"TABLES\\"_s;
    // Both sheet benchmarks use the act's tables; a copy never replaces them.
    if (!OfficeFileExists(folder + u"FYAA.DB"_s) && !TfiFiles::CopyCleanTables(folder))
        return false;
    // The act tables are pointed at this folder before tblFYAA is opened.
    Files().SetActTables(folder);
    FyaaRecord& r = Core().CurFyaa;
    r.Clear();
    r.EntypoDescr = u"ΔΙΑΜΕΡΙΣΜΑ Α ΟΡΟΦΟΥ"_s;
    // Each person slot holds a register code of slot * 9000, so slot 1 holds 9000 and slot 4 holds
    // 36000; loading refreshes these persons from the parties table.
    for (int slot = 1; slot <= FyaaLayout::PersonCount; ++slot)
        r.image.Set(At(FyaaLayout::Persons + (slot - 1) * SheetPerson::Size, SheetPerson::Code),
                    slot * 9000);
    // The table stays open for BM_LoadSheet, which checks IsOpen.
    return Files().tblFYAA.Open();
}

// The floor's save: the counter and the row in one transaction, as durable as the program's.
struct FloorSheets {
    // Members are built in declaration order, so db is open before the statements prepared on it.
    Sqlite db{SheetTablePath()};
    // Increments the counter and reads the new value in one statement through RETURNING.
    Statement take{db, "UPDATE _AutoInc SET Last = Last + 1 WHERE Field = 'AA' RETURNING Last"};
    Statement insert{db,
                     "INSERT INTO FYAA (EntType, AA, EntypoDescr, Details) VALUES (1, ?, ?, ?)"};
    Statement details{db, "SELECT Details FROM FYAA WHERE EntType = 1 AND AA = ?"};

    qint64 Save(const QString& descr, const QByteArray& image) {
        // BEGIN IMMEDIATE takes the write lock first, so the counter and the row go in together or
        // not at all.
        if (!db.Exec("BEGIN IMMEDIATE"))
            return 0;
        take.Reset();
        const qint64 aa = take.Step() ? take.Int(0) : 0;
        take.Reset();
        insert.Reset();
        insert.Bind(1, aa);
        insert.Bind(2, descr);
        insert.Bind(3, image);
        // A missing counter row gives aa 0; the insert is then skipped and the transaction rolled
        // back.
        const bool ok = aa > 0 && insert.Done();
        // Returns the new key only when the row went in and COMMIT succeeded; any other outcome
        // returns 0.
        return db.Exec(ok ? "COMMIT" : "ROLLBACK") && ok ? aa : 0;
    }
    QByteArray Details(qint64 aa) {
        details.Reset();
        details.Bind(1, aa);
        const QByteArray image = details.Step() ? details.Blob(0) : QByteArray();
        details.Reset(); // no read lock left behind
        return image;
    }
};

// Every round adds a row on each side, so the table grows as the benchmark runs.
void BM_SaveSheet(benchmark::State& state) {
    REQUIRE(PrepareSheetTable(), "the sheet table cannot be made");
    OfficeTable& t = Files().tblFYAA;
    const auto save = [&] {
        t.Insert();
        SaveFyaaEntypo(t, 1);
        if (!t.Post())
            return false;
        // The last saved key is kept for BM_LoadSheet, which skips while it is still 0, so the
        // save must run first.
        g_sheetAA = qint32(t.FieldByName(u"AA"_s).AsInteger());
        return true;
    };
    FloorSheets floor;
    const FyaaRecord& r = Core().CurFyaa;
    // One save on each side, untimed; the floor's stored image must equal the program's Details
    // field byte for byte.
    REQUIRE(save() && floor.Details(floor.Save(r.EntypoDescr, r.image.bytes())) ==
                          t.FieldByName(u"Details"_s).AsBytes(),
            "the floor stores another image");
    Alternate(state, save, [&] { return floor.Save(r.EntypoDescr, r.image.bytes()) > 0; });
}
BENCHMARK(BM_SaveSheet)->Unit(benchmark::kMillisecond)->UseManualTime();

// The floor's load: the image and the four persons' register rows, written into the slots.
struct FloorLoad {
    Sqlite sheets{SheetTablePath()};
    Sqlite parties{OfficePath(u"Tables\\Custs.DB"_s)};
    Statement row{sheets, "SELECT EntypoDescr, Details FROM FYAA WHERE EntType = 1 AND AA = ?"};
    Statement party{parties, "SELECT BigName, Name, FName, AFM, HPhone, ArT, Job, DOY, HOdos, "
                             "HNum, HDimDiam, HZip FROM Custs WHERE Code = ?"};
    // One image buffer is reused by every load.
    RecordImage image{FyaaLayout::Size};
    QString descr;

    bool Load(qint64 aa) {
        row.Reset();
        row.Bind(1, aa);
        if (!row.Step())
            return false;
        descr = row.Text(0);
        image.Assign(row.Blob(1));
        for (int n = 0; n < FyaaLayout::PersonCount; ++n) {
            const int slot = FyaaLayout::Persons + n * SheetPerson::Size;
            party.Reset();
            // The code stored in the slot picks the party; a code with no register row leaves that
            // slot as it was saved.
            party.Bind(1, image.Get(At(slot, SheetPerson::Code)));
            if (!party.Step())
                continue;
            using namespace SheetPerson;
            // The first eight selected columns go in order to these fields; columns 8 and 9, then
            // 10 and 11, are joined with a space into the address and the zip-city fields.
            const TextField texts[] = {BigName, Name, FName, AFM, Phone, TaytNum, Job, DOYEisod};
            for (int i = 0; i < 8; ++i)
                image.Set(At(slot, texts[i]), party.Text(i));
            image.Set(At(slot, Adress), party.Text(8) + u' ' + party.Text(9));
            image.Set(At(slot, ZipCity), party.Text(10) + u' ' + party.Text(11));
        }
        // Both statements are reset after the loop, releasing their read locks.
        row.Reset();
        party.Reset();
        return true;
    }
};

void BM_LoadSheet(benchmark::State& state) {
    OfficeTable& t = Files().tblFYAA;
    // Finds the sheet by EntType 1 and the saved key, then loads it into Core().CurFyaa, which the
    // check reads.
    const auto load = [&] { return t.FindKey({1, g_sheetAA}) && LoadFyaaEntypo(t); };
    FloorLoad floor;
    // The whole images, persons included, must match byte for byte before timing starts.
    REQUIRE(t.IsOpen() && g_sheetAA != 0 && load() && floor.Load(g_sheetAA) &&
                floor.image.bytes() == Core().CurFyaa.image.bytes(),
            "the floor loads another sheet");
    Alternate(state, load, [&] { return floor.Load(g_sheetAA); });
}
BENCHMARK(BM_LoadSheet)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
