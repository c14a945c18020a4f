#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "core/office/Files.h"
#include "core/office/NotaryRecord.h"
#include "core/overview/OverviewDetails.h"
#include "core/pickers/PickerWidgets.h"
#include "core/records/Entypa.h"
#include "declarations/DeclFormFixture.h"
#include "declarations/assets/AssetCommands.h"
#include "declarations/assets/AssetDet.h"
#include "declarations/assets/GiftAssets.h"
#include "declarations/gonikes/GONIKES.h"
#include "platform/base/ObjectNames.h"

// The gift declaration as a window: its boxes into the record's bytes, save, reopen, copy, the
// asset grid on the declaration's rows, the stored form of a long amount, the tax grid.

template <> struct DeclFormKind<TfiGonikes> {
    static GonikesRecord& Record() { return Core().CurGonikes; }
    static OfficeTable& ActTable() { return Files().tblGonikes; }
    static constexpr const char16_t* codeEdit = u"edGonikesCode";
    static TfiGonikes* Reopen(const Table& t) { return ReopenGonikesDeclaration(t); }
    static bool Load(const Table& t) { return LoadGonikEntypo(t); }
};

namespace {

class GonikesForm : public DeclFormFixture<TfiGonikes> {
protected:
    // A giver and a receiver as a pick fills them (codes not in the register), with kinships.
    static void Parties(QWidget* form) {
        Box<TEditInt>(form, u"edDor1D21"_s)->SetValue(31);
        Set(form, u"edDor1D1"_s, u"012345678"_s);
        Set(form, u"edDor1D2"_s, u"ΠΑΤΕΡΑΣ"_s);
        Set(form, u"edDor1D8"_s, u"ΠΑΤΕΡΑΣ"_s);
        Set(form, u"edDor1D20"_s, u"01/02/1950"_s);
        Box<TEditInt>(form, u"edDor2D21"_s)->SetValue(32);
        Set(form, u"edDor2D2"_s, u"ΚΟΡΗ"_s);
        Set(form, u"edDor2D3"_s, u"ΜΑΡΙΑ"_s);
        Set(form, u"edDor2D8"_s, u"ΘΥΓΑΤΕΡΑ"_s);
        Set(form, u"edDor2D18"_s, u"ΠΕΙΡΑΙΑΣ"_s);
    }
    // A declaration with something in every kind of box.
    static void TypeExample(QWidget* form) {
        Parties(form);
        Set(form, u"edEntypoDescr"_s, u"ΓΟΝΙΚΗ ΠΑΡΟΧΗ ΔΟΚΙΜΗΣ"_s);
        Set(form, u"edDOY"_s, u"Α ΑΘΗΝΩΝ"_s);
        Set(form, u"edForolDate"_s, u"15/03/2024"_s);
        Box<QComboBox>(form, u"cbDilType"_s)->setCurrentIndex(2);
        Set(form, u"edSymbBigName"_s, u"ΣΥΜΒΟΛΑΙΟΓΡΑΦΟΣ"_s);
        Set(form, u"edAntikPhone"_s, u"2101234567"_s);
        Set(form, u"edAitia"_s, u"ΓΟΝΙΚΗ ΠΑΡΟΧΗ"_s);
        Tick(form, u"cbGoneasNo"_s);
        Set(form, u"edAllosStoixeia"_s, u"ΜΗΤΕΡΑ ΑΛΛΗ"_s);
        Set(form, u"edBari2_2"_s, u"ΥΠΟΘΗΚΗ"_s);
        Type(form, u"edBari2_4"_s, u"1500"_s);
        Tick(form, u"cbApalFirstYes"_s);
        Set(form, u"edFyllo"_s, u"1"_s);
        Tick(form, u"cbForolPsiliNo"_s);
        Set(form, u"edProg1_2"_s, u"1234/2010"_s);
        Type(form, u"edProg1_7"_s, u"60000"_s);
        Type(form, u"edProg2_7"_s, u"40000"_s);
        Type(form, u"edProg2_9"_s, u"1000"_s);
        Set(form, u"edPlirex2_1"_s, u"123456789"_s);
        Set(form, u"edPlirex2_10"_s, u"ΠΛΗΡΕΞΟΥΣΙΟ 5/2024"_s);
        Set(form, u"edDik4"_s, u"ΠΙΣΤΟΠΟΙΗΤΙΚΟ"_s);
        Choose(form, "rgKatigoria", 0);
        Type(form, u"edAxia"_s, u"400000"_s);
        Type(form, u"edProAxia"_s, u"100000"_s);
        Tick(form, u"cbEggamos"_s);
        Type(form, u"edTekna"_s, u"1"_s);
    }
    // A declaration saved with the description, two assets written under its key, then reopened
    // as the main window reopens it.
    TfiGonikes* ReopenedWithAssets(const QString& descr, const QString& first,
                                   const QString& second) {
        auto form = NewForm();
        Set(form.get(), u"edEntypoDescr"_s, descr);
        const int code = Save(form.get());
        AddGiftAsset(code, first);
        AddGiftAsset(code, second);
        return Reopen(code);
    }
    static QStringList GridAAs(QWidget* form) {
        auto* grid = Box<QTableWidget>(form, u"dbgPerDetails"_s);
        QStringList aa;
        for (int r = 0; r < grid->rowCount(); ++r)
            aa << grid->item(r, 0)->text() + u':' + grid->item(r, 1)->text().left(5);
        return aa;
    }
};

TEST_F(GonikesForm, TypedBoxesGiveTheRecordBytes) {
    auto form = NewForm();
    TypeExample(form.get());
    form->FormToRecord();
    const GonikesRecord& rec = Core().CurGonikes;
    const RecordImage& image = rec.image;
    EXPECT_EQ(rec.EntypoDescr, u"ΓΟΝΙΚΗ ΠΑΡΟΧΗ ΔΟΚΙΜΗΣ"_s);
    // Offsets typed in from the record's layout, apart from the descriptors.
    const StoredText texts[] = {
        {0, 30, u"Α ΑΘΗΝΩΝ"_s},
        {31, 10, u"15/03/2024"_s},
        {42, 30, u"Συμπληρωματική"_s},
        {73, 12, u"012345678"_s},
        {73 + 13, 40, u"ΠΑΤΕΡΑΣ"_s},
        {73 + 149, 20, u"ΠΑΤΕΡΑΣ"_s},
        {73 + 493, 10, u"01/02/1950"_s},
        {581 + 13, 40, u"ΚΟΡΗ"_s},
        {581 + 54, 15, u"ΜΑΡΙΑ"_s},
        {581 + 149, 20, u"ΘΥΓΑΤΕΡΑ"_s},
        {581 + 411, 40, u"ΠΕΙΡΑΙΑΣ"_s},
        {1102, 40, u"ΣΥΜΒΟΛΑΙΟΓΡΑΦΟΣ"_s},
        {1391, 15, u"2101234567"_s},
        {1407, 100, u"ΓΟΝΙΚΗ ΠΑΡΟΧΗ"_s},
        {1534, 50, u"ΜΗΤΕΡΑ ΑΛΛΗ"_s},
        {3834 + 131 + 3, 80, u"ΥΠΟΘΗΚΗ"_s},
        {3834 + 131 + 115, 15, u"1.500,00"_s},
        {4098, 5, u"1"_s},
        {4106 + 3, 40, u"1234/2010"_s},
        {4106 + 155, 15, u"60.000,00"_s},
        {4106 + 244 + 155, 15, u"40.000,00"_s},
        {4106 + 244 + 187, 15, u"1.000,00"_s},
        {5082, 15, u""_s},
        {5098, 15, u"100.000,00"_s},
        {5130, 15, u"1.000,00"_s},
        {5146 + 221, 15, u"123456789"_s},
        {5146 + 221 + 180, 40, u"ΠΛΗΡΕΞΟΥΣΙΟ 5/2024"_s},
        {5741, 50, u"ΠΙΣΤΟΠΟΙΗΤΙΚΟ"_s},
        {5792, 10, u"0"_s},
        {5803, 10, u"0"_s},
        {5814, 10, u"400.000,00"_s},
        {5825, 10, u"100.000,00"_s},
        {5836, 10, u""_s},
        {5847, 10, u"1"_s},
        {5858, 10, u"1"_s},
        {5869, 10, u"0"_s},
        {5880, 10, u"0"_s},
    };
    ExpectTexts(image, texts);
    EXPECT_EQ(image.Get(Int32Field{73 + 504}), 31);
    EXPECT_EQ(image.Get(Int32Field{581 + 504}), 32);
    const std::pair<int, bool> flags[] = {{1508, false}, {1509, true},  {4096, true},
                                          {4097, false}, {4104, false}, {4105, true}};
    for (const auto& [offset, ticked] : flags)
        EXPECT_EQ(image.Get(BoolField{offset}), ticked) << offset;
    // Nothing of the form reaches the asset rows or the tail.
    EXPECT_EQ(image.Get(BytesField{1585, 2249}), QByteArray(2249, '\0'));
    EXPECT_EQ(image.Get(BytesField{5891, 1001}), QByteArray(1001, '\0'));
}

TEST_F(GonikesForm, SavedAndReopenedThroughTheMainWindowKeepsTheSameBytes) {
    auto form = NewForm();
    TypeExample(form.get());
    const int code = Save(form.get());
    ASSERT_GT(code, 0);
    EXPECT_FALSE(form->Modified());
    const QByteArray saved = Details(code);
    ASSERT_EQ(saved.size(), 6892);

    TfiGonikes* reopened = Reopen(code);
    ASSERT_TRUE(reopened);
    EXPECT_FALSE(reopened->Modified()) << "a reopened declaration starts unchanged";
    EXPECT_FALSE(host.notice);
    EXPECT_EQ(Code(reopened), code);
    EXPECT_EQ(Shown(reopened, u"edDor2D8"_s), u"ΘΥΓΑΤΕΡΑ"_s);
    EXPECT_EQ(Box<QComboBox>(reopened, u"cbDilType"_s)->currentText(), u"Συμπληρωματική"_s);
    EXPECT_EQ(Grid(reopened)[0], u"234.000,00"_s) << "the tax computed on reopening";
    reopened->FormToRecord();
    EXPECT_EQ(Core().CurGonikes.image.bytes(), saved);
    Tick(reopened, u"cbGoneasYes"_s);
    Tick(reopened, u"cbGoneasYes"_s);
    EXPECT_EQ(Save(reopened), code) << "later saves write the same row";
    EXPECT_EQ(Details(code), saved);
    EXPECT_EQ(SavedRows().size(), 1u);
}

// A stored choice text sets its group; an empty one leaves the group as a new form shows it.
TEST_F(GonikesForm, StoredChoicesAndFlagTextsReopen) {
    const struct {
        QString type, katigoria, eggamos;
        int shownType, shownKatigoria;
        bool ticked;
    } cases[] = {
        {u""_s, u""_s, u""_s, 0, 0, false},
        {u"1"_s, u"2"_s, u"1"_s, 1, 2, true},
        {u"1"_s, u""_s, u"ΝΑΙ"_s, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.type + u'/' + c.katigoria).toStdString());
        const int code = AddGonik(u"ΠΑΛΙΑ"_s, [&](RecordImage& image) {
            image.Set(TextField{5792, 10}, c.type);
            image.Set(TextField{5803, 10}, c.katigoria);
            image.Set(TextField{5847, 10}, c.eggamos);
        });
        TfiGonikes* form = Reopen(code);
        ASSERT_TRUE(form);
        EXPECT_EQ(Box<RadioGroup>(form, u"rgType"_s)->ItemIndex(), c.shownType);
        EXPECT_EQ(Box<RadioGroup>(form, u"rgKatigoria"_s)->ItemIndex(), c.shownKatigoria);
        EXPECT_EQ(Box<QCheckBox>(form, u"cbEggamos"_s)->isChecked(), c.ticked);
    }
}

