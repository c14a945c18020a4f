/*
 * Tests for the transfer declaration window, each built on the shared FmaFixture. A test fills the
 * boxes through helpers such as OneAndOne and TypeExample. It then either calls FormToRecord and
 * reads Core().CurFma's byte image at fixed offsets, or saves through the fixture and reads the
 * stored row back with Details, SavedRows or Reopen. Save returns the row's code, or 0 when the
 * save stops; the prompts recorder keeps every message shown, so tests compare its size before and
 * after. Modified() is checked after each step to pin down when the window counts as changed.
 */
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "core/acts/Praxi.h"
#include "core/office/NotaryRecord.h"
#include "core/overview/OverviewDetails.h"
#include "core/pickers/PickerWidgets.h"
#include "core/sheets/SheetSave.h"
#include "declarations/fma/FmaFixture.h"

// The transfer declaration as a window: its boxes into the record's bytes, save, save-as,
// reopen and close, and when it counts as changed.

namespace {

// Fixture whose static helpers put a form into known states; every TEST_F builds its own form with
// NewForm or Reopen.
class FmaForm : public FmaFixture {
protected:
    // One buyer buying all from one seller.
    static void OneAndOne(QWidget* form) {
        Set(form, u"edEntypoDescr"_s, u"ΠΟΣΑ"_s);
        Party(form, "Ag", 1, 11, u"ΑΓΟΡΑΣΤΗΣ"_s, u"ΑΝΝΑ"_s, u"100"_s);
        Party(form, "P", 1, 21, u"ΠΩΛΗΤΗΣ"_s, u"ΓΙΩΡΓΟΣ"_s, u"100"_s);
    }
    // The grid's column of the whole property, rows 1 to 11, as the tax tab computes it.
    static QStringList Column(QWidget* form) {
        // CalcTax is called directly, so the grid reflects the current boxes without the tax tab
        // being shown first.
        static_cast<TfiFMA*>(form)->CalcTax();
        auto* grid = Box<QTableWidget>(form, u"grFMA"_s);
        QStringList cells;
        // Column 1 is the whole property; index 10 of the result is row 11, the total tax, which
        // the amount test reads.
        for (int r = 1; r <= 11; ++r)
            cells << grid->item(r, 1)->text();
        return cells;
    }
    // A declaration with something in every kind of box.
    static void TypeExample(QWidget* form) {
        // TwoAndTwo supplies two buyers and two sellers; the image check below finds them in four
        // party blocks.
        TwoAndTwo(form);
        Set(form, u"edEntypoDescr"_s, u"ΜΕΤΑΒΙΒΑΣΗ ΔΟΚΙΜΗΣ"_s);
        Set(form, u"edDOY"_s, u"Α ΑΘΗΝΩΝ"_s);
        Set(form, u"edEtos"_s, u"2024"_s);
        Set(form, u"edStoixeia1BigName"_s, u"ΣΥΜΒΟΛΑΙΟΓΡΑΦΟΣ"_s);
        Set(form, u"edStoixeia3AFM"_s, u"123456789"_s);
        Set(form, u"edStoixeia4Phone"_s, u"2101234567"_s);
        Set(form, u"edStoixeia4FName"_s, u"ΝΙΚΟΛΑΟΣ"_s);
        Set(form, u"edYpotikof"_s, u"ΑΘΗΝΩΝ"_s);
        Set(form, u"edAAYpokat"_s, u"7"_s);
        Choose(form, "rgDilType", 1);
        Type(form, u"edFullAxia"_s, u"400000"_s);
        Type(form, u"edTimima"_s, u"350000"_s);
        Type(form, u"edKostosApolog"_s, u"1234,5"_s);
        Type(form, u"edAntikAxia1"_s, u"1000"_s);
        Type(form, u"edDilAxia1"_s, u"500"_s);
        Set(form, u"edTropos"_s, u"ΑΓΟΡΑ"_s);
        Tick(form, u"cbApalFirst"_s);
        Choose(form, "rgKatast", 0);
        Type(form, u"edTekna"_s, u"2"_s);
        Set(form, u"edAge6"_s, u"45"_s);
        Tick(form, u"cbAgor2"_s);
        // Two lines, so that the record test can see the line break stored as one blank.
        Box<QPlainTextEdit>(form, u"mmDetails"_s)->setPlainText(u"ΠΡΩΤΗ\nΔΕΥΤΕΡΗ"_s);
    }
};

TEST_F(FmaForm, TypedBoxesGiveTheRecordBytes) {
    auto form = NewForm();
    TypeExample(form.get());
    // FormToRecord writes into Core().CurFma, which the test then reads by reference.
    form->FormToRecord();
    const FmaRecord& rec = Core().CurFma;
    const RecordImage& image = rec.image;
    EXPECT_EQ(rec.EntypoDescr, u"ΜΕΤΑΒΙΒΑΣΗ ΔΟΚΙΜΗΣ"_s);
    // Offsets typed in from the record's layout, apart from the descriptors.
    const StoredText texts[] = {
        {4, 40, u"ΑΓΟΡΑΣΤΗΣ"_s},
        {45, 15, u"ΑΝΝΑ"_s},
        {311, 8, u"50"_s},
        {351 + 4, 40, u"ΔΕΥΤΕΡΟΣ"_s},
        {351 + 311, 8, u"1/2"_s},
        {1755 + 4, 40, u"ΠΩΛΗΤΗΣ"_s},
        {2106 + 311, 8, u"50"_s},
        {3510, 30, u"Α ΑΘΗΝΩΝ"_s},
        {3541, 4, u"2024"_s},
        {3546, 40, u"ΣΥΜΒΟΛΑΙΟΓΡΑΦΟΣ"_s},
        {3800 + 57, 12, u"123456789"_s},
        {3927 + 111, 15, u"2101234567"_s},
        {7982, 40, u"ΝΙΚΟΛΑΟΣ"_s},
        {4054, 100, u"ΑΘΗΝΩΝ"_s},
        {7930, 10, u"7"_s},
        {4308, 20, u"400.000,00"_s},
        {4350, 20, u"350.000,00"_s},
        {4392, 40, u"ΑΓΟΡΑ"_s},
        {7588, 10, u"0"_s},
        {7643, 10, u"45"_s},
        {7698, 10, u"0"_s},
        {7720, 10, u"1"_s},
        {7764, 10, u"0"_s},
    };
    // Party blocks lie 351 bytes apart: buyers at 0 and 351, sellers at 1755 and 2106 (1755 +
    // 351). Within a block the name sits at 4 and the share at 311.
    ExpectTexts(image, texts);
    const struct {
        int offset;
        qint32 value;
    } numbers[] = {{0, 11},   {351, 12},  {1755, 21}, {2106, 22}, {4434, 0}, {4438, 2},
                   {4443, 0}, {4451, -1}, {7775, 1},  {7779, 1},  {2457, 0}};
    for (const auto& n : numbers)
        EXPECT_EQ(image.Get(Int32Field{n.offset}), n.value) << n.offset;
    EXPECT_TRUE(image.Get(BoolField{4433}));
    EXPECT_FALSE(image.Get(BoolField{4442}));
    EXPECT_EQ(image.Get(Real48Field{8023}), 1000.0);
    EXPECT_EQ(image.Get(Real48Field{8029}), 500.0);
    EXPECT_EQ(image.Get(Real48Field{8035}), 1500.0) << "the row's total, computed on leaving";
    EXPECT_EQ(image.Get(Real48Field{8047}), 1000.0);
    // "1234,5" typed with a decimal comma comes back as the number 1234.5.
    EXPECT_EQ(image.Get(Real48Field{8231}), 1234.5);
    EXPECT_EQ(image.Get(Real48Field{8225}), 0.0);
    // The description's lines joined by one blank, zero bytes after it, no length byte.
    EXPECT_EQ(image.Get(ZeroTextField{4588, 3000}), u"ΠΡΩΤΗ ΔΕΥΤΕΡΗ"_s);
    // 13 is the length of "ΠΡΩΤΗ ΔΕΥΤΕΡΗ" (5 + 1 + 7), one byte per character, so every byte from
    // 4601 to the field's end must be zero.
    EXPECT_EQ(image.Get(BytesField{4588 + 13, 3000 - 13}), QByteArray(3000 - 13, '\0'));
}

// A box takes no more than its field keeps.
TEST_F(FmaForm, BoxesTakeWhatTheirFieldsKeep) {
    auto form = NewForm();
    // Most widths match their record spans, e.g. edDOY 30 for the 30 bytes at 3510, edEtos 4 at
    // 3541 and edTropos 40 at 4392.
    const std::pair<const char*, int> boxes[] = {
        {"edAgPK1", 8},       {"edPEP5", 8},
        {"edAgBigName3", 40}, {"edPTK2", 6},
        {"edDOY", 30},        {"edEtos", 4},
        {"edYpotikof", 100},  {"edAdeia", 30},
        {"edTropos", 40},     {"edApodoxiTempAxias", 51},
        {"edFullAxia", 29},   {"edEntypoDescr", 50}, // an amount shows its dots besides
        {"edAge7", 10},       {"edStoixeia3FName", 40},
        {"edEpikAFM", 12},
    };
    for (const auto& [name, capacity] : boxes)
        EXPECT_EQ(Box<QLineEdit>(form.get(), QLatin1String(name))->maxLength(), capacity) << name;
    // Children, counted with the first-residence exemption, are whole numbers.
    Tick(form.get(), u"cbApalFirst"_s);
    // The children box takes typing only while cbApalFirst is ticked (see the exemption test), so
    // the tick comes first. The comma and the letter are refused, leaving "25".
    Box(form.get(), u"edTekna"_s)->setFocus();
    test::TypeText(Box(form.get(), u"edTekna"_s), u"2,5α"_s);
    EXPECT_EQ(Shown(form.get(), u"edTekna"_s), u"25"_s);
}

TEST_F(FmaForm, BytesNothingWritesPassThroughALoadAndASave) {
    const struct {
        int offset, size;
    } spans[] = {{3673, 127}, {4281, 27}, {4371, 21}, {4524, 64}, {8237, 451}};
    const int code = AddFma(u"ΠΑΛΙΑ"_s, [&](RecordImage& image) {
        for (const auto& s : spans)
            image.Set(BytesField{s.offset, s.size}, QByteArray(s.size, '\x5A'));
    });
    TfiFMA* form = Reopen(code);
    ASSERT_TRUE(form);
    // One change, because a declaration with no changes writes nothing and the spans would go
    // unsaved.
    Set(form, u"edEtos"_s, u"2025"_s);
    EXPECT_EQ(Save(form), code);
    const QByteArray saved = Details(code);
    // 8237 + 451 = 8688, so the last span runs to the record's end and checks that the tail is
    // kept too.
    ASSERT_EQ(saved.size(), 8688);
    for (const auto& s : spans)
        EXPECT_EQ(saved.mid(s.offset, s.size), QByteArray(s.size, '\x5A')) << s.offset;
}

TEST_F(FmaForm, SavedReopenedAndSavedAgainKeepsTheSameBytes) {
    auto form = NewForm();
    TypeExample(form.get());
    const int code = Save(form.get());
    ASSERT_GT(code, 0);
    EXPECT_FALSE(form->Modified());
    const QByteArray saved = Details(code);
    ASSERT_EQ(SavedRows().size(), 1u);

    TfiFMA* reopened = Reopen(code);
    ASSERT_TRUE(reopened);
    EXPECT_FALSE(reopened->Modified()) << "a reopened declaration starts unchanged";
    EXPECT_FALSE(host.notice);
    EXPECT_EQ(Box<TEditInt>(reopened, u"edFMACode"_s)->Value, code);
    EXPECT_EQ(Shown(reopened, u"edDOY"_s), u"Α ΑΘΗΝΩΝ"_s);
    EXPECT_EQ(Box<QTabWidget>(reopened, u"pgAgorastes"_s)->tabText(1), u"ΔΕΥΤΕΡΟΣ"_s);
    EXPECT_EQ(Box<QPlainTextEdit>(reopened, u"mmDetails"_s)->toPlainText(), u"ΠΡΩΤΗ ΔΕΥΤΕΡΗ"_s);
    // A round trip: the reopened form must rebuild exactly the bytes the first save wrote.
    reopened->FormToRecord();
    EXPECT_EQ(Core().CurFma.image.bytes(), saved);
    // Ticking twice leaves the content as saved, so the bytes written next must equal the first
    // save's.
    Tick(reopened, u"cbOikopedo"_s);
    Tick(reopened, u"cbOikopedo"_s);
    EXPECT_EQ(Save(reopened), code) << "later saves write the same row";
    EXPECT_EQ(Details(code), saved);
    EXPECT_EQ(SavedRows().size(), 1u);
}

TEST_F(FmaForm, SaveAsWritesANewRowUnlessCancelled) {
    auto form = NewForm();
    TypeExample(form.get());
    const int first = Save(form.get());
    // Rejecting the save-as dialog must neither add a row nor alter the description box.
    prompts.OnDialog([](QDialog& d) {
        d.reject();
        return int(QDialog::Rejected);
    });
    Item(form.get(), "miSaveAs")->trigger();
    EXPECT_EQ(SavedRows().size(), 1u);
    EXPECT_EQ(Shown(form.get(), u"edEntypoDescr"_s), u"ΜΕΤΑΒΙΒΑΣΗ ΔΟΚΙΜΗΣ"_s);
    // The dialog proposes the current description with " (Αντίγραφο)" appended; accepting stores
    // the copy under that name.
    prompts.OnDialog([](QDialog& d) {
        EXPECT_EQ(test::Find<QLineEdit>(&d, u"edNewDescr"_s)->text(),
                  u"ΜΕΤΑΒΙΒΑΣΗ ΔΟΚΙΜΗΣ (Αντίγραφο)"_s);
        d.accept();
        return int(QDialog::Accepted);
    });
    Item(form.get(), "miSaveAs")->trigger();
    const std::vector<Row> rows = SavedRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].descr, u"ΜΕΤΑΒΙΒΑΣΗ ΔΟΚΙΜΗΣ (Αντίγραφο)"_s);
    // Compares the bytes before 3510, where the tax office text begins, which hold the four party
    // blocks.
    EXPECT_EQ(rows[0].details.mid(0, 3510), rows[1].details.mid(0, 3510));
    // After save-as the form holds the new row's code, so later saves go to the copy.
    EXPECT_GT(Box<TEditInt>(form.get(), u"edFMACode"_s)->Value, first);
    EXPECT_FALSE(form->Modified());
}

