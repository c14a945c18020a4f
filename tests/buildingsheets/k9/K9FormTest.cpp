/*
 * Drives the K9 window with the KapaFixture helpers. It covers a new sheet's defaults, typing and
 * ticking through to the value, the bytes FormToRecord writes into Core().CurKapa, a save and
 * reopen under sheet kind 19, and the PDF export. Displayed and stored texts use Greek formatting,
 * with dot thousands and comma decimals.
 */
#include <QAction>
#include <QLabel>

#include "buildingsheets/KapaFixture.h"
#include "buildingsheets/k9/K9.h"
#include "buildingsheets/k9/K9Lines.h"
#include "valuesheets/list/SavedSheets.h"

// The sheet of a building of no other category as a window on the building sheets' frame: a new
// sheet's state, the typed boxes into the value and the record (offsets typed in from the stored
// record's description), save and reopen, the act's recalculation both ways, and its PDF.

namespace {

class K9Form : public KapaFixture<TfiK9> {
protected:
    // 300 m² of main and 100 of ancillary areas at the default 720,00: 1.008,00 × 340.
    static void TypeExample(QWidget* form) {
        Type(form, u"ed903"_s, u"300"_s);
        Type(form, u"ed904"_s, u"100"_s);
    }
    static QString Value(QWidget* form) { return Shown(form, u"ed924"_s); }
};

} // namespace

TEST_F(K9Form, ANewSheetShowsItsPriceAndComputesNothingYet) {
    auto form = NewKapa();
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->objectName(), u"fiK9"_s);
    EXPECT_EQ(form->windowTitle(),
              u"(K9) Υπολογισμός Αξίας Κτίσματος (Κτίρια που δεν υπάγονται σε καμία κατηγορία)"_s);
    EXPECT_EQ(TabNames(form.get()).first,
              (QStringList{u"TabSheet1"_s, u"TabSheet2"_s, u"TabSheet3"_s, u"TabSheet5"_s,
                           u"TabSheet6"_s}));
    EXPECT_EQ(test::Find<QAction>(form.get(), u"miPDF"_s)->text(),
              u"Εξαγωγή αρχείου σε μορφή PDF"_s);
    EXPECT_EQ(Shown(form.get(), u"edEkkinisi"_s), u"720,00"_s);
    EXPECT_EQ(Value(form.get()), QString());

    // The first box ticked computes: the price alone.
    Tick(form.get(), u"cb910"_s);
    EXPECT_EQ(Shown(form.get(), u"ed902"_s), u"1.008,00"_s);
    EXPECT_EQ(Value(form.get()), u"1.008,00"_s);
}