// An amount too long as shown is stored without its dots and reopens as it was shown, with
// the same tax; one that does not fit even so is refused.
TEST_F(GonikesForm, ALongAmountIsStoredShortAndReopensAsShown) {
    auto form = NewForm();
    Set(form.get(), u"edEntypoDescr"_s, u"ΜΕΓΑΛΗ"_s);
    Type(form.get(), u"edAxia"_s, u"2345678,9"_s);
    EXPECT_EQ(Shown(form.get(), u"edAxia"_s), u"2.345.678,90"_s);
    EXPECT_TRUE(prompts.texts().isEmpty());
    const QStringList grid = Grid(form.get());
    EXPECT_EQ(grid[0], u"2.345.678,90"_s);
    const int code = Save(form.get());
    EXPECT_EQ(Details(code).mid(5814, 11), QByteArray("\x0a"
                                                      "2345678,90"));

    TfiGonikes* reopened = Reopen(code);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(Shown(reopened, u"edAxia"_s), u"2.345.678,90"_s);
    EXPECT_EQ(Grid(reopened), grid);
    LoadSaved(code);
    EXPECT_EQ(GonikesDetails(Core().CurGonikes).Axia, u"2.345.678,90"_s)
        << "the act overview shows it with its dots";

    Type(reopened, u"edProForos"_s, u"99999999,99"_s);
    ASSERT_EQ(prompts.texts().size(), 1) << prompts.texts().join(u'|').toStdString();
    EXPECT_TRUE(prompts.texts()[0].contains(u"δεν χωράει"_s));
    EXPECT_EQ(Shown(reopened, u"edProForos"_s), QString()) << "back to what it held";
}

