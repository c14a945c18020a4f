/*
 * Tests the saved-sheet list dialog TfiFYAAList over records saved through a form (SaveSheet) or
 * written directly by the fixture's Add helpers. It covers the grid rows and preview labels per
 * kind, deletion by key, opening a row into a host that docks the form, PDF export without
 * docking, and RecalcActSheets rewriting saved ΦΥΑΑ 1 sheets at a new date. Each list is built
 * from ReadSavedSheets for one SheetFamily. Choose selects a grid row, which drives the preview
 * and the row that imDelete, imPDF and btOpen act on. A second group docks forms in DockingHost
 * and compares a reopened sheet's map with the map seen when the sheet was saved.
 */
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "common/PdfTools.h"
#include "core/acts/Acts.h"
#include "core/workforms/MainHost.h"
#include "core/workforms/RecalcActSheets.h"
#include "refdata/maps/MapAS.h"
#include "refdata/maps/MapFixture.h"
#include "refdata/maps/MapView.h"
#include "refdata/state/RefDataState.h"
#include "refdata/store/DBFiles.h"
#include "valuesheets/frame/FyaaLocation.h"
#include "valuesheets/fyaa1/Fyaa1Fixture.h"
#include "valuesheets/list/FYAAList.h"
#include "valuesheets/list/HostStub.h"

// The saved-sheet list, its preview, open and delete, and the act's recalculation of saved
// ΦΥΑΑ 1 sheets.

