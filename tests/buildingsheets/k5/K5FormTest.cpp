/*
 * Exercises the K5 window on the shared KapaFixture. The tests cover a new sheet's computed but
 * unmodified state, values typed into boxes, the bytes FormToRecord writes at fixed record
 * offsets, the auction option's band captions, and a save and reopen cycle. Every form writes into
 * and reads from Core().CurKapa, so a test that reopens a sheet must save, drop the form, clear
 * the record and load before calling Reopened. The last test also compares the act's recalculation
 * from the record with what the window computes.
 */
#include <QAction>
#include <QLabel>

#include "buildingsheets/KapaFixture.h"
#include "buildingsheets/k5/K5.h"
#include "buildingsheets/k5/K5Lines.h"
#include "valuesheets/list/SavedSheets.h"

// The farm building and warehouse sheet as a window on the building sheets' frame: a new sheet's
// computed value, typed boxes into the record (offsets typed in apart), the auction's band
// captions and last band, the kept building area's band after a reopen, and the act's
// recalculation both ways.

namespace {

// Static helpers shared by every test; each one takes the form as a plain widget so it works with
// the fixture's Type, Shown and Ticked lookups.
class K5Form : public KapaFixture<TfiK5> {
protected:
    // 100 m² closed and 50 m² open at the default starting price: 260,00 × 130,00 × 1,00.
    static void TypeExample(QWidget* form) {
        // The record later shows the open 50 m² stored as 30,00, so the equivalent area is 100 +
        // 30 = 130,00.
        Type(form, u"ed503"_s, u"100"_s);
        Type(form, u"ed505"_s, u"50"_s);
    }
    // ed526 holds the sheet's final value; it is also the box written at offset 907.
    static QString Value(QWidget* form) { return Shown(form, u"ed526"_s); }
    // Lists all seven band boxes, then five of them, then the box the band cases type into (ed503)
    // and the factor box they read back (ed509).
    static inline const AuctionBands kBands{
        {"cb501", "cb502", "cb503", "cb504", "cb505", "cb506", "cb506a"},
        {"cb503", "cb504", "cb505", "cb506", "cb506a"},
        "ed503",
        "ed509"};
    // Returns the object name of whichever band box is ticked, so a comparison checks both that a
    // band is chosen and which one.
    static QString Band(QWidget* form) { return Ticked(form, kBands.bands); }
};

} // namespace

// The sheet computes as soon as it is created, yet it must not count as modified.
TEST_F(K5Form, ANewSheetIsComputedAtOnceAndUnchanged) {
    auto form = NewKapa();
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->objectName(), u"fiK5"_s);
    EXPECT_EQ(form->windowTitle(),
              u"(K5) Υπολογισμός Αξίας Κτίσματος (Γεωργικά και κτηνοτροφικά κτίρια - Αποθήκες)"_s);
    const auto [names, captions] = TabNames(form.get());
    EXPECT_EQ(names, (QStringList{u"TabSheet1"_s, u"TabSheet2"_s, u"TabSheet3"_s, u"TabSheet5"_s,
                                  u"TabSheet6"_s}));
    EXPECT_EQ(captions, (QStringList{u"&Υπόχρεοι"_s, u"&Ακίνητο"_s, u"Υ&πολογισμός (Σελ.1)"_s,
                                     u"Υπολογισμός (Σελ. 2)"_s, u"Υπολογισμός (Σελ 3)"_s}));
    // The date label is looked up inside TabSheet6, so a label that sits on any other tab fails
    // the test.
    EXPECT_TRUE(Box<QWidget>(Box<QWidget>(form.get(), u"TabSheet6"_s), u"lbAxiesCalcDate"_s));

    EXPECT_EQ(Shown(form.get(), u"edEkkinisi"_s), u"200,00"_s);
    EXPECT_EQ(Shown(form.get(), u"ed501"_s), u"200,00"_s);
    // The default starting price of 200,00 is raised to 260,00.
    EXPECT_EQ(Shown(form.get(), u"ed502"_s), u"260,00"_s);
    EXPECT_EQ(Band(form.get()), u"cb501"_s);
    EXPECT_EQ(Shown(form.get(), u"ed509"_s), u"0,70"_s);
    // With no area typed the first band applies, so the value is 260,00 × 0,70 = 182,00.
    EXPECT_EQ(Value(form.get()), u"182,00"_s) << "260,00 × 0,70, no area";
    EXPECT_EQ(Box<QLabel>(form.get(), u"lbAxia"_s)->text(), u"182,00"_s);
    // The false argument expects the captions that apply without the auction option.
    ExpectAuctionCaptions(form.get(), kBands, false);
}

