#include <QLabel>

#include "buildingsheets/KapaFixture.h"
#include "buildingsheets/k4/K4.h"
#include "buildingsheets/k4/K4Lines.h"
#include "valuesheets/list/SavedSheets.h"

// The car park and industrial building sheet as a window on the building sheets' frame: a new
// sheet's computed value, typed boxes into the record (offsets typed in apart), the auction's
// band captions and last band, save and reopen, the act's recalculation both ways, both sections
// filled, and its PDF.

namespace {

class K4Form : public KapaFixture<TfiK4> {
protected:
    // A car park of 1000 m² with 100 m² of deep basements and machinery of 10.000, at the
    // default starting price: 504,00 × 1.120,00 × 0,90 + 10.000 = 518.032,00.
    static void TypeExample(QWidget* form) {
        Type(form, u"ed403"_s, u"1000"_s);
        Type(form, u"ed404"_s, u"100"_s);
        Type(form, u"ed433"_s, u"10000"_s);
    }
    static QString Value(QWidget* form) { return Shown(form, u"ed434"_s); }
    static inline const AuctionBands kBands{{"cb401", "cb402", "cb403", "cb404", "cb405", "cb405a"},
                                            {"cb402", "cb403", "cb404", "cb405", "cb405a"},
                                            "ed408",
                                            "ed413"};
    static QString Band(QWidget* form) { return Ticked(form, kBands.bands); }
};

} // namespace

TEST_F(K4Form, ANewSheetIsComputedAtOnceAndUnchanged) {
    auto form = NewKapa();
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->objectName(), u"fiK4"_s);
    EXPECT_EQ(
        form->windowTitle(),
        u"(K4) Υπολογισμός Αξίας Κτίσματος (Σταθμοί αυτοκινήτων Βιομηχανικά βιοτεχνικά κτίρια)"_s);
    auto* tabs = Box<QTabWidget>(form.get(), u"PageControl1"_s);
    ASSERT_EQ(tabs->count(), 6) << "four calculation tabs";
    EXPECT_EQ(tabs->tabText(5), u"Υπολογισμός (Σελ 4)"_s);
    EXPECT_TRUE(Box<QWidget>(tabs->widget(5), u"lbAxiesCalcDate"_s));
    // The estimate's time takes a whole date, as on every building sheet.
    EXPECT_EQ(Box<QLineEdit>(form.get(), u"edEktimisi"_s)->maxLength(), 10);

    EXPECT_EQ(Shown(form.get(), u"edEkkinisi"_s), u"360,00"_s);
    EXPECT_EQ(Shown(form.get(), u"ed402"_s), u"504,00"_s);
    EXPECT_EQ(Band(form.get()), u"cb401"_s);
    EXPECT_EQ(Value(form.get()), u"504,00"_s) << "360,00 × 1,40 × 1,00, no area";
    EXPECT_EQ(Box<QLabel>(form.get(), u"lbAxia"_s)->text(), u"504,00"_s);
    ExpectAuctionCaptions(form.get(), kBands, false);
}

TEST_F(K4Form, TypedBoxesGiveTheValueAndTheRecordBytes) {
    auto form = NewKapa();
    TypeExample(form.get());
    EXPECT_EQ(Shown(form.get(), u"ed407"_s), u"1.120,00"_s);
    EXPECT_EQ(Shown(form.get(), u"ed413"_s), u"0,90"_s);
    EXPECT_EQ(Shown(form.get(), u"ed432"_s), u"508.032,00"_s);
    EXPECT_EQ(Value(form.get()), u"518.032,00"_s);
    Tick(form.get(), u"cbPleist"_s);
    EXPECT_EQ(Band(form.get()), u"cb403"_s);
    EXPECT_EQ(Shown(form.get(), u"ed413"_s), u"0,80"_s) << "the auction's table";
    EXPECT_EQ(Shown(form.get(), u"ed432"_s), u"451.584,00"_s);
    EXPECT_EQ(Value(form.get()), u"461.584,00"_s);
    EXPECT_TRUE(form->Modified());

    Box<QLineEdit>(form.get(), u"edEktimisi"_s)->setText(u"01/01/2020"_s);
    // What another sheet left in the shared record goes.
    Core().CurKapa.image.Set(BytesField{407, 1160}, QByteArray(1160, '\x33'));
    form->FormToRecord();
    const KapaRecord& rec = Core().CurKapa;
    const RecordImage& image = rec.image;
    EXPECT_EQ(rec.EntType, 14);
    EXPECT_EQ(image.Get(TextField{42, 10}), u"01/01/2020"_s) << "the estimate's date whole";
    EXPECT_EQ(image.Get(TextField{391, 15}), u"360,00"_s);
    QByteArray checks(100, '\0');
    checks[409 - 407] = 1; // cb403, set by the area
    checks[425 - 407] = 1; // cbPleist
    EXPECT_EQ(image.Get(BytesField{407, 100}), checks);
    const std::pair<int, const char16_t*> boxes[] = {
        {507, u"360,00"},
        {523, u"504,00"},
        {539, u"1.000,00"},
        {555, u"100,00"},
        {571, u"120,00"},
        {587, u"1.120,00"},
        {603, u"1.120,00"},
        {619, u""},
        {683, u""},
        {699, u"0,80"},
        {1003, u"451.584,00"},
        {1019, u"10.000,00"},
        {1035, u"461.584,00"},
    };
    for (const auto& [offset, text] : boxes)
        EXPECT_EQ(image.Get(TextField{offset, 15}), QString::fromUtf16(text)) << offset;
    EXPECT_EQ(image.Get(BytesField{1051, 1567 - 1051}), QByteArray(1567 - 1051, '\0'))
        << "beyond the block, the kept area empty";
}