namespace {

// Saves ΦΥΑΑ 1 sheets through the real form, so stored rows carry computed values, and reads rows
// back for the list exactly as the dialog gets them.
class SavedSheetList : public Fyaa1Fixture {
protected:
    // A ΦΥΑΑ 1 sheet typed and saved through its form; its key.
    qint32 SaveSheet(const QString& descr, const std::function<void(QWidget*)>& more = {}) {
        auto form = NewSheet();
        TypeExample(form.get());
        Box<QLineEdit>(form.get(), u"edEntypoDescr"_s)->setText(descr);
        Type(form.get(), u"edPososto1"_s, u"50"_s);
        // The extra step runs after the example and the 50 % share are typed and before the save,
        // so whatever it ticks is saved and recomputed too.
        if (more)
            more(form.get());
        test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
        // The key is read after miSave has run; the form is destroyed on return, so only this key
        // leaves the helper.
        return Box<TEditInt>(form.get(), u"edfyaaCode"_s)->Value;
    }
    static QString Label(QWidget* list, const QString& name) {
        return test::Find<QLabel>(list, name)->text();
    }
    static void Choose(TfiFYAAList& list, int row) {
        test::Find<QTableWidget>(&list, u"sgEntypa"_s)->selectRow(row);
    }
    // An error from ReadSavedSheets fails the test here instead of yielding a silently short list.
    static std::vector<SavedSheetRow> Read(SheetFamily family) {
        std::vector<SavedSheetRow> rows;
        QString error;
        EXPECT_TRUE(ReadSavedSheets(family, &rows, &error)) << error.toStdString();
        return rows;
    }
};

// Rows are added as kinds 1, 3, 5, 2; the grid asserts below show them ordered by kind as 1, 2, 3,
// 5.
TEST_F(SavedSheetList, RowsShowKindNamesAndThePreviewReadsTheRecord) {
    SaveSheet(u"ΔΙΑΜΕΡΙΣΜΑ"_s);
    AddFyaa(3, u"ΟΙΚΟΠΕΔΟ"_s, [](RecordImage& image) {
        image.Set(FyaaLayout::Fyaa3::cb310, true);
        image.Set(FyaaLayout::Fyaa3::cb312, true);
        image.Set(FyaaLayout::Fyaa3::edEpifania, u"350,00"_s);
        image.Set(FyaaLayout::Fyaa3::ed320, u"294.300,00"_s);
        image.Set(FyaaLayout::PlaceName(5), u"ΟΙΚΙΣΜΟΣ"_s);
        image.Set(At(FyaaLayout::Persons, SheetPerson::Axia), u"10.000,00"_s);
    });
    AddFyaa(5, u"ΘΕΣΗ"_s, [](RecordImage& image) {
        image.Set(FyaaLayout::Fyaa5::ed519, u"3.060,00"_s);
        image.Set(At(FyaaLayout::Persons, SheetPerson::Axia), u"8.000,00"_s);
    });
    AddFyaa(2, u"ΚΑΤΑΣΤΗΜΑ"_s, [](RecordImage& image) {
        image.Set(FyaaLayout::Fyaa2::cbCOr, true);
        image.Set(FyaaLayout::Fyaa2::ed236, u"146.250,00"_s);
        image.Set(At(FyaaLayout::Persons, SheetPerson::Axia), u"73.125,00"_s);
    });
    TfiFYAAList list(SheetFamily::Fyaa, Read(SheetFamily::Fyaa));
    auto* grid = test::Find<QTableWidget>(&list, u"sgEntypa"_s);
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), u"Εντυπο"_s);
    EXPECT_EQ(grid->item(0, 0)->text(), u"Κατοικία"_s);
    EXPECT_EQ(grid->item(1, 0)->text(), u"Επαγγ. στέγη"_s);
    EXPECT_EQ(grid->item(2, 0)->text(), u"Οικόπεδο"_s);
    EXPECT_EQ(grid->item(2, 1)->text(), u"ΟΙΚΟΠΕΔΟ"_s);
    EXPECT_EQ(grid->item(3, 0)->text(), u"Θέση σταθ."_s);

    // Row 1 is previewed at once.
    EXPECT_EQ(list.SelKind, 1);
    // The preview fills its labels from the selected row's record image, not from the form.
    EXPECT_EQ(Label(&list, u"pnTitle"_s), u"Κατοικία - Διαμέρισμα"_s);
    EXPECT_EQ(Label(&list, u"lb3"_s), u"ΔΟΚΙΜΗΣ"_s);
    EXPECT_EQ(Label(&list, u"lb5"_s), u"ΟΔΟΣ ΔΟΚΙΜΗΣ 12"_s);
    EXPECT_EQ(Label(&list, u"lb7"_s), u"2ος όροφος"_s);
    EXPECT_EQ(Label(&list, u"lb9"_s), u"94.500,00"_s) << "the sheet's own value, not a share";
    // The share line is 50 % of the sheet's value: 94.500,00 × 0,50 = 47.250,00.
    EXPECT_EQ(Label(&list, u"lbPososto1"_s), u"50,00%"_s);
    EXPECT_EQ(Label(&list, u"lbAxiaMer1"_s), u"47.250,00"_s);
    EXPECT_EQ(Label(&list, u"lbMertitle1"_s), QString()) << "no person named";

    // Selecting another row switches SelKind and rewrites the same labels from that row's record.
    Choose(list, 1);
    EXPECT_EQ(list.SelKind, 2);
    EXPECT_EQ(Label(&list, u"lb7"_s), u"3ος όροφος"_s);
    EXPECT_EQ(Label(&list, u"lb9"_s), u"146.250,00"_s) << "its own value (236)";

    Choose(list, 2);
    EXPECT_EQ(list.SelKind, 3);
    EXPECT_EQ(Label(&list, u"pnTitle"_s), u"Οικόπεδο"_s);
    // For a plot, lb6 shows the typed area from edEpifania, and lb7, which holds the floor for
    // buildings, stays empty.
    EXPECT_EQ(Label(&list, u"lb6"_s), u"350,00"_s);
    EXPECT_EQ(Label(&list, u"lb7"_s), QString());
    EXPECT_EQ(Label(&list, u"lb8"_s), u"Δεν είναι οικοδομήσιμο"_s);
    EXPECT_EQ(Label(&list, u"lb4"_s), u"ΟΙΚΙΣΜΟΣ"_s) << "no municipal unit: the settlement";
    EXPECT_EQ(Label(&list, u"lb9"_s), u"294.300,00"_s) << "its own value (320)";

    Choose(list, 3);
    EXPECT_EQ(Label(&list, u"lb9"_s), u"3.060,00"_s) << "its own value (519), not a person's";
}

