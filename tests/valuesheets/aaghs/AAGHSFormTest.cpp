/*
 * Drives the land sheet's window through the AaghsForm and AaghsPicker fixtures: boxes are typed
 * and ticked by name, commands are triggered as actions or buttons, and dialogs and messages are
 * answered by the fixture's scripted prompts. Results are read as the boxes show them, or after
 * FormToRecord as bytes at fixed offsets of Core().CurAaghs. Each test works on a fresh sheet from
 * NewLand and covers one area: save and reload, a deleted saved row, Esc, help text, printing and
 * PDF output, a share too long for its field, and the land-zone picker. The box-table check
 * compares the sheet's list of boxes with the record's blocks without opening a window.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "common/PdfTools.h"
#include "common/TestSupport.h"
#include "core/acts/Praxi.h"
#include "core/office/Files.h"
#include "core/pickers/PickerForm.h"
#include "core/pickers/StringRows.h"
#include "core/sheets/BoxTableCheck.h"
#include "core/workforms/RecalcActSheets.h"
#include "platform/base/Paths.h"
#include "platform/pages/PageJob.h"
#include "platform/pages/PrintDialog.h"
#include "refdata/pickers/DimList_G.h"
#include "valuesheets/aaghs/AAGHSLines.h"
#include "valuesheets/aaghs/AaghsFixture.h"
#include "valuesheets/list/SavedSheets.h"

// The land sheet as a window: its box table, the worked sheet into the record's bytes, save
// and reload, the land-zone picker, its keys, its help and the mends of its save and close.

namespace {

using namespace Qt::StringLiterals;

class AaghsForm : public AaghsFixture {
protected:
    // Each character typed as its key press (Greek ones too), through the window's filters.
    static void TypeKeys(QWidget* box, const QString& text) {
        for (QChar c : text) {
            const int key = c == u'\r' ? int(Qt::Key_Return) : 0;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
    }
    // Triggers the same action the menu item runs.
    static void Save(QWidget* form) { test::Find<QAction>(form, u"miSave"_s)->trigger(); }
};

TEST_F(AaghsForm, TheBoxTableHolds) {
    namespace F = AaghsLayout;
    // The location from its first text to the last index, the check bytes, the boxes, the
    // land zone's code.
    const BytesField blocks[] = {{46, 357 - 46}, F::CheckBytes, F::Boxes, {2869, 26}};
    // An empty problem list means the box table agrees with the given blocks, inputs and results.
    const QStringList problems = CheckBoxTable<Aaghs::Input, Aaghs::Result>(
        AaghsSheet::Boxes(), blocks, AaghsSheet::Inputs(), AaghsSheet::Results(), {},
        AaghsSheet::Location);
    EXPECT_EQ(problems, QStringList());
}

TEST_F(AaghsForm, TheWorkedSheetGivesItsValueAndTheRecordsBytes) {
    // The example typed here shows the calc test's whole sheet: 12.000 basic, 2.325 beyond,
    // 41.062,50 in 101 and 110.
    auto form = NewLand();
    TypeExample(form.get());
    EXPECT_EQ(Shown(form.get(), u"ed210"_s), u"12.000,00"_s);
    EXPECT_EQ(Shown(form.get(), u"ed404"_s), u"0,93"_s);
    EXPECT_TRUE(Box<QCheckBox>(form.get(), u"cb404b"_s)->isChecked());
    EXPECT_EQ(Shown(form.get(), u"ed405I"_s), u"2.325,00"_s);
    EXPECT_EQ(Shown(form.get(), u"edAD"_s), u"29.062,50"_s);
    EXPECT_EQ(Shown(form.get(), u"ed101"_s), u"41.062,50"_s);
    EXPECT_EQ(Shown(form.get(), u"ed110"_s), u"41.062,50"_s);
    // Ticking co-ownership recalculates at once: 41.062,50 × 0,90 = 36.956,25, the same in lbAxia.
    Tick(form.get(), u"cb102"_s);
    EXPECT_EQ(Shown(form.get(), u"ed110"_s), u"36.956,25"_s);
    EXPECT_EQ(Box<QLabel>(form.get(), u"lbAxia"_s)->text(), u"36.956,25"_s);
    EXPECT_EQ(Shown(form.get(), u"ed103cK"_s), u"1,00"_s);
    EXPECT_TRUE(form->Modified());

    // Building 3, and the starting prices and indexes the picker would have written.
    Type(form.get(), u"edK3302"_s, u"100"_s);
    Tick(form.get(), u"cbk3303_2"_s);
    Tick(form.get(), u"cbk3305"_s);
    // edEBA and edSeaIndex get SetValue rather than Type, standing for what the picker writes;
    // they are then expected at offsets 337 and 355.
    Box<TEditFloat>(form.get(), u"edEBA"_s)->SetValue(2);
    Box<TEditInt>(form.get(), u"edSeaIndex"_s)->SetValue(3);
    EXPECT_EQ(Shown(form.get(), u"edK3310"_s), u"1.350,00"_s); // 100 × 12,50 × 1,20 × 0,90
    // Writes the shown boxes into Core().CurAaghs; everything below reads that record's bytes.
    form->FormToRecord();
    const AaghsRecord& rec = Core().CurAaghs;
    const RecordImage& image = rec.image;
    EXPECT_EQ(rec.EntType, 21);
    ASSERT_EQ(image.size(), 2906);
    // Offsets typed in from the sheet's layout, apart from the descriptors.
    const struct {
        int offset;
        const char16_t* text;
    } boxes[] = {{1589, u"12.000,00"}, {1605, u"1.350,00"}, {1621, u"29.062,50"},
                 {1637, u"42.412,50"}, {1653, u"0,90"},     {1733, u"38.171,25"},
                 {1749, u"10.000,00"}, {1765, u"1,20"},     {2085, u"0,93"},
                 {2117, u"2.325,00"},  {2101, u"2.325,00"}, {2149, u""},
                 {2293, u"100,00"},    {2309, u"1,20"},     {2341, u"0,90"},
                 {2389, u"1.350,00"},  {2565, u"1.350,00"}, {2895, u"2018/12/31"}};
    // Box texts take 15 characters, the date at 2895 takes 10. 1637 holds 41.062,50 + 1.350 =
    // 42.412,50 and 1733 holds 42.412,50 × 0,90 = 38.171,25, so building 3 enters the total before
    // co-ownership's 0,90.
    for (const auto& b : boxes)
        EXPECT_EQ(image.Get(TextField{b.offset, b.offset == 2895 ? 10 : 15}),
                  QString::fromUtf16(b.text))
            << b.offset;
    // The booleans at these offsets must be set; those in the next loop must be clear.
    for (int offset : {1489, 1500, 1504, 1521, 1526, 1542, 1550})
        EXPECT_TRUE(image.Get(BoolField{offset})) << offset;
    for (int offset : {1490, 1525, 1528, 1529, 1541})
        EXPECT_FALSE(image.Get(BoolField{offset})) << offset;
    EXPECT_EQ(image.Get(Real48Field{337}), 2.0);
    EXPECT_EQ(image.Get(Int16Field{355}), 3);
    EXPECT_EQ(image.Get(Int16Field{349}), -1); // a new sheet's index
    // The reserved areas stay zero.
    for (const BytesField reserved : {BytesField{1206, 283}, BytesField{1553, 36},
                                      BytesField{2405, 144}, BytesField{2581, 288}})
        EXPECT_EQ(image.Get(reserved), QByteArray(reserved.size, '\0')) << reserved.offset;
}

TEST_F(AaghsForm, ANewSheetSavedTwiceKeepsOneRowAndReloadsToTheSameBytes) {
    auto form = NewLand();
    TypeExample(form.get());
    Type(form.get(), u"edK3302"_s, u"80"_s);
    Tick(form.get(), u"cbk3303_4"_s);
    Type(form.get(), u"edK2302"_s, u"50"_s);
    Tick(form.get(), u"cbk2303_1"_s);
    // A building area of 200 is saved too, so reload must bring it back for the bytes to match.
    Type(form.get(), u"ed405II"_s, u"200"_s);
    Save(form.get());
    // The first save assigns a positive code and clears Modified; the second save, after another
    // tick, must keep that code and leave one saved row.
    const int aa = Box<TEditInt>(form.get(), u"edAAGHSCode"_s)->Value;
    EXPECT_GT(aa, 0);
    EXPECT_FALSE(form->Modified());
    Tick(form.get(), u"cb106"_s);
    Save(form.get());
    EXPECT_EQ(Box<TEditInt>(form.get(), u"edAAGHSCode"_s)->Value, aa);
    std::vector<SavedSheetRow> rows;
    QString error;
    ASSERT_TRUE(ReadSavedSheets(SheetFamily::Aaghs, &rows, &error));
    ASSERT_EQ(rows.size(), 1U);
    // The bytes as saved, taken before the reload so they can be compared afterwards.
    const QByteArray saved = Core().CurAaghs.image.Get(BytesField{0, 2906});

    // Reloads by the entry type the record carries and the code just assigned.
    ASSERT_TRUE(LoadSavedSheet(21, aa));
    auto reopened = std::make_unique<TfiAAGHS>();
    FillSavedSheetForm(*reopened, 21, aa);
    // Each building's boxes come back into that building's own.
    EXPECT_EQ(Shown(reopened.get(), u"edK3302"_s), u"80,00"_s);
    // Building 3's use shows 0,40, and 80 × 12,50 × 0,40 = 400; building 2's 50 × 12,50 × 1,00 =
    // 625 stays in building 2's boxes.
    EXPECT_EQ(Shown(reopened.get(), u"edk3303"_s), u"0,40"_s);
    EXPECT_EQ(Shown(reopened.get(), u"edK3310"_s), u"400,00"_s);
    EXPECT_EQ(Shown(reopened.get(), u"edK2310"_s), u"625,00"_s);
    EXPECT_TRUE(Box<QCheckBox>(reopened.get(), u"cb106"_s)->isChecked());
    // Writing the reloaded form back must give the saved bytes exactly.
    reopened->FormToRecord();
    EXPECT_EQ(Core().CurAaghs.image.Get(BytesField{0, 2906}), saved);
}

TEST_F(AaghsForm, TheBuildingAreaEmptiesTheBoxBeyondItWhenItGoes) {
    auto form = NewLand();
    TypeExample(form.get());
    Type(form.get(), u"ed405II"_s, u"300"_s);
    // 2.325 − 300 = 2.025, shown both in 405III and as 405.
    EXPECT_EQ(Shown(form.get(), u"ed405III"_s), u"2.025,00"_s);
    EXPECT_EQ(Shown(form.get(), u"ed405"_s), u"2.025,00"_s);
    // Emptying the building area empties 405III rather than keeping 2.025, and 405 returns to
    // 2.325.
    Type(form.get(), u"ed405II"_s, u""_s);
    EXPECT_EQ(Shown(form.get(), u"ed405III"_s), QString());
    EXPECT_EQ(Shown(form.get(), u"ed405"_s), u"2.325,00"_s);
    Type(form.get(), u"ed405II"_s, u"5000"_s); // more than the area allows: no ΑΔ
    // The whole area is taken by the building, so ed410 shows empty.
    EXPECT_EQ(Shown(form.get(), u"ed410"_s), QString());
}

TEST_F(AaghsForm, TheKeysMoveBetweenPersonsAndNumbersRefuseLettersAndBlanks) {
    auto form = NewLand();
    form->show();
    // PageControl2 holds the person tabs.
    auto* persons = Box<QTabWidget>(form.get(), u"PageControl2"_s);
    auto* code = Box<QWidget>(form.get(), u"cb102"_s); // no text: the arrows move too
    const struct {
        QWidget* at;
        Qt::Key key;
        int from, to;
    } moves[] = {
        {code, Qt::Key_PageDown, 0, 1}, {code, Qt::Key_Right, 1, 2},
        {code, Qt::Key_Right, 2, 2},    {code, Qt::Key_PageUp, 2, 1},
        {code, Qt::Key_Left, 1, 0},     {Box(form.get(), u"ed201"_s), Qt::Key_PageDown, 0, 1}};
    // Each move first sets its starting tab, so the rows don't depend on one another; Ctrl+Right
    // on the last tab stays there.
    for (const auto& m : moves) {
        persons->setCurrentIndex(m.from);
        QTest::keyClick(m.at, m.key, Qt::ControlModifier);
        EXPECT_EQ(persons->currentIndex(), m.to) << m.key << " from " << m.from;
    }
    auto* area = Box<QLineEdit>(form.get(), u"ed201"_s);
    area->setFocus();
    // Letters, the Greek β and blanks are refused and the Return adds nothing, leaving 123.
    TypeKeys(area, u"12a β 3\r"_s);
    EXPECT_EQ(area->text(), u"123"_s);
    auto* nomos = Box<QLineEdit>(form.get(), u"edDimos"_s);
    TypeKeys(nomos, u"ab c"_s);
    EXPECT_EQ(nomos->text(), u"ΑΒ Ψ"_s) << "the location's texts take Latin keys as Greek";
    EXPECT_TRUE(Box<QLineEdit>(form.get(), u"ed405"_s)->isReadOnly());
}

// A party added through a slot's add button names its tab, as a found one does.
TEST_F(AaghsForm, AnAddedPartyNamesItsPersonTab) {
    auto form = NewLand();
    auto* persons = Box<QTabWidget>(form.get(), u"PageControl2"_s);
    persons->setCurrentIndex(1);
    // The result is set to Rejected first, so the value returned is whatever clicking btSave sets;
    // the fields are filled before that click.
    prompts.OnDialog([](QDialog& d) {
        d.setResult(QDialog::Rejected);
        for (const auto& [name, text] : {std::pair{u"edAFM"_s, u"090000094"_s},
                                         {u"edAT"_s, u"ΑΖ 900"_s},
                                         {u"edBigName"_s, u"ΝΕΟΣ"_s},
                                         {u"edName"_s, u"ΓΙΑΝΝΗΣ"_s},
                                         {u"edFName"_s, u"ΠΕΤΡΟΣ"_s},
                                         {u"edHOdos"_s, u"ΕΡΜΟΥ"_s},
                                         {u"edHNum"_s, u"5"_s},
                                         {u"edHDimDiam"_s, u"ΑΘΗΝΑ"_s},
                                         {u"edHZip"_s, u"10563"_s}})
            Box<QLineEdit>(&d, name)->setText(text);
        test::Click(&d, u"btSave"_s);
        return d.result();
    });
    // imAddCust2 is the second slot's add button: tab 1 takes the new big name, tab 0 keeps its
    // default title.
    test::Click(form.get(), u"imAddCust2"_s);
    EXPECT_EQ(Shown(form.get(), u"edBigName2"_s), u"ΝΕΟΣ"_s);
    EXPECT_EQ(persons->tabText(1), u"ΝΕΟΣ"_s);
    EXPECT_EQ(persons->tabText(0), u"1ος Υπόχρεος"_s);
}

TEST_F(AaghsForm, EscAsksBeforeUnsavedChangesGo) {
    auto form = NewLand();
    form->show();
    TypeExample(form.get());
    bool closed = false;
    QObject::connect(form.get(), &WorkForm::Closed, [&closed] { closed = true; });
    // Cancel answers the save question, so the window must stay open and still modified.
    prompts.Answer(PromptResult::Cancel);
    QTest::keyClick(Box(form.get(), u"ed201"_s), Qt::Key_Escape);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts()[0],
              u"Να γίνει αποθήκευση της δήλωσης ΑΑΓΗΣ στο αρχείο πριν την έξοδο ;"_s);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(form->Modified());
}

TEST_F(AaghsForm, ASaveWhoseRowHasGoneSavesANewOneAndSaysSo) {
    auto form = NewLand();
    TypeExample(form.get());
    Save(form.get());
    const int aa = Box<TEditInt>(form.get(), u"edAAGHSCode"_s)->Value;
    QString error;
    // The saved row is deleted before the second save, which must then create a new row: its code
    // grows past aa, the last message is SheetRowGoneText and Modified is cleared.
    ASSERT_EQ(DeleteSavedSheet(21, aa, &error), DeleteResult::Deleted);
    Tick(form.get(), u"cb104"_s);
    Save(form.get());
    EXPECT_GT(Box<TEditInt>(form.get(), u"edAAGHSCode"_s)->Value, aa);
    ASSERT_FALSE(prompts.texts().isEmpty());
    EXPECT_EQ(prompts.texts().last(), SheetRowGoneText());
    EXPECT_FALSE(form->Modified());
}

TEST_F(AaghsForm, HelpShowsThePagesSectionWhicheverLabelIsClicked) {
    // The help text is copied from the source tree into the office's PARAM folder before the form
    // is built, so the form can read it.
    QFile source(test::SourceDir() + u"/data/refdata/PARAM/LhAAGHS.TXT"_s);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    office.WriteFile(u"PARAM/LhAAGHS.TXT"_s, source.readAll());
    auto form = NewLand();
    auto* pages = Box<QTabWidget>(form.get(), u"PageControl"_s);
    QStringList shown;
    // Each click first queues a dialog handler that records the memo's text and returns 1.
    const auto click = [&](const QString& label) {
        prompts.OnDialog([&shown](QDialog& d) {
            shown << test::Find<QPlainTextEdit>(&d, u"Memo1"_s)->toPlainText();
            return 1;
        });
        test::Click(form.get(), label);
    };
    // Pages 2 to 5 each show their own label, lbHelp1 to lbHelp4.
    for (int page = 2; page <= 5; ++page) {
        pages->setCurrentIndex(page);
        click(u"lbHelp%1"_s.arg(page - 1));
    }
    // The label of the first page clicked while another page is shown gives that page's.
    click(u"lbHelp1"_s);
    ASSERT_EQ(shown.size(), 5);
    // The first three texts are each seen once; the fourth is seen twice because lbHelp1, clicked
    // while page 5 is still shown, gives page 5's text again.
    for (int n = 0; n < 4; ++n) {
        EXPECT_FALSE(shown[n].isEmpty()) << n + 1;
        EXPECT_EQ(shown.count(shown[n]), n == 3 ? 2 : 1) << n + 1;
    }
    EXPECT_EQ(shown[4], shown[3]);
}

// The window's print commands take the sheet as typed: miPDF writes its four pages; the
// buildings' button prints page 3 of each further building whose size is filled.
TEST_F(AaghsForm, ThePrintCommandsPrintTheSheetAsTyped) {
    // Print jobs go to a RecordingSink and shell opens are recorded, so pages and opened files can
    // be counted.
    RecordingSink printer;
    SetPrintOutput(&printer);
    test::RecordingShell shell;
    auto form = NewLand();
    TypeExample(form.get());
    test::Find<QAction>(form.get(), u"miPDF"_s)->trigger();
    // The PDF is written into the act's PRINTS folder and the shell is asked to open it once.
    const QString path = OfficePath(ActFolder(Core().CurPraxi.IlvaroID()) + u"PRINTS\\AAGHS.Pdf"_s);
    EXPECT_EQ(shell.opened.size(), 1);
    const QStringList pages = test::PdfPageTexts(path);
    ASSERT_EQ(pages.size(), 4);
    EXPECT_TRUE(pages[0].contains(u"41.062,50"_s));
    EXPECT_TRUE(pages[1].contains(u"12.000,00"_s));

    // Only building 2's size is filled, so exactly one page prints, showing 40,00 in ql302.
    Type(form.get(), u"edK2302"_s, u"40"_s);
    prompts.OnDialog([](QDialog&) { return int(QDialog::Accepted); }); // the print dialog
    test::Find<QPushButton>(form.get(), u"btPrintKtismata"_s)->click();
    ASSERT_EQ(printer.jobs.size(), 1u);
    ASSERT_EQ(printer.jobs[0].pages.size(), 1);
    EXPECT_EQ(printer.jobs[0].pages[0].Text(u"ql302"_s), u"40,00"_s);
    EXPECT_TRUE(prompts.texts().isEmpty());
    SetPrintOutput(nullptr);
}

// A share whose value its field cannot hold stops the summary and the buildings' pages as it
// stops the save, the print and the PDF: one message naming the person, the keyboard in the
// share, nothing printed, written or opened.
TEST_F(AaghsForm, AShareValueTooLongForItsFieldStopsTheSummaryAndTheBuildingsPages) {
    RecordingSink printer;
    SetPrintOutput(&printer);
    test::RecordingShell shell;
    auto form = NewLand();
    ASSERT_TRUE(test::ShowActive(form.get()));
    TypeExample(form.get());
    for (const char* price : {"ed301", "ed401"})
        Type(form.get(), QLatin1String(price), u"125000"_s);
    Type(form.get(), u"edK2302"_s, u"40"_s); // a further building, whose page would print
    Type(form.get(), u"edPososto1"_s, u"400"_s);
    ASSERT_EQ(Box<QLabel>(form.get(), u"lbAxia"_s)->text(), u"295.637.000,00"_s);
    ASSERT_EQ(Shown(form.get(), u"edAxiaMeridioy1"_s), u"1.182.548.000,00"_s);
    // Typing the share raises no message; only the commands below check it.
    ASSERT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    for (const bool summary : {true, false}) {
        SCOPED_TRACE(summary ? "«Περίληψη»" : "«Εκτύπωση συμπλ.σελίδων»");
        const qsizetype told = prompts.texts().size();
        // The keyboard is put in ed201 before each command, so the focus check shows the command
        // itself moved it to the share.
        Box<QLineEdit>(form.get(), u"ed201"_s)->setFocus();
        if (summary)
            test::Find<QAction>(form.get(), u"miSumm"_s)->trigger();
        else
            test::Find<QPushButton>(form.get(), u"btPrintKtismata"_s)->click();
        EXPECT_EQ(prompts.texts().size(), told + 1) << prompts.texts().join(u'|').toStdString();
        const QString said = prompts.texts().value(told);
        EXPECT_TRUE(said.startsWith(u"Η «Αξία Μεριδίου» του «1ος Υπόχρεος»"_s))
            << said.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), Box<QWidget>(form.get(), u"edPososto1"_s));
    }
    SetPrintOutput(nullptr);
    // After both commands nothing was printed, no dialog was shown and nothing was opened.
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(prompts.dialogsShown().isEmpty());
    EXPECT_TRUE(shell.opened.isEmpty()) << "no summary written and opened";
}

class AaghsPicker : public AaghsRefFixture {};

// Selects the row whose first cell equals key (the last one if several match, the current row
// unchanged if none), clicks the select button and returns the dialog's result.
int ChooseKey(QDialog& d, const QString& key) {
    auto& picker = dynamic_cast<PickerForm&>(d);
    for (int r = 0; r < picker.Rows().rowCount(); ++r) {
        if (picker.Cell(r, 0) == key)
            picker.SetCurrentRow(r);
    }
    test::Click(&d, u"btSelectDimo"_s);
    return d.result();
}

TEST_F(AaghsPicker, TheLandZoneButtonAndF3PickTheAreaAndCompute) {
    auto form = NewLand();
    Type(form.get(), u"ed201"_s, u"1000"_s);
    // A rejected picker changes no box; ed210 stays 1.000,00 from the typed area alone.
    prompts.OnDialog([](QDialog&) { return int(QDialog::Rejected); });
    test::Click(form.get(), u"btGetDimo"_s);
    EXPECT_EQ(Shown(form.get(), u"edDimos"_s), QString()) << "Άκυρο changes nothing";
    EXPECT_EQ(Shown(form.get(), u"ed210"_s), u"1.000,00"_s);

    // The choice set on the picker comes back as edABA 1,2 and edEBA 2, and ed203's 2,00 makes
    // ed210 1.000 × 2,00 = 2.000 without a further step.
    prompts.OnDialog([](QDialog& d) {
        AghsChoice c;
        c.aba = 0;
        c.eba1 = 1;
        c.eba2 = 0;
        c.sea = 3;
        dynamic_cast<TfiDimoiList_G&>(d).SetChoice(c);
        return ChooseKey(d, u"1"_s);
    });
    test::Click(form.get(), u"btGetDimo"_s);
    EXPECT_EQ(Box<TEditFloat>(form.get(), u"edABA"_s)->Value, 1.2);
    EXPECT_EQ(Box<TEditFloat>(form.get(), u"edEBA"_s)->Value, 2);
    EXPECT_EQ(Shown(form.get(), u"edSelectedDimCode"_s), u"1"_s);
    EXPECT_EQ(Shown(form.get(), u"ed203"_s), u"2,00"_s);
    EXPECT_EQ(Shown(form.get(), u"ed210"_s), u"2.000,00"_s) << "computed at once";
    EXPECT_FALSE(Shown(form.get(), u"edDimos"_s).isEmpty());

    // F3 opens it again on the area chosen.
    form->show();
    QString opened;
    prompts.OnDialog([&opened](QDialog& d) {
        auto& list = dynamic_cast<TfiDimoiList_G&>(d);
        opened = list.Cell(list.CurrentRow(), 0);
        return int(QDialog::Rejected);
    });
    // F3 on the descriptor box reopens the picker with its current row on the zone chosen before.
    QTest::keyClick(Box(form.get(), u"edEntypoDescr"_s), Qt::Key_F3);
    EXPECT_EQ(opened, u"1"_s);
}

} // namespace