TEST_F(FmaForm, ASaveWhoseRowHasGoneSavesANewOneAndSaysSo) {
    auto form = NewForm();
    TypeExample(form.get());
    const int code = Save(form.get());
    // The saved row is deleted behind the form's back to make the next save find it gone.
    OfficeTable& t = Files().tblFMA;
    ASSERT_TRUE(t.Open());
    ASSERT_TRUE(t.FindKey({code}));
    ASSERT_TRUE(t.Delete());
    t.Close();
    Set(form.get(), u"edEtos"_s, u"2025"_s);
    // A larger code shows a new row was written; SheetRowGoneText(true) is the message shown for
    // that case.
    EXPECT_GT(Save(form.get()), code);
    ASSERT_FALSE(prompts.texts().isEmpty());
    EXPECT_EQ(prompts.texts().last(), SheetRowGoneText(true));
    EXPECT_EQ(SavedRows().size(), 1u);
    EXPECT_FALSE(form->Modified());
}

TEST_F(FmaForm, AFailedSaveKeepsTheChangesAndSaysWhy) {
    auto form = NewForm();
    TypeExample(form.get());
    // ExpectSaveStops makes the save fail; the form must stay changed and keep code 0, since
    // nothing was stored.
    ExpectSaveStops([&] { Save(form.get()); });
    EXPECT_TRUE(form->Modified());
    EXPECT_EQ(Box<TEditInt>(form.get(), u"edFMACode"_s)->Value, 0);
}