// The share title appears only for a row whose first person slot holds a name; lbYpoxreos1 shows
// that name followed by a space.
TEST_F(SavedSheetList, ShareTitleComesBackWhenASlotIsFilled) {
    const auto named = [](RecordImage& image) {
        image.Set(At(FyaaLayout::Persons, SheetPerson::BigName), u"ΠΑΠΑΣ"_s);
    };
    AddFyaa(2, u"ΧΩΡΙΣ"_s);
    AddFyaa(4, u"ΜΕ ΠΡΟΣΩΠΟ"_s, named);
    TfiFYAAList list(SheetFamily::Fyaa, Read(SheetFamily::Fyaa));
    EXPECT_EQ(Label(&list, u"lbMertitle1"_s), QString());
    Choose(list, 1);
    EXPECT_EQ(Label(&list, u"lbMertitle1"_s), u"Μερίδιο :"_s);
    EXPECT_EQ(Label(&list, u"lbYpoxreos1"_s), u"ΠΑΠΑΣ "_s);
}

// The other two families: Κ rows by kind, where row 1 is kind 19, and an agricultural plot row,
// which selects kind 21 and uses its description as the preview title.
TEST_F(SavedSheetList, KapaAndLandRows) {
    AddKapa(11, u"Κ1"_s);
    AddKapa(19, u"Κ9"_s);
    AddAaghs(u"ΑΓΡΟΣ"_s);
    TfiFYAAList kapa(SheetFamily::Kapa, Read(SheetFamily::Kapa));
    EXPECT_EQ(test::Find<QTableWidget>(&kapa, u"sgEntypa"_s)->item(1, 0)->text(),
              u"Λοιπά Κτιρία"_s);
    EXPECT_EQ(Label(&kapa, u"pnTitle"_s), u"Κατοικία πλήν Μονοκατοικίας"_s);
    Choose(kapa, 1);
    EXPECT_EQ(Label(&kapa, u"pnTitle"_s), u"Κτιρία που δεν υπάγονται σε κάποια κατηγορία"_s);
    // Label4 is hidden in the kind-19 preview.
    EXPECT_TRUE(test::Find<QLabel>(&kapa, u"Label4"_s)->isHidden());

    TfiFYAAList land(SheetFamily::Aaghs, Read(SheetFamily::Aaghs));
    EXPECT_EQ(test::Find<QTableWidget>(&land, u"sgEntypa"_s)->item(0, 0)->text(),
              u" Αγροτεμάχιο"_s);
    EXPECT_EQ(land.SelKind, 21);
    EXPECT_EQ(Label(&land, u"pnTitle"_s), u"ΑΓΡΟΣ"_s);
}

