#include <QAction>
#include <QComboBox>
#include <QTabWidget>

#include "buildingsheets/KapaFixture.h"
#include "buildingsheets/k7/K7.h"
#include "buildingsheets/k7/K7Lines.h"
#include "core/sheets/PersonSlot.h"
#include "core/widgets/KVEdits.h"
#include "valuesheets/list/SavedSheets.h"

// The school buildings' sheet as a window on the building sheets' frame: nothing computed until
// a box is left, typed boxes into the record (offsets typed in from the sheet's layout), the
// persons' copies on every save, and the act's recalculation writing the same bytes.

namespace {

class K7Form : public KapaFixture<TfiK7> {
protected:
    // Main areas 200, accessory 50 (20), pools 10 (6), courts 100 (16): 242,00 m²;
    // 798,00 × 242,00 = 193.116,00.
    static void TypeExample(QWidget* form) {
        Type(form, u"ed703"_s, u"200"_s);
        Type(form, u"ed704"_s, u"50"_s);
        Type(form, u"ed706"_s, u"10"_s);
        Type(form, u"ed708"_s, u"100"_s);
    }
    static QString Value(QWidget* form) { return Shown(form, u"ed725"_s); }
    // Two owners: the first of the full ownership with 60 %, the second a usufructuary born
    // 1950 with 40 %.
    static void TypeOwners(QWidget* form) {
        Type(form, u"edPososto1"_s, u"60"_s);
        auto* kind = Box<QComboBox>(form, u"cbKyriotita2"_s);
        kind->setCurrentIndex(1);
        Q_EMIT kind->activated(1);
        auto* born = Box<TMaskEditDate>(form, u"edEpikDate2"_s);
        born->setText(u"01/01/1950"_s);
        born->Leave();
        Type(form, u"edPososto2"_s, u"40"_s);
    }
    // Person p's copies as stored, at the offsets the layout gives: kind, age; share, value,
    // share value.
    static QStringList Copies(const RecordImage& image, int p) {
        return {image.Get(TextField{1147 + 32 * (p - 1), 15}),
                image.Get(TextField{1163 + 32 * (p - 1), 15}),
                image.Get(TextField{1307 + 48 * (p - 1), 15}),
                image.Get(TextField{1323 + 48 * (p - 1), 15}),
                image.Get(TextField{1339 + 48 * (p - 1), 15})};
    }
    // The same figures from person p's slot.
    static QStringList Slot(const RecordImage& image, int p) {
        const int slot = KapaLayout::Persons + SheetPerson::Size * (p - 1);
        const int age = image.Get(At(slot, SheetPerson::Age));
        return {QString::number(image.Get(At(slot, SheetPerson::Kyriotita))),
                age ? QString::number(age) : QString(), image.Get(At(slot, SheetPerson::Pososto)),
                image.Get(At(slot, SheetPerson::Axia)),
                image.Get(At(slot, SheetPerson::AxiaMeridioy))};
    }
};

} // namespace

TEST_F(K7Form, ANewSheetComputesNothingUntilABoxIsLeft) {
    auto form = NewKapa();
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->objectName(), u"fiK7"_s);
    EXPECT_EQ(form->windowTitle(), u"(K7) Υπολογισμός Αξίας Κτίσματος (Εκπαιδευτήρια)"_s);
    EXPECT_EQ(TabNames(form.get()).first,
              (QStringList{u"TabSheet1"_s, u"TabSheet2"_s, u"TabSheet3"_s, u"TabSheet5"_s,
                           u"TabSheet6"_s}));
    EXPECT_EQ(Shown(form.get(), u"edEkkinisi"_s), u"570,00"_s);
    EXPECT_EQ(Shown(form.get(), u"ed702"_s), QString());
    EXPECT_EQ(Value(form.get()), QString());

    Type(form.get(), u"ed722"_s, QString());
    EXPECT_EQ(Shown(form.get(), u"ed702"_s), u"798,00"_s);
    EXPECT_EQ(Value(form.get()), u"798,00"_s);
}