TEST_F(FmaForm, ANewDeclarationIsUnchangedAndEverySavedControlChangesIt) {
    auto form = NewForm();
    EXPECT_FALSE(form->Modified());
    Save(form.get());
    // Save on an unchanged form must not write, so SavedRows stays empty.
    EXPECT_TRUE(SavedRows().empty()) << "an unchanged declaration writes nothing";
    // One change for each kind of control the record keeps: the description, a check box, a radio
    // group, an age, a share and a value.
    const Change changes[] = {
        {"the description",
         [](QWidget* f) { Box<QPlainTextEdit>(f, u"mmDetails"_s)->setPlainText(u"Α"_s); }},
        {"a check box", [](QWidget* f) { Tick(f, u"cbApalAgrot"_s); }},
        {"a radio group", [](QWidget* f) { Choose(f, "rgYpoboli", 0); }},
        {"an age", [](QWidget* f) { Set(f, u"edAge3"_s, u"60"_s); }},
        {"a share", [](QWidget* f) { Type(f, u"edPCK2"_s, u"20"_s); }},
        {"a value", [](QWidget* f) { Type(f, u"edTimima"_s, u"10"_s); }},
    };
    ExpectEachChanges(changes);
}

// A reopened declaration whose every tab was shown and every box entered and left (the tax tab
// turns the values' display to plain digits and back) is unchanged; a value changed is not.
TEST_F(FmaForm, AReopenedDeclarationVisitedUntouchedClosesWithoutAQuestion) {
    // Builds a declaration with the agricultural exemption asked; setting edFullAxia to 450000 is
    // the change that must still count.
    ExpectVisitsCloseUnasked(
        [](QWidget* form) {
            TypeExample(form);
            Tick(form, u"cbApalAgrot"_s);
            Type(form, u"edStremata"_s, u"12"_s);
        },
        u"edFullAxia"_s, u"450000"_s);
}