// Κ records written by code, each box holding its offset: the preview shows the area as the
// sheet's form types it and the sheet's total value (the first person's where the kind's block
// is not laid out yet), not the boxes the overview reads.
TEST_F(SavedSheetList, KapaPreviewShowsTheTypedAreaAndTheSheetsTotal) {
    // Each case names the texts lb6 and lb8 must show. Kinds 11, 13 and 14 fall back to another
    // area box when 539 is empty, and kind 15 shows two areas with captions. No case expects the
    // first person's P1818.
    struct Case {
        qint32 kind;
        bool firstAreaEmpty;
        int expropriation; // the kind's own check byte
        const char* area;
        const char* value;
    } cases[] = {
        {11, false, 428, "A539", "V1131"}, {11, true, 428, "A683", "V1131"},
        {12, false, 426, "A539", "V1003"}, {13, false, 428, "A539", "V1131"},
        {13, true, 428, "A683", "V1131"},  {14, false, 424, "A539", "V1035"},
        {14, true, 424, "A619", "V1035"},  {15, false, 423, "Κλ.:A539 Αν.:A571", "V907"},
        {16, false, 420, "A571", "V1035"}, {17, false, 414, "A539", "V891"},
        {18, false, 419, "A539", "V875"},  {19, false, 421, "A539", "V875"},
    };
    for (const Case& c : cases) {
        AddKapa(c.kind, u"Κ"_s, [&c](RecordImage& image) {
            // Every area and value box holds its own offset as text, so the label shows which box
            // the preview read; blanking 539 exposes the fallback.
            for (int offset : {539, 571, 619, 683, 603, 667, 779})
                image.Set(NumberTextField{offset}, u"A%1"_s.arg(offset));
            if (c.firstAreaEmpty)
                image.Set(NumberTextField{539}, QString());
            for (int offset : {875, 891, 907, 1003, 1035, 1131})
                image.Set(NumberTextField{offset}, u"V%1"_s.arg(offset));
            image.Set(At(KapaLayout::Persons, SheetPerson::Axia), u"P1818"_s);
            // Setting only the kind's own check byte must be enough for lb8 to read Απαλλοτριωτέο.
            image.Set(BoolField{c.expropriation}, true);
        });
    }
    TfiFYAAList list(SheetFamily::Kapa, Read(SheetFamily::Kapa));
    // The cases are listed in kind order, the order the grid shows, so row i is case i.
    for (int row = 0; row < int(std::size(cases)); ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(row);
        Choose(list, row);
        EXPECT_EQ(list.SelKind, c.kind);
        EXPECT_EQ(Label(&list, u"lb6"_s), QString::fromUtf8(c.area));
        EXPECT_EQ(Label(&list, u"lb8"_s), u"Απαλλοτριωτέο"_s);
        EXPECT_EQ(Label(&list, u"lb9"_s), QString::fromUtf8(c.value));
    }
}

TEST_F(SavedSheetList, DeleteAsksThenRemovesExactlyTheChosenRow) {
    SaveSheet(u"ΠΡΩΤΟ"_s);
    const qint32 second = SaveSheet(u"ΔΕΥΤΕΡΟ"_s);
    SaveSheet(u"ΤΡΙΤΟ"_s);
    TfiFYAAList list(SheetFamily::Fyaa, Read(SheetFamily::Fyaa));
    Choose(list, 1);
    // Answering No leaves all three rows; the question quotes the chosen row's description.
    prompts.Answer(PromptResult::No);
    test::Click(&list, u"imDelete"_s);
    EXPECT_EQ(prompts.texts().last(), u"Να γίνει η διαγραφή της δήλωσης \"ΔΕΥΤΕΡΟ\";"_s);
    EXPECT_EQ(Rows(Files().tblFYAA).size(), 3u);

    // Another cursor stands on a different row: the key decides.
    OfficeTable& t = Files().tblFYAA;
    ASSERT_TRUE(t.Open());
    // The table's cursor is moved to ΤΡΙΤΟ while the list deletes, so only a delete by the
    // selected row's key removes ΔΕΥΤΕΡΟ.
    t.Last();
    prompts.Answer(PromptResult::Yes);
    test::Click(&list, u"imDelete"_s);
    t.Close();
    EXPECT_EQ(list.result(), 2);
    std::vector<QString> left;
    for (const Row& r : Rows(Files().tblFYAA)) {
        EXPECT_NE(r.key, second);
        left.push_back(r.descr);
    }
    EXPECT_EQ(left, (std::vector<QString>{u"ΠΡΩΤΟ"_s, u"ΤΡΙΤΟ"_s}));

    // A row that went meanwhile: nothing deleted, and the user told so.
    prompts.Answer(PromptResult::Yes);
    // The list still points at the deleted key, so this click finds no record and reports that
    // instead of deleting another row.
    test::Click(&list, u"imDelete"_s);
    EXPECT_TRUE(prompts.texts().last().contains(u"δεν διαγράφηκε"_s));
    EXPECT_EQ(Rows(Files().tblFYAA).size(), 2u);
}

