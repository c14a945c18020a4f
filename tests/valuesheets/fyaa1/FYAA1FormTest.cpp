/*
 * Exercises the ΦΥΑΑ 1 window end to end. The fixture's NewSheet makes a form, and its helpers
 * type into and tick boxes; the tests then read what the boxes show, the bytes FormToRecord writes
 * into Core().CurFyaa's image at fixed offsets, and the rows a save leaves in Files().tblFYAA. The
 * fixture's prompts object records every message and dialog and answers with whatever was set
 * beforehand, so a test can count the messages and choose Yes, No or Cancel. Reopening a saved
 * sheet calls LoadSavedSheet, then RecordToForm, then Calculate, in that order.
 */
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "core/overview/OverviewDetails.h"
#include "core/widgets/FieldKeys.h"
#include "core/widgets/HelpTexts.h"
#include "valuesheets/frame/FyaaFrame.h"
#include "valuesheets/fyaa1/Fyaa1Fixture.h"
#include "valuesheets/list/SavedSheets.h"

// ΦΥΑΑ 1 as a window: typed boxes into the record, save and reopen, the frame's rules.

namespace {

class Fyaa1Form : public Fyaa1Fixture {};

// Finds one of the form's menu actions by object name so that a test can trigger it as the menu
// would.
QAction* Item(QWidget* form, const char* name) {
    return test::Find<QAction>(form, QLatin1String(name));
}

TEST_F(Fyaa1Form, TypedBoxesGiveTheValueAndTheRecordBytes) {
    auto form = NewSheet();
    TypeExample(form.get());
    // A whole-number box shows 1500 without a thousands dot, while the value box shows dots and
    // two decimals.
    EXPECT_EQ(Shown(form.get(), u"ed101"_s), u"1500"_s) << "a whole-number box: plain digits";
    EXPECT_TRUE(Box<QCheckBox>(form.get(), u"cbB"_s)->isChecked());
    EXPECT_EQ(Shown(form.get(), u"ed106"_s), u"1,05"_s);
    EXPECT_TRUE(Box<QCheckBox>(form.get(), u"cb110"_s)->isChecked());
    EXPECT_EQ(Shown(form.get(), u"edPalaiotita"_s), u"12"_s);
    EXPECT_EQ(Shown(form.get(), u"ed128"_s), u"94.500,00"_s);
    EXPECT_EQ(Box<QLabel>(form.get(), u"lbAxia"_s)->text(), u"94.500,00"_s);
    EXPECT_TRUE(form->Modified());

    // FormToRecord writes the boxes into Core().CurFyaa, so the checks below read the shared
    // record and not the form.
    form->FormToRecord();
    const FyaaRecord& rec = Core().CurFyaa;
    const RecordImage& image = rec.image;
    EXPECT_EQ(rec.EntType, 1);
    // Offsets typed in from the sheet's layout, apart from the descriptors.
    EXPECT_EQ(image.Get(TextField{3590, 15}), u"94.500,00"_s);
    EXPECT_EQ(image.Get(TextField{3078, 15}), u"80,00"_s);
    EXPECT_EQ(image.Get(TextField{3222, 15}), u"80,00"_s);
    EXPECT_EQ(image.Get(TextField{3094, 15}), u"12"_s);
    EXPECT_EQ(image.Get(TextField{3430, 15}), u"12"_s);
    EXPECT_EQ(image.Get(TextField{3622, 15}), u"2"_s);
    // Offset 3126 holds ed101 as plain digits, while the zone price copied from the location block
    // at 2966 keeps its thousands dot.
    EXPECT_EQ(image.Get(TextField{3126, 15}), u"1500"_s);
    EXPECT_EQ(image.Get(TextField{2966, 15}), u"1.500"_s); // the location's box has decimals
    EXPECT_EQ(image.Get(TextField{2982, 15}), u"2,00"_s);
    // The permit date is stored day-first as typed; the valuation date is stored year-first.
    EXPECT_EQ(image.Get(TextField{5010, 10}), u"31/12/2004"_s);
    EXPECT_EQ(image.Get(TextField{5021, 10}), u"2018/12/31"_s);
    for (int offset : {2850, 2856, 2865, 2875})
        EXPECT_TRUE(image.Get(BoolField{offset})) << offset;
    for (int offset : {2851, 2874, 2880})
        EXPECT_FALSE(image.Get(BoolField{offset})) << offset;
    EXPECT_EQ(image.Get(BytesField{4256, 4 * 52}), QByteArray(4 * 52, '\0'));
    // The place's names come back in the location block's copies too.
    EXPECT_EQ(image.Get(TextField{152, 50}), u"ΔΟΚΙΜΗΣ"_s);
    EXPECT_EQ(image.Get(TextField{311, 30}), u"ΟΔΟΣ ΔΟΚΙΜΗΣ"_s);

    // The act overview reads the same bytes.
    const PropertyDetails d = FyaaDetails(rec);
    EXPECT_EQ(d[5], u"ΟΔΟΣ ΔΟΚΙΜΗΣ 12"_s);
    EXPECT_EQ(d[6], u"80,00"_s);
    EXPECT_EQ(d[7], u"2ος όροφος"_s);
}

// A zone price of 4.126 taken from edition 1's column shows with its dot in edTZ. In ed101 it
// shows as 4126, and it is stored as 4126 at 3126, the same offset that held 1500 above.
TEST_F(Fyaa1Form, WholeNumberBoxesShowAndStorePlainDigits) {
    Core().CurFyaa.Clear();
    PlaceProperty(Core().CurFyaa.image);
    Core().CurFyaa.image.Set(FyaaLayout::ZoneHistory(1, 1), u"4.126"_s);
    TfiFYAA1 form;
    form.RecordToForm();
    form.Calculate();
    EXPECT_EQ(Shown(&form, u"edTZ"_s), u"4.126"_s) << "the location's box has decimals";
    EXPECT_EQ(Shown(&form, u"ed101"_s), u"4126"_s);
    form.FormToRecord();
    EXPECT_EQ(Core().CurFyaa.image.Get(TextField{3126, 15}), u"4126"_s);
    // Each name must be a TEditInt. Setting 12345 must show 12345 with no thousands dot.
    for (const char* name : {"ed101", "edPalaiotita", "edOrofos", "edfyaaCode", "edCustCode4",
                             "edAge2", "edEpikdekata3"}) {
        auto* box = FindByName<TEditInt>(&form, QLatin1String(name));
        ASSERT_TRUE(box) << name << " is a whole-number box";
        box->SetValue(12345);
        EXPECT_EQ(box->text(), u"12345"_s) << name;
    }
}

TEST_F(Fyaa1Form, AnEmptyPermitDateIsStoredAsItsMask) {
    // With nothing entered the value is 0, and a zero value leaves the value box empty.
    auto form = NewSheet(false);
    EXPECT_EQ(Shown(form.get(), u"ed128"_s), QString()) << "nothing entered is 0";
    form->FormToRecord();
    // An empty permit date is stored as its mask with slashes and spaces, not as blanks.
    EXPECT_EQ(Core().CurFyaa.image.Get(TextField{5010, 10}), u"  /  /    "_s);
}

TEST_F(Fyaa1Form, SaveReloadAndCalculateGiveTheSameValue) {
    auto form = NewSheet();
    TypeExample(form.get());
    Box<QLineEdit>(form.get(), u"edEntypoDescr"_s)->setText(u"ΔΙΑΜΕΡΙΣΜΑ Β΄"_s);
    AnswerConditions();
    Tick(form.get(), u"cb118"_s);
    EXPECT_EQ(Shown(form.get(), u"ed118"_s), u"0,85"_s);
    EXPECT_EQ(Shown(form.get(), u"ed128"_s), u"80.325,00"_s);
    Item(form.get(), "miSave")->trigger();
    EXPECT_FALSE(form->Modified());
    // The key is read back from edfyaaCode after the save; a positive key means a row was written.
    const qint32 aa = Box<TEditInt>(form.get(), u"edfyaaCode"_s)->Value;
    EXPECT_GT(aa, 0);
    ASSERT_EQ(Rows(Files().tblFYAA).size(), 1u);
    // The form is destroyed before reloading, so only the stored row can supply what the second
    // form shows.
    form.reset();

    Core().CurFyaa.Clear();
    // The row is loaded into Core().CurFyaa; RecordToForm and Calculate must then rebuild the same
    // value, description and ticks.
    ASSERT_TRUE(LoadSavedSheet(1, aa));
    TfiFYAA1 again;
    again.RecordToForm();
    again.Calculate();
    EXPECT_EQ(Shown(&again, u"ed128"_s), u"80.325,00"_s);
    EXPECT_EQ(Shown(&again, u"edEntypoDescr"_s), u"ΔΙΑΜΕΡΙΣΜΑ Β΄"_s);
    EXPECT_TRUE(Box<QCheckBox>(&again, u"cb118"_s)->isChecked());
    EXPECT_TRUE(Box<QCheckBox>(&again, u"cbB"_s)->isChecked());
    EXPECT_EQ(Shown(&again, u"edAdeiaDate"_s), u"31/12/2004"_s);
    // Reloading must not reopen the particular-conditions dialog even though cb118 comes back
    // ticked.
    EXPECT_TRUE(prompts.asked().empty()) << "a load opens no dialog";
}

TEST_F(Fyaa1Form, ASaveWritesZerosOverWhatAnotherKindLeft) {
    Core().CurFyaa.Clear();
    PlaceProperty(Core().CurFyaa.image);
    // The location block is filled with 0x5a bytes so that a test can tell whether a save leaves
    // it untouched.
    const QByteArray location = QByteArray(FyaaLayout::Location.size, '\x5a');
    Core().CurFyaa.image.Set(FyaaLayout::Location, location);
    TfiFYAA1 form;
    form.RecordToForm();
    // Another kind's block in the shared record, after the form was made.
    Core().CurFyaa.image.Set(BytesField{3654, 576}, QByteArray(576, '\x33'));
    Core().CurFyaa.image.Set(BytesField{4464, 442}, QByteArray(442, '\x33'));
    form.FormToRecord();
    const RecordImage& image = Core().CurFyaa.image;
    EXPECT_EQ(image.Get(BytesField{3654, 576}), QByteArray(576, '\0'));
    EXPECT_EQ(image.Get(BytesField{4464, 442}), QByteArray(442, '\0'));
    // The location block and the place's name at 864 survive the save untouched.
    EXPECT_EQ(image.Get(BytesField{46, 4}), QByteArray(4, '\x5a')) << "the location block stays";
    EXPECT_EQ(image.Get(TextField{864, 50}), u"ΔΟΚΙΜΗΣ"_s);
}

TEST_F(Fyaa1Form, ASheetWhoseRowHasGoneIsSavedAsNew) {
    auto form = NewSheet();
    TypeExample(form.get());
    Item(form.get(), "miSave")->trigger();
    const qint32 first = Box<TEditInt>(form.get(), u"edfyaaCode"_s)->Value;
    QString error;
    // The row is deleted behind the open form; ticking cb108 next makes the form modified, so the
    // save runs.
    ASSERT_EQ(DeleteSavedSheet(1, first, &error), DeleteResult::Deleted);
    Tick(form.get(), u"cb108"_s);
    Item(form.get(), "miSave")->trigger();
    ASSERT_EQ(prompts.texts().size(), 1);
    // The save finds no row for its key and reports that it saves the sheet as new.
    EXPECT_TRUE(prompts.texts()[0].contains(u"ως νέο"_s));
    const std::vector<Row> rows = Rows(Files().tblFYAA);
    ASSERT_EQ(rows.size(), 1u);
    // The new row gets a fresh key, which edfyaaCode then shows, and the form becomes unmodified.
    EXPECT_NE(rows[0].key, first) << "keys are never reused";
    EXPECT_EQ(Box<TEditInt>(form.get(), u"edfyaaCode"_s)->Value, rows[0].key);
    EXPECT_FALSE(form->Modified());
}

// A value whose text does not fit its box's 15 characters is never shown or stored cut: the box
// stays empty, the user is told once, and a save asks and stores the box empty.
TEST_F(Fyaa1Form, AValueTooLongForItsBoxIsRefusedNotCut) {
    auto form = NewSheet();
    form->show();
    Type(form.get(), u"edOrofos"_s, u"2"_s);
    Tick(form.get(), u"cb102"_s);
    // At 1.500 a m² the value is over 20 thousand million. Written out with dots and two decimals,
    // that text is 17 characters, two more than the 15-character box allows.
    Type(form.get(), u"ed107"_s, u"9999999"_s); // at 1.500 a m²: over 20 thousand million
    EXPECT_EQ(Shown(form.get(), u"ed107"_s), u"9.999.999,00"_s);
    EXPECT_EQ(Shown(form.get(), u"ed128"_s), QString());
    EXPECT_EQ(Box<QLabel>(form.get(), u"lbAxia"_s)->text(), QString());
    ASSERT_EQ(prompts.texts().size(), 1);
    const QString told = prompts.texts()[0];
    EXPECT_TRUE(told.startsWith(u"Η αξία που υπολογίστηκε (20.474.99"_s)) << told.toStdString();
    EXPECT_TRUE(told.contains(u"έχει περισσότερους από 15 χαρακτήρες"_s)) << told.toStdString();
    // NoValueReason returns the same text the user was told, so the message is produced once and
    // reused.
    EXPECT_EQ(form->NoValueReason(), told);
    Tick(form.get(), u"cb108"_s);
    EXPECT_EQ(prompts.texts().size(), 1) << "told once while it lasts";

    // Answering No refuses the save, so no row is stored and the form stays modified. Answering
    // Yes stores the row with the value box empty and keeps the area as shown.
    prompts.Answer(PromptResult::No);
    Item(form.get(), "miSave")->trigger();
    EXPECT_TRUE(Rows(Files().tblFYAA).empty());
    EXPECT_TRUE(form->Modified());
    prompts.Answer(PromptResult::Yes);
    Item(form.get(), "miSave")->trigger();
    const std::vector<Row> rows = Rows(Files().tblFYAA);
    ASSERT_EQ(rows.size(), 1u);
    RecordImage image(FyaaLayout::Size);
    image.Assign(rows[0].details);
    EXPECT_EQ(image.Get(TextField{3590, 15}), QString()) << "the value box, empty and not cut";
    EXPECT_EQ(image.Get(TextField{3222, 15}), u"9.999.999,00"_s);

    // A typed number that would not fit once written out is kept as typed and said so.
    Type(form.get(), u"ed107"_s, u"99999999999"_s);
    EXPECT_EQ(Shown(form.get(), u"ed107"_s), u"99999999999"_s);
    EXPECT_EQ(prompts.texts().last(),
              u"Ο αριθμός «99999999999» δεν χωράει στο πεδίο: γραμμένος με τα δεκαδικά του "
              u"(«99.999.999.999,00») ξεπερνά τους 15 χαρακτήρες."_s);

    // Mended, the value shows again.
    Type(form.get(), u"ed107"_s, u"80"_s);
    // 1.500 × 1,05 × 80 m² × 0,90 (walls, cb108) = 113.400; no permit date was entered, so no age
    // factor applies.
    EXPECT_EQ(Shown(form.get(), u"ed128"_s), u"113.400,00"_s);
    EXPECT_TRUE(form->NoValueReason().isEmpty());
}

TEST_F(Fyaa1Form, FloorBoxTakesWholeNumbersOnly) {
    auto form = NewSheet();
    const struct {
        const char* typed;
        const char* ticked;
    } cases[] = {{"0", "cbIsogeio"}, {"5", "cbE"},   {"99", "cbYpogeio"},
                 {"7", "cbST"},      {"-1", "cbST"}, {"1", "cbA"}};
    for (const auto& c : cases) {
        Type(form.get(), u"edOrofos"_s, QLatin1String(c.typed));
        for (const char* floor :
             {"cbYpogeio", "cbIsogeio", "cbA", "cbB", "cbC", "cbD", "cbE", "cbST"})
            EXPECT_EQ(Box<QCheckBox>(form.get(), QLatin1String(floor))->isChecked(),
                      qstrcmp(floor, c.ticked) == 0)
                << c.typed << " " << floor;
    }
    // The text 1- is not a whole number. It is reported once, the earlier tick stays, and the text
    // remains in the box.
    Type(form.get(), u"edOrofos"_s, u"1-"_s);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_TRUE(prompts.texts()[0].contains(u"ακέραιος"_s));
    EXPECT_TRUE(Box<QCheckBox>(form.get(), u"cbA"_s)->isChecked()) << "nothing half cleared";
    EXPECT_EQ(Shown(form.get(), u"edOrofos"_s), u"1-"_s) << "kept for the user to mend";
}

TEST_F(Fyaa1Form, PermitAndBirthDatesTakeFourDigitYearsAndASaveRefusesNoDate) {
    auto form = NewSheet();
    TypeExample(form.get());
    auto* kind = Box<QComboBox>(form.get(), u"cbKyriotita1"_s);
    // Ownership kind 2 shows the first person's birth date, so both date boxes can be tested in
    // the loop.
    kind->setCurrentIndex(2); // usufruct: the birth date shows
    Q_EMIT kind->activated(2);
    const auto type = [&form](const QString& name, const QString& keys) {
        auto* box = Box<TMaskEditDate>(form.get(), name);
        box->clear();
        box->home(false);
        test::TypeText(box, keys);
        box->Leave();
    };
    const QString fourDigits = u" Γράψτε το έτος με τέσσερα ψηφία."_s;
    for (const QString& name : {u"edAdeiaDate"_s, u"edEpikDate1"_s}) {
        SCOPED_TRACE(name.toStdString());
        const qsizetype before = prompts.texts().size();
        EXPECT_FALSE(Box<TMaskEditDate>(form.get(), name)->TwoDigitYear());
        // Six digits in a four-digit-year mask leave 31/12/04__, which is reported as a date that
        // does not exist, followed by the four-digit hint.
        type(name, u"311204"_s);
        const QString told = u"Η ημερομηνία 31/12/04__ δεν υπάρχει."_s + fourDigits;
        EXPECT_EQ(prompts.texts().mid(before), QStringList{told});
        EXPECT_EQ(Shown(form.get(), name), u"31/12/04"_s) << "kept for the user to mend";
        // A save while it is there (from the keyboard, without leaving the box) is refused.
        Item(form.get(), "miSave")->trigger();
        // A save repeats the same message, stores nothing and leaves the form modified.
        EXPECT_EQ(prompts.texts().mid(before), (QStringList{told, told}));
        EXPECT_TRUE(Rows(Files().tblFYAA).empty());
        EXPECT_TRUE(form->Modified());
        type(name, u"31122004"_s);
        EXPECT_EQ(Shown(form.get(), name), u"31/12/2004"_s);
        // A full eight-digit date is accepted with no further message, so only the two messages
        // about the bad date have been added.
        EXPECT_EQ(prompts.texts().size(), before + 2);
    }
    EXPECT_EQ(Shown(form.get(), u"edPalaiotita"_s), u"12"_s);
    Item(form.get(), "miSave")->trigger();
    EXPECT_EQ(Rows(Files().tblFYAA).size(), 1u);
}

TEST_F(Fyaa1Form, TotalAreaBelowTheAreaIsReset) {
    auto form = NewSheet();
    Type(form.get(), u"ed107"_s, u"80"_s);
    Type(form.get(), u"edTotalSurf"_s, u"60"_s);
    // A total area below the area (60 against 80) is cleared. 250 is kept and ticks cb112.
    EXPECT_EQ(Shown(form.get(), u"edTotalSurf"_s), QString());
    Type(form.get(), u"edTotalSurf"_s, u"250"_s);
    EXPECT_TRUE(Box<QCheckBox>(form.get(), u"cb112"_s)->isChecked());
}

TEST_F(Fyaa1Form, ExclusiveGroupsKeepTheBoxJustTicked) {
    auto form = NewSheet();
    Tick(form.get(), u"cb102"_s);
    // Ticking a box in an exclusive group unticks the group's previous box. cb122 also fills ed122
    // with its factor of 0,95.
    Tick(form.get(), u"cb103"_s);
    EXPECT_FALSE(Box<QCheckBox>(form.get(), u"cb102"_s)->isChecked());
    Tick(form.get(), u"cb121"_s);
    Tick(form.get(), u"cb122"_s);
    EXPECT_FALSE(Box<QCheckBox>(form.get(), u"cb121"_s)->isChecked());
    EXPECT_EQ(Shown(form.get(), u"ed122"_s), u"0,95"_s);
    Tick(form.get(), u"cb104"_s);
    EXPECT_TRUE(Box<QCheckBox>(form.get(), u"cb103"_s)->isChecked()) << "104 is in no group";
}

TEST_F(Fyaa1Form, LongStreetAndNumberComeBackWhole) {
    Core().CurFyaa.Clear();
    PlaceProperty(Core().CurFyaa.image);
    // The 43-character street fits the 50-wide field at 1017. Two round trips show that reading
    // back the location block's 30-character street copy and 3-character number copy never
    // shortens the full texts.
    const QString street = u"ΛΕΩΦΟΡΟΣ ΒΑΣΙΛΙΣΣΗΣ ΑΜΑΛΙΑΣ ΚΑΙ ΦΙΛΕΛΛΗΝΩΝ"_s; // 43 characters
    Core().CurFyaa.image.Set(FyaaLayout::Odos1, street);
    Core().CurFyaa.image.Set(FyaaLayout::Number, u"12Α-14"_s);
    TfiFYAA1 form;
    form.RecordToForm();
    form.FormToRecord();
    form.RecordToForm();
    form.FormToRecord();
    const RecordImage& image = Core().CurFyaa.image;
    EXPECT_EQ(image.Get(TextField{1017, 50}), street);
    EXPECT_EQ(image.Get(TextField{1068, 10}), u"12Α-14"_s);
    EXPECT_EQ(image.Get(TextField{311, 30}), street.left(30));
    EXPECT_EQ(image.Get(TextField{596, 3}), u"12Α"_s);
}

TEST_F(Fyaa1Form, CtrlAloneMovesNowhereAndPageDownWraps) {
    auto form = NewSheet();
    // Field keys act only when installed with the form's held-key rule, and focus moves only in an
    // active window.
    InstallFieldKeys(form.get(), form->HeldKeyRule());
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* descr = Box<QLineEdit>(form.get(), u"edEntypoDescr"_s);
    descr->setFocus();
    // Ctrl+Down leaves the focus where it is; a plain Down moves it to another box.
    QTest::keyClick(descr, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), descr);
    QTest::keyClick(descr, Qt::Key_Down);
    EXPECT_NE(QApplication::focusWidget(), descr);

