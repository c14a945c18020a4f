#include <gtest/gtest.h>

#include "buildingsheets/frame/KapaSheetProbe.h"
#include "buildingsheets/k5/K5Lines.h"
#include "core/sheets/BoxTableCheck.h"

// The farm building and warehouse sheet's box table: the kit's check, its size bands against
// the calculation, and the act's recalculation path on a record.

namespace {

// A stored sheet: 100 m² closed and 50 m² open, all the buildings 1200 m²; offsets typed in
// apart.
RecordImage Stored() {
    RecordImage image(KapaLayout::Size);
    image.Set(TextField{539, 15}, u"100,00"_s);     // ed503
    image.Set(TextField{571, 15}, u"50,00"_s);      // ed505
    image.Set(TextField{1499, 15}, u"1.200,000"_s); // edTotalSurf
    image.Set(TextField{907, 15}, u"1,00"_s);       // ed526, stale
    return image;
}

const KapaCommon kCommon{200, u"2021/03/01"_s};

} // namespace

TEST(K5Sheet, TheBoxTableHolds) {
    const BytesField blocks[] = {{407, 19}, {507, 16 * 26}, {1499, 16}, {2699, 11}};
    EXPECT_EQ((CheckBoxTable<K5::Input, K5::Result>(K5Sheet::Boxes(), blocks, K5Sheet::Inputs(),
                                                    K5Sheet::Results())),
              QStringList());
}

TEST(K5Sheet, TheBandCaptionsNameTheCalculationsBands) {
    KapaSheetProbe::ExpectBandsAsComputed(
        K5Sheet::Boxes(), {"cb501", "cb502", "cb503", "cb504", "cb505", "cb506", "cb506a"},
        K5::kSizes);
}

// The act's recalculation computes the stored sheet from its record, keeping the band its
// stored total area chose, as the window does.
TEST(K5Sheet, TheRecordAndTheWindowComputeTheSameBytes) {
    RecordImage image = KapaSheetProbe::ComputedAlike<K5Sheet>(Stored(), kCommon, 30420.00);
    EXPECT_EQ(image.bytes().mid(907, 16), QByteArray("\x09"
                                                     "30.420,00",
                                                     10) +
                                              QByteArray(6, '\0'));
    EXPECT_EQ(image.bytes()[410], 1) << "cb504, by the total area";
    EXPECT_EQ(image.Get(TextField{619, 15}), u"130,00"_s) << "ed508";

    // The auction's table and its extra band.
    image = Stored();
    image.Set(BoolField{424}, true);
    image.Set(TextField{1499, 15}, u"3.500,000"_s);
    image = KapaSheetProbe::ComputedAlike<K5Sheet>(image, kCommon, 260 * 130 * 0.50);
    EXPECT_EQ(image.bytes()[425], 1) << "cb506a";
}
