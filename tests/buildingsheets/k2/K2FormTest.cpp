/*
 * Exercises the detached house sheet's window on the building sheets' fixture. Each test opens a
 * new or reopened TfiK2, types or ticks boxes by object name and reads back what is shown; no
 * Calculate call comes between typing and reading. Record checks go through the shared current
 * record: FormToRecord writes the block from offset 407, Save stores it and returns its number,
 * and LoadSavedSheet with Reopened bring it back. The last test compares those bytes with the
 * act's recalculation at another date, done from the record and through the window.
 */
#include <QAction>
#include <QLabel>

#include "buildingsheets/KapaFixture.h"
#include "buildingsheets/k2/K2.h"
#include "buildingsheets/k2/K2Lines.h"
#include "valuesheets/list/SavedSheets.h"

// The detached house sheet as a window on the building sheets' frame: a new sheet, the worked
// examples typed into its boxes, the record's bytes (offsets typed in from the sheet's layout),
// save and reopen, and the act's recalculation both ways.

namespace {

class K2Form : public KapaFixture<TfiK2> {
protected:
    // Starting price 1000, a house of 150 m² with 20 m² of ground-floor storage, 30 m² of
    // auxiliary spaces and a 40 m² pool: 1.200,00 × 185,50 × 1,00 = 222.600,00.
    static void TypeExample(QWidget* form) {
        Type(form, u"edEkkinisi"_s, u"1000"_s);
        Type(form, u"ed203"_s, u"150"_s);
        Type(form, u"ed204"_s, u"20"_s);
        Type(form, u"ed206"_s, u"30"_s);
        Type(form, u"ed208"_s, u"40"_s);
    }
    static QString Value(QWidget* form) { return Shown(form, u"ed232"_s); }
    // The size band's boxes ticked, joined.
    static QString Bands(QWidget* form) { return Ticked(form, kBands); }
    // The six band boxes in band order; Bands joins the ticked ones, and ExpectExamples compares
    // each case's bands against them.
    inline static const std::vector<const char*> kBands = {"cb201", "cb202", "cb203",
                                                           "cb204", "cb205", "cb206"};
};

} // namespace

// A new sheet opens unmodified with five tabs. Calculating it while empty shows no value, no band
// and no label text, rather than zeros.
TEST_F(K2Form, ANewSheetIsUnchangedEmptyAndNamedAsThePickerFindsIt) {
    auto form = NewKapa();
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->objectName(), u"fiK2"_s) << "the picker writes the second price by this name";
    EXPECT_EQ(form->windowTitle(), u"(K2) Υπολογισμός Αξίας Κτίσματος (Μονοκατοικία)"_s);
    auto* tabs = Box<QTabWidget>(form.get(), u"PageControl1"_s);
    const auto [names, captions] = TabNames(form.get());
    EXPECT_EQ(names, (QStringList{u"TabSheet1"_s, u"TabSheet2"_s, u"TabSheet3"_s, u"TabSheet4"_s,
                                  u"TabSheet5"_s}));
    EXPECT_EQ(captions, (QStringList{u"&Υπόχρεοι"_s, u"&Ακίνητο"_s, u"Υ&πολογισμός (Σελ.1)"_s,
                                     u"Υπολογισμός (Σελ. 2)"_s, u"Υπολογισμός (Σελ 3)"_s}));
    EXPECT_TRUE(Box<QWidget>(tabs->widget(4), u"lbAxiesCalcDate"_s)) << "beside the permit date";
    EXPECT_EQ(Shown(form.get(), u"edEkkinisi"_s), QString()) << "no price of its own";

    // Nothing entered: no band, no value, lbAxia empty.
    form->Calculate();
    EXPECT_EQ(Value(form.get()), QString());
    EXPECT_EQ(Box<QLabel>(form.get(), u"lbAxia"_s)->text(), QString());
    EXPECT_EQ(Bands(form.get()), QString());
}