TEST_F(SavedSheetList, OpenDocksTheSheetRecomputedAndUnchanged) {
    HostStub host;
    SaveSheet(u"ΠΡΩΤΟ"_s);
    const qint32 second = SaveSheet(u"ΔΕΥΤΕΡΟ"_s, [](QWidget* form) { Tick(form, u"cb108"_s); });
    // Cleared so the values shown can only come from the stored row, not from the record left by
    // the last save.
    Core().CurFyaa.Clear();
    // The dialog stands in for the user: it picks row 1, ΔΕΥΤΕΡΟ, and presses btOpen; Show then
    // docks the form in the HostStub.
    prompts.OnDialog([](QDialog& d) {
        test::Find<QTableWidget>(&d, u"sgEntypa"_s)->selectRow(1);
        test::Click(&d, u"btOpen"_s);
        return d.result();
    });
    TfiFYAAList::Show(SheetFamily::Fyaa);
    ASSERT_TRUE(host.form);
    EXPECT_EQ(Box<TEditInt>(host.form.get(), u"edfyaaCode"_s)->Value, second);
    // The sheet is recomputed on opening with cb108 ticked, and the share is half of it: 85.050,00
    // × 0,50 = 42.525,00. Modified stays false, since loading and recomputing is not an edit.
    EXPECT_EQ(Shown(host.form.get(), u"ed128"_s), u"85.050,00"_s);
    EXPECT_EQ(Shown(host.form.get(), u"edAxiaMeridioy1"_s), u"42.525,00"_s);
    EXPECT_FALSE(host.form->Modified());
    EXPECT_FALSE(host.notice);
}

// Reopened from the list, every tab shown and every box entered and left, the sheet closes
// without a question.
TEST_F(SavedSheetList, AReopenedSheetVisitedUntouchedClosesWithoutAQuestion) {
    HostStub host;
    SaveSheet(u"ΠΡΩΤΟ"_s, [](QWidget* form) { Tick(form, u"cb108"_s); });
    Core().CurFyaa.Clear();
    prompts.OnDialog([](QDialog& d) {
        test::Click(&d, u"btOpen"_s);
        return d.result();
    });
    TfiFYAAList::Show(SheetFamily::Fyaa);
    ASSERT_TRUE(host.form);
    const size_t asked = prompts.asked().size();
    // Enters and leaves every box on every tab without typing, which must not mark the sheet
    // changed.
    VisitEveryBox(host.form.get());
    EXPECT_FALSE(host.form->Modified());
    bool closed = false;
    QObject::connect(host.form.get(), &WorkForm::Closed, [&closed] { closed = true; });
    test::Find<QAction>(host.form.get(), u"miClose"_s)->trigger();
    EXPECT_TRUE(closed);
    host.form.reset();
    // Only prompts raised after the visit count; a save question on close would show up here.
    EXPECT_EQ(prompts.texts().mid(qsizetype(asked)), QStringList());
}

// With no saved sheet, Show only tells the user so and opens no dialog.
TEST_F(SavedSheetList, AnEmptyActSaysSoAndShowsNoList) {
    TfiFYAAList::Show(SheetFamily::Fyaa);
    EXPECT_EQ(
        prompts.texts(),
        QStringList{u"Δεν έχετε αποθηκεύσει κανένα φύλλο υπολογισμού αντικειμενικής αξίας"_s});
    EXPECT_TRUE(prompts.dialogsShown().isEmpty());
}