// The details of an exemption take no typing while it is not asked: they are disabled and
// empty; ticked, they take it; unticked again, they are emptied and disabled. A reopened
// declaration enables those of the exemptions it asks.
TEST_F(FmaForm, ExemptionDetailsTakeTypingOnlyWhileTheirExemptionIsAsked) {
    // cbApalAgrot governs four boxes, cbApalFirst only the children.
    const struct {
        const char* check;
        const char* box;
    } cases[] = {
        {"cbApalFirst", "edTekna"},
        {"cbApalAgrot", "edStremata"},
        {"cbApalAgrot", "edStremataAxia"},
        {"cbApalAgrot", "edPrevStremata"},
        {"cbApalAgrot", "edPrevStremataAxia"},
    };
    auto form = NewForm();
    // The window must be shown and active, or the focus and key clicks below do not reach the
    // boxes.
    ASSERT_TRUE(test::ShowActive(form.get()));
    // Tab 3 holds the exemptions, so the boxes can take focus.
    Box<QTabWidget>(form.get(), u"pgFMA"_s)->setCurrentIndex(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const QString check = QLatin1String(c.check);
        auto* box = Box<QLineEdit>(form.get(), QLatin1String(c.box));
        // Types as a user would: focus by Tab, then key clicks; a disabled box takes neither.
        const auto type = [box] {
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(box, u"12"_s);
        };
        EXPECT_FALSE(box->isEnabled());
        type();
        EXPECT_EQ(box->text(), QString()) << "typing refused";
        Tick(form.get(), check);
        EXPECT_TRUE(box->isEnabled());
        type();
        EXPECT_EQ(box->text(), u"12"_s);
        // The second tick unticks, which must both empty the box and disable it again.
        Tick(form.get(), check);
        EXPECT_FALSE(box->isEnabled());
        EXPECT_EQ(box->text(), QString());
    }
    // The loop left every exemption unticked; only the agricultural one is asked before saving, so
    // after reopening edStremata is enabled and edTekna is not.
    Tick(form.get(), u"cbApalAgrot"_s);
    Type(form.get(), u"edStremata"_s, u"7"_s);
    Set(form.get(), u"edEntypoDescr"_s, u"ΑΓΡΟΤΙΚΗ"_s);
    TfiFMA* reopened = Reopen(Save(form.get()));
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(Box(reopened, u"edStremata"_s)->isEnabled());
    EXPECT_EQ(Shown(reopened, u"edStremata"_s), u"7"_s);
    EXPECT_FALSE(Box(reopened, u"edTekna"_s)->isEnabled());
}

