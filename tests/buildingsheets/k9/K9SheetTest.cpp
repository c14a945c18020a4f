#include <gtest/gtest.h>

#include "buildingsheets/frame/KapaSheetProbe.h"
#include "buildingsheets/k9/K9Lines.h"

// The box table of the sheet for a building of no other category, and its calculation run from
// a record as the act's recalculation runs it.

using namespace Qt::StringLiterals;

namespace {
namespace L = KapaLayout;
using namespace KapaSheetProbe;
} // namespace

TEST(K9Sheet, TheBoxTableHolds) {
    EXPECT_EQ(MisspeltCaptions(K9Sheet::Boxes()), QStringList());
    EXPECT_EQ(CheckKapaTable<K9Sheet>(15, 24), QStringList());
}

TEST(K9Sheet, TheRecordsRecalculationWritesTheBoxesAndTheValue) {
    RecordImage image(L::Size);
    // Offsets typed in: ed903 539, ed904 555, cb906 412, cb909 415, cb911 417.
    image.Set(NumberTextField{539}, u"300,00"_s);
    image.Set(NumberTextField{555}, u"100,00"_s);
    image.Set(BoolField{412}, true);
    image.Set(BoolField{415}, true);
    image.Set(TextField{2699, 10}, u"01/03/1988"_s);
    image.Set(NumberTextField{779}, u"31"_s); // an age left from before
    const double value = RecalculateRecord<K9Sheet>(image, {720, u"2021/03/01"_s});

    EXPECT_NEAR(value, 370137.60 * 0.50, 1e-6);
    EXPECT_EQ(image.Get(NumberTextField{523}), u"1.008,00"_s);
    EXPECT_EQ(image.Get(NumberTextField{571}), u"40,00"_s);
    EXPECT_EQ(image.Get(NumberTextField{603}), u"340,00"_s);
    EXPECT_TRUE(image.Get(BoolField{407}));
    EXPECT_EQ(image.Get(NumberTextField{635}), u"1,20"_s);
    EXPECT_EQ(image.Get(NumberTextField{683}), u"0,90"_s);
    EXPECT_EQ(image.Get(NumberTextField{795}), u"0,50"_s);
    EXPECT_EQ(image.Get(NumberTextField{875}), u"185.068,80"_s);

    // The frame stage: no age, no age factor.
    image.Set(BoolField{417}, true);
    RecalculateRecord<K9Sheet>(image, {720, u"2021/03/01"_s});
    EXPECT_EQ(image.Get(NumberTextField{715}), u"0,30"_s);
    EXPECT_EQ(image.Get(NumberTextField{779}), QString());
    EXPECT_EQ(image.Get(NumberTextField{795}), QString());
    EXPECT_EQ(image.Get(NumberTextField{875}), u"111.041,28"_s);
}
