/*
 * Each test builds a sheet window through the fixture, enters values as a user would, and checks
 * what the window shows. `TypeExample`, `Type` and `Tick` feed the boxes, `Shown` and `Ticked`
 * read them back, and `prompts` records each dialog text and supplies the answers. The record
 * checks go through `FormToRecord` into `Core().CurFyaa`, the one record the save, the reload and
 * the bytes comparisons share. Where a test needs keyboard focus, the window is shown and
 * activated first, because focus only moves inside an active window.
 */
#include <QAction>
#include <QFocusEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "core/widgets/FieldKeys.h"
#include "core/widgets/HelpTexts.h"
#include "valuesheets/fyaa2/FYAA2Lines.h"
#include "valuesheets/fyaa2/Fyaa2Fixture.h"
#include "valuesheets/list/SavedSheets.h"

// ΦΥΑΑ 2 as a window: typed boxes into the record, save and reopen, the floor typed, the
// conditions dialog, and the rules it adds to the frame.

namespace {

// Adds one reader to the fixture's helpers; the tests name check boxes by ASCII object name, so a
// Latin-1 C string is enough.
class Fyaa2Form : public Fyaa2Fixture {
protected:
    // Looks the box up by object name through the fixture's `Box` and reports only its checked
    // state, not whether it is enabled.
    bool Ticked(QWidget* form, const char* name) {
        return Box<QCheckBox>(form, QLatin1String(name))->isChecked();
    }
};

// Typing alone has to run the calculation and mark the sheet changed; no save or explicit
// calculate call happens before the checks.
TEST_F(Fyaa2Form, TypedBoxesGiveTheValueAndTheRecordBytes) {
    auto form = NewSheet();
    TypeExample(form.get());
    EXPECT_EQ(form->windowTitle(), u"(Εντυπο 2) Υπολογισμός Αξίας Επαγγελματικής Στέγης"_s);
    EXPECT_EQ(Shown(form.get(), u"ed201"_s), u"1500"_s);
    EXPECT_EQ(Shown(form.get(), u"ed209"_s), u"2,00"_s);
    EXPECT_EQ(Shown(form.get(), u"edTotalKB"_s), u"50,00"_s);
    EXPECT_EQ(Shown(form.get(), u"edEpifania5"_s), u"100,00"_s);
    EXPECT_EQ(Shown(form.get(), u"ed214"_s), u"106,00"_s);
    EXPECT_TRUE(Ticked(form.get(), "cb219"));
    EXPECT_EQ(Shown(form.get(), u"ed222"_s), u"0,85"_s);
    // 1.500 × 1,00 × 2,000 × 0,80 × 106 × 0,90 × 0,85 × 1,00
    EXPECT_EQ(Shown(form.get(), u"ed236"_s), u"194.616,00"_s);
    // The value label is checked separately from `ed236` because it is its own widget and has to
    // mirror the final box.
    EXPECT_EQ(Box<QLabel>(form.get(), u"lbAxia"_s)->text(), u"194.616,00"_s);
    EXPECT_TRUE(form->Modified());

    // The byte checks below read the shared record, not the form, so they only hold after this
    // copy.
    form->FormToRecord();
    const FyaaRecord& rec = Core().CurFyaa;
    const RecordImage& image = rec.image;
    // The record's type matches the sheet number the window title shows.
    EXPECT_EQ(rec.EntType, 2);
    // Offsets typed in from the sheet's layout, apart from the descriptors; a box kept in
    // several places holds the same text in each.
    const struct {
        std::initializer_list<int> places;
        const char16_t* text;
    } stored[] = {
        {{4054}, u"194.616,00"},   {{3286, 3302, 3318}, u"2,00"},
        {{3078, 3494}, u"5,00"},   {{3094, 3542}, u"150,00"},
        {{3686, 3702}, u"106,00"}, {{3654}, u"20,00"},
        {{3670}, u"6,00"},         {{3638}, u"100,00"},
        {{3142}, u"1500"},         {{3334}, u"0,80"},
        {{3782}, u"0,90"},         {{4086}, u"0"},
        {{3126, 3878}, u""},       {{3558}, u""},
        {{5010}, u"31/12/2004"},
    };
    // The field at 5010 holds a dd/mm/yyyy date and is read 10 characters wide; every other text
    // field is read 15 wide. The offset is streamed so a failure names the place.
    for (const auto& s : stored) {
        for (int offset : s.places)
            EXPECT_EQ(image.Get(TextField{offset, offset == 5010 ? 10 : 15}),
                      QString::fromUtf16(s.text))
                << offset;
    }
    // These flags must be set and the next five clear; together they pin which of the ticks
    // `TypeExample` leaves in the record.
    for (int offset : {2850, 2857, 2863, 2870, 2879})
        EXPECT_TRUE(image.Get(BoolField{offset})) << offset;
    for (int offset : {2851, 2878, 2880, 2883, 2887})
        EXPECT_FALSE(image.Get(BoolField{offset})) << offset;
    // What the sheet does not write.
    EXPECT_EQ(image.Get(BytesField{2893, 57}), QByteArray(57, '\0'));
    // A second run of bytes that must stay zero after the form writes the record.
    EXPECT_EQ(image.Get(BytesField{4118, 112}), QByteArray(112, '\0'));
}

// Saved and reloaded, the sheet writes the same bytes: the boxes a reload fills bring back
// the rest, which the calculation rebuilds from them even when the record's copies are spoilt.
TEST_F(Fyaa2Form, SaveReloadAndCalculateWriteTheSameBytes) {
    // Adds gross and unit areas, a descriptor and a damage tick to the example, so the saved
    // record carries loaded inputs of each kind.
    auto form = NewSheet();
    TypeExample(form.get());
    Type(form.get(), u"edMikti"_s, u"200"_s);
    Type(form.get(), u"edTotalSurf"_s, u"350"_s);
    Box<QLineEdit>(form.get(), u"edEntypoDescr"_s)->setText(u"ΚΑΤΑΣΤΗΜΑ"_s);
    AnswerConditions();
    Tick(form.get(), u"cb225"_s);
    EXPECT_EQ(Shown(form.get(), u"ed225"_s), u"0,85"_s);
    EXPECT_EQ(Shown(form.get(), u"edEpifania"_s), u"180,00"_s) << "0,9 × the gross area";
    EXPECT_TRUE(Ticked(form.get(), "cb221")) << "the unit's area decides the band";
    // Saving clears the changed flag and fills `edfyaaCode`, whose value is the key the reload
    // below uses.
    test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
    EXPECT_FALSE(form->Modified());
    const qint32 aa = Box<TEditInt>(form.get(), u"edfyaaCode"_s)->Value;
    // The window is destroyed and the record cleared first, so only what `LoadSavedSheet` reads
    // back can reach the record.
    form.reset();
    Core().CurFyaa.Clear();
    ASSERT_TRUE(LoadSavedSheet(2, aa));
    const RecordImage saved = Core().CurFyaa.image;
    // `ed225`'s coefficient is stored at 3878, which the first test left blank because `cb225` was
    // not ticked there.
    EXPECT_EQ(saved.Get(TextField{3878, 15}), u"0,85"_s);

    // Every computed box spoilt in the record: the reload does not read them.
    for (const SheetBox& box : Fyaa2Sheet::Boxes()) {
        // Only text boxes that have a record field and are not marked `load` are overwritten with
        // "7". Check boxes and loaded boxes keep their saved values, so the final bytes match only
        // if the calculation rebuilds every overwritten box.
        if (box.kind != BoxKind::Check && !box.load && box.field.IsSet())
            Core().CurFyaa.image.Set(box.field.Text(), u"7"_s);
    }
    // A bare window, not one from `NewSheet`: `RecordToForm` then `Calculate` is the whole reload
    // path being checked.
    TfiFYAA2 again;
    again.RecordToForm();
    again.Calculate();
    // `cb225` comes back ticked, yet no conditions dialog may open; the coefficient must come from
    // the loaded `ed225`.
    EXPECT_TRUE(prompts.asked().size() == 0u) << "a reload opens no dialog";
    EXPECT_TRUE(Ticked(&again, "cb225"));
    EXPECT_EQ(Shown(&again, u"edEntypoDescr"_s), u"ΚΑΤΑΣΤΗΜΑ"_s);
    again.FormToRecord();
    // The whole image is compared, so any box that is rebuilt differently or left at "7" fails
    // here.
    EXPECT_EQ(Core().CurFyaa.image.bytes(), saved.bytes());
}

// The floor typed sets the floor boxes; a ground floor keeps its entrance box and a basement
// its ceiling boxes as they were. A text that is no floor of the sheet is answered and
// changes nothing.
TEST_F(Fyaa2Form, FloorTypedSetsTheFloorBoxes) {
    auto form = NewSheet();
    // Every case checks all eleven boxes, so a box missing from a case's list must be clear.
    const char* kBoxes[] = {"cbIsogeio", "cbYpogeio",   "cbOrofos",   "cbAOr",
                            "cbBOr",     "cbCOr",       "cbDOr",      "cbEOr",
                            "cb210",     "cbStatmKato", "cbStatmPano"};
    // The cases run in order on one window, so each starts from the state the one before left. For
    // example, `cb210` ticked before "0" survives, then "2" clears it. The empty text and every
    // rejected text keep `cbOrofos` and `cbEOr` from "50".
    const struct {
        const char* tick; // clicked before typing
        const char* typed;
        std::initializer_list<const char*> ticked;
        bool told;
    } cases[] = {
        {nullptr, "0", {"cbIsogeio"}, false},
        {"cb210", "0", {"cbIsogeio", "cb210"}, false},
        {nullptr, "2", {"cbOrofos", "cbBOr"}, false},
        {nullptr, "0", {"cbIsogeio"}, false},
        {nullptr, "99", {"cbYpogeio"}, false},
        {"cbStatmPano", "99", {"cbYpogeio", "cbStatmPano"}, false},
        {nullptr, "1", {"cbOrofos", "cbAOr"}, false},
        {nullptr, "4", {"cbOrofos", "cbDOr"}, false},
        {nullptr, "5", {"cbOrofos", "cbEOr"}, false},
        {nullptr, "37", {"cbOrofos", "cbEOr"}, false},
        {nullptr, "3", {"cbOrofos", "cbCOr"}, false},
        {nullptr, "50", {"cbOrofos", "cbEOr"}, false},
        {nullptr, "", {"cbOrofos", "cbEOr"}, false},
        {nullptr, "51", {"cbOrofos", "cbEOr"}, true},
        {nullptr, "120", {"cbOrofos", "cbEOr"}, true},
        {nullptr, "-1", {"cbOrofos", "cbEOr"}, true},
        {nullptr, "1,5", {"cbOrofos", "cbEOr"}, true},
        {nullptr, "1-", {"cbOrofos", "cbEOr"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.tick)
            Tick(form.get(), QLatin1String(c.tick));
        // The prompt count is taken before typing, so each case sees only the message its own text
        // caused.
        const qsizetype told = prompts.texts().size();
        Type(form.get(), u"edOrofos"_s, QLatin1String(c.typed));
        for (const char* name : kBoxes) {
            // Membership is tested with `qstrcmp`, because the list holds separate C strings and
            // comparing pointers would miss equal names.
            const bool expected =
                std::find_if(c.ticked.begin(), c.ticked.end(), [name](const char* t) {
                    return qstrcmp(t, name) == 0;
                }) != c.ticked.end();
            EXPECT_EQ(Ticked(form.get(), name), expected) << name;
        }
        // A rejected text gives exactly one message and an accepted one none. The cases show 0 to
        // 50 and "99" are taken, while 51 and up, negatives, decimals and stray signs are
        // rejected.
        EXPECT_EQ(prompts.texts().size(), told + (c.told ? 1 : 0));
        if (c.told) {
            EXPECT_TRUE(prompts.texts().last().contains(u"ακέραιος"_s));
            EXPECT_EQ(Shown(form.get(), u"edOrofos"_s), QLatin1String(c.typed))
                << "kept for the user to mend";
        }
    }
    EXPECT_EQ(Shown(form.get(), u"ed213"_s), u"1,35"_s) << "computed for the 5th floor and up";

    // The keys: digits and the signs below them go in, letters do not.
    auto* floor = Box<QLineEdit>(form.get(), u"edOrofos"_s);
    // The key filter is tested with real key clicks, not `setText`, because it acts only on typed
    // keys. From "a1 ,-x/2" only "a" and "x" are dropped.
    floor->clear();
    QTest::keyClicks(floor, u"a1 ,-x/2"_s);
    EXPECT_EQ(floor->text(), u"1 ,-/2"_s);
}

TEST_F(Fyaa2Form, DamageTakesTheDialogsCoefficientOnlyOnOk) {
    auto form = NewSheet();
    TypeExample(form.get());
    // Takes the damage box and its coefficient box, the total box, and the totals before and
    // after. The second total is the first times 0,85 (194.616,00 × 0,85 = 165.423,60).
    ExpectDamageTakesTheDialogsCoefficient(form.get(), u"cb225"_s, u"ed225"_s, u"ed236"_s,
                                           u"194.616,00"_s, u"165.423,60"_s);
}

TEST_F(Fyaa2Form, WithoutAnAreaNoEarlierAreaStays) {
    auto form = NewSheet();
    TypeExample(form.get());
    // Clearing the area must also empty every area derived from it and untick its band, not leave
    // the last computed figures.
    Type(form.get(), u"edEpifania"_s, QString());
    for (const char* name : {"ed214", "edEpifania1", "edEpifania2", "edEpifania5", "edPatari1"})
        EXPECT_EQ(Shown(form.get(), QLatin1String(name)), QString()) << name;
    EXPECT_FALSE(Ticked(form.get(), "cb219"));
    // Leaving the unit's area computes at once.
    Type(form.get(), u"edTotalSurf"_s, u"20"_s);
    EXPECT_TRUE(Ticked(form.get(), "cb216"));
    EXPECT_EQ(Shown(form.get(), u"ed216"_s), u"1,10"_s);
}

// Leaving a calculation check box computes and marks the sheet changed even when left as it
// was; choosing another owner's tab marks it too.
TEST_F(Fyaa2Form, LeavingACheckBoxOrChangingTheOwnerMarksTheSheetChanged) {
    auto form = NewSheet();
    auto* check = Box<QCheckBox>(form.get(), u"cb204"_s);
    // A tab focus-out counts as leaving the box; the active-window reason used later does not.
    QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(check, &in);
    EXPECT_FALSE(check->styleSheet().isEmpty()) << "highlighted while it has the focus";
    EXPECT_FALSE(form->Modified());
    QCoreApplication::sendEvent(check, &out);
    EXPECT_TRUE(check->styleSheet().isEmpty());
    EXPECT_TRUE(form->Modified());

    // The flag is reset so the next leave is judged on its own.
    form->SetModified(false);
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(check, &in);
    QCoreApplication::sendEvent(check, &away);
    EXPECT_FALSE(form->Modified()) << "another window is no leaving";

    // The owner tabs sit in `PageControl2`, a different tab widget from the sheet's page tabs.
    Box<QTabWidget>(form.get(), u"PageControl2"_s)->setCurrentIndex(2);
    EXPECT_TRUE(form->Modified());
}

TEST_F(Fyaa2Form, EachTabFocusesItsFirstFieldAndTheCloseQuestionNamesTheSheet) {
    auto form = NewSheet();
    // The focus checks need a shown, active window; without one `focusWidget` has nothing to
    // report.
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* tabs = Box<QTabWidget>(form.get(), u"PageControl1"_s);
    ASSERT_EQ(tabs->count(), 8);
    const char* focus[] = {"edEntypoDescr", "edPeriferia", "ed201", "edOrofos",
                           "edKB",          "cb216",       "cb223", "cb228"};
    // Walking backwards makes every step after the first a change from the tab before, so each
    // index shows the focus the change itself moves.
    for (int i = tabs->count() - 1; i >= 0; --i) {
        tabs->setCurrentIndex(i);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(focus[i])) << i;
    }
    // The "&" marks a mnemonic on the third tab's caption; the last tab has none and a space
    // before its page number.
    EXPECT_EQ(tabs->tabText(2), u"Υ&πολογισμός (Σελ.1)"_s);
    EXPECT_EQ(tabs->tabText(7), u"Υπολογισμός (Σελ. 6)"_s);
    // Visibility is judged relative to the sixth tab's page, so the label must be on that page and
    // not hidden.
    EXPECT_TRUE(Box<QLabel>(form.get(), u"lbAxiesCalcDate"_s)->isVisibleTo(tabs->widget(5)));

    form->SetModified(true);
    // Cancel makes `CloseQuery` refuse the close, and the only message must name the sheet.
    prompts.Answer(PromptResult::Cancel);
    EXPECT_FALSE(form->CloseQuery());
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts()[0],
              u"Να γίνει αποθήκευση της δήλωσης ΦΥΛΛΟ ΥΠΟΛΟΓΙΣΜΟΥ 2 στο αρχείο πριν την έξοδο ;"_s);
}