TEST_F(K2Form, TypedBoxesGiveTheValueAndTheRecordBytes) {
    auto form = NewKapa();
    TypeExample(form.get());
    // Typing alone recalculates: 185,50 m² falls in the first band at 1,00, and 1.200 × 185,50 =
    // 222.600.
    EXPECT_EQ(Shown(form.get(), u"ed211"_s), u"185,50"_s);
    EXPECT_EQ(Bands(form.get()), u"cb201"_s);
    EXPECT_EQ(Shown(form.get(), u"ed212"_s), u"1,00"_s);
    EXPECT_EQ(Value(form.get()), u"222.600,00"_s);
    // cb207 multiplies by 1,05, so 222.600 × 1,05 = 233.730, and the sheet becomes modified.
    Tick(form.get(), u"cb207"_s);
    EXPECT_EQ(Value(form.get()), u"233.730,00"_s);
    EXPECT_EQ(Box<QLabel>(form.get(), u"lbAxia"_s)->text(), u"233.730,00"_s);
    EXPECT_TRUE(form->Modified());

    // What another sheet left in the shared record goes.
    Core().CurKapa.image.Set(BytesField{407, 1160}, QByteArray(1160, '\x33'));
    // FormToRecord must overwrite the whole 1160-byte block from 407 (up to 1567); any filled byte
    // left over would break the comparisons below.
    form->FormToRecord();
    const KapaRecord& rec = Core().CurKapa;
    const RecordImage& image = rec.image;
    // 12 is the kind stored for this sheet, and the save test loads it back by the same kind.
    EXPECT_EQ(rec.EntType, 12);
    QByteArray checks(20, '\0');
    checks[407 - 407] = 1; // cb201, set by the area
    checks[413 - 407] = 1; // cb207
    EXPECT_EQ(image.Get(BytesField{407, 20}), checks);
    // The bytes between the check boxes and the first text box, 427 to 507, stay zero.
    EXPECT_EQ(image.Get(BytesField{427, 507 - 427}), QByteArray(507 - 427, '\0'));
    // Text boxes ed201 to ed232 are 15-character fields in 16-byte slots from 507. So ed213
    // (cb207's 1,05) sits at 699, the empty age ed226 at 907 and ed232 at 1003.
    const std::pair<int, const char16_t*> boxes[] = {
        {507, u"1.000,00"}, {523, u"1.200,00"}, {539, u"150,00"}, {555, u"20,00"},
        {571, u"12,00"},    {587, u"30,00"},    {603, u"7,50"},   {619, u"40,00"},
        {635, u"16,00"},    {651, u"185,50"},   {667, u"185,50"}, {683, u"1,00"},
        {699, u"1,05"},     {715, u""},         {907, u""},       {1003, u"233.730,00"},
    };
    for (const auto& [offset, text] : boxes)
        EXPECT_EQ(image.Get(TextField{offset, 15}), QString::fromUtf16(text)) << offset;
    EXPECT_EQ(image.Get(BytesField{1019, 1567 - 1019}), QByteArray(1567 - 1019, '\0'))
        << "beyond the block, the kept area empty";
}