TEST_F(SavedSheetList, RecalculationTakesTheEditionOfTheNewDate) {
    SaveSheet(u"ΠΡΩΤΟ"_s);
    SaveSheet(u"ΔΕΥΤΕΡΟ"_s);
    // The 2018 edition of the same zone: price 2.000.
    for (int n = 0; n < 2; ++n) {
        // Each pass reopens the table and steps n rows forward to pick the row. It loads that row,
        // gives it a second zone history entry of price 2.000, and writes it back in place.
        OfficeTable& t = Files().tblFYAA;
        ASSERT_TRUE(t.Open());
        t.First();
        for (int i = 0; i < n; ++i)
            t.Next();
        ASSERT_TRUE(LoadFyaaEntypo(t));
        Core().CurFyaa.image.Set(FyaaLayout::ZoneHistory(2, 1), u"2.000"_s);
        Core().CurFyaa.image.Set(FyaaLayout::ZoneHistory(2, 2), u"2,000"_s);
        ASSERT_TRUE(t.Edit());
        SaveFyaaEntypo(t, 1);
        ASSERT_TRUE(t.Post());
        t.Close();
    }
    // Both rows were saved at 94.500,00 like the sheet previewed above. The new date takes the
    // 2.000 price, so 94.500 × 2.000 / 1.500 = 126.000,00, and the 50 % share is 63.000,00.
    Core().CurPraxi.SetAxiesCalcDate(u"2019/01/02"_s);
    const RecalcOutcome outcome = RecalcActSheets();
    EXPECT_EQ(outcome.Saved, 2);
    EXPECT_TRUE(outcome.Failed.isEmpty());
    for (const Row& r : Rows(Files().tblFYAA)) {
        RecordImage image(FyaaLayout::Size);
        image.Assign(r.details);
        EXPECT_EQ(image.Get(FyaaLayout::Fyaa1::ed128), u"126.000,00"_s) << r.descr.toStdString();
        EXPECT_EQ(image.Get(FyaaLayout::AxiesCalcDate), u"2019/01/02"_s);
        EXPECT_EQ(image.Get(At(FyaaLayout::Persons, SheetPerson::AxiaMeridioy)), u"63.000,00"_s);
    }
}

} // namespace

namespace {

// Docks each form as the main window does: in a shown window of the dock's size at 1366 × 768,
// its first tab current.
class DockingHost : public HostStub {
public:
    // The window is shown and exposed before any form is docked, so the maps grabbed later are
    // drawn on screen.
    DockingHost() {
        window.resize(1270, 515);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    ~DockingHost() override { form.reset(); } // before the window that holds it
    // Replaces any docked form. The new form takes the window's size, and events are processed so
    // its layout settles before a test reads it.
    WorkForm* OpenWorkForm(const QString& action) override {
        form.reset(CreateWorkForm(action, &window));
        form->resize(window.size());
        form->show();
        QCoreApplication::processEvents();
        return form.get();
    }
    // Finds the location tab by its caption rather than its index and makes it current, then
    // processes events so the map is laid out.
    void ShowLocationTab() {
        auto* tabs = test::Find<QTabWidget>(form.get(), u"PageControl"_s);
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == FyaaLocationTab::Caption())
                tabs->setCurrentIndex(i);
        }
        QCoreApplication::processEvents();
    }
    // The map of the docked sheet, its location tab brought to the front, as the user sees it.
    QImage Map() {
        ShowLocationTab();
        // Grabs only the map's viewport, so two grabs compare the visible tiles and marks and
        // nothing else of the form.
        return test::Find<TMap_AS>(form.get(), u"Maps"_s)->Viewport()->grab().toImage();
    }

    QWidget window;
};

// The saved-sheet list in an office with the sample reference data and its maps.
class ReopenedMap : public SavedSheetList {
protected:
    // Copies the map seed into the office before opening TfiDBFiles, so the reference data and
    // maps come from that seed.
    ReopenedMap() {
        reftest::CopyTree(maptest::MapSeed(), office.path());
        module = std::make_unique<TfiDBFiles>();
    }
    // Opens row 0 through the list's dialog; the form is docked in whichever host is alive.
    void OpenFirstSheetFromTheList() {
        prompts.OnDialog([](QDialog& d) {
            Choose(dynamic_cast<TfiFYAAList&>(d), 0);
            test::Click(&d, u"btOpen"_s);
            return d.result();
        });
        TfiFYAAList::Show(SheetFamily::Fyaa);
    }

    std::unique_ptr<TfiDBFiles> module;
};

} // namespace