// The tax's amounts as typed and left: stored as shown, without the dots (then the trailing
// decimal zeros) only when that does not fit the field's 10 characters; one with no stored
// form is refused, and the tax is always that of the amount the box shows.
TEST_F(GonikesForm, AnAmountIsStoredAsShownOrRefusedAndTaxedAsShown) {
    const AmountCase cases[] = {
        {"200000", "200.000,00", "200.000,00", "500,00"},
        {"1089742,44", "1.089.742,44", "1089742,44", "65.474,24"},
        {"12345678,9", "12.345.678,90", "12345678,9", "1.191.067,89"},
        {"12345678,91", "500.000,00", "500.000,00", "11.500,00", "ακέραια ευρώ: 12.345.679."},
        {"99999999999", "500.000,00", "500.000,00", "11.500,00", "έως 9.999.999.999 σε"},
    };
    ExpectTaxTabAmounts(TextField{5814, 10}, cases);
}

// "-", "+", "," and "-," in an amount box, and children that are no number, give no tax.
TEST_F(GonikesForm, TextsThatAreNoNumberGiveNoTax) {
    ExpectTaxTabNoNumbers();
}

TEST_F(GonikesForm, TheTaxGridShowsTheComputationAndNothingWithoutAValue) {
    auto form = NewForm();
    Tick(form.get(), u"cbApalFirstYes"_s);
    Tick(form.get(), u"cbEggamos"_s);
    Type(form.get(), u"edTekna"_s, u"1"_s);
    Type(form.get(), u"edAxia"_s, u"400000"_s);
    EXPECT_EQ(Grid(form.get()), (QStringList{u"234.000,00"_s, u""_s, u""_s, u"234.000,00"_s,
                                             u"840,00"_s, u""_s, u"840,00"_s}));
    Choose(form.get(), "rgType", 1); // a donation has no exemption
    EXPECT_EQ(Grid(form.get())[0], u"400.000,00"_s);
    Type(form.get(), u"edAxia"_s, u""_s);
    EXPECT_EQ(Grid(form.get()), QStringList(7, QString()));
}

