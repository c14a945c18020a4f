#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <optional>

#include "core/acts/Praxi.h"
#include "core/overview/OverviewDetails.h"
#include "core/pickers/PickerWidgets.h"
#include "core/records/Entypa.h"
#include "declarations/DeclFormFixture.h"
#include "declarations/assets/GiftAssets.h"
#include "declarations/klir/KLIR.h"
#include "declarations/klir/KlirPrintFlow.h"
#include "platform/base/ObjectNames.h"
#include "platform/base/Paths.h"
#include "platform/pages/PagePreview.h"
#include "platform/record/Real48.h"

// The inheritance declaration as a window: its boxes into the record's bytes, save, reopen,
// copy, the asset grid and its total, the heirs, the liabilities' total, the tax tab's amounts.

template <> struct DeclFormKind<Tfiklironomies> {
    static KlirRecord& Record() { return Core().CurKlir; }
    static OfficeTable& ActTable() { return Files().tblKlir; }
    static constexpr const char16_t* codeEdit = u"edKlironomiaCode";
    static Tfiklironomies* Reopen(const Table& t) { return ReopenKlirDeclaration(t); }
    static bool Load(const Table& t) { return LoadKlirEntypo(t); }
};

namespace {

class KlirForm : public DeclFormFixture<Tfiklironomies> {
protected:
    static QString HeirCaption(QWidget* form, int n) {
        return Box<QTabWidget>(form, u"pgKlironomoi"_s)->tabText(n - 1);
    }
    // The deceased, heir 2 (as a pick fills them; codes not in the register), a liability,
    // an earlier gift and the tax tab.
    static void TypeExample(QWidget* form) {
        Set(form, u"edEntypoDescr"_s, u"ΚΛΗΡΟΝΟΜΙΑ ΔΟΚΙΜΗΣ"_s);
        Set(form, u"edDOY"_s, u"Α ΑΘΗΝΩΝ"_s);
        Box<TEditInt>(form, u"edKlir1D20"_s)->SetValue(41);
        Set(form, u"edKlir1D2"_s, u"ΠΑΠΠΟΥΣ"_s);
        Set(form, u"edKlir1D7"_s, u"01/02/2023"_s);
        Set(form, u"edKlir1D17"_s, u"ΠΕΙΡΑΙΑΣ"_s);
        Box<TEditInt>(form, u"edKlir2_18"_s)->SetValue(42);
        Set(form, u"edKlir2_3"_s, u"ΕΓΓΟΝΟΣ"_s);
        Set(form, u"edKlir2_15"_s, u"ΕΓΓΟΝΟΣ ΕΞ ΥΙΟΥ"_s);
        Box<QComboBox>(form, u"cbKlir2_17"_s)->setCurrentIndex(4);
        Set(form, u"edPath3_2"_s, u"ΔΑΝΕΙΟ"_s);
        Type(form, u"edPath3_4"_s, u"1500"_s);
        Type(form, u"edProg1_7"_s, u"60000"_s);
        Choose(form, "rgKlirNum", 1);
        Choose(form, "rgKatigoria", 1);
        Type(form, u"edAxia"_s, u"150000"_s);
        Tick(form, u"cbAnapiros"_s);
        Type(form, u"edTekna"_s, u"2"_s);
    }
};

TEST_F(KlirForm, TypedBoxesGiveTheRecordBytes) {
    auto form = NewForm();
    // A printed asset line the form leaves as it was, beside fields it empties.
    Core().CurKlir.image.Set(TextField{2994 + 6, 80}, u"ΓΡΑΜΜΗ"_s);
    Core().CurKlir.image.Set(TextField{2994 + 92, 15}, u"1.000,00"_s);
    TypeExample(form.get());
    form->FormToRecord();
    const RecordImage& image = Core().CurKlir.image;
    // Offsets typed in from the record's layout, apart from the descriptors.
    const int heir2 = 1082 + 341;
    const StoredText texts[] = {
        {0, 20, u"Α ΑΘΗΝΩΝ"_s},
        {68, 40, u"ΠΑΠΠΟΥΣ"_s},
        {188, 10, u"01/02/2023"_s},
        {440, 40, u"ΠΕΙΡΑΙΑΣ"_s},
        {heir2 + 16, 40, u"ΕΓΓΟΝΟΣ"_s},
        {heir2 + 291, 20, u"ΕΓΓΟΝΟΣ ΕΞ ΥΙΟΥ"_s},
        {5800 + 2 * 111 + 3, 50, u"ΔΑΝΕΙΟ"_s},
        {5800 + 2 * 111 + 95, 15, u"1.500,00"_s},
        {8026 + 155, 15, u"60.000,00"_s},
        {9018, 15, u"60.000,00"_s},
        {9508, 9, u"1"_s},
        {9518, 9, u"1"_s},
        {9528, 9, u"150000,00"_s},
        {9558, 9, u"1"_s},
        {9568, 9, u"0"_s},
        {9588, 9, u"2"_s},
        {2994 + 6, 80, u"ΓΡΑΜΜΗ"_s},
        {2994 + 92, 15, u""_s},
    };
    ExpectTexts(image, texts);
    EXPECT_EQ(image.Get(Int32Field{563}), 41);
    EXPECT_EQ(image.Get(Int32Field{heir2 + 333}), 4);
    EXPECT_EQ(image.Get(Int32Field{heir2 + 337}), 42);
    EXPECT_EQ(image.Get(Real48Field{8020}), 1500.0) << "the liabilities' total";
    EXPECT_EQ(Shown(form.get(), u"edPathSynolo"_s), u"1.500,00"_s);
    // Never written: liability rows 9 to 20 and the tail.
    EXPECT_EQ(image.Get(BytesField{5800 + 8 * 111, 12 * 111}), QByteArray(12 * 111, '\0'));
    EXPECT_EQ(image.Get(BytesField{9598, 910}), QByteArray(910, '\0'));
}

TEST_F(KlirForm, SavedAndReopenedKeepsTheBytesAndStartsUnchanged) {
    auto form = NewForm();
    TypeExample(form.get());
    const int code = Save(form.get());
    ASSERT_GT(code, 0);
    const QByteArray saved = Details(code);
    ASSERT_EQ(saved.size(), 10508);

    Tfiklironomies* reopened = Reopen(code);
    ASSERT_TRUE(reopened);
    EXPECT_FALSE(reopened->Modified());
    EXPECT_FALSE(host.notice);
    EXPECT_EQ(Code(reopened), code);
    EXPECT_EQ(HeirCaption(reopened, 2), u"ΕΓΓΟΝΟΣ"_s);
    EXPECT_EQ(HeirCaption(reopened, 3), u"3ος Κληρονόμος"_s);
    EXPECT_EQ(Box<QComboBox>(reopened, u"cbKlir2_17"_s)->currentIndex(), 4);
    EXPECT_EQ(Grid(reopened)[6], u"7.650,00"_s) << "Β, 150.000,00, disabled";
    reopened->FormToRecord();
    EXPECT_EQ(Core().CurKlir.image.bytes(), saved);
}

// A reopened declaration whose every tab was shown and every box entered and left (the tax tab
// turns edAxia's display to plain digits and back) is unchanged; a value changed is not.
TEST_F(KlirForm, AReopenedDeclarationVisitedUntouchedClosesWithoutAQuestion) {
    ExpectVisitsCloseUnasked(TypeExample, u"edAxia"_s, u"300000"_s);
}

// The record keeps 20 characters of the tax office, the box and the list take 30: a longer
// name, picked, typed and left, or saved from the keyboard without leaving the box, is told and
// shown as kept.
TEST_F(KlirForm, ATaxOfficeLongerThanItsFieldIsToldAndShownAsKept) {
    const QString longName = u"ΦΑΕ ΑΘΗΝΩΝ ΚΑΙ ΝΗΣΩΝ ΑΙΓΑΙΟΥ Β"_s; // 30 characters
    ASSERT_EQ(longName.size(), 30);
    const QString kept = u"ΦΑΕ ΑΘΗΝΩΝ ΚΑΙ ΝΗΣΩΝ"_s;
    const std::pair<const char*, std::function<void(QWidget*)>> ways[] = {
        {"picked",
         [this, &longName](QWidget* f) {
             host.doy = longName;
             test::Click(f, u"imNDOY"_s);
         }},
        {"typed and left",
         [&longName](QWidget* f) {
             auto* box = Box<QLineEdit>(f, u"edDOY"_s);
             box->setFocus(Qt::TabFocusReason);
             test::TypeText(box, longName);
             EXPECT_EQ(box->text().size(), 30) << "the box takes the list's 30";
             Box(f, u"edEntypoDescr"_s)->setFocus(Qt::TabFocusReason);
         }},
        {"saved from the keyboard",
         [&longName](QWidget* f) {
             auto* box = Box<QLineEdit>(f, u"edDOY"_s);
             box->setFocus(Qt::TabFocusReason);
             test::TypeText(box, longName);
             QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
         }},
    };
    for (const auto& [way, enter] : ways) {
        SCOPED_TRACE(way);
        auto form = NewForm();
        ASSERT_TRUE(test::ShowActive(form.get()));
        const size_t asked = prompts.asked().size();
        enter(form.get());
        ASSERT_EQ(prompts.asked().size(), asked + 1);
        const QString told = prompts.texts().last();
        EXPECT_TRUE(told.contains(longName) && told.contains(u"20"_s) &&
                    told.contains(u"«"_s + kept + u"»"_s))
            << told.toStdString();
        EXPECT_EQ(Shown(form.get(), u"edDOY"_s), kept);
        const int code = Save(form.get());
        ASSERT_GT(code, 0);
        LoadSaved(code);
        EXPECT_EQ(Core().CurKlir.image.Get(TextField{0, 20}), kept);
        EXPECT_EQ(prompts.asked().size(), asked + 1) << "told once";
    }
}

// Cleared, an heir loses the code that would bring it back from the register on reopening.
TEST_F(KlirForm, AClearedHeirStaysGone) {
    auto form = NewForm();
    TypeExample(form.get());
    EXPECT_EQ(HeirCaption(form.get(), 2), u"2ος Κληρονόμος"_s) << "until a pick or reopening";
    form->UpdateHeirCaptions();
    EXPECT_EQ(HeirCaption(form.get(), 2), u"ΕΓΓΟΝΟΣ"_s);
    test::Click(form.get(), u"imClear2"_s);
    for (int k : {3, 15, 18})
        EXPECT_EQ(Shown(form.get(), u"edKlir2_%1"_s.arg(k)), QString()) << k;
    EXPECT_EQ(Box<QComboBox>(form.get(), u"cbKlir2_17"_s)->currentIndex(), 4) << "capacity stays";
    EXPECT_EQ(HeirCaption(form.get(), 2), u"2ος Κληρονόμος"_s);
    test::Click(form.get(), u"imClearCust"_s);
    EXPECT_EQ(Shown(form.get(), u"edKlir1D2"_s), QString());
    EXPECT_EQ(Shown(form.get(), u"edKlir1D7"_s), u"01/02/2023"_s) << "the date of death stays";
    EXPECT_EQ(Box<TEditInt>(form.get(), u"edKlir1D20"_s)->Value, 0);

    Tfiklironomies* reopened = Reopen(Save(form.get()));
    ASSERT_TRUE(reopened);
    EXPECT_EQ(Box<TEditInt>(reopened, u"edKlir2_18"_s)->Value, 0);
    EXPECT_EQ(HeirCaption(reopened, 2), u"2ος Κληρονόμος"_s);
}

// The grid shows the declaration's own assets, their total marks the declaration changed and
// is what the act's overview reads; a copy starts without assets.
TEST_F(KlirForm, TheAssetsAndTheirTotal) {
    auto form = NewForm();
    Set(form.get(), u"edEntypoDescr"_s, u"ΜΕ ΑΚΙΝΗΤΑ"_s);
    const int code = Save(form.get());
    for (const auto& [inCode, total] : {std::pair{code, 1000.0}, {code, 2000.5}, {code + 7, 5.0}})
        AddDeclarationAsset(AssetKind::Inheritance, inCode, u"ΑΚΙΝΗΤΟ"_s, total);
    Tfiklironomies* reopened = Reopen(code);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(Box<QTableWidget>(reopened, u"dbgPerDetails"_s)->rowCount(), 2);
    EXPECT_EQ(Box<QTableWidget>(reopened, u"dbgPerDetails"_s)->item(1, 6)->text(), u"2.000,50"_s);
    EXPECT_EQ(Shown(reopened, u"edEnergSynolo"_s), u"3.000,50"_s);
    EXPECT_FALSE(reopened->Modified());
    Box<QTableWidget>(reopened, u"dbgPerDetails"_s)->selectRow(1);
    prompts.Answer(PromptResult::Yes);
    test::Click(reopened, u"btDetelePerioysia"_s);
    EXPECT_EQ(Shown(reopened, u"edEnergSynolo"_s), u"1.000,00"_s);
    EXPECT_TRUE(reopened->Modified()) << "a total that changed marks the declaration";
    EXPECT_EQ(Save(reopened), code);
    LoadSaved(code);
    EXPECT_EQ(KlirDetails(Core().CurKlir).Axia, u"1.000,00"_s);

    SaveAs(reopened);
    EXPECT_GT(Code(reopened), code);
    EXPECT_EQ(Box<QTableWidget>(reopened, u"dbgPerDetails"_s)->rowCount(), 0);
}

// A copy is stored without assets, so with a total of 0, as its screen shows it; the copied
// declaration keeps its own, and a copy that stops shows it again.
TEST_F(KlirForm, ACopyStoresTheTotalOfTheAssetsStoredWithIt) {
    auto form = NewForm();
    Set(form.get(), u"edEntypoDescr"_s, u"ΜΕ ΑΚΙΝΗΤΑ"_s);
    const int code = Save(form.get());
    for (const double total : {150000.0, 2500.5})
        AddDeclarationAsset(AssetKind::Inheritance, code, u"ΑΚΙΝΗΤΟ"_s, total);
    Tfiklironomies* reopened = Reopen(code);
    ASSERT_TRUE(reopened);
    Set(reopened, u"edEntypoDescr"_s, u"ΜΕ ΔΥΟ ΑΚΙΝΗΤΑ"_s);
    ASSERT_EQ(Save(reopened), code);
    const auto storedTotal = [](int inCode) {
        LoadSaved(inCode);
        return Core().CurKlir.image.Get(KlirLayout::EnergSynolo);
    };
    ASSERT_DOUBLE_EQ(storedTotal(code), 152500.5);

    SaveAs(reopened);
    const int copy = Code(reopened);
    ASSERT_GT(copy, code);
    EXPECT_EQ(Shown(reopened, u"edEnergSynolo"_s), QString());
    EXPECT_FALSE(reopened->Modified()) << "what it shows is stored";
    EXPECT_DOUBLE_EQ(storedTotal(copy), 0.0);
    EXPECT_EQ(KlirDetails(Core().CurKlir).Axia, u"0,00"_s);
    EXPECT_DOUBLE_EQ(storedTotal(code), 152500.5);

    // A copy that stops, the act's table of inheritances unwritable.
    reopened = Reopen(code);
    ASSERT_TRUE(reopened);
    ExpectSaveStops([&] { SaveAs(reopened); });
    EXPECT_EQ(Code(reopened), code);
    EXPECT_EQ(Shown(reopened, u"edEnergSynolo"_s), u"152.500,50"_s);
    EXPECT_FALSE(reopened->Modified());
}

// The tax tab's amounts: a text that is no number is told, kept, and shows no amount; one too
// long as shown is stored without its dots and trailing zero and reopens to the same tax.
TEST_F(KlirForm, TheTaxTabsAmounts) {
    auto form = NewForm();
    Set(form.get(), u"edEntypoDescr"_s, u"ΦΟΡΟΣ"_s);
    Type(form.get(), u"edAxia"_s, u"12α"_s);
    EXPECT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(Shown(form.get(), u"edAxia"_s), u"12α"_s);
    EXPECT_EQ(Grid(form.get()), QStringList(7, QString()));

    Type(form.get(), u"edAxia"_s, u"1.234.567,50"_s);
    const QStringList grid = Grid(form.get());
    EXPECT_EQ(grid[6], u"79.956,75"_s);
    const int code = Save(form.get());
    EXPECT_EQ(Details(code).mid(9528, 10), QByteArray("\x09"
                                                      "1234567,5"));
    Tfiklironomies* reopened = Reopen(code);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(Shown(reopened, u"edAxia"_s), u"1.234.567,50"_s);
    EXPECT_EQ(Grid(reopened), grid);
}

// The same in the field's 9 characters: 1.089.742,40 fits, 1.089.742,44 does not.
TEST_F(KlirForm, AnAmountIsStoredAsShownOrRefusedAndTaxedAsShown) {
    const AmountCase cases[] = {
        {"200000", "200.000,00", "200000,00", "500,00"},
        {"1089742,4", "1.089.742,40", "1089742,4", "65.474,24"},
        {"12345678", "12.345.678,00", "12345678", "1.191.067,80"},
        {"1089742,44", "500.000,00", "500000,00", "11.500,00", "ακέραια ευρώ: 1.089.742."},
        {"12345678,91", "500.000,00", "500000,00", "11.500,00", "έως 9 χαρακτήρες"},
    };
    ExpectTaxTabAmounts(TextField{9528, 9}, cases);
}

TEST_F(KlirForm, TextsThatAreNoNumberGiveNoTax) {
    ExpectTaxTabNoNumbers();
}

// An amount with no stored form stops a save, which names its box, brings it forward with its
// text selected and writes nothing: one in a record written elsewhere, shown as kept, or one
// typed and saved before the box is left.
TEST_F(KlirForm, ASaveStopsAtAnAmountWithNoStoredForm) {
    auto form = NewForm();
    Core().CurKlir.image.Set(TextField{9528, 9}, u"1E12"_s);
    form->RecordToForm();
    EXPECT_EQ(Shown(form.get(), u"edAxia"_s), u"1E12"_s);
    Set(form.get(), u"edEntypoDescr"_s, u"ΑΠΟ ΑΛΛΟΥ"_s);
    ASSERT_TRUE(test::ShowActive(form.get()));
    EXPECT_EQ(Save(form.get()), 0);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].startsWith(
        u"Το ποσό «1.000.000.000.000,00» δεν χωράει στο πεδίο «Φορολογητέα Αξία Κληρονομικής "
        u"Μερίδας»"_s))
        << prompts.texts()[0].toStdString();
    auto* axia = Box<QLineEdit>(form.get(), u"edAxia"_s);
    EXPECT_EQ(QApplication::focusWidget(), axia);
    EXPECT_EQ(axia->selectedText(), u"1E12"_s);
    EXPECT_TRUE(SavedRows().empty());
    EXPECT_TRUE(form->Modified());

    Enter(form.get(), u"edAxia"_s, u"350000"_s);
    auto* proForos = Box<QLineEdit>(form.get(), u"edProForos"_s);
    proForos->setFocus();
    QTest::keyClicks(proForos, u"12345678,91"_s);
    EXPECT_EQ(Save(form.get()), 0);
    ASSERT_EQ(prompts.texts().size(), 2);
    EXPECT_TRUE(prompts.texts()[1].contains(u"«Φόρος Προγενέστερων Δωρεών σε ΕΥΡΩ»"_s));
    EXPECT_EQ(QApplication::focusWidget(), proForos);
    EXPECT_TRUE(SavedRows().empty());

    proForos->clear();
    const int code = Save(form.get());
    EXPECT_GT(code, 0);
    EXPECT_EQ(SavedRows().size(), 1u);
    EXPECT_EQ(Details(code).mid(9528, 10), QByteArray("\x09"
                                                      "350000,00"));
}