TEST_F(FmaForm, TheNotarysDetailsFillANewDeclarationWhenAsked) {
    TNotaryRec& notary = Core().NotaryRecord;
    notary.SetBigName(u"ΣΥΜΒΟΛΑΙΟΓΡΑΦΟΥ"_s);
    notary.SetName(u"ΕΛΕΝΗ"_s);
    notary.SetAFM(u"012345678"_s);
    notary.SetAdress(u"ΣΤΑΔΙΟΥ 5"_s);
    notary.SetEdra(u"ΑΘΗΝΑ"_s);
    notary.SetPhone(u"2100000000"_s);
    // Without SetAutoUpdateSymb(true) a new form leaves the notary boxes empty.
    EXPECT_EQ(Shown(NewForm().get(), u"edStoixeia1BigName"_s), QString()) << "not asked";
    notary.SetAutoUpdateSymb(true);
    auto form = NewForm();
    EXPECT_EQ(Shown(form.get(), u"edStoixeia1BigName"_s), u"ΣΥΜΒΟΛΑΙΟΓΡΑΦΟΥ"_s);
    // The address box joins the notary's address and seat with " - ".
    EXPECT_EQ(Shown(form.get(), u"edStoixeia1Address"_s), u"ΣΤΑΔΙΟΥ 5 - ΑΘΗΝΑ"_s);
    EXPECT_EQ(Shown(form.get(), u"edStoixeia1AFM"_s), u"012345678"_s);
    // Filling the notary's details counts as a change, so closing would ask to save.
    EXPECT_TRUE(form->Modified());
}