TEST_F(K9Form, TypedBoxesGiveTheValueAndTheRecordBytes) {
    auto form = NewKapa();
    TypeExample(form.get());
    EXPECT_EQ(Value(form.get()), u"342.720,00"_s);
    Tick(form.get(), u"cb906"_s);
    Tick(form.get(), u"cb909"_s);
    EXPECT_EQ(Value(form.get()), u"370.137,60"_s) << "escalators 1,20 and no lift 0,90";
    EXPECT_EQ(Box<QLabel>(form.get(), u"lbAxia"_s)->text(), u"370.137,60"_s);
    Type(form.get(), u"edAdeiaDate"_s, u"01/06/1986"_s);
    EXPECT_EQ(Shown(form.get(), u"ed919"_s), u"0,50"_s) << "31 years on 2018/12/31";
    Tick(form.get(), u"cb910"_s);
    EXPECT_EQ(Shown(form.get(), u"ed919"_s), u"0,50"_s) << "finished clears nothing";
    // 370.137,60 × 0,50 = 185.068,80: the age factor still applies with finished ticked.
    EXPECT_EQ(Value(form.get()), u"185.068,80"_s);
    // Expropriation adds 0,70: 185.068,80 × 0,70 = 129.548,16, the value expected at offset 875.
    Tick(form.get(), u"cb915"_s);

    // What another sheet left in the shared record goes.
    Core().CurKapa.image.Set(BytesField{407, 1092}, QByteArray(1092, '\x33'));
    form->FormToRecord();
    const RecordImage& image = Core().CurKapa.image;
    EXPECT_EQ(Core().CurKapa.EntType, 19);
    QByteArray checks(15, '\0');
    checks[407 - 407] = 1; // cb901, set by the area
    checks[412 - 407] = 1; // cb906
    checks[415 - 407] = 1; // cb909
    checks[416 - 407] = 1; // cb910
    checks[421 - 407] = 1; // cb915
    EXPECT_EQ(image.Get(BytesField{407, 15}), checks);
    // By the 16-byte step from 507, offset 619 is ed908 (the band factor 1,00), 635 is ed909 (the
    // escalators' 1,20), 683 holds the missing lift's 0,90, and 699 is ed913.
    const std::pair<int, const char16_t*> boxes[] = {
        {507, u"720,00"}, {523, u"1.008,00"}, {539, u"300,00"},     {555, u"100,00"},
        {571, u"40,00"},  {587, u"340,00"},   {603, u"340,00"},     {619, u"1,00"},
        {635, u"1,20"},   {683, u"0,90"},     {699, u"1,00"},       {779, u"31"},
        {795, u"0,50"},   {811, u"0,70"},     {875, u"129.548,16"},
    };
    for (const auto& [offset, text] : boxes)
        EXPECT_EQ(image.Get(TextField{offset, 15}), QString::fromUtf16(text)) << offset;
    EXPECT_EQ(image.Get(BytesField{422, 507 - 422}), QByteArray(507 - 422, '\0'));
    EXPECT_EQ(image.Get(BytesField{891, 1499 - 891}), QByteArray(1499 - 891, '\0'));
}

TEST_F(K9Form, ASavedSheetReopensAndRecalculatesAsSaved) {
    auto form = NewKapa();
    TypeExample(form.get());
    // 2000,5 m² lies past the 2000 bound, so the whole area moves the sheet to cb905 and 0,80.
    Type(form.get(), u"edTotalSurf"_s, u"2000,5"_s);
    Type(form.get(), u"edAdeiaDate"_s, u"01/06/2013"_s);
    EXPECT_EQ(Shown(form.get(), u"ed908"_s), u"0,80"_s) << "the whole building's band";
    EXPECT_EQ(Value(form.get()), u"246.758,40"_s) << "342.720 × 0,80 × 0,90";
    test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
    EXPECT_FALSE(form->Modified());
    const int aa = Box<TEditInt>(form.get(), u"edKCode"_s)->Value;
    const QByteArray saved = Core().CurKapa.image.bytes();
    form.reset();

    Core().CurKapa.Clear();
    ASSERT_TRUE(LoadSavedSheet(19, aa));
    auto again = Reopened(aa);
    // The reopened box shows the thousands dot that the typed 2000,5 lacked.
    EXPECT_EQ(Shown(again.get(), u"edTotalSurf"_s), u"2.000,50"_s);
    EXPECT_TRUE(Box<QCheckBox>(again.get(), u"cb905"_s)->isChecked());
    EXPECT_EQ(Value(again.get()), u"246.758,40"_s);
    again->FormToRecord();
    EXPECT_EQ(Core().CurKapa.image.bytes(), saved) << "a reopen writes what was saved";
    // Recalculating on 2021/03/01 lowers only the age factor: 342.720 × 0,80 × 0,80 = 219.340,80.
    ExpectRecalculatedAlike<K9Sheet>(*again, saved, u"2021/03/01"_s);
    EXPECT_EQ(Value(again.get()), u"219.340,80"_s) << "7 years: 0,80";
}

TEST_F(K9Form, ThePdfHoldsItsThreePages) {
    auto form = NewKapa();
    TypeExample(form.get());
    // The export holds three pages: ed902's 1.008,00 is on the second and the value 342.720,00 on
    // the third.
    const QStringList pages = ExportedPdf(form.get(), u"K9.Pdf"_s);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[1].contains(u"1.008,00"_s));
    EXPECT_TRUE(pages[2].contains(u"342.720,00"_s));
}
