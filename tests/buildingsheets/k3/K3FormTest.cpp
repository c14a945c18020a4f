/*
 * Drives TfiK3 through KapaFixture: each test opens a new or a reopened window, types and ticks
 * boxes by object name, and reads either what the window shows or the bytes that FormToRecord
 * writes into Core().CurKapa's image. The values are checked right after typing, so the window
 * recalculates on each entry. The fixture's prompts record every message and dialog, which lets a
 * test check that a step asked nothing. Saving, LoadSavedSheet and Reopened take a sheet through
 * its stored record, and ExpectRecalculatedAlike compares the act's recalculation run on that
 * record with the one run through the window.
 */
#include <QAction>
#include <QLabel>

#include "buildingsheets/KapaFixture.h"
#include "buildingsheets/k3/K3.h"
#include "buildingsheets/k3/K3Lines.h"
#include "valuesheets/list/SavedSheets.h"

// The professional premises sheet as a window on the building sheets' frame: a new sheet, the
// worked examples typed into its boxes, the record's bytes (offsets typed in from the sheet's
// layout), the area group's one box, both cases, save and reopen, and the act's recalculation
// both ways.

namespace {

class K3Form : public KapaFixture<TfiK3> {
protected:
    // Starting price 1000, a unit of 80 m² with its common spaces in a building without pilotis,
    // among buildings of 250 m²: 1.400,00 × 80,00 × 0,85 = 95.200,00.
    static void TypeExample(QWidget* form) {
        Type(form, u"edEkkinisi"_s, u"1000"_s);
        Type(form, u"ed303"_s, u"80"_s);
        Tick(form, u"cb304"_s);
        Type(form, u"edTotalSurf"_s, u"250"_s);
    }
    static QString Value(QWidget* form) { return Shown(form, u"ed340"_s); }
    // Listed in band order and in the group's order; Ticked joins the names of the ticked boxes in
    // this order, as "cb301cb303" shows below.
    inline static const std::vector<const char*> kBands = {"cb305", "cb306", "cb306a", "cb307"};
    inline static const std::vector<const char*> kAreaKind = {"cb301", "cb302", "cb303", "cb304"};
};

} // namespace

TEST_F(K3Form, ANewSheetIsUnchangedEmptyAndNamedAsThePickerFindsIt) {
    auto form = NewKapa();
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->objectName(), u"fiK3"_s) << "the picker writes the third price by this name";
    EXPECT_EQ(form->windowTitle(), u"(K3) Υπολογισμός Αξίας Κτίσματος (Επαγγελματική Στέγη)"_s);
    auto* tabs = Box<QTabWidget>(form.get(), u"PageControl1"_s);
    const auto [names, captions] = TabNames(form.get());
    EXPECT_EQ(names, (QStringList{u"TabSheet1"_s, u"TabSheet2"_s, u"TabSheet3"_s, u"TabSheet4"_s,
                                  u"TabSheet5"_s, u"TabSheet6"_s}));
    EXPECT_EQ(captions, (QStringList{u"&Υπόχρεοι"_s, u"&Ακίνητο"_s, u"Υ&πολογισμός (Σελ.1)"_s,
                                     u"Υπολογισμός (Σελ. 2)"_s, u"Υπολογισμός (Σελ. 3)"_s,
                                     u"Υπολογισμός (Σελ 4)"_s}));
    EXPECT_TRUE(Box<QWidget>(tabs->widget(5), u"lbAxiesCalcDate"_s)) << "beside the permit date";
    EXPECT_EQ(Shown(form.get(), u"edEkkinisi"_s), QString()) << "no price of its own";

    // An empty sheet leaves the value box and its label blank rather than showing 0,00.
    form->Calculate();
    EXPECT_EQ(Value(form.get()), QString());
    EXPECT_EQ(Box<QLabel>(form.get(), u"lbAxia"_s)->text(), QString());
    EXPECT_EQ(Ticked(form.get(), kBands), QString());
}