    auto* tabs = Box<QTabWidget>(form.get(), u"PageControl"_s);
    tabs->setCurrentIndex(tabs->count() - 1);
    // On the last of the seven tabs, PageDown wraps to the first tab and PageUp wraps back to the
    // last.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(tabs->currentIndex(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    EXPECT_EQ(tabs->currentIndex(), tabs->count() - 1);
    EXPECT_EQ(tabs->count(), 7);
}

TEST_F(Fyaa1Form, VisitingTheTabsChangesNothing) {
    auto form = NewSheet();
    TypeExample(form.get());
    test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* tabs = Box<QTabWidget>(form.get(), u"PageControl"_s);
    // After a save, moving to each tab and tabbing out of the focused box must not mark the form
    // modified.
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_FALSE(form->Modified());
}

TEST_F(Fyaa1Form, CloseAsksOnlyWhenChanged) {
    auto form = NewSheet();
    QPointer<TfiFYAA1> watch = form.get();
    // An unchanged form closes without asking. Once changed, a Cancel answer keeps it open and
    // still modified.
    EXPECT_TRUE(form->CloseQuery());
    EXPECT_TRUE(prompts.asked().empty());
    Tick(form.get(), u"cb108"_s);
    prompts.Answer(PromptResult::Cancel);
    EXPECT_FALSE(form->CloseQuery());
    EXPECT_TRUE(form->Modified());
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts()[0],
              u"Να γίνει αποθήκευση της δήλωσης ΦΥΛΛΟ ΥΠΟΛΟΓΙΣΜΟΥ 1 στο αρχείο πριν την έξοδο ;"_s);
}