TEST_F(FmaForm, TheCloseQuestionSavesClosesOrStays) {
    const struct {
        PromptResult answer;
        bool closed;
        size_t rows;
    } cases[] = {{PromptResult::Yes, true, 1},
                 {PromptResult::No, true, 0},
                 {PromptResult::Cancel, false, 0}};
    // Yes saves and closes, No closes without a row, Cancel keeps the window open; only Yes clears
    // Modified().
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.answer));
        auto form = NewForm();
        TypeExample(form.get());
        bool closed = false;
        QObject::connect(form.get(), &WorkForm::Closed, [&closed] { closed = true; });
        prompts.Answer(c.answer);
        // Escape in any box asks the close question; the prompts recorder answers with c.answer.
        QTest::keyClick(Box(form.get(), u"edEtos"_s), Qt::Key_Escape);
        ASSERT_FALSE(prompts.texts().isEmpty());
        EXPECT_EQ(prompts.texts().last(),
                  u"Να γίνει αποθήκευση της δήλωσης Φ.Μ.Α. στο αρχείο πριν την έξοδο ;"_s);
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(form->Modified(), c.answer != PromptResult::Yes);
        EXPECT_EQ(SavedRows().size(), c.rows);
        if (c.rows) { // this row is the next case's
            OfficeTable& t = Files().tblFMA;
            ASSERT_TRUE(t.Open());
            t.First();
            ASSERT_TRUE(t.Delete());
            t.Close();
        }
    }
}

