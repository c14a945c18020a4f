/*
 * Drives the K8 window through the KapaFixture helpers: NewKapa opens a fresh form, Type and Tick
 * fill its boxes, and Shown reads a box's displayed text in Greek format, with dot thousands and
 * comma decimals. FormToRecord writes the form into the shared Core().CurKapa record, whose bytes
 * the tests read back at fixed offsets. Saving, clearing that record, loading and reopening then
 * checks the round trip and the recalculation on a later date.
 */
#include <QAction>
#include <QLabel>

#include "buildingsheets/KapaFixture.h"
#include "buildingsheets/k8/K8.h"
#include "buildingsheets/k8/K8Lines.h"
#include "valuesheets/list/SavedSheets.h"

// The sports facility sheet as a window on the building sheets' frame: a new sheet's state, the
// typed boxes into the value and the record (offsets typed in from the stored record's
// description), save and reopen, and the act's recalculation both ways.

namespace {

class K8Form : public KapaFixture<TfiK8> {
protected:
    // 100 m² of buildings, 50 of pools, 200 of courts at the default 570,00: 638,40 × 180.
    static void TypeExample(QWidget* form) {
        Type(form, u"ed803"_s, u"100"_s);
        Type(form, u"ed804"_s, u"50"_s);
        Type(form, u"ed806"_s, u"200"_s);
    }
    // ed824 holds the sheet's value, read as displayed text, so an empty string means nothing has
    // been computed yet.
    static QString Value(QWidget* form) { return Shown(form, u"ed824"_s); }
};

} // namespace

TEST_F(K8Form, ANewSheetShowsItsPriceAndComputesNothingYet) {
    auto form = NewKapa();
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->objectName(), u"fiK8"_s);
    EXPECT_EQ(form->windowTitle(), u"(K8) Υπολογισμός Αξίας Κτίσματος (Αθλητικές εγκαταστάσεις)"_s);
    EXPECT_EQ(TabNames(form.get()).first,
              (QStringList{u"TabSheet1"_s, u"TabSheet2"_s, u"TabSheet3"_s, u"TabSheet5"_s,
                           u"TabSheet6"_s}));
    EXPECT_TRUE(Box<QWidget>(Box<QWidget>(form.get(), u"TabSheet6"_s), u"lbAxiesCalcDate"_s));
    EXPECT_EQ(test::Find<QAction>(form.get(), u"miPDF"_s)->text(),
              u"Εξαγωγή αρχείου σε μορφή PDF"_s);
    EXPECT_EQ(Shown(form.get(), u"edEkkinisi"_s), u"570,00"_s);
    EXPECT_EQ(Shown(form.get(), u"ed802"_s), QString());
    EXPECT_EQ(Value(form.get()), QString());

    // The first box left computes: the price alone.
    Type(form.get(), u"ed803"_s, QString());
    EXPECT_EQ(Shown(form.get(), u"ed802"_s), u"638,40"_s) << "570 × 1,4 × 0,8";
    EXPECT_EQ(Value(form.get()), u"638,40"_s);
    // Emptying the price empties the value instead of showing zero.
    Type(form.get(), u"edEkkinisi"_s, QString());
    EXPECT_EQ(Value(form.get()), QString()) << "no price, no value";
}

