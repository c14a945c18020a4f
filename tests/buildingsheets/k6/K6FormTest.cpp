#include <QAction>
#include <QCheckBox>
#include <QTabWidget>

#include "buildingsheets/KapaFixture.h"
#include "buildingsheets/k6/K6.h"
#include "buildingsheets/k6/K6Lines.h"
#include "common/PdfTools.h"
#include "core/acts/Praxi.h"
#include "platform/base/Paths.h"
#include "valuesheets/list/SavedSheets.h"

// The sheet for hotels, hospitals and charitable institutions as a window on the building
// sheets' frame: computed on creation and still unchanged, typed boxes into the record (offsets
// typed in from the sheet's layout), the auction option's factors and bands, save and reopen,
// and the act's recalculation both ways.

namespace {

const char* const kBands[] = {"cb608a", "cb608b", "cb608c", "cb608d", "cb608e", "cb608f"};

class K6Form : public KapaFixture<TfiK6> {
protected:
    // Price 850, bungalows 100 m² and main areas 1000 m² (1.110,00 m²), category Α' and air
    // conditioning: 1.190,00 × 1.110,00 × 1,00 × 1,05 = 1.386.945,00.
    static void TypeExample(QWidget* form) {
        Type(form, u"ed603"_s, u"100"_s);
        Type(form, u"ed605"_s, u"1000"_s);
        Tick(form, u"cb602"_s);
        Tick(form, u"cb606"_s);
    }
    static QString Value(QWidget* form) { return Shown(form, u"ed634"_s); }
    // Each band box's tick and enabled state, "a+" ticked and enabled, "a-" unticked and
    // disabled, "a " unticked and enabled.
    static QStringList Bands(QWidget* form) {
        QStringList states;
        char16_t band = u'a';
        for (const char* name : kBands) {
            const auto* box = Box<QCheckBox>(form, QString::fromLatin1(name));
            states << QString(QChar(band++)) + (box->isChecked()   ? u'+'
                                                : box->isEnabled() ? u' '
                                                                   : u'-');
        }
        return states;
    }
    static QStringList Disabled() { return {u"a-"_s, u"b-"_s, u"c-"_s, u"d-"_s, u"e-"_s, u"f-"_s}; }
    static QStringList Enabled(int ticked) {
        QStringList s = {u"a "_s, u"b "_s, u"c "_s, u"d "_s, u"e "_s, u"f "_s};
        s[ticked][1] = u'+';
        return s;
    }
};

} // namespace

TEST_F(K6Form, ANewSheetIsComputedYetUnchanged) {
    auto form = NewKapa();
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->objectName(), u"fiK6"_s);
    EXPECT_EQ(form->windowTitle(), u"(K6) Υπολογισμός Αξίας Κτίσματος (Τουριστικές εγκαταστάσεις - "
                                   u"Νοσηλευτήρια - Ευαγή ιδρύματα)"_s);
    EXPECT_EQ(TabNames(form.get()).first,
              (QStringList{u"TabSheet1"_s, u"TabSheet2"_s, u"TabSheet3"_s, u"TabSheet5"_s,
                           u"TabSheet6"_s}));
    EXPECT_EQ(Shown(form.get(), u"edEkkinisi"_s), u"850,00"_s);
    EXPECT_EQ(Shown(form.get(), u"ed602"_s), u"1.190,00"_s);
    EXPECT_EQ(Value(form.get()), u"1.190,00"_s);
    EXPECT_EQ(Shown(form.get(), u"ed618S"_s), u"0,80"_s);
    EXPECT_EQ(Shown(form.get(), u"ed619S"_s), u"0,70"_s);
    EXPECT_EQ(Bands(form.get()), Disabled());
    EXPECT_EQ(Shown(form.get(), u"ed622a"_s), QString());
}