TEST_F(Fyaa1Form, SaveAsWithAnEmptyAnswerSavesNothing) {
    auto form = NewSheet();
    Box<QLineEdit>(form.get(), u"edEntypoDescr"_s)->setText(u"ΠΡΩΤΟ"_s);
    // The save-as dialog is rejected, so the description stays unchanged and no row is written.
    prompts.OnDialog([](QDialog& d) {
        d.reject();
        return int(QDialog::Rejected);
    });
    Item(form.get(), "miSaveAs")->trigger();
    EXPECT_EQ(Shown(form.get(), u"edEntypoDescr"_s), u"ΠΡΩΤΟ"_s);
    EXPECT_TRUE(Rows(Files().tblFYAA).empty());
}

TEST_F(Fyaa1Form, ValueDisplayToggles) {
    auto form = NewSheet();
    form->show();
    auto* gbAxia = Box<QGroupBox>(form.get(), u"gbAxia"_s);
    // The value group starts hidden, and each trigger of miDispAxia flips its visibility.
    EXPECT_FALSE(gbAxia->isVisible());
    Item(form.get(), "miDispAxia")->trigger();
    EXPECT_TRUE(gbAxia->isVisible());
    Item(form.get(), "miDispAxia")->trigger();
    EXPECT_FALSE(gbAxia->isVisible());
    // miSumm stays enabled, and its tooltip carries no added reason.
    EXPECT_TRUE(Item(form.get(), "miSumm")->isEnabled());
    EXPECT_EQ(Item(form.get(), "miSumm")->toolTip(), u"Περίληψη"_s) << "no reason given";
}