TEST_F(KlirForm, ANewDeclarationIsUnchangedAndTheValuesChangeIt) {
    EXPECT_FALSE(NewForm()->Modified());
    const Change changes[] = {
        {"a liability's value", [](QWidget* f) { Type(f, u"edPath8_4"_s, u"10"_s); }},
        {"an earlier value", [](QWidget* f) { Type(f, u"edProg4_9"_s, u"10"_s); }},
        {"an exemption box", [](QWidget* f) { Tick(f, u"cbApalFirstNo"_s); }},
        {"a capacity", [](QWidget* f) { Box<QComboBox>(f, u"cbKlir5_17"_s)->setCurrentIndex(2); }},
    };
    ExpectEachChanges(changes);
}

// The print commands run the inheritance's own print over the declaration's assets, and the
// assessment note is the heir's whose tax the tax tab computes.
TEST_F(KlirForm, ThePrintCommandsPrintTheDeclarationsAssetsAndChosenHeir) {
    auto form = NewForm();
    TypeExample(form.get()); // the tax of heir 2
    const int code = Save(form.get());
    for (const QString& text : {u"ΔΙΑΜΕΡΙΣΜΑ ΑΝΘΕΩΝ 12"_s, u"ΑΓΡΟΤΕΜΑΧΙΟ ΒΡΥΣΗ"_s})
        AddDeclarationAsset(AssetKind::Inheritance, code, text, 1000);
    Tfiklironomies* reopened = Reopen(code);
    ASSERT_TRUE(reopened);
    ExpectPdf(reopened, u"Klironomia.Pdf"_s, 4);

    RecordingSink printer;
    SetPrintOutput(&printer);
    const auto noteOf = [&](const std::function<void()>& print) {
        printer.jobs.clear();
        prompts.OnDialog([](QDialog&) { return int(QDialog::Accepted); });
        print();
        QStringList texts;
        if (printer.jobs.size() == 1)
            for (const DrawnText& label : printer.jobs[0].pages.value(0).labels)
                texts << label.text;
        return texts;
    };
    const QStringList note = noteOf([&] { Item(reopened, "miSumm")->trigger(); });
    ASSERT_FALSE(note.isEmpty());
    EXPECT_EQ(note, noteOf([] { KlirNoteClick(Core().CurKlir, 2); }));
    EXPECT_NE(note, noteOf([] { KlirNoteClick(Core().CurKlir, 1); }));

    printer.jobs.clear();
    prompts.OnDialog([](QDialog&) { return int(QDialog::Accepted); });
    auto* statement = Box<QPushButton>(reopened, u"btPrintEnergitiko"_s);
    EXPECT_TRUE(statement->isEnabled());
    QTest::mouseClick(statement, Qt::LeftButton);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].title, u"Κληρονομιές Ενεργητικό"_s);
    SetPrintOutput(nullptr);

    std::optional<PageJob> shown;
    prompts.OnDialog([&shown](QDialog& d) {
        shown = dynamic_cast<PagePreview&>(d).Job();
        return 0;
    });
    Item(reopened, "miPreview2")->trigger();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->pages.value(0).name, u"KLIR_2"_s);
    EXPECT_EQ(shown->pages.value(0).Text(u"qlEnerg2_2"_s), u"ΑΓΡΟΤΕΜΑΧΙΟ ΒΡΥΣΗ"_s);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
}