TEST_F(K7Form, TypedBoxesGiveTheValueAndTheRecordBytes) {
    auto form = NewKapa();
    TypeExample(form.get());
    EXPECT_EQ(Shown(form.get(), u"ed711"_s), u"242,00"_s);
    EXPECT_EQ(Value(form.get()), u"193.116,00"_s);
    Tick(form.get(), u"cb701"_s);
    EXPECT_EQ(Value(form.get()), u"202.771,80"_s);

    // What another sheet left in the shared record goes.
    Core().CurKapa.image.Set(BytesField{407, 1160}, QByteArray(1160, '\x33'));
    form->FormToRecord();
    const RecordImage& image = Core().CurKapa.image;
    EXPECT_EQ(Core().CurKapa.EntType, 17);
    QByteArray checks(100, '\0');
    checks[0] = 1; // cb701
    EXPECT_EQ(image.Get(BytesField{407, 100}), checks);
    const std::pair<int, const char16_t*> boxes[] = {
        {507, u"570,00"}, {523, u"798,00"}, {539, u"200,00"}, {555, u"50,00"}, {571, u"20,00"},
        {603, u"6,00"},   {635, u"16,00"},  {667, u"242,00"}, {683, u"1,05"},  {891, u"202.771,80"},
    };
    for (const auto& [offset, text] : boxes)
        EXPECT_EQ(image.Get(TextField{offset, 15}), QString::fromUtf16(text)) << offset;
    const auto zeros = [&image](int from, int to) {
        EXPECT_EQ(image.Get(BytesField{from, to - from}), QByteArray(to - from, '\0')) << from;
    };
    zeros(907, 1147);
    zeros(1275, 1307);
    zeros(1499, 1567); // no whole building's area on this sheet
    EXPECT_EQ(Copies(image, 1), (QStringList{u"0"_s, QString(), QString(), QString(), QString()}))
        << "no share, no value";
}

// Every save writes the persons' copies from the persons tab, a reopened sheet's too, and the
// act's recalculation from the record writes the same bytes as the window.
TEST_F(K7Form, EverySaveAndTheRecalculationWriteThePersonsCopies) {
    auto form = NewKapa();
    TypeExample(form.get());
    TypeOwners(form.get());
    const int aa = Save(form.get());
    EXPECT_FALSE(form->Modified());
    const RecordImage& image = Core().CurKapa.image;
    EXPECT_EQ(Copies(image, 1),
              (QStringList{u"0"_s, QString(), u"60,00"_s, u"193.116,00"_s, u"115.869,60"_s}));
    EXPECT_EQ(Copies(image, 2), Slot(image, 2));
    EXPECT_EQ(Copies(image, 2)[0], u"1"_s);
    EXPECT_EQ(Copies(image, 2)[1], u"69"_s) << "born 1950, on 2018/12/31, as the frame counts";
    EXPECT_EQ(Copies(image, 3), (QStringList{u"0"_s, QString(), QString(), QString(), QString()}));
    form.reset();

    Core().CurKapa.Clear();
    ASSERT_TRUE(LoadSavedSheet(17, aa));
    auto again = Reopened(aa);
    EXPECT_EQ(Value(again.get()), u"193.116,00"_s);
    Type(again.get(), u"edPososto1"_s, u"50"_s);
    Save(again.get());
    EXPECT_EQ(Copies(Core().CurKapa.image, 1),
              (QStringList{u"0"_s, QString(), u"50,00"_s, u"193.116,00"_s, u"96.558,00"_s}));
    const QByteArray saved = Core().CurKapa.image.bytes();

    // At another date: the usufructuary is older and the copies follow, both ways alike, over
    // copies a stale record held.
    KapaRecord fromRecord = Core().CurKapa;
    fromRecord.image.Set(BytesField{1147, 1499 - 1147}, QByteArray(1499 - 1147, '\x07'));
    Core().CurPraxi.SetAxiesCalcDate(u"2025/06/30"_s);
    EXPECT_EQ(RecalcKapaRecord<K7Sheet>(fromRecord, u"2025/06/30"_s), QString());
    again->Calculate();
    again->FormToRecord();
    EXPECT_EQ(fromRecord.image.bytes(), Core().CurKapa.image.bytes());
    EXPECT_EQ(Copies(fromRecord.image, 2)[1], u"76"_s);
    EXPECT_NE(fromRecord.image.bytes(), saved);
}

TEST_F(K7Form, TheListShowsTheTypedAreaAndTheTotalAsItsValue) {
    auto form = NewKapa();
    TypeExample(form.get());
    const SheetPreview preview = Previewed(form.get(), 17);
    EXPECT_EQ(preview.Lines[5], u"200,00"_s) << "the typed area";
    EXPECT_EQ(preview.Lines[8], u"193.116,00"_s);
}