// A placed sheet opened from the list, and again after its act was closed and opened, shows
// its map as it was when its block was chosen: its tiles, its block marked, centred.
TEST_F(ReopenedMap, ASavedSheetShowsItsMapAsWhenTheBlockWasChosen) {
    DockingHost host;
    Core().CurFyaa.Clear();
    PlaceProperty(Core().CurFyaa.image);
    Core().CurFyaa.image.Set(FyaaLayout::DromosCode, u"1"_s);
    Core().CurFyaa.image.Set(FyaaLayout::OTCode, u"101"_s);
    // The location tab on the screen as the block is chosen.
    host.OpenWorkForm(u"acFyaa1"_s);
    host.ShowLocationTab();
    // The record is loaded with the location tab already in front, as when the user chooses the
    // block; the map grabbed then is the reference image.
    host.form->RecordToForm();
    const QImage chosen = host.Map();
    test::Find<QAction>(host.form.get(), u"miSave"_s)->trigger();
    host.form.reset();

    const QString crDate = Core().CurPraxi.CrDate();
    const QString id = Core().CurPraxi.IlvaroID();
    // The first pass reopens the sheet from the list in the same act. The second closes the act,
    // drops and reloads the reference data, and finds the act again by creation date and id.
    for (const bool reopenAct : {false, true}) {
        SCOPED_TRACE(reopenAct ? "after the act was opened again" : "from the list");
        if (reopenAct) {
            CloseAct();
            module.reset(); // the reference data as a new run finds it
            ResetRefData();
            module = std::make_unique<TfiDBFiles>();
            ASSERT_TRUE(FindActByKey(crDate, id));
        }
        Core().CurFyaa.Clear();
        OpenFirstSheetFromTheList();
        ASSERT_TRUE(host.form);
        const QImage reopened = host.Map();
        EXPECT_EQ(reopened, chosen);
        const auto* map = test::Find<TMap_AS>(host.form.get(), u"Maps"_s);
        // The view's origin must centre the map point (1950, 1400) in the viewport.
        EXPECT_EQ(QPoint(map->GetViewLeft(), map->GetViewTop()),
                  mapas::CenteredOrigin({1950, 1400}, map->MapSize(), map->Viewport()->size()));
        EXPECT_EQ(reopened.pixel(reopened.width() / 2, reopened.height() / 2),
                  qRgb(255, 0, 0)); // block 101, marked at the centre
        host.form.reset();
    }
}

TEST_F(SavedSheetList, PdfExportsTheChosenSheetOffScreenAndTheListStays) {
    HostStub host;
    test::RecordingShell shell;
    SaveSheet(u"ΠΡΩΤΟ"_s);
    SaveSheet(u"ΔΕΥΤΕΡΟ"_s, [](QWidget* form) { Tick(form, u"cb108"_s); });
    AddFyaa(9, u"ΑΓΝΩΣΤΟ"_s); // a kind no form answers
    TfiFYAAList list(SheetFamily::Fyaa, Read(SheetFamily::Fyaa));
    // Row 1 is ΔΕΥΤΕΡΟ, the sheet saved with cb108; the export works from the stored row, not from
    // a docked form.
    Choose(list, 1);
    Core().CurFyaa.Clear(); // the export reloads the row by its key
    test::Click(&list, u"imPDF"_s);
    EXPECT_FALSE(host.form) << "nothing docked";
    EXPECT_TRUE(prompts.dialogsShown().isEmpty()) << "no print settings, no range";
    ASSERT_EQ(shell.opened.size(), 1);
    const QString path = shell.opened[0].toLocalFile();
    EXPECT_TRUE(path.endsWith(u"/PRINTS/FYAA1.Pdf"_s)) << path.toStdString();
    // A ΦΥΑΑ 1 export has three pages; the first carries the description with /1, and the third
    // carries the value.
    EXPECT_EQ(test::PdfPageCount(path), 3);
    const QStringList pages = test::PdfPageTexts(path);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(u"ΔΕΥΤΕΡΟ/1"_s));
    EXPECT_TRUE(pages[2].contains(u"85.050,00"_s)) << "computed before the export";
    EXPECT_TRUE(host.notice) << "the main window's save notice untouched";
    EXPECT_EQ(list.result(), 0) << "the list stays open";

    // Row 2 is the kind-9 row, since rows sort by kind; the shell must still hold only the earlier
    // file.
    Choose(list, 2);
    test::Click(&list, u"imPDF"_s);
    EXPECT_EQ(shell.opened.size(), 1) << "an unknown kind exports nothing";
}