TEST_F(K6Form, TypedBoxesAndTheAuctionGiveTheValueAndTheRecordBytes) {
    auto form = NewKapa();
    TypeExample(form.get());
    EXPECT_EQ(Shown(form.get(), u"ed614"_s), u"1.110,00"_s);
    EXPECT_EQ(Value(form.get()), u"1.386.945,00"_s);
    Type(form.get(), u"edTotalSurf"_s, u"1100"_s);
    EXPECT_EQ(Bands(form.get()), Disabled()) << "no size factor without the option";
    EXPECT_EQ(Value(form.get()), u"1.386.945,00"_s);

    // The option lowers Γ' and Δ' and brings in the band of the equivalent area (c, 0,80).
    Tick(form.get(), u"cbPleist"_s);
    EXPECT_EQ(Shown(form.get(), u"ed618S"_s), u"0,70"_s);
    EXPECT_EQ(Shown(form.get(), u"ed619S"_s), u"0,60"_s);
    EXPECT_EQ(Bands(form.get()), Enabled(2));
    EXPECT_EQ(Shown(form.get(), u"ed622a"_s), u"0,80"_s);
    EXPECT_EQ(Value(form.get()), u"1.109.556,00"_s);
    // A band clicked by hand goes back to the size's.
    Tick(form.get(), u"cb608f"_s);
    EXPECT_EQ(Bands(form.get()), Enabled(2));

    // What another sheet left in the shared record goes.
    Core().CurKapa.image.Set(BytesField{407, 1160}, QByteArray(1160, '\x33'));
    form->FormToRecord();
    const RecordImage& image = Core().CurKapa.image;
    EXPECT_EQ(Core().CurKapa.EntType, 16);
    QByteArray checks(100, '\0');
    checks[408 - 407] = 1; // cb602
    checks[412 - 407] = 1; // cb606
    checks[421 - 407] = 1; // cbPleist
    checks[424 - 407] = 1; // cb608c
    EXPECT_EQ(image.Get(BytesField{407, 100}), checks);
    const std::pair<int, const char16_t*> boxes[] = {
        {507, u"850,00"},   {523, u"1.190,00"}, {539, u"100,00"},        {555, u"110,00"},
        {571, u"1.000,00"}, {587, u"1.000,00"}, {699, u"1.110,00"},      {715, u"1.110,00"},
        {747, u"1,00"},     {811, u"1,05"},     {1035, u"1.109.556,00"},
    };
    for (const auto& [offset, text] : boxes)
        EXPECT_EQ(image.Get(TextField{offset, 15}), QString::fromUtf16(text)) << offset;
    EXPECT_EQ(image.Get(TextField{1499, 15}), u"1.100,00"_s) << "the whole building's area";
    EXPECT_EQ(image.Get(BytesField{1051, 1499 - 1051}), QByteArray(1499 - 1051, '\0'));
    EXPECT_EQ(image.Get(BytesField{1515, 1567 - 1515}), QByteArray(1567 - 1515, '\0'));

    // Without the option again the bands go, unticked, and so does the size factor.
    Tick(form.get(), u"cbPleist"_s);
    EXPECT_EQ(Bands(form.get()), Disabled());
    EXPECT_EQ(Shown(form.get(), u"ed618S"_s), u"0,80"_s);
    EXPECT_EQ(Value(form.get()), u"1.386.945,00"_s);
}

// A saved auction sheet loads with its option's factors and enabled bands before any
// computation; reopened it writes what was saved, and the act's recalculation from the record
// writes what the window writes.
TEST_F(K6Form, AReopenedAuctionSheetShowsItsOptionAndRecalculatesAlike) {
    auto form = NewKapa();
    TypeExample(form.get());
    Tick(form.get(), u"cbPleist"_s);
    Type(form.get(), u"edTotalSurf"_s, u"1600"_s);
    EXPECT_EQ(Bands(form.get()), Enabled(3)) << "the larger whole building's area";
    EXPECT_EQ(Value(form.get()), u"970.861,50"_s);
    const int aa = Save(form.get());
    EXPECT_FALSE(form->Modified());
    const QByteArray saved = Core().CurKapa.image.bytes();
    form.reset();

    Core().CurKapa.Clear();
    ASSERT_TRUE(LoadSavedSheet(16, aa));
    auto loaded = std::make_unique<TfiK6>();
    loaded->RecordToForm();
    EXPECT_EQ(Shown(loaded.get(), u"ed618S"_s), u"0,70"_s) << "before any computation";
    EXPECT_EQ(Shown(loaded.get(), u"ed619S"_s), u"0,60"_s);
    EXPECT_EQ(Bands(loaded.get()), Enabled(3));
    loaded.reset();

    auto again = Reopened(aa);
    EXPECT_EQ(Shown(again.get(), u"edTotalSurf"_s), u"1.600,00"_s);
    EXPECT_EQ(Value(again.get()), u"970.861,50"_s);
    EXPECT_FALSE(again->Modified());
    again->FormToRecord();
    EXPECT_EQ(Core().CurKapa.image.bytes(), saved);

    // At another date, with a permit of 1975: 43 years, 0,40 on the scale to 41 and over.
    Type(again.get(), u"edAdeiaDate"_s, u"15/09/1975"_s);
    again->FormToRecord();
    KapaRecord fromRecord = Core().CurKapa;
    Core().CurPraxi.SetAxiesCalcDate(u"2021/03/01"_s);
    EXPECT_EQ(RecalcKapaRecord<K6Sheet>(fromRecord, u"2021/03/01"_s), QString());
    again->Calculate();
    EXPECT_EQ(Shown(again.get(), u"ed629"_s), u"0,40"_s);
    again->FormToRecord();
    EXPECT_EQ(fromRecord.image.bytes(), Core().CurKapa.image.bytes());
}

TEST_F(K6Form, TheListShowsTheTypedAreaAndTheTotalAsItsValue) {
    auto form = NewKapa();
    TypeExample(form.get());
    const SheetPreview preview = Previewed(form.get(), 16);
    EXPECT_EQ(preview.Lines[5], u"1.000,00"_s) << "the typed area";
    EXPECT_EQ(preview.Lines[8], u"1.386.945,00"_s);
}

// Pages 1 to 3 into the act's K6.Pdf, opened after.
TEST_F(K6Form, ThePdfHoldsItsThreePages) {
    test::RecordingShell shell;
    auto form = NewKapa();
    TypeExample(form.get());
    test::Find<QAction>(form.get(), u"miPDF"_s)->trigger();
    const QString path = OfficePath(ActFolder(Core().CurPraxi.IlvaroID()) + u"PRINTS\\K6.Pdf"_s);
    ASSERT_EQ(shell.opened.size(), 1);
    EXPECT_EQ(shell.opened[0].toLocalFile(), path);
    const QStringList pages = test::PdfPageTexts(path);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[1].contains(u"1.110,00"_s));
    EXPECT_TRUE(pages[2].contains(u"1.386.945,00"_s));
}