// The zone price is computed, so Tab passes it; yet the tab change puts the focus there, and
// Enter moves on from it as from the boxes after it (Ctrl alone held, nowhere).
TEST_F(Fyaa2Form, EnterMovesOnFromTheZonePrice) {
    auto form = NewSheet();
    // Enter navigation comes from `InstallFieldKeys` with the form's held-key rule; without it
    // Return would not move the focus at all.
    InstallFieldKeys(form.get(), form->HeldKeyRule());
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* tabs = Box<QTabWidget>(form.get(), u"PageControl1"_s);
    tabs->setCurrentIndex(2);
    auto* zonePrice = Box<QLineEdit>(form.get(), u"ed201"_s);
    ASSERT_EQ(QApplication::focusWidget(), zonePrice);
    // Return with Ctrl held leaves the focus where it is.
    QTest::keyClick(zonePrice, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), zonePrice);
    // A plain Return moves on, and the new focus stays on the same calculation page.
    QTest::keyClick(zonePrice, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), zonePrice);
    EXPECT_TRUE(tabs->widget(2)->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(Fyaa2Form, HelpLabelsShowTheSheetsSections) {
    // The help text file is copied from the source tree into the office's data before the window
    // is built, so the labels have sections to show.
    QFile source(test::SourceDir() + u"/data/refdata/PARAM/LhFYAA.TXT"_s);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    office.WriteFile(u"PARAM/LhFYAA.TXT"_s, source.readAll());
    auto form = NewSheet();
    QStringList shown;
    for (const QString& label : {u"lbHelp6b"_s, u"lbHelp6a"_s, u"lbHelp15"_s}) {
        // A new handler is set before each click; it copies the dialog's memo text and returns 1
        // to close it.
        prompts.OnDialog([&shown](QDialog& d) {
            shown << test::Find<QPlainTextEdit>(&d, u"Memo1"_s)->toPlainText();
            return 1;
        });
        test::Click(form.get(), label);
    }
    ASSERT_EQ(shown.size(), 3);
    // The first two labels must open different sections, and no label may open an empty one.
    EXPECT_NE(shown[0], shown[1]) << "6β is a section of its own";
    for (const QString& text : shown)
        EXPECT_FALSE(text.isEmpty());
}

} // namespace