// A stored asset whose amount page 2 would print cut stops the form's print, PDF and preview of
// page 2 with the message naming it; nothing is written or shown.
TEST_F(KlirForm, ThePrintCommandsStopAtAnAssetPageTwoWouldPrintCut) {
    auto form = NewForm();
    TypeExample(form.get());
    const int code = Save(form.get());
    ASSERT_GT(code, 0);
    AddDeclarationAsset(AssetKind::Inheritance, code, u"ΜΕΓΑΛΟ"_s, 1234567890.12);
    Tfiklironomies* reopened = Reopen(code);
    ASSERT_TRUE(reopened);
    RecordingSink printer;
    SetPrintOutput(&printer);
    for (const char* command : {"miPrint", "miPDF", "miPreview2"}) {
        SCOPED_TRACE(command);
        const qsizetype told = prompts.texts().size();
        Item(reopened, command)->trigger();
        ASSERT_EQ(prompts.texts().size(), told + 1);
        EXPECT_TRUE(prompts.texts().last().startsWith(
            u"Το 1ο περιουσιακό στοιχείο έχει στο πεδίο «Συνολική Αξία» το ποσό "
            u"«1.234.567.890,12», που δεν χωράει στη σελίδα 2 της δήλωσης"_s))
            << prompts.texts().last().toStdString();
    }
    SetPrintOutput(nullptr);
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(prompts.dialogsShown().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(
        OfficePath(ActFolder(Core().CurPraxi.IlvaroID()) + u"PRINTS\\Klironomia.Pdf"_s)));
}