// The asset grid shows the rows of the declaration's key only: none before the first save,
// the declaration's own after it and on reopening, none for a copy.
TEST_F(GonikesForm, TheAssetGridShowsTheDeclarationsOwnRows) {
    auto other = NewForm();
    Set(other.get(), u"edEntypoDescr"_s, u"ΑΛΛΗ"_s);
    const int otherCode = Save(other.get());
    AddGiftAsset(otherCode, u"ΞΕΝΟ ΑΚΙΝΗΤΟ"_s);

    auto form = NewForm();
    Set(form.get(), u"edEntypoDescr"_s, u"ΔΙΚΗ"_s);
    test::Click(form.get(), u"btInsertPerioysia"_s);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts()[0], SaveDeclarationFirstText());
    const int code = Save(form.get());
    EXPECT_EQ(form->AssetsCode(), code);
    EXPECT_TRUE(GridAAs(form.get()).isEmpty());

    prompts.OnDialog([](QDialog& d) {
        test::Find<QPlainTextEdit>(&d, u"mmDetails"_s)->setPlainText(u"ΠΡΩΤΟ ΔΙΚΟ"_s);
        test::Click(&d, u"btSave"_s);
        return d.result();
    });
    test::Click(form.get(), u"btInsertPerioysia"_s);
    AddGiftAsset(code, u"ΔΕΥΤΕΡΟ ΔΙΚΟ"_s);
    AddGiftAsset(code, u"ΤΡΙΤΟ ΔΙΚΟ"_s);

    TfiGonikes* reopened = Reopen(code);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(GridAAs(reopened), (QStringList{u"1:ΠΡΩΤΟ"_s, u"2:ΔΕΥΤΕ"_s, u"3:ΤΡΙΤΟ"_s}));
    Box<QTableWidget>(reopened, u"dbgPerDetails"_s)->selectRow(1);
    prompts.Answer(PromptResult::Yes);
    test::Click(reopened, u"btDetelePerioysia"_s);
    EXPECT_EQ(GridAAs(reopened), (QStringList{u"1:ΠΡΩΤΟ"_s, u"2:ΤΡΙΤΟ"_s}));

    SaveAs(reopened);
    const int copy = Code(reopened);
    EXPECT_GT(copy, code);
    EXPECT_EQ(reopened->AssetsCode(), copy);
    EXPECT_TRUE(GridAAs(reopened).isEmpty()) << "a copy starts without assets";
    std::vector<AssetRow> rows;
    QString error;
    ASSERT_TRUE(ReadAssets(AssetKind::Gift, code, &rows, &error));
    EXPECT_EQ(rows.size(), 2u) << "the copied declaration keeps its own";
}

