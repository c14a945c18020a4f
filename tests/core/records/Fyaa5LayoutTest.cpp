/*
 * Pins each field offset in the Fyaa5 block of FyaaLayout to a fixed number, so moving any field
 * fails the test.
 */
#include <gtest/gtest.h>

#include "core/records/FyaaLayout.h"

// The parking space's block, every field, as the stored images have it.
TEST(Layouts, TheParkingSpaceBlockKeepsTheStoredOffsets) {
    namespace F5 = FyaaLayout::Fyaa5;
    // The 17 check boxes take one byte each, from 2850 to 2866. The 22 edits start at 3078 and
    // step by 16, ending at 3078 + 21 × 16 = 3414. They appear in the image's order, which is not
    // their numbering: ed505 comes before ed501.
    const std::pair<int, int> offsets[] = {
        {F5::cb503.offset, 2850},
        {F5::cb504.offset, 2851},
        {F5::cb507.offset, 2852},
        {F5::cb508.offset, 2853},
        {F5::cb509.offset, 2854},
        {F5::cb510.offset, 2855},
        {F5::cb511.offset, 2856},
        {F5::cb512.offset, 2857},
        {F5::cb513.offset, 2858},
        {F5::cb514.offset, 2859},
        {F5::cb515.offset, 2860},
        {F5::cb516.offset, 2861},
        {F5::cb517.offset, 2862},
        {F5::cb518.offset, 2863},
        {F5::cbYpogeio.offset, 2864},
        {F5::cbIsogeio.offset, 2865},
        {F5::cbOrofos.offset, 2866},

        {F5::ed505.offset, 3078},
        {F5::edPalaiotita.offset, 3094},
        {F5::ed501.offset, 3110},
        {F5::ed502.offset, 3126},
        {F5::ed503.offset, 3142},
        {F5::ed504.offset, 3158},
        {F5::ed505Copy2.offset, 3174},
        {F5::ed506.offset, 3190},
        {F5::edPalaiotitaCopy2.offset, 3206},
        {F5::ed507.offset, 3222},
        {F5::ed508.offset, 3238},
        {F5::ed509.offset, 3254},
        {F5::ed510.offset, 3270},
        {F5::ed511.offset, 3286},
        {F5::ed512.offset, 3302},
        {F5::ed513.offset, 3318},
        {F5::ed514.offset, 3334},
        {F5::ed515.offset, 3350},
        {F5::ed516.offset, 3366},
        {F5::ed517.offset, 3382},
        {F5::ed518.offset, 3398},
        {F5::ed519.offset, 3414},
    };
    // Only offsets are compared, not lengths. A failure prints just the two numbers, so the field
    // has to be found by its value.
    for (const auto& [actual, stored] : offsets)
        EXPECT_EQ(actual, stored);
}