// The auction's option switches the bands' captions and their table; its last band shows only
// while the option is ticked, and goes unticked with it.
TEST_F(K4Form, TheAuctionSwitchesTheBandsAndTheirCaptions) {
    auto form = NewKapa();
    ExpectBandsAsTyped(form.get(), kBands,
                       {
                           {u"2000", false, u"cb404", u"0,85"},
                           {u"2000", true, u"cb404", u"0,70"},
                           {u"2500", false, u"cb405", u"0,80"},
                           {u"2500", true, u"cb405", u"0,60"},
                           {u"3000", true, u"cb405", u"0,60"},
                           {u"3500", true, u"cb405a", u"0,50"},
                           {u"3500", false, u"cb405", u"0,80"},
                       });

    // A larger building area decides the band and stays out of the product.
    Type(form.get(), u"ed408"_s, u"100"_s);
    Type(form.get(), u"edTotalSurf"_s, u"1600"_s);
    EXPECT_EQ(Band(form.get()), u"cb404"_s);
    EXPECT_EQ(Value(form.get()), u"42.840,00"_s) << "504,00 × 100,00 × 0,85";
}

TEST_F(K4Form, AReopenedSheetShowsItsOptionAndBothWaysWriteTheSameBytes) {
    auto form = NewKapa();
    TypeExample(form.get());
    Type(form.get(), u"edTotalSurf"_s, u"3500"_s);
    Tick(form.get(), u"cbPleist"_s);
    Type(form.get(), u"edAdeiaDate"_s, u"01/06/2013"_s);
    EXPECT_EQ(Band(form.get()), u"cb405a"_s);
    EXPECT_EQ(Shown(form.get(), u"ed427"_s), u"0,90"_s) << "5 years on 2018/12/31";
    test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
    EXPECT_FALSE(form->Modified());
    const int aa = Box<TEditInt>(form.get(), u"edKCode"_s)->Value;
    const QByteArray saved = Core().CurKapa.image.bytes();
    EXPECT_EQ(saved[426], 1) << "cb405a";
    const QString value = Value(form.get());
    form.reset();

    Core().CurKapa.Clear();
    ASSERT_TRUE(LoadSavedSheet(14, aa));
    auto again = Reopened(aa);
    ExpectAuctionCaptions(again.get(), kBands, true);
    EXPECT_EQ(Band(again.get()), u"cb405a"_s);
    EXPECT_EQ(Value(again.get()), value);
    again->FormToRecord();
    EXPECT_EQ(Core().CurKapa.image.bytes(), saved) << "a reopen writes what was saved";

    ExpectRecalculatedAlike<K4Sheet>(*again, saved, u"2021/03/01"_s);
    EXPECT_EQ(Shown(again.get(), u"ed427"_s), u"0,80"_s) << "7 years";

    // Without the option, a reopened sheet shows the bands' own captions and no last band.
    Core().CurKapa.image.Set(BoolField{425}, false);
    auto plain = std::make_unique<TfiK4>();
    plain->RecordToForm();
    ExpectAuctionCaptions(plain.get(), kBands, false);
}

TEST_F(K4Form, BothSectionsFilledMultiplyAndSaySoBesideTheValue) {
    auto form = NewKapa();
    Type(form.get(), u"ed403"_s, u"100"_s);
    Type(form.get(), u"ed408"_s, u"100"_s);
    EXPECT_EQ(Value(form.get()), u"5.040.000,00"_s) << "504,00 × 100 × 100 × 1,00";
    auto* notice = form->findChild<QLabel*>(u"lbValueNotice"_s);
    ASSERT_TRUE(notice);
    EXPECT_FALSE(notice->isHidden());
    EXPECT_FALSE(notice->text().isEmpty());
    Type(form.get(), u"ed403"_s, QString());
    EXPECT_TRUE(notice->isHidden());
}

// From the window, and once saved from the act's list without one.
TEST_F(K4Form, ThePdfHoldsItsThreePages) {
    auto form = NewKapa();
    TypeExample(form.get());
    const QStringList fromWindow = ExportedPdf(form.get(), u"K4.Pdf"_s);
    test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
    form.reset();
    for (const QStringList& pages : {fromWindow, ListExportedPdf()}) {
        ASSERT_EQ(pages.size(), 3);
        EXPECT_TRUE(pages[1].contains(u"1.120,00"_s));
        EXPECT_TRUE(pages[2].contains(u"518.032,00"_s));
    }
}
