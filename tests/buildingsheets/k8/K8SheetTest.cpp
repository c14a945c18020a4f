#include <gtest/gtest.h>

#include "buildingsheets/frame/KapaSheetProbe.h"
#include "buildingsheets/k8/K8Lines.h"

// The sports facility sheet's box table, and its calculation run from a record as the act's
// recalculation runs it.

using namespace Qt::StringLiterals;

namespace {
namespace L = KapaLayout;
using namespace KapaSheetProbe;
} // namespace

TEST(K8Sheet, TheBoxTableHolds) {
    EXPECT_EQ(MisspeltCaptions(K8Sheet::Boxes()), QStringList());
    EXPECT_EQ(CheckKapaTable<K8Sheet>(13, 24), QStringList());
}

TEST(K8Sheet, TheRecordsRecalculationWritesTheBoxesAndTheValue) {
    RecordImage image(L::Size);
    // Offsets typed in: ed803 539, ed804 555, ed806 587, cb806 412, the band's cb802 408 left
    // ticked by hand, the kept whole area 1499.
    image.Set(NumberTextField{539}, u"100,00"_s);
    image.Set(NumberTextField{555}, u"50,00"_s);
    image.Set(NumberTextField{587}, u"200,00"_s);
    image.Set(BoolField{412}, true);
    image.Set(BoolField{408}, true);
    image.Set(TextField{2699, 10}, u"01/03/2014"_s);
    const double value = RecalculateRecord<K8Sheet>(image, {570, u"2021/03/01"_s});

    EXPECT_NEAR(value, 638.40 * 180 * 1.05 * 0.90, 1e-6);
    EXPECT_EQ(image.Get(NumberTextField{507}), u"570,00"_s);
    EXPECT_EQ(image.Get(NumberTextField{523}), u"638,40"_s);
    EXPECT_EQ(image.Get(NumberTextField{635}), u"180,00"_s);
    EXPECT_TRUE(image.Get(BoolField{407}));
    EXPECT_FALSE(image.Get(BoolField{408})) << "the band follows the area";
    EXPECT_EQ(image.Get(NumberTextField{651}), u"1,00"_s);
    EXPECT_EQ(image.Get(NumberTextField{667}), u"1,05"_s);
    EXPECT_EQ(image.Get(NumberTextField{779}), u"5"_s);
    EXPECT_EQ(image.Get(NumberTextField{795}), u"0,90"_s);
    EXPECT_EQ(image.Get(NumberTextField{859}), QString()) << "no area cost, no factor";
    EXPECT_EQ(image.Get(NumberTextField{875}), u"108.591,84"_s);

    // The whole facility's area, kept, chooses the band on the next recalculation.
    image.Set(NumberTextField{1499}, u"1.200,000"_s);
    RecalculateRecord<K8Sheet>(image, {570, u"2021/03/01"_s});
    EXPECT_TRUE(image.Get(BoolField{409}));
    EXPECT_EQ(image.Get(NumberTextField{651}), u"0,90"_s);
}
