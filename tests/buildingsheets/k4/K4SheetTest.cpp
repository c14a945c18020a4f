#include <gtest/gtest.h>

#include "buildingsheets/frame/KapaSheetProbe.h"
#include "buildingsheets/k4/K4Lines.h"
#include "core/sheets/BoxTableCheck.h"

// The car park and industrial building sheet's box table: the kit's check, its size bands
// against the calculation, and the act's recalculation path on a record.

namespace {

// A stored sheet: a car park of 1000 m² with 100 m² of deep basements, from an auction, with
// machinery of 10.000; offsets typed in apart.
RecordImage Stored() {
    RecordImage image(KapaLayout::Size);
    image.Set(TextField{539, 15}, u"1.000,00"_s);   // ed403
    image.Set(TextField{555, 15}, u"100,00"_s);     // ed404
    image.Set(TextField{1019, 15}, u"10.000,00"_s); // ed433
    image.Set(BoolField{425}, true);                // cbPleist
    image.Set(TextField{1035, 15}, u"1,00"_s);      // ed434, stale
    return image;
}

const KapaCommon kCommon{360, u"2021/03/01"_s};

} // namespace

TEST(K4Sheet, TheBoxTableHolds) {
    const BytesField blocks[] = {{407, 20}, {507, 16 * 34}, {1499, 16}, {2699, 11}};
    EXPECT_EQ((CheckBoxTable<K4::Input, K4::Result>(K4Sheet::Boxes(), blocks, K4Sheet::Inputs(),
                                                    K4Sheet::Results())),
              QStringList());
}

TEST(K4Sheet, TheBandCaptionsNameTheCalculationsBands) {
    KapaSheetProbe::ExpectBandsAsComputed(
        K4Sheet::Boxes(), {"cb401", "cb402", "cb403", "cb404", "cb405", "cb405a"}, K4::kSizes);
}

// The act's recalculation computes the stored sheet from its record, as the window does.
TEST(K4Sheet, TheRecordAndTheWindowComputeTheSameBytes) {
    RecordImage image = KapaSheetProbe::ComputedAlike<K4Sheet>(Stored(), kCommon, 461584.00);
    EXPECT_EQ(image.bytes().mid(1035, 16), QByteArray("\x0a"
                                                      "461.584,00",
                                                      11) +
                                               QByteArray(5, '\0'));
    EXPECT_EQ(image.Get(TextField{699, 15}), u"0,80"_s) << "ed413, the auction's band";
    EXPECT_EQ(image.bytes()[409], 1) << "cb403";

    // Without the auction the band is the normal table's; a stored total area decides it.
    image = Stored();
    image.Set(BoolField{425}, false);
    image.Set(TextField{1499, 15}, u"1.600,000"_s);
    image = KapaSheetProbe::ComputedAlike<K4Sheet>(image, kCommon, 504 * 1120 * 0.85 + 10000);
    EXPECT_EQ(image.bytes()[410], 1) << "cb404";
}