TEST_F(K3Form, TypedBoxesGiveTheValueAndTheRecordBytes) {
    auto form = NewKapa();
    TypeExample(form.get());
    EXPECT_EQ(Shown(form.get(), u"ed305"_s), u"80,00"_s);
    EXPECT_EQ(Ticked(form.get(), kBands), u"cb306a"_s);
    EXPECT_EQ(Shown(form.get(), u"ed319"_s), u"0,85"_s);
    EXPECT_EQ(Value(form.get()), u"95.200,00"_s);
    Tick(form.get(), u"cb308a"_s);
    EXPECT_EQ(Value(form.get()), u"114.240,00"_s) << "escalators: × 1,20";
    EXPECT_EQ(Box<QLabel>(form.get(), u"lbAxia"_s)->text(), u"114.240,00"_s);

    // The whole block is filled with 0x33 first, so the zero bytes expected below prove that
    // FormToRecord clears the block and does not just write its boxes.
    Core().CurKapa.image.Set(BytesField{407, 1160}, QByteArray(1160, '\x33'));
    form->FormToRecord();
    const KapaRecord& rec = Core().CurKapa;
    const RecordImage& image = rec.image;
    // The same type 13 that LoadSavedSheet takes further down.
    EXPECT_EQ(rec.EntType, 13);
    // One byte per check box from offset 407, 1 when ticked.
    QByteArray checks(24, '\0');
    checks[410 - 407] = 1; // cb304
    checks[429 - 407] = 1; // cb306a, set by the area
    checks[430 - 407] = 1; // cb308a
    EXPECT_EQ(image.Get(BytesField{407, 24}), checks);
    EXPECT_EQ(image.Get(BytesField{431, 507 - 431}), QByteArray(507 - 431, '\0'));
    // Text boxes sit in 16-byte slots; the bytes at 1499 show the layout, a length byte of 6, the
    // six characters of "250,00", then zeros to the slot's end. The slot at 811 holds no text.
    const std::pair<int, const char16_t*> boxes[] = {
        {507, u"1.000,00"}, {523, u"1.400,00"},    {539, u"80,00"}, {555, u"1,00"},
        {571, u"80,00"},    {651, u"80,00"},       {667, u"80,00"}, {795, u"0,85"},
        {811, u""},         {1131, u"114.240,00"}, {1147, u"1,20"},
    };
    for (const auto& [offset, text] : boxes)
        EXPECT_EQ(image.Get(TextField{offset, 15}), QString::fromUtf16(text)) << offset;
    // Slots inside the run that no box uses must stay zero.
    for (int slot : {587, 603, 699, 715})
        EXPECT_EQ(image.Get(BytesField{slot, 16}), QByteArray(16, '\0')) << "no box at " << slot;
    EXPECT_EQ(image.Get(BytesField{1163, 1499 - 1163}), QByteArray(1499 - 1163, '\0'));
    EXPECT_EQ(image.Get(BytesField{1499, 16}), QByteArray("\x06"
                                                          "250,00",
                                                          7) +
                                                   QByteArray(9, '\0'))
        << "the buildings' area kept";
}

// The worked examples, each typed into a new sheet, on the act's valuation date 2018/12/31.
TEST_F(K3Form, TheWorkedExamplesHoldOnScreen) {
    // The permit rows count from 01/12/1971 to 2018/12/31 as 45 years, factor 0,50: 1.400 × 80 ×
    // 0,50 = 56.000, and with the frame stage × 0,30 = 33.600. The 2.000 over 8.000 row gives
    // 112.000 × 0,75 = 84.000, and a repair cost with no ed338 reduces nothing.
    const KapaExample cases[] = {
        {"100 m²", {{"ed303", "100"}, {"cb304", ""}}, {{"ed319", "1,00"}}, "cb305"},
        {"100,01 m²", {{"ed303", "100,01"}, {"cb304", ""}}, {{"ed319", "0,90"}}, "cb306"},
        {"300 m²", {{"ed303", "300"}, {"cb304", ""}}, {{"ed319", "0,85"}}, "cb306a"},
        {"300,01 m²", {{"ed303", "300,01"}, {"cb304", ""}}, {{"ed319", "0,80"}}, "cb307"},
        {"case Β alone: no band, its area multiplies",
         {{"edEkkinisi", "1000"}, {"ed312", "100"}, {"edTotalSurf", "250"}},
         {{"ed318", "100,00"}, {"ed319", ""}, {"ed340", "140.000,00"}},
         ""},
        {"a permit of 45 years: 0,50",
         {{"edEkkinisi", "1000"}, {"ed303", "80"}, {"cb304", ""}, {"edAdeiaDate", "01/12/1971"}},
         {{"ed334", "45"}, {"ed335", "0,50"}, {"ed340", "56.000,00"}},
         "cb305"},
        {"the same with the frame stage: no age, 0,30",
         {{"edEkkinisi", "1000"},
          {"ed303", "80"},
          {"cb304", ""},
          {"edAdeiaDate", "01/12/1971"},
          {"cb318", ""}},
         {{"ed330", "0,30"}, {"ed334", ""}, {"ed335", ""}, {"ed340", "33.600,00"}},
         "cb305"},
        {"2.000 over 8.000: 0,75",
         {{"edEkkinisi", "1000"},
          {"ed303", "80"},
          {"cb304", ""},
          {"ed337", "2000"},
          {"ed338", "8000"}},
         {{"ed339", "0,75"}, {"ed340", "84.000,00"}},
         "cb305"},
        {"a repair cost alone: no reduction",
         {{"edEkkinisi", "1000"}, {"ed303", "80"}, {"cb304", ""}, {"ed337", "2000"}},
         {{"ed339", ""}, {"ed340", "112.000,00"}},
         "cb305"},
        {"the box just clicked stays alone in the area's group",
         {{"ed303", "100"}, {"cb301", ""}, {"cb302", ""}},
         {{"ed304", "1,10"}, {"ed305", "110,00"}},
         "cb306"},
    };
    // ExpectExamples also checks which band each case ticks; the window after it repeats the last
    // case by hand and reads the area group itself.
    ExpectExamples(cases, kBands);
    auto form = NewKapa();
    Tick(form.get(), u"cb301"_s);
    Tick(form.get(), u"cb302"_s);
    EXPECT_EQ(Ticked(form.get(), kAreaKind), u"cb302"_s);
}

