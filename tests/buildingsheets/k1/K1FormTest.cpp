/*
 * Builds the residence sheet's window through the fixture and drives it by object name with Type,
 * Tick and key clicks. Tests read either the text shown or the bytes that FormToRecord or a save
 * leave in the shared Core().CurKapa image. The record checks read fixed offsets: check bytes from
 * 407, 16-byte text slots (15 characters and one more byte) from 507, the kept area at 1499, and
 * the permit and valuation dates at 2699 and 2710.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "buildingsheets/KapaFixture.h"
#include "buildingsheets/k1/K1.h"
#include "buildingsheets/k1/K1Lines.h"
#include "core/sheets/BoxTableCheck.h"
#include "core/sheets/PersonSlot.h"
#include "valuesheets/list/SavedSheets.h"

// The residence sheet as a window on the building sheets' frame: typed boxes into the record
// (offsets typed in from the sheet's layout), save and reopen, the kept building area, the
// act's recalculation both ways, the notice of both cases, and the frame's keys.

namespace {

// TypeExample gives the same example as the arithmetic tests, so the amounts below follow from
// 161.000,00.
class K1Form : public KapaFixture<TfiK1> {
protected:
    // Starting price 1000, a case Α property of 100 m² in a building with pilotis:
    // 1.400,00 × 115,00 × 1,00 = 161.000,00.
    static void TypeExample(QWidget* form) {
        Type(form, u"edEkkinisi"_s, u"1000"_s);
        Type(form, u"ed103"_s, u"100"_s);
        Tick(form, u"cb101"_s);
    }
    static QString Value(QWidget* form) { return Shown(form, u"ed140"_s); }
    static void Key(QWidget* to, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(to, Qt::Key(key), mods);
    }
};

} // namespace

TEST(K1Lines, TheTableHolds) {
    // The blocks K1's boxes may occupy: 22 check bytes from 407, 640 bytes of text slots from 507
    // (40 slots of 16), the 16-byte kept area at 1499 and the 11-byte permit date at 2699.
    const BytesField blocks[] = {{407, 22}, {507, 640}, {1499, 16}, {2699, 11}};
    const QStringList problems = CheckBoxTable<K1::Input, K1::Result>(
        K1Sheet::Boxes(), blocks, K1Sheet::Inputs(), K1Sheet::Results());
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

TEST_F(K1Form, ANewSheetIsUnchangedAndNamedAsTheMainWindowFindsIt) {
    auto form = NewKapa();
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->objectName(), u"fiK1"_s);
    EXPECT_EQ(form->windowTitle(),
              u"(K1) Υπολογισμός Αξίας Κτίσματος (Κατοικία πλην μονοκατοικίας)"_s);
    // TabNames gives object names and captions in tab order; the captions are held to their own
    // spacing: Σελ.1, Σελ. 2, Σελ 4.
    const auto [names, captions] = TabNames(form.get());
    EXPECT_EQ(names, (QStringList{u"TabSheet1"_s, u"TabSheet2"_s, u"TabSheet3"_s, u"TabSheet4"_s,
                                  u"TabSheet5"_s, u"TabSheet6"_s}));
    EXPECT_EQ(captions, (QStringList{u"&Υπόχρεοι"_s, u"&Ακίνητο"_s, u"Υ&πολογισμός (Σελ.1)"_s,
                                     u"Υπολογισμός (Σελ. 2)"_s, u"Υπολογισμός (Σελ. 3)"_s,
                                     u"Υπολογισμός (Σελ 4)"_s}));
    EXPECT_TRUE(Box<QWidget>(Box<QWidget>(form.get(), u"TabSheet6"_s), u"lbAxiesCalcDate"_s));
    EXPECT_EQ(Box<QLineEdit>(form.get(), u"edDOY"_s)->maxLength(), 30) << "what the record keeps";
    EXPECT_EQ(Box<QLineEdit>(form.get(), u"edEktimisi"_s)->maxLength(), 10);
    EXPECT_EQ(Box<QLineEdit>(form.get(), u"edEtos"_s)->maxLength(), 4);
    EXPECT_TRUE(Box<QLineEdit>(form.get(), u"edKCode"_s)->isHidden());
    // Switching the owner's tab is a change, so closing asks.
    Box<QTabWidget>(form.get(), u"PageControl2"_s)->setCurrentIndex(1);
    EXPECT_TRUE(form->Modified());
}

TEST_F(K1Form, TypedBoxesGiveTheValueAndTheRecordBytes) {
    auto form = NewKapa();
    TypeExample(form.get());
    EXPECT_EQ(Value(form.get()), u"161.000,00"_s);
    EXPECT_EQ(Box<QLabel>(form.get(), u"lbAxia"_s)->text(), u"161.000,00"_s);
    EXPECT_TRUE(Box<QCheckBox>(form.get(), u"cb105"_s)->isChecked()) << "115 m² is up to 200";
    EXPECT_TRUE(form->Modified());
    Box<QLineEdit>(form.get(), u"edEntypoDescr"_s)->setText(QString(60, u'Δ'));
    Box<QLineEdit>(form.get(), u"edEktimisi"_s)->setText(u"2018"_s);
    Box<QLineEdit>(form.get(), u"edPerimetros"_s)->setText(QString(100, u'Ο'));
    Box<QCheckBox>(form.get(), u"cbPlateia"_s)->click();
    // What another sheet left in the shared record goes.
    Core().CurKapa.image.Set(BytesField{407, 1160}, QByteArray(1160, '\x33'));
    form->FormToRecord();
    const KapaRecord& rec = Core().CurKapa;
    const RecordImage& image = rec.image;
    EXPECT_EQ(rec.EntType, 11);
    // Sixty characters were typed; the record keeps fifty.
    EXPECT_EQ(rec.EntypoDescr.size(), 50);
    EXPECT_EQ(image.Get(TextField{42, 10}), u"2018"_s);
    EXPECT_EQ(image.Get(TextField{288, 100}).size(), 100);
    EXPECT_TRUE(image.Get(BoolField{389}));
    EXPECT_EQ(image.Get(TextField{391, 15}), u"1.000,00"_s);
    // Of the 100 bytes from 407, only cb101 (ticked) and cb105 (set by the area band) hold 1; each
    // check box's byte is its offset minus 407, so cb105 is at index 4.
    QByteArray checks(100, '\0');
    checks[407 - 407] = 1; // cb101
    checks[411 - 407] = 1; // cb105, set by the area
    EXPECT_EQ(image.Get(BytesField{407, 100}), checks);
    // Slots sit 16 bytes apart from 507. 795 is slot 18, ed119, the band factor 1,00. 1131 is slot
    // 39, the last of the 40, ed140, the value.
    const std::pair<int, const char16_t*> boxes[] = {
        {507, u"1.000,00"}, {523, u"1.400,00"}, {539, u"100,00"},
        {555, u"1,15"},     {571, u"115,00"},   {651, u"115,00"},
        {667, u"115,00"},   {795, u"1,00"},     {1131, u"161.000,00"},
    };
    for (const auto& [offset, text] : boxes)
        EXPECT_EQ(image.Get(TextField{offset, 15}), QString::fromUtf16(text)) << offset;
    EXPECT_EQ(image.Get(BytesField{1147, 1567 - 1147}), QByteArray(1567 - 1147, '\0'))
        << "beyond the block, the kept area empty";
    EXPECT_EQ(image.Get(TextField{2699, 10}), u"  /  /    "_s) << "an empty permit date";
    // The sheet's valuation date when the act sets none; the ages below are counted to it.
    EXPECT_EQ(image.Get(TextField{2710, 10}), u"2018/12/31"_s);
}

TEST_F(K1Form, TheBuildingAreaIsKeptAndChoosesTheBandAgainOnReopenAndRecalculation) {
    auto form = NewKapa();
    TypeExample(form.get());
    // A 250 m² whole building moves the band factor from 1,00 to 1,10, though the property's own
    // area is 115 m².
    Type(form.get(), u"edTotalSurf"_s, u"250"_s);
    Type(form.get(), u"edAdeiaDate"_s, u"01/06/2013"_s);
    EXPECT_EQ(Shown(form.get(), u"ed135"_s), u"0,90"_s) << "5 years on 2018/12/31";
    EXPECT_EQ(Value(form.get()), u"159.390,00"_s) << "161.000 × 1,10 × 0,90";
    test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
    EXPECT_FALSE(form->Modified());
    // The save gives the sheet its row key in edKCode, used below to load the same row back.
    const int aa = Box<TEditInt>(form.get(), u"edKCode"_s)->Value;
    EXPECT_GT(aa, 0);
    // As the box shows it: three decimals, the third only where it is not 0.
    EXPECT_EQ(Core().CurKapa.image.Get(BytesField{1499, 16}), QByteArray("\x06"
                                                                         "250,00",
                                                                         7) +
                                                                  QByteArray(9, '\0'));
    // The whole image after saving; the reopen and the recalculation are both held against it.
    const QByteArray saved = Core().CurKapa.image.bytes();
    form.reset();

    // Cleared, so the reopened window can only show what LoadSavedSheet reads from the table.
    Core().CurKapa.Clear();
    ASSERT_TRUE(LoadSavedSheet(11, aa));
    auto again = Reopened(aa);
    EXPECT_EQ(Shown(again.get(), u"edTotalSurf"_s), u"250,00"_s);
    EXPECT_EQ(Value(again.get()), u"159.390,00"_s);
    again->FormToRecord();
    EXPECT_EQ(Core().CurKapa.image.bytes(), saved) << "a reopen writes what was saved";

    // Recalculates the saved bytes as the act does at 2021/03/01 and requires the window to reach
    // the same value; the kept 250 m² still chooses the band.
    ExpectRecalculatedAlike<K1Sheet>(*again, saved, u"2021/03/01"_s);
    EXPECT_EQ(Value(again.get()), u"141.680,00"_s) << "7 years: 0,80; the band stays 1,10";
}

TEST_F(K1Form, ADamagedKeptAreaReadsAsEmpty) {
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a length beyond 15", QByteArray("\x10"
                                          "250,000",
                                          8)},
        {"not a number", QByteArray("\x03"
                                    "abc",
                                    4)},
    };
    // Each case writes only the kept area's bytes, the price, the property's area and cb104, then
    // opens the window over that record.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Core().CurKapa.Clear();
        Core().CurKapa.image.Set(BytesField{1499, int(c.bytes.size())}, c.bytes);
        Core().CurKapa.image.Set(KapaLayout::Ekkinisi, u"1.000,00"_s);
        Core().CurKapa.image.Set(KapaLayout::K1::ed103, u"300,00"_s);
        Core().CurKapa.image.Set(KapaLayout::K1::cb104, true);
        auto form = Reopened(1);
        EXPECT_EQ(Shown(form.get(), u"edTotalSurf"_s), QString());
        EXPECT_EQ(Shown(form.get(), u"ed119"_s), u"1,10"_s) << "the band of its own 300 m²";
        KapaRecord rec = Core().CurKapa;
        // The act's recalculation of the same record must also read the damaged area as empty and
        // store the same band factor.
        RecalcKapaRecord<K1Sheet>(rec, u"2018/12/31"_s);
        EXPECT_EQ(rec.image.Get(KapaLayout::K1::ed119), u"1,10"_s);
    }
}

TEST_F(K1Form, BothCasesFilledMultiplyAndSaySoBesideTheValue) {
    auto form = NewKapa();
    TypeExample(form.get());
    auto* notice = form->findChild<QLabel*>(u"lbValueNotice"_s);
    // The label may not exist until a notice is first needed, so either absent or hidden passes.
    EXPECT_TRUE(!notice || notice->isHidden());
    Type(form.get(), u"ed112"_s, u"100"_s);
    EXPECT_EQ(Value(form.get()), u"16.100.000,00"_s);
    notice = form->findChild<QLabel*>(u"lbValueNotice"_s);
    ASSERT_TRUE(notice);
    EXPECT_FALSE(notice->isHidden());
    EXPECT_EQ(notice->text(), u"Έχουν συμπληρωθεί και οι δύο περιπτώσεις Α και Β"_s);
    EXPECT_EQ(form->findChild<QLabel*>(u"lbAxiaNotice"_s)->text(), notice->text());
    test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
    EXPECT_FALSE(form->Modified()) << "saving goes on";
    EXPECT_TRUE(prompts.asked().empty());
    // Clearing case Β's area hides the same label found above.
    Type(form.get(), u"ed112"_s, QString());
    EXPECT_TRUE(notice->isHidden());
}

TEST_F(K1Form, KeysMoveThroughTheFieldsAndAltAloneDoesNothing) {
    auto form = NewKapa();
    // Key clicks move focus only in a shown, active window, so the test waits for activation
    // before sending any.
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* descr = Box<QLineEdit>(form.get(), u"edEntypoDescr"_s);
    auto* doy = Box<QLineEdit>(form.get(), u"edDOY"_s);
    descr->setFocus();
    Key(descr, Qt::Key_Down, Qt::AltModifier);
    Key(descr, Qt::Key_Return, Qt::AltModifier);
    EXPECT_TRUE(descr->hasFocus()) << "Alt alone";
    // Return without Alt moves on to the next field.
    Key(descr, Qt::Key_Return);
    EXPECT_TRUE(doy->hasFocus());
    Key(doy, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_TRUE(descr->hasFocus()) << "with Shift the keys act";
    Key(descr, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_TRUE(doy->hasFocus()) << "with Ctrl the keys act";
    EXPECT_EQ(doy->text(), QString()) << "Enter types nothing";

    // Down on an owner's ownership kind moves on and leaves the choice.
    auto* kind = Box<QComboBox>(form.get(), u"cbKyriotita1"_s);
    kind->setFocus();
    Key(kind, Qt::Key_Down);
    EXPECT_EQ(kind->currentIndex(), 0);
    EXPECT_FALSE(kind->hasFocus());

    auto* tabs = Box<QTabWidget>(form.get(), u"PageControl1"_s);
    tabs->setCurrentIndex(tabs->count() - 1);
    // Alt with PageDown must not turn the tab either; without Alt it turns, wrapping at both ends.
    Key(QApplication::focusWidget(), Qt::Key_PageDown, Qt::AltModifier);
    EXPECT_EQ(tabs->currentIndex(), tabs->count() - 1);
    Key(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(tabs->currentIndex(), 0) << "round the end";
    Key(QApplication::focusWidget(), Qt::Key_PageUp);
    EXPECT_EQ(tabs->currentIndex(), tabs->count() - 1);

    // Latin keys type Greek capitals in the place's boxes.
    tabs->setCurrentIndex(1);
    auto* dimos = Box<QLineEdit>(form.get(), u"edDimos"_s);
    dimos->setFocus();
    QTest::keyClicks(dimos, u"a"_s);
    EXPECT_EQ(dimos->text(), u"Α"_s);
    Key(dimos, Qt::Key_Return);
    EXPECT_FALSE(dimos->hasFocus());
    EXPECT_EQ(dimos->text(), u"Α"_s);

    // Esc closes, asking first since the sheet changed.
    prompts.Answer(PromptResult::Cancel);
    // Cancel keeps the window open, so it is still marked modified after Esc.
    Key(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(prompts.texts().value(0),
              u"Να γίνει αποθήκευση της δήλωσης K1 στο αρχείο πριν την έξοδο ;"_s);
    EXPECT_TRUE(form->Modified());
}