TEST_F(K5Form, TypedBoxesGiveTheValueAndTheRecordBytes) {
    auto form = NewKapa();
    TypeExample(form.get());
    // 100 m² of closed area passes 60 m², so the band moves from cb501 to cb502, whose factor is
    // 1,00: 260,00 × 130,00 × 1,00 = 33.800,00.
    EXPECT_EQ(Band(form.get()), u"cb502"_s);
    EXPECT_EQ(Value(form.get()), u"33.800,00"_s);
    Tick(form.get(), u"cbPleist"_s);
    Tick(form.get(), u"cb507"_s);
    EXPECT_EQ(Value(form.get()), u"33.800,00"_s) << "the auction keeps 1,00 up to 500 m²; × 1,00";
    EXPECT_TRUE(form->Modified());

    // What another sheet left in the shared record goes.
    Core().CurKapa.image.Set(BytesField{407, 1160}, QByteArray(1160, '\x33'));
    form->FormToRecord();
    const KapaRecord& rec = Core().CurKapa;
    const RecordImage& image = rec.image;
    // 15 is K5's sheet type; LoadSavedSheet below uses the same number.
    EXPECT_EQ(rec.EntType, 15);
    EXPECT_EQ(image.Get(TextField{391, 15}), u"200,00"_s);
    // One byte per tick box, counted from offset 407, so a box's index is its offset minus 407.
    QByteArray checks(100, '\0');
    checks[408 - 407] = 1; // cb502, set by the area
    checks[413 - 407] = 1; // cb507
    checks[424 - 407] = 1; // cbPleist
    EXPECT_EQ(image.Get(BytesField{407, 100}), checks);
    // Text boxes lie 16 bytes apart, each read as 15 characters; offset 667 is expected empty.
    const std::pair<int, const char16_t*> boxes[] = {
        {507, u"200,00"}, {523, u"260,00"}, {539, u"100,00"}, {555, u"100,00"},
        {571, u"50,00"},  {587, u"30,00"},  {603, u"130,00"}, {619, u"130,00"},
        {635, u"1,00"},   {651, u"1,00"},   {667, u""},       {907, u"33.800,00"},
    };
    for (const auto& [offset, text] : boxes)
        EXPECT_EQ(image.Get(TextField{offset, 15}), QString::fromUtf16(text)) << offset;
    // The filler must be zeroed from the end of the box block up to 1567.
    EXPECT_EQ(image.Get(BytesField{923, 1567 - 923}), QByteArray(1567 - 923, '\0'))
        << "beyond the block, the kept area empty";
}

// The auction's option switches the bands' captions and their table; its last band shows only
// while the option is ticked, and goes unticked with it.
TEST_F(K5Form, TheAuctionSwitchesTheBandsAndTheirCaptions) {
    auto form = NewKapa();
    // Each case gives the typed area, whether the auction option is ticked, the expected band and
    // the expected factor. At 3500 m² the band is cb506a (0,50) with the option and cb506 (0,80)
    // without it, so the last band goes when the option is unticked.
    ExpectBandsAsTyped(form.get(), kBands,
                       {
                           {u"60", false, u"cb501", u"0,70"},
                           {u"60,01", false, u"cb502", u"1,00"},
                           {u"2000", true, u"cb505", u"0,70"},
                           {u"2500", true, u"cb506", u"0,60"},
                           {u"3500", true, u"cb506a", u"0,50"},
                           {u"3500", false, u"cb506", u"0,80"},
                           {u"2500", false, u"cb506", u"0,80"},
                       });
}

TEST_F(K5Form, AReopenedSheetKeepsItsBandAndOptionAndBothWaysWriteTheSameBytes) {
    auto form = NewKapa();
    TypeExample(form.get());
    // The band now follows the whole building's 1200 m² rather than the 100 m² of closed area,
    // which alone gave cb502.
    Type(form.get(), u"edTotalSurf"_s, u"1200"_s);
    Tick(form.get(), u"cbPleist"_s);
    Type(form.get(), u"edAdeiaDate"_s, u"01/06/2013"_s);
    EXPECT_EQ(Band(form.get()), u"cb504"_s) << "the building's 1200 m²";
    EXPECT_EQ(Shown(form.get(), u"ed521"_s), u"0,90"_s) << "5 years on 2018/12/31";
    // 33.800,00 × 0,80 = 27.040,00, and × 0,90 = 24.336,00.
    EXPECT_EQ(Value(form.get()), u"24.336,00"_s) << "260,00 × 130,00 × 0,80 × 0,90";
    // Saving clears the modified flag and stores the sheet's number in edKCode, which the reload
    // below needs.
    test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
    EXPECT_FALSE(form->Modified());
    const int aa = Box<TEditInt>(form.get(), u"edKCode"_s)->Value;
    const QByteArray saved = Core().CurKapa.image.bytes();
    // The form is dropped before the shared record is cleared, so nothing writes back into it
    // afterwards.
    form.reset();

    Core().CurKapa.Clear();
    ASSERT_TRUE(LoadSavedSheet(15, aa));
    auto again = Reopened(aa);
    ExpectAuctionCaptions(again.get(), kBands, true);
    EXPECT_EQ(Band(again.get()), u"cb504"_s);
    EXPECT_EQ(Value(again.get()), u"24.336,00"_s);
    again->FormToRecord();
    // A reopened, unchanged sheet must write back exactly the bytes that were saved.
    EXPECT_EQ(Core().CurKapa.image.bytes(), saved) << "a reopen writes what was saved";

    // Recalculates at a later date both from the record and in the window, and expects both to
    // give the same bytes.
    ExpectRecalculatedAlike<K5Sheet>(*again, saved, u"2021/03/01"_s);
    EXPECT_EQ(Shown(again.get(), u"ed521"_s), u"0,80"_s) << "7 years";
}
