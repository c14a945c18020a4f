#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/records/LocationLayout.h"

// The layouts lie whole in stored files: each offset must be the stored one, whatever the
// code's constants say, so every offset below is typed in from the record's description.

namespace {

// Where the byte after a short string lies.
int End(TextField f) {
    return f.offset + 1 + f.capacity;
}

} // namespace

TEST(Layouts, TheLocationRecordKeepsTheStoredOffsets) {
    using namespace LocationLayout;
    const std::pair<int, int> offsets[] = {
        {DimosCode.offset, 0},
        {Periferia.offset, 4},
        {PerEnotita.offset, 55},
        {Dimos.offset, 106},
        {DimEnotita.offset, 157},
        {Oikismos.offset, 208},
        {ProgramCode.offset, 259},
        {MainDistrict.offset, 263},
        {MainName.offset, 265},
        {MainCode.offset, 296},
        {SqrDimos.offset, 298},
        {SqrBlock.offset, 300},
        {SqrColumn(33).offset, 362},
        {SqrData.offset, 302},
        {SideStreet(1).offset, 302},
        {SideStreet(6).offset, 312},
        {BlockZone.offset, 314},
        {SideZone(1).offset, 316},
        {SideSE(1).offset, 328},
        {SideSAO(1).offset, 340},
        {SideSAO2(1).offset, 352},
        {SideSAO2(6).offset, 362},
        {ZoneKey.offset, 364},
        {SAOKey.offset, 396},
        {PlotFront(1).offset, 410},
        {PlotFront(7).offset, 416},
        {PropFront(1).offset, 417},
        {PropFront(7).offset, 423},
        {Position(1).offset, 424},
        {Position(3).offset, 426},
        {BelowGround.offset, 427},
        {Interior.offset, 428},
        {Reserved429.offset, 429},
        {Asked(1).offset, 430},
        {Asked(6).offset, 435},
        {Reserved436.offset, 436},
        {ProsopsSide(1).offset, 437},
        {ProsopsSide(7).offset, 443},
        {FrontDistrict.offset, 444},
        {FrontName.offset, 446},
        {FrontCode.offset, 477},
        {Results.offset, 479},
        {ChosenSlot(1).offset, 479},
        {ChosenSlot(6).offset, 484},
        {BaseRow.offset, 485},
        {BaseSlot.offset, 486},
        {WinRow.offset, 487},
        {ResZone.offset, 488},
        {ResTZ.offset, 501},
        {ResSE.offset, 505},
        {ResSAO.offset, 511},
        {ResTSAO.offset, 522},
        {ResSO.offset, 528},
        {ResTO.offset, 534},
        {ResK.offset, 538},
        {ResTSO.offset, 544},
        {Number.offset, 550},
        {Reserved.offset, 554},
        {Size, 716},
        // The keys, from their own starts.
        {ZoneKeyLayout::Zone.offset, 2},
        {ZoneKeyLayout::Code.offset, 18},
        {ZoneKeyLayout::Linear.offset, 20},
        {ZoneKeyLayout::Price.offset, 22},
        {ZoneKeyLayout::ZSE.offset, 26},
        {ZoneKeyLayout::ZSO.offset, 28},
        {ZoneKeyLayout::TSO.offset, 30},
        {SAOKeyLayout::SAO.offset, 2},
        {SAOKeyLayout::Code.offset, 10},
        {SAOKeyLayout::Price.offset, 12},
    };
    for (const auto& [actual, stored] : offsets)
        EXPECT_EQ(actual, stored);
    // Each field ends where the next begins, and the blocks cover what they stand for.
    EXPECT_EQ(End(MainName), MainCode.offset);
    EXPECT_EQ(End(FrontName), FrontCode.offset);
    EXPECT_EQ(End(ResZone), ResTZ.offset);
    EXPECT_EQ(End(ResSAO), ResTSAO.offset);
    EXPECT_EQ(End(Number), Reserved.offset);
    EXPECT_EQ(End(ZoneKeyLayout::Zone), ZoneKeyLayout::Code.offset);
    EXPECT_EQ(End(SAOKeyLayout::SAO), SAOKeyLayout::Code.offset);
    EXPECT_EQ(Reserved.offset + Reserved.size, Size);
    EXPECT_EQ(Results.offset + Results.size, Number.offset);
    EXPECT_EQ(SqrData.offset + SqrData.size, ZoneKey.offset);
    EXPECT_EQ(ZoneKey.offset + ZoneKey.size, SAOKey.offset);
    EXPECT_EQ(SAOKey.offset + SAOKey.size, PlotFront(1).offset);
}