TEST_F(K8Form, TypedBoxesGiveTheValueAndTheRecordBytes) {
    auto form = NewKapa();
    TypeExample(form.get());
    EXPECT_EQ(Value(form.get()), u"114.912,00"_s);
    EXPECT_EQ(Box<QLabel>(form.get(), u"lbAxia"_s)->text(), u"114.912,00"_s);
    Type(form.get(), u"edAdeiaDate"_s, u"01/06/1976"_s);
    EXPECT_EQ(Shown(form.get(), u"ed819"_s), u"0,40"_s) << "41 years on 2018/12/31";
    Tick(form.get(), u"cb810"_s);
    EXPECT_EQ(Shown(form.get(), u"ed818"_s), QString()) << "an unfinished stage clears the age";
    EXPECT_EQ(Value(form.get()), u"40.219,20"_s) << "114.912 × 0,35";
    // Expropriation multiplies by 0,70 on top: 40.219,20 × 0,70 = 28.153,44, the value expected at
    // offset 875 below.
    Tick(form.get(), u"cb813"_s);

    // What another sheet left in the shared record goes.
    Core().CurKapa.image.Set(BytesField{407, 1092}, QByteArray(1092, '\x33'));
    form->FormToRecord();
    const RecordImage& image = Core().CurKapa.image;
    EXPECT_EQ(Core().CurKapa.EntType, 18);
    // Thirteen flag bytes from 407, one per check box in order (cb801 at 407, cb813 at 419). Only
    // the three ticked boxes hold 1.
    QByteArray checks(13, '\0');
    checks[407 - 407] = 1; // cb801, set by the area
    checks[416 - 407] = 1; // cb810
    checks[419 - 407] = 1; // cb813
    EXPECT_EQ(image.Get(BytesField{407, 13}), checks);
    // Box n sits at 507 + 16 × (n − 1), read here with width 15. The boxes at 779 and 795 are
    // empty because the infill stage cleared the age.
    const std::pair<int, const char16_t*> boxes[] = {
        {507, u"570,00"}, {523, u"638,40"}, {539, u"100,00"}, {555, u"50,00"},  {571, u"40,00"},
        {587, u"200,00"}, {603, u"40,00"},  {619, u"180,00"}, {635, u"180,00"}, {651, u"1,00"},
        {731, u"0,35"},   {779, u""},       {795, u""},       {811, u"0,70"},   {875, u"28.153,44"},
    };
    for (const auto& [offset, text] : boxes)
        EXPECT_EQ(image.Get(TextField{offset, 15}), QString::fromUtf16(text)) << offset;
    // The gap between the last flag and ed801, and everything after the value up to the whole area
    // at 1499, must come out zero.
    EXPECT_EQ(image.Get(BytesField{420, 507 - 420}), QByteArray(507 - 420, '\0'));
    EXPECT_EQ(image.Get(BytesField{891, 1499 - 891}), QByteArray(1499 - 891, '\0'));
    EXPECT_EQ(image.Get(BytesField{1499, 16}), QByteArray(16, '\0')) << "no whole area typed";
}

TEST_F(K8Form, ASavedSheetReopensAndRecalculatesAsSaved) {
    auto form = NewKapa();
    TypeExample(form.get());
    Type(form.get(), u"edTotalSurf"_s, u"1200"_s);
    Type(form.get(), u"edAdeiaDate"_s, u"01/06/2013"_s);
    // 1200 m² for the whole facility puts the sheet in band cb803 with 0,90, and the 2013 permit
    // adds another 0,90.
    EXPECT_EQ(Shown(form.get(), u"ed810"_s), u"0,90"_s) << "the whole facility's band";
    EXPECT_EQ(Value(form.get()), u"93.078,72"_s) << "114.912 × 0,90 × 0,90";
    test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
    EXPECT_FALSE(form->Modified());
    // The number the save gave the sheet, shown in edKCode, is used together with the kind 18 seen
    // as EntType to load the sheet back.
    const int aa = Box<TEditInt>(form.get(), u"edKCode"_s)->Value;
    const QByteArray saved = Core().CurKapa.image.bytes();
    form.reset();

    // Clearing the shared record first proves that the reopened form is filled from the load, not
    // from anything the closed form left behind.
    Core().CurKapa.Clear();
    ASSERT_TRUE(LoadSavedSheet(18, aa));
    auto again = Reopened(aa);
    EXPECT_EQ(Shown(again.get(), u"edTotalSurf"_s), u"1.200,00"_s);
    EXPECT_TRUE(Box<QCheckBox>(again.get(), u"cb803"_s)->isChecked());
    EXPECT_EQ(Value(again.get()), u"93.078,72"_s);
    again->FormToRecord();
    EXPECT_EQ(Core().CurKapa.image.bytes(), saved) << "a reopen writes what was saved";
    // The recalculation on 2021/03/01 changes only the age factor: 114.912 × 0,90 × 0,80 =
    // 82.736,64.
    ExpectRecalculatedAlike<K8Sheet>(*again, saved, u"2021/03/01"_s);
    EXPECT_EQ(Value(again.get()), u"82.736,64"_s) << "7 years: 0,80";
}