// A copy whose save stops (the act's table of gifts cannot be written) leaves the declaration as
// it was: its description, its key, unchanged, its own assets in the grid again.
TEST_F(GonikesForm, AStoppedCopyShowsTheDeclarationsOwnAssetsAgain) {
    TfiGonikes* reopened = ReopenedWithAssets(u"ΔΙΚΗ"_s, u"ΠΡΩΤΟ ΔΙΚΟ"_s, u"ΔΕΥΤΕΡΟ ΔΙΚΟ"_s);
    ASSERT_TRUE(reopened);
    const int code = Code(reopened);
    const QStringList own{u"1:ΠΡΩΤΟ"_s, u"2:ΔΕΥΤΕ"_s};
    ASSERT_EQ(GridAAs(reopened), own);
    ASSERT_FALSE(reopened->Modified());

    ExpectSaveStops([&] { SaveAs(reopened); });
    EXPECT_EQ(Shown(reopened, u"edEntypoDescr"_s), u"ΔΙΚΗ"_s);
    EXPECT_EQ(Code(reopened), code);
    EXPECT_EQ(reopened->AssetsCode(), code);
    EXPECT_EQ(GridAAs(reopened), own);
    EXPECT_FALSE(reopened->Modified());
}

TEST_F(GonikesForm, PartiesEarlierTotalsAndTheNotarysDetails) {
    auto form = NewForm();
    Parties(form.get());
    test::Click(form.get(), u"Image4"_s); // clears the receiver
    for (int k : {2, 3, 8, 18})
        EXPECT_EQ(Shown(form.get(), u"edDor2D%1"_s.arg(k)), QString()) << k;
    EXPECT_EQ(Box<TEditInt>(form.get(), u"edDor2D21"_s)->Value, 0);
    EXPECT_EQ(Shown(form.get(), u"edDor1D8"_s), u"ΠΑΤΕΡΑΣ"_s) << "the giver stays";

    Type(form.get(), u"edProg1_6"_s, u"1000"_s);
    Type(form.get(), u"edProg3_6"_s, u"2000,5"_s);
    EXPECT_EQ(Shown(form.get(), u"edSynolo1DRX"_s), u"3.000,50"_s);
    EXPECT_EQ(Shown(form.get(), u"edSynolo2EURO"_s), QString());

    TNotaryRec& notary = Core().NotaryRecord;
    notary.SetBigName(u"ΣΥΜΒΟΛΑΙΟΓΡΑΦΟΥ"_s);
    notary.SetAFM(u"012345678"_s);
    notary.SetAdress(QString(50, u'Α'));
    notary.SetEdra(u"ΑΘΗΝΑ"_s);
    EXPECT_FALSE(NewForm()->Modified()) << "not asked";
    notary.SetAutoUpdateSymb(true);
    auto filled = NewForm();
    EXPECT_TRUE(filled->Modified());
    EXPECT_EQ(Shown(filled.get(), u"edSymbBigName"_s), u"ΣΥΜΒΟΛΑΙΟΓΡΑΦΟΥ"_s);
    EXPECT_EQ(Shown(filled.get(), u"edSymbEdra"_s), QString(50, u'Α')) << "cut to its field";
    notary.SetAdress(u"ΣΤΑΔΙΟΥ 5"_s);
    EXPECT_EQ(Shown(NewForm().get(), u"edSymbEdra"_s), u"ΣΤΑΔΙΟΥ 5 - ΑΘΗΝΑ"_s);
}