// The worked examples, each typed into a new sheet, on the act's valuation date 2018/12/31.
TEST_F(K2Form, TheWorkedExamplesHoldOnScreen) {
    // Each case lists the boxes to type (a tick has empty text), the texts expected on screen and
    // the band boxes expected ticked. At 100 m² and 1.200 the base is 120.000: × 0,30 = 36.000, ×
    // 0,60 = 72.000, × 1,05 × 0,95 = 119.700, × 0,90 = 108.000.
    const KapaExample cases[] = {
        {"no house area: the buildings' 450 m² choose nothing",
         {{"edEkkinisi", "1000"}, {"edTotalSurf", "450"}},
         {{"ed211", ""}, {"ed212", ""}, {"ed232", "1.200,00"}},
         ""},
        {"150 m² among 650 m²: 1,50, and the house's area multiplies",
         {{"edEkkinisi", "1000"}, {"ed203", "150"}, {"edTotalSurf", "650"}},
         {{"ed212", "1,50"}, {"ed232", "270.000,00"}},
         "cb206"},
        {"200 m²", {{"ed203", "200"}}, {{"ed212", "1,00"}}, "cb201"},
        {"200,01 m²", {{"ed203", "200,01"}}, {{"ed212", "1,10"}}, "cb202"},
        {"600 m²", {{"ed203", "600"}}, {{"ed212", "1,40"}}, "cb205"},
        {"600,01 m²", {{"ed203", "600,01"}}, {{"ed212", "1,50"}}, "cb206"},
        {"the frame stage with a permit of 30 years: no age, 0,30",
         {{"edEkkinisi", "1000"}, {"ed203", "100"}, {"edAdeiaDate", "01/12/1986"}, {"cb216", ""}},
         {{"ed222", "0,30"}, {"ed226", ""}, {"ed227", ""}, {"ed232", "36.000,00"}},
         "cb201"},
        {"the same permit finished: 30 years, 0,60",
         {{"edEkkinisi", "1000"}, {"ed203", "100"}, {"edAdeiaDate", "01/12/1986"}},
         {{"ed226", "30"}, {"ed227", "0,60"}, {"ed232", "72.000,00"}},
         "cb201"},
        {"a permit of a year ago: no age factor",
         {{"edEkkinisi", "1000"}, {"ed203", "100"}, {"edAdeiaDate", "31/12/2017"}},
         {{"ed226", ""}, {"ed227", ""}, {"ed232", "120.000,00"}},
         "cb201"},
        {"two construction boxes both enter",
         {{"edEkkinisi", "1000"}, {"ed203", "100"}, {"cb207", ""}, {"cb208", ""}},
         {{"ed213", "1,05"}, {"ed214", "0,95"}, {"ed232", "119.700,00"}},
         "cb201"},
        {"1.000 over 10.000: 0,90",
         {{"edEkkinisi", "1000"}, {"ed203", "100"}, {"ed229", "1000"}, {"ed230", "10000"}},
         {{"ed231", "0,90"}, {"ed232", "108.000,00"}},
         "cb201"},
        {"a repair cost alone: no reduction",
         {{"edEkkinisi", "1000"}, {"ed203", "100"}, {"ed229", "1000"}},
         {{"ed231", ""}, {"ed232", "120.000,00"}},
         "cb201"},
    };
    ExpectExamples(cases, kBands);
}

TEST_F(K2Form, SaveReopenAndTheActsRecalculationWriteTheSameBytes) {
    auto form = NewKapa();
    TypeExample(form.get());
    Tick(form.get(), u"cb207"_s);
    // The buildings' 250 m² move the band to 1,10, while the house's own area still multiplies.
    Type(form.get(), u"edTotalSurf"_s, u"250"_s);
    Type(form.get(), u"edAdeiaDate"_s, u"01/06/2013"_s);
    EXPECT_EQ(Shown(form.get(), u"ed227"_s), u"0,90"_s)
        << "4 years (less 2 by the count) on 2018/12/31";
    EXPECT_EQ(Bands(form.get()), u"cb202"_s) << "the buildings' 250 m²";
    EXPECT_EQ(Value(form.get()), u"231.392,70"_s) << "233.730 × 1,10 × 0,90";
    // Save returns the stored sheet's number and clears the modified flag; its bytes are kept for
    // comparison after the reopen.
    const int aa = Save(form.get());
    EXPECT_FALSE(form->Modified());
    const QByteArray saved = Core().CurKapa.image.bytes();
    form.reset();

    // Boxes the calculation fills, stored otherwise, are filled again.
    Core().CurKapa.Clear();
    // Clearing first makes the reopened window depend only on what was loaded.
    ASSERT_TRUE(LoadSavedSheet(12, aa));
    Core().CurKapa.image.Set(KapaLayout::K2::ed201, u"5,00"_s);
    Core().CurKapa.image.Set(KapaLayout::K2::ed226, u"99"_s);
    auto again = Reopened(aa);
    EXPECT_EQ(Shown(again.get(), u"edTotalSurf"_s), u"250,00"_s);
    EXPECT_EQ(Bands(again.get()), u"cb202"_s);
    EXPECT_EQ(Shown(again.get(), u"ed201"_s), u"1.000,00"_s);
    EXPECT_EQ(Shown(again.get(), u"ed226"_s), u"4"_s);
    EXPECT_FALSE(again->Modified());
    again->FormToRecord();
    EXPECT_EQ(Core().CurKapa.image.bytes(), saved) << "a reopen writes what was saved";

    // The act's recalculation at another date, from the record and through the window.
    ExpectRecalculatedAlike<K2Sheet>(*again, saved, u"2021/03/01"_s);
    // 233.730 × 1,10 × 0,80 = 205.682,40.
    EXPECT_EQ(Value(again.get()), u"205.682,40"_s) << "6 years: 0,80; the band stays 1,10";
}