TEST_F(Fyaa1Form, HelpLabelsShowTheirSectionOfOurHelpFile) {
    QFile source(test::SourceDir() + u"/data/refdata/PARAM/LhFYAA.TXT"_s);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray text = source.readAll();
    const QStringList lines = QString::fromUtf8(text).split(u'\n');
    // Sections 1.1 to 1.10 must exist in the source file before it is copied into the office's
    // PARAM folder that the form reads.
    for (int n = 1; n <= 10; ++n)
        EXPECT_FALSE(HelpSection(lines, u"[S] 1.%1."_s.arg(n)).isEmpty()) << n;
    office.WriteFile(u"PARAM/LhFYAA.TXT"_s, text);

    auto form = NewSheet();
    QString shown;
    prompts.OnDialog([&shown](QDialog& d) {
        shown = test::Find<QPlainTextEdit>(&d, u"Memo1"_s)->toPlainText();
        return 1;
    });
    // Clicking lbHelp10 opens a dialog whose Memo1 shows that section's text. FyaaHelpKey turns
    // sheet 1's note "(Βλέπε οδηγίες 4)" into the key [S] 1.4.
    test::Click(form.get(), u"lbHelp10"_s);
    EXPECT_TRUE(shown.startsWith(u"Εξοπλισμός και συνιδιοκτησία"_s)) << shown.toStdString();
    EXPECT_EQ(FyaaHelpKey(1, u"(Βλέπε οδηγίες 4)"_s), u"[S] 1.4."_s);
}

} // namespace