// A new declaration is unchanged; every control the record keeps changes it, the tax tab's,
// the burdens' and the earlier gifts' values included, so that closing asks.
TEST_F(GonikesForm, ANewDeclarationIsUnchangedAndEverySavedControlChangesIt) {
    auto form = NewForm();
    EXPECT_FALSE(form->Modified());
    Save(form.get());
    EXPECT_TRUE(SavedRows().empty()) << "an unchanged declaration writes nothing";
    const Change changes[] = {
        {"the taxable value", [](QWidget* f) { Type(f, u"edAxia"_s, u"1000"_s); }},
        {"a burden's value", [](QWidget* f) { Type(f, u"edBari1_4"_s, u"10"_s); }},
        {"an earlier value", [](QWidget* f) { Type(f, u"edProg4_8"_s, u"10"_s); }},
        {"the kind of gift", [](QWidget* f) { Choose(f, "rgType", 1); }},
        {"a check box", [](QWidget* f) { Tick(f, u"cbNisia"_s); }},
        {"a yes/no box", [](QWidget* f) { Tick(f, u"cbForolPsiliYes"_s); }},
        {"the declaration's kind",
         [](QWidget* f) { Box<QComboBox>(f, u"cbDilType"_s)->setCurrentIndex(1); }},
        {"a kinship", [](QWidget* f) { Set(f, u"edDor2D8"_s, u"ΓΙΟΣ"_s); }},
    };
    ExpectEachChanges(changes);
}

// A reopened declaration whose every tab was shown and every box entered and left (the tax tab
// turns edAxia's display to plain digits and back) is unchanged; a value changed is not.
TEST_F(GonikesForm, AReopenedDeclarationVisitedUntouchedClosesWithoutAQuestion) {
    ExpectVisitsCloseUnasked(TypeExample, u"edAxia"_s, u"450000"_s);
}