// A column of the earlier gifts whose sum its total (15 places) cannot hold refuses the amount
// that made it so, the total as it was, and a save stops there until the column's sum fits.
TEST_F(KlirForm, AnEarlierGiftsSumTooLongForItsTotalRefusesTheAmount) {
    auto form = NewForm();
    TypeExample(form.get());
    Type(form.get(), u"edProg1_6"_s, u"600000000"_s);
    EXPECT_TRUE(prompts.texts().isEmpty());
    Type(form.get(), u"edProg2_6"_s, u"600000000"_s);
    const QString said =
        u"Το άθροισμα «1.200.000.000,00» της στήλης «Αξία σε δραχμές» των προγενέστερων δωρεών "
        u"δεν χωράει στο σύνολό της, που κρατά έως 15 χαρακτήρες. Διορθώστε τα ποσά της στήλης: "
        u"ως τότε η δήλωση δεν αποθηκεύεται ούτε τυπώνεται."_s;
    EXPECT_EQ(prompts.texts(), QStringList{said});
    EXPECT_EQ(Shown(form.get(), u"edProgSynolo1"_s), u"600.000.000,00"_s);
    ASSERT_TRUE(test::ShowActive(form.get()));
    EXPECT_EQ(Save(form.get()), 0);
    EXPECT_EQ(prompts.texts(), (QStringList{said, said}));
    EXPECT_EQ(QApplication::focusWidget(), Box<QWidget>(form.get(), u"edProg2_6"_s));
    EXPECT_TRUE(SavedRows().empty());

    Type(form.get(), u"edProg1_6"_s, u"300000000"_s);
    const int code = Save(form.get());
    EXPECT_GT(code, 0);
    EXPECT_EQ(prompts.texts().size(), 2);
    LoadSaved(code);
    EXPECT_EQ(Core().CurKlir.image.Get(KlirLayout::ProgSynolo(1)), u"900.000.000,00"_s);
}

} // namespace