TEST_F(K3Form, BothCasesFilledMultiplyAndSaySoBesideTheValue) {
    auto form = NewKapa();
    TypeExample(form.get());
    Type(form.get(), u"ed312"_s, u"100"_s);
    // The case Β area multiplies case Α's value: 95.200 × 100 m².
    EXPECT_EQ(Value(form.get()), u"9.520.000,00"_s) << "95.200 × 100";
    auto* notice = form->findChild<QLabel*>(u"lbValueNotice"_s);
    ASSERT_TRUE(notice);
    EXPECT_FALSE(notice->isHidden());
    EXPECT_EQ(notice->text(), u"Έχουν συμπληρωθεί και οι δύο περιπτώσεις Α και Β"_s);
    // The notice holds nothing up: the save asks nothing and leaves the sheet unmodified.
    test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
    EXPECT_FALSE(form->Modified()) << "saving goes on";
    EXPECT_TRUE(prompts.asked().empty());
    // Emptying ed312 leaves case Α alone, and the notice hides again.
    Type(form.get(), u"ed312"_s, QString());
    EXPECT_TRUE(notice->isHidden());
}

TEST_F(K3Form, SaveReopenAndTheActsRecalculationWriteTheSameBytes) {
    auto form = NewKapa();
    TypeExample(form.get());
    Type(form.get(), u"edAdeiaDate"_s, u"01/06/2013"_s);
    EXPECT_EQ(Shown(form.get(), u"ed335"_s), u"0,90"_s)
        << "4 years (less 2 by the count) on 2018/12/31";
    EXPECT_EQ(Value(form.get()), u"85.680,00"_s) << "95.200 × 0,90";
    const int aa = Save(form.get());
    EXPECT_FALSE(form->Modified());
    // The saved bytes are the reference for the reopen and for both recalculations below.
    const QByteArray saved = Core().CurKapa.image.bytes();
    form.reset();

    // A record holding two boxes of the area's group keeps both until the user clicks; the
    // later one's factor holds.
    Core().CurKapa.Clear();
    ASSERT_TRUE(LoadSavedSheet(13, aa));
    // The record is edited directly to hold two boxes of the group, which ticking in the window
    // would not leave.
    Core().CurKapa.image.Set(KapaLayout::K3::cb304, false);
    Core().CurKapa.image.Set(KapaLayout::K3::cb301, true);
    Core().CurKapa.image.Set(KapaLayout::K3::cb303, true);
    auto both = Reopened(aa);
    EXPECT_EQ(Ticked(both.get(), kAreaKind), u"cb301cb303"_s);
    EXPECT_EQ(Shown(both.get(), u"ed304"_s), u"1,05"_s);
    both.reset();

    // Loaded again from the stored row so that the two-box edit above does not carry over.
    Core().CurKapa.Clear();
    ASSERT_TRUE(LoadSavedSheet(13, aa));
    auto again = Reopened(aa);
    EXPECT_EQ(Shown(again.get(), u"edTotalSurf"_s), u"250,00"_s);
    EXPECT_EQ(Ticked(again.get(), kBands), u"cb306a"_s) << "the band it chose";
    EXPECT_FALSE(again->Modified());
    again->FormToRecord();
    EXPECT_EQ(Core().CurKapa.image.bytes(), saved) << "a reopen writes what was saved";

    // The act's recalculation at another date, from the record and through the window.
    ExpectRecalculatedAlike<K3Sheet>(*again, saved, u"2021/03/01"_s);
    // With the permit of 01/06/2013: 95.200 × 0,80 = 76.160.
    EXPECT_EQ(Value(again.get()), u"76.160,00"_s) << "6 years: 0,80; the band stays 0,85";
}