// The act overview reads what the form saved.
TEST_F(FmaForm, TheActOverviewReadsTheSavedDeclaration) {
    auto form = NewForm();
    TypeExample(form.get());
    // The share's value is what the overview reports as Axia, shown with dots and two decimals.
    Type(form.get(), u"edAxiaPosost"_s, u"200000"_s);
    const int code = Save(form.get());
    LoadSaved(code);
    // First holds the sellers and Second the buyers, as the names below show.
    const TaxFormDetails d = FmaDetails(Core().CurFma);
    EXPECT_EQ(d.Axia, u"200.000,00"_s);
    ASSERT_EQ(d.First.size(), 2u);
    ASSERT_EQ(d.Second.size(), 2u);
    EXPECT_EQ(d.First[1].BigName, u"ΠΩΛΗΤΡΙΑ"_s);
    EXPECT_EQ(d.Second[0].BigName, u"ΑΓΟΡΑΣΤΗΣ"_s);
    EXPECT_EQ(d.Second[1].Name, u"ΒΑΣΙΛΗΣ"_s);
}

// The property's values keep their field's rule as the gift's and the inheritance's amounts
// do, in 20 characters; the tax is that of the value shown.
TEST_F(FmaForm, AValueIsStoredAsShownOrRefusedAndTaxedAsShown) {
    // The tax is 3% plus 3% of that: 100000 gives 3000 + 90 = 3090. The 10^13 value is stored
    // without dots (17 characters) so it fits 20. The 21-digit input is refused, and the earlier
    // 100000 stays.
    const AmountCase cases[] = {
        {"100000", "100.000,00", "100.000,00", "3.090,00"},
        {"10000000000000", "10.000.000.000.000,00", "10000000000000,00", "309.000.000.000,00"},
        {"123456789012345678901", "100.000,00", "100.000,00", "3.090,00", "έως 20 χαρακτήρες"},
    };
    // Column(f)[10] reads row 11, the total tax, for each case.
    ExpectAmounts(u"edFullAxia"_s, TextField{4308, 20}, u"100000"_s, cases, &OneAndOne,
                  [](QWidget* f) { return Column(f)[10]; });
}

// "-", "+", "," and "-," in a value box, and children that are no number, give no tax; a save
// stops at such children, as the record keeps them as a number.
TEST_F(FmaForm, TextsThatAreNoNumberGiveNoTax) {
    // A declaration that produces tax: one buyer, one seller, a value, and the first-residence
    // exemption with one child.
    const auto asked = [](QWidget* f) {
        OneAndOne(f);
        Type(f, u"edFullAxia"_s, u"300000"_s);
        Tick(f, u"cbApalFirst"_s);
        Type(f, u"edTekna"_s, u"1"_s);
    };
    ExpectNoNumbers({"edFullAxia", "edTimima"}, asked, &Column);

    auto form = NewForm();
    asked(form.get());
    ASSERT_TRUE(test::ShowActive(form.get()));
    const qsizetype before = prompts.texts().size();
    // "-" is entered as the children; the save must stop with two new prompts, the last naming the
    // field.
    Enter(form.get(), u"edTekna"_s, u"-"_s);
    EXPECT_EQ(Save(form.get()), 0);
    ASSERT_EQ(prompts.texts().size(), before + 2);
    EXPECT_EQ(prompts.texts().last(),
              u"Το «-» δεν είναι έγκυρος αριθμός: το πεδίο «Αρ. Προστατευόμενων παιδιών» κρατά "
              u"μόνο αριθμό. Διορθώστε το: ως τότε η δήλωση δεν αποθηκεύεται ούτε τυπώνεται."_s);
    EXPECT_TRUE(SavedRows().empty());
}

} // namespace