TEST_F(GonikesForm, TheNamedComponentsAreThere) {
    auto form = NewForm();
    const char* names[] = {
        "pgGonikes",
        "tbAgorastes",
        "tbPerioysia",
        "tbSales",
        "TabSheet1",
        "TabSheet2",
        "gbFysiko",
        "GroupBox2",
        "imFindAFMFDr",
        "imAdd",
        "imEdit",
        "imClear",
        "Image1",
        "Image2",
        "Image3",
        "Image4",
        "edEntypoDescr",
        "edForolDate",
        "edDOY",
        "imNDOY",
        "cbDilType",
        "edGonikesCode",
        "gbSymb",
        "edAntikDimDiam",
        "edDor1D1",
        "edDor2D21",
        "edBari2_4",
        "dbgPerDetails",
        "btInsertPerioysia",
        "btModifyPerioysia",
        "btDetelePerioysia",
        "btPrintEnergitiko",
        "cbApalFirstNo",
        "edFyllo",
        "cbForolPsiliYes",
        "edPlirex2_10",
        "edDik4",
        "edProg4_10",
        "edSynolo2EURO",
        "grDorea",
        "rgType",
        "rgKatigoria",
        "edAxia",
        "edProAxia",
        "edProForos",
        "cbEggamos",
        "edTekna",
        "cbNisia",
        "cbAnapiros",
        "miSave",
        "miPrint",
        "miPDF",
        "miSumm",
        "miDispAxia",
        "miSaveAs",
        "miClose",
    };
    for (const char* name : names)
        EXPECT_NE(FindByName<QObject>(form.get(), QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(Box<QTabWidget>(form.get(), u"pgGonikes"_s)->count(), 5);
    EXPECT_EQ(Box(form.get(), u"edEtos"_s)->isVisibleTo(form.get()), false) << "no tax year";
    Item(form.get(), "miDispAxia")->trigger();
    EXPECT_EQ(Box<QTabWidget>(form.get(), u"pgGonikes"_s)->currentIndex(), 4);
}

// The PDF prints page 2's asset lines from the declaration's own assets; a declaration without
// assets prints none, whatever the one before printed.
TEST_F(GonikesForm, ThePdfPrintsTheDeclarationsOwnAssetLines) {
    TfiGonikes* reopened =
        ReopenedWithAssets(u"ΜΕ ΑΚΙΝΗΤΑ"_s, u"ΔΙΑΜΕΡΙΣΜΑ ΑΝΘΕΩΝ 12"_s, u"ΑΓΡΟΤΕΜΑΧΙΟ ΒΡΥΣΗ"_s);
    ASSERT_TRUE(reopened);
    ExpectPdf(reopened, u"Dorees-Gonikes.Pdf"_s, 4);
    const RecordImage& image = Core().CurGonikes.image;
    const struct {
        int row;
        QString aa, text, antAxia;
    } rows[] = {{1, u"1"_s, u"ΔΙΑΜΕΡΙΣΜΑ ΑΝΘΕΩΝ 12"_s, u"1.000,00"_s},
                {2, u"2"_s, u"ΑΓΡΟΤΕΜΑΧΙΟ ΒΡΥΣΗ"_s, u"1.000,00"_s},
                {3, u""_s, u""_s, u""_s}};
    for (const auto& r : rows) {
        const int start = 1585 + 173 * (r.row - 1);
        EXPECT_EQ(image.Get(TextField{start, 3}), r.aa) << r.row;
        EXPECT_EQ(image.Get(TextField{start + 4, 100}), r.text) << r.row;
        EXPECT_EQ(image.Get(TextField{start + 111, 30}), r.antAxia) << r.row;
    }

    auto fresh = NewForm();
    Core().CurGonikes.image.Set(TextField{1585 + 4, 100}, u"ΑΛΛΗΣ ΔΗΛΩΣΗΣ"_s);
    Item(fresh.get(), "miPDF")->trigger();
    EXPECT_EQ(Core().CurGonikes.image.Get(BytesField{1585, 2249}), QByteArray(2249, '\0'));
}

// The print command runs the gift's own run over the declaration's assets: a long list, asked
// how to print, gets every sheet of lines with the page 3 facing it; the statement button prints
// every asset.
TEST_F(GonikesForm, ThePrintCommandAndTheStatementButtonPrintTheDeclarationsAssets) {
    auto form = NewForm();
    Set(form.get(), u"edEntypoDescr"_s, u"ΜΕ ΑΚΙΝΗΤΑ"_s);
    const int code = Save(form.get());
    for (int k = 1; k <= 14; ++k)
        AddGiftAsset(code, u"ΑΚΙΝΗΤΟ %1"_s.arg(k));
    TfiGonikes* reopened = Reopen(code);
    ASSERT_TRUE(reopened);
    RecordingSink printer;
    SetPrintOutput(&printer);
    bool assetGroup = false;
    prompts.OnDialog([&](QDialog& d) {
        assetGroup = Box(&d, u"gbEnergitikoPrnType"_s)->isEnabled();
        test::Click(&d, u"rbPrint"_s);
        return 1;
    });
    prompts.OnDialog([](QDialog&) { return int(QDialog::Accepted); });
    Item(reopened, "miPrint")->trigger();
    EXPECT_TRUE(assetGroup) << "offered for a long list";
    const QString p1 = u"GONIKES_1"_s, p2 = u"GONIKES_2"_s, p3 = u"GONIKES_3"_s,
                  p4 = u"GONIKES_4"_s;
    EXPECT_EQ(printer.PageNames(), (QStringList{p1, p2, p3, p2, p3, p4}));
    ASSERT_EQ(printer.jobs.size(), 6u);
    EXPECT_EQ(printer.jobs[3].pages[0].Text(u"qlPer1_2"_s), u"ΑΚΙΝΗΤΟ 14"_s);

    printer.jobs.clear();
    prompts.OnDialog([](QDialog&) { return int(QDialog::Accepted); });
    QTest::mouseClick(Box<QPushButton>(reopened, u"btPrintEnergitiko"_s), Qt::LeftButton);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].title, u"Δωρεές Ενεργητικό"_s);
    SetPrintOutput(nullptr);
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// The act overview reads what the form saved.
TEST_F(GonikesForm, TheActOverviewReadsTheSavedDeclaration) {
    auto form = NewForm();
    TypeExample(form.get());
    const int code = Save(form.get());
    LoadSaved(code);
    const TaxFormDetails d = GonikesDetails(Core().CurGonikes);
    EXPECT_EQ(d.Axia, u"400.000,00"_s);
    ASSERT_EQ(d.First.size(), 1u);
    ASSERT_EQ(d.Second.size(), 1u);
    EXPECT_EQ(d.First[0].BigName, u"ΠΑΤΕΡΑΣ"_s);
    EXPECT_EQ(d.Second[0].Name, u"ΜΑΡΙΑ"_s);
}

} // namespace