TEST_F(SavedSheetList, PremisesPlotAndParkingSheetsExportTheirPagesWithoutAWindow) {
    HostStub host;
    test::RecordingShell shell;
    AddFyaa(2, u"ΚΑΤΑΣΤΗΜΑ"_s,
            [](RecordImage& image) { image.Set(FyaaLayout::Fyaa2::ed236, u"146.250,00"_s); });
    AddFyaa(3, u"ΟΙΚΟΠΕΔΟ"_s,
            [](RecordImage& image) { image.Set(FyaaLayout::Fyaa3::ed320, u"294.300,00"_s); });
    AddFyaa(5, u"ΘΕΣΗ Π1"_s, [](RecordImage& image) {
        image.Set(FyaaLayout::Fyaa5::cb503, true);
        image.Set(FyaaLayout::Fyaa5::ed519, u"1.950,00"_s);
    });
    // No form exists for kinds 2 and 5, so their exports can only come from the stored record.
    ASSERT_FALSE(HasWorkForm(u"acFyaa2"_s));
    ASSERT_FALSE(HasWorkForm(u"acFyaa5"_s));
    TfiFYAAList list(SheetFamily::Fyaa, Read(SheetFamily::Fyaa));
    const struct {
        QString file, value;
        int pages;
    } sheets[] = {{u"FYAA2.Pdf"_s, u"146.250,00"_s, 4},
                  {u"FYAA3.Pdf"_s, u"294.300,00"_s, 4},
                  {u"FYAA5.Pdf"_s, u"1.950,00"_s, 2}};
    for (int row = 0; row < 3; ++row) {
        const auto& [file, value, count] = sheets[row];
        SCOPED_TRACE(file.toStdString());
        Choose(list, row);
        // Cleared on every row, so each click must open exactly one file.
        shell.opened.clear();
        test::Click(&list, u"imPDF"_s);
        ASSERT_EQ(shell.opened.size(), 1);
        const QString path = shell.opened[0].toLocalFile();
        EXPECT_TRUE(path.endsWith(u"/PRINTS/"_s + file)) << path.toStdString();
        const QStringList pages = test::PdfPageTexts(path);
        ASSERT_EQ(pages.size(), count);
        // The value is looked for on the last page: the fourth for kinds 2 and 3, the second for
        // kind 5.
        EXPECT_TRUE(pages[count - 1].contains(value));
    }
    EXPECT_FALSE(host.form) << "nothing docked";
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_EQ(list.result(), 0) << "the list stays open";
}

// The storage room's row previews its own value (423) and exports its two pages without a
// window.
TEST_F(SavedSheetList, AStorageRoomShowsItsValueAndExportsItsTwoPages) {
    HostStub host;
    test::RecordingShell shell;
    AddFyaa(4, u"ΑΠΟΘΗΚΗ"_s, [](RecordImage& image) {
        image.Set(FyaaLayout::Fyaa4::cbYpogeio, true);
        image.Set(FyaaLayout::Fyaa4::ed407, u"10,00"_s);
        image.Set(FyaaLayout::Fyaa4::ed423, u"7.650,00"_s);
        image.Set(At(FyaaLayout::Persons, SheetPerson::Axia), u"3.825,00"_s);
    });
    TfiFYAAList list(SheetFamily::Fyaa, Read(SheetFamily::Fyaa));
    EXPECT_EQ(Label(&list, u"lb9"_s), u"7.650,00"_s) << "its own value (423)";
    EXPECT_EQ(Label(&list, u"lb6"_s), u"10,00"_s);
    // No row is chosen first; the first row, previewed at once, is the one exported.
    test::Click(&list, u"imPDF"_s);
    ASSERT_EQ(shell.opened.size(), 1);
    const QString path = shell.opened[0].toLocalFile();
    EXPECT_TRUE(path.endsWith(u"/PRINTS/FYAA4.Pdf"_s)) << path.toStdString();
    const QStringList pages = test::PdfPageTexts(path);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains(u"7.650,00"_s));
    EXPECT_FALSE(host.form) << "nothing docked";
}
