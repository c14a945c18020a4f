#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/records/AaghsLayout.h"
#include "core/records/FmaLayout.h"
#include "core/records/FyaaLayout.h"
#include "core/records/GonikesLayout.h"
#include "core/records/KapaLayout.h"
#include "core/records/KlirLayout.h"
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

// What is read of the work-form records today; the party slots inside them are checked with
// the register's refresh (EntypaRefreshTest).
TEST(Layouts, TheWorkFormRecordsKeepTheStoredOffsets) {
    const std::pair<int, int> offsets[] = {
        {FyaaLayout::Size, 5032},
        {FyaaLayout::Location.offset, 46},
        {FyaaLayout::Location.size, 716},
        {FyaaLayout::Persons, 1718},
        {FyaaLayout::AxiesCalcDate.offset, 5021},
        {FyaaLayout::Fyaa1::cb116.offset, 2861},
        {FyaaLayout::Fyaa1::cb117.offset, 2862},
        {FyaaLayout::Fyaa1::cbYpogeio.offset, 2872},
        {FyaaLayout::Fyaa1::cbIsogeio.offset, 2873},
        {FyaaLayout::Fyaa1::cbA.offset, 2874},
        {FyaaLayout::Fyaa1::cbB.offset, 2875},
        {FyaaLayout::Fyaa1::cbC.offset, 2876},
        {FyaaLayout::Fyaa1::cbD.offset, 2877},
        {FyaaLayout::Fyaa1::cbE.offset, 2878},
        {FyaaLayout::Fyaa1::cbST.offset, 2879},
        {FyaaLayout::Fyaa1::ed107.offset, 3078},
        {FyaaLayout::DOY.offset, 0},
        {FyaaLayout::Etos.offset, 41},
        {FyaaLayout::PlaceName(1).offset, 762},
        {FyaaLayout::PlaceName(5).offset, 966},
        {FyaaLayout::Odos1.offset, 1017},
        {FyaaLayout::Number.offset, 1068},
        {FyaaLayout::Number.capacity, 10},
        {FyaaLayout::Odos(2).offset, 1079},
        {FyaaLayout::Odos(6).offset, 1283},
        {FyaaLayout::ZoneHistory(0, 0).offset, 1334},
        {FyaaLayout::ZoneHistory(2, 7).offset, 1702},
        {FyaaLayout::CheckBytes.offset, 2850},
        {FyaaLayout::Boxes.offset, 2950},
        {FyaaLayout::ProsopsFlags.offset, 4230},
        {FyaaLayout::ReservedPersons.offset, 4256},
        {FyaaLayout::Reserved.offset, 4464},
        {FyaaLayout::DimosCode.offset, 4906},
        {FyaaLayout::ProgramCode.offset, 4932},
        {FyaaLayout::DromosCode.offset, 4958},
        {FyaaLayout::OTCode.offset, 4984},
        {FyaaLayout::AdeiaDate.offset, 5010},
        {FyaaLayout::LocationPlaceName(1).offset, 50},
        {FyaaLayout::LocationPlaceName(5).offset, 254},
        {FyaaLayout::LocationOdos1.offset, 311},
        {FyaaLayout::LocationOdos1.capacity, 30},
        {FyaaLayout::LocationNumber.offset, 596},
        {FyaaLayout::LocationNumber.capacity, 3},
        {FyaaLayout::Fyaa1::cb102.offset, 2850},
        {FyaaLayout::Fyaa1::cb108.offset, 2854},
        {FyaaLayout::Fyaa1::cb118.offset, 2863},
        {FyaaLayout::Fyaa1::cb121.offset, 2865},
        {FyaaLayout::Fyaa1::cb127.offset, 2871},
        {FyaaLayout::Fyaa1::cbApop1.offset, 2880},
        {FyaaLayout::Fyaa1::cbApop5.offset, 2884},
        {FyaaLayout::Fyaa1::edZoni.offset, 2950},
        {FyaaLayout::Fyaa1::edK.offset, 3062},
        {FyaaLayout::Fyaa1::edPalaiotita.offset, 3094},
        {FyaaLayout::Fyaa1::ed118.offset, 3110},
        {FyaaLayout::Fyaa1::ed101.offset, 3126},
        {FyaaLayout::Fyaa1::ed106.offset, 3206},
        {FyaaLayout::Fyaa1::ed107Line.offset, 3222},
        {FyaaLayout::Fyaa1::edSE1.offset, 3254},
        {FyaaLayout::Fyaa1::ed109.offset, 3270},
        {FyaaLayout::Fyaa1::ed115.offset, 3366},
        {FyaaLayout::Fyaa1::ed118Line.offset, 3414},
        {FyaaLayout::Fyaa1::edPalaiotitaLine.offset, 3430},
        {FyaaLayout::Fyaa1::ed119.offset, 3446},
        {FyaaLayout::Fyaa1::ed127.offset, 3574},
        {FyaaLayout::Fyaa1::ed128.offset, 3590},
        {FyaaLayout::Fyaa1::edTotalSurf.offset, 3606},
        {FyaaLayout::Fyaa1::edOrofos.offset, 3622},
        {FyaaLayout::Fyaa1::edMikti.offset, 3638},
        {FyaaLayout::Fyaa2::cb223.offset, 2866},
        {FyaaLayout::Fyaa2::cb224.offset, 2867},
        {FyaaLayout::Fyaa2::cbYpogeio.offset, 2878},
        {FyaaLayout::Fyaa2::cbIsogeio.offset, 2879},
        {FyaaLayout::Fyaa2::cbAOr.offset, 2883},
        {FyaaLayout::Fyaa2::cbBOr.offset, 2884},
        {FyaaLayout::Fyaa2::cbCOr.offset, 2885},
        {FyaaLayout::Fyaa2::cbDOr.offset, 2886},
        {FyaaLayout::Fyaa2::cbEOr.offset, 2887},
        {FyaaLayout::Fyaa2::edEpifania.offset, 3094},
        {FyaaLayout::Fyaa3::cb309.offset, 2854},
        {FyaaLayout::Fyaa3::cb310.offset, 2855},
        {FyaaLayout::Fyaa3::cb311.offset, 2856},
        {FyaaLayout::Fyaa3::cb312.offset, 2857},
        {FyaaLayout::Fyaa3::cb313.offset, 2858},
        {FyaaLayout::Fyaa3::edEpifania.offset, 3094},
        {FyaaLayout::Fyaa4::cb410.offset, 2852},
        {FyaaLayout::Fyaa4::cb411.offset, 2853},
        {FyaaLayout::Fyaa4::cbYpogeio.offset, 2864},
        {FyaaLayout::Fyaa4::cbIsogeio.offset, 2865},
        {FyaaLayout::Fyaa4::ed407.offset, 3078},
        {FyaaLayout::Fyaa5::cb507.offset, 2852},
        {FyaaLayout::Fyaa5::cb508.offset, 2853},
        {FyaaLayout::Fyaa5::ed505.offset, 3078},

        {KapaLayout::Size, 2721},
        {KapaLayout::Nomarxia.offset, 53},
        {KapaLayout::Dimos.offset, 104},
        {KapaLayout::DimDiam.offset, 155},
        {KapaLayout::Thesi.offset, 206},
        {KapaLayout::Thesi.capacity, 50},
        {KapaLayout::Persons, 1567},
        {KapaLayout::AxiesCalcDate.offset, 2710},
        {KapaLayout::K1::ed111.offset, 667},
        {KapaLayout::K1::ed118.offset, 779},
        {KapaLayout::K1::Expropriated.offset, 428},
        {KapaLayout::K2::ed211.offset, 667},
        {KapaLayout::K2::Expropriated.offset, 426},
        {KapaLayout::K3::ed311.offset, 667},
        {KapaLayout::K3::ed318.offset, 779},
        {KapaLayout::K3::Expropriated.offset, 424},
        {KapaLayout::K4::ed407.offset, 603},
        {KapaLayout::K4::ed412.offset, 683},
        {KapaLayout::K4::Expropriated.offset, 423},
        {KapaLayout::K5::ed508.offset, 619},
        {KapaLayout::K5::Expropriated.offset, 420},
        {KapaLayout::K6::ed614.offset, 715},
        {KapaLayout::K6::Expropriated.offset, 414},
        {KapaLayout::K7::ed711.offset, 667},
        {KapaLayout::K7::Expropriated.offset, 419},
        {KapaLayout::K8::ed809.offset, 635},
        {KapaLayout::K8::Expropriated.offset, 421},
        {KapaLayout::K9::ed907.offset, 603},
        {KapaLayout::K9::Expropriated.offset, 428},

        {AaghsLayout::Size, 2906},
        {AaghsLayout::Nomarxia.offset, 46},
        {AaghsLayout::Dimos.offset, 97},
        {AaghsLayout::DimDiam.offset, 148},
        {AaghsLayout::Thesi.offset, 199},
        {AaghsLayout::Thesi.capacity, 50},
        {AaghsLayout::Persons, 357},
        {AaghsLayout::ed201.offset, 1749},
        {AaghsLayout::AxiesCalcDate.offset, 2895},

        {FmaLayout::Size, 8688},
        {FmaLayout::Buyer(1), 0},
        {FmaLayout::Buyer(5), 1404},
        {FmaLayout::Seller(1), 1755},
        {FmaLayout::Seller(5), 3159},
        {FmaLayout::AxiaPosost.offset, 4329},
        {FmaLayout::AxiaPosost.capacity, 20},

        {GonikesLayout::Size, 6892},
        {GonikesLayout::Donor, 73},
        {GonikesLayout::Donee, 581},
        {GonikesLayout::Axia.offset, 5814},
        {GonikesLayout::Axia.capacity, 10},

        {KlirLayout::Size, 10508},
        {KlirLayout::Heir(1), 1082},
        {KlirLayout::Heir(5), 2446},
        {KlirLayout::EnergSynolo.offset, 5794},
    };
    for (const auto& [actual, stored] : offsets)
        EXPECT_EQ(actual, stored);
    EXPECT_EQ(FyaaLayout::Persons + 4 * SheetPerson::Size, 2850); // the check bytes follow
    EXPECT_EQ(End(FyaaLayout::AxiesCalcDate), FyaaLayout::Size);
    EXPECT_EQ(End(KapaLayout::AxiesCalcDate), KapaLayout::Size);
    EXPECT_EQ(End(AaghsLayout::AxiesCalcDate), AaghsLayout::Size);
}
