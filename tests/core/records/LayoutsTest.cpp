/*
 * Checks the byte layouts of the location, Fyaa, Κ, land, Fma, Gonikes and Klir records against
 * offsets written down from each record's description. It also writes the land record's own kinds
 * of field into a RecordImage to see which bytes they touch. Most tests are tables of pairs,
 * layout value first and stored number second, compared in a loop. Extra checks make neighbouring
 * fields meet end to end, using End for short strings, whose stored form is a length byte followed
 * by the capacity. The last test ticks every land check byte and fills every land box to show that
 * each has a place of its own.
 */
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/records/AaghsLayout.h"
#include "core/records/FmaLayout.h"
#include "core/records/FyaaLayout.h"
#include "core/records/GonikesLayout.h"
#include "core/records/KapaLayout.h"
#include "core/records/KlirLayout.h"
#include "core/records/LocationLayout.h"
#include "platform/record/RecordImage.h"

using namespace Qt::StringLiterals;

// The layouts lie whole in stored files: each offset must be the stored one, whatever the
// code's constants say, so every offset below is typed in from the record's description.

namespace {

// Where the byte after a short string lies.
int End(TextField f) {
    // One length byte comes before the capacity. So MainName at 265 with 30 characters ends at 265
    // + 1 + 30 = 296, where MainCode starts.
    return f.offset + 1 + f.capacity;
}

} // namespace

// The location record is 716 bytes, and the Fyaa record embeds it whole at offset 46.
TEST(Layouts, TheLocationRecordKeepsTheStoredOffsets) {
    using namespace LocationLayout;
    // Repeated fields step by two or one byte. SideStreet(1) at 302 and SideStreet(6) at 312 step
    // by 2, as SideSAO2 does from 352 to 362, while PlotFront, PropFront, Asked and ProsopsSide
    // step by 1. SqrColumn(33) lands on 362, the same byte as SideSAO2(6), so the column view and
    // the side arrays read the same area inside SqrData.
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
    // The key fields count from the key's own start, so ZoneKeyLayout::Zone at 2 is byte 364 + 2 =
    // 366 of the record.
    for (const auto& [actual, stored] : offsets)
        EXPECT_EQ(actual, stored);
    // Each field ends where the next begins, and the blocks cover what they stand for.
    EXPECT_EQ(End(MainName), MainCode.offset);
    // FrontName ends at 446 + 1 + 30 = 477, ResZone at 488 + 1 + 12 = 501 and ResSAO at 511 + 1 +
    // 10 = 522, so these lines pin the capacities at 30, 12 and 10.
    EXPECT_EQ(End(FrontName), FrontCode.offset);
    EXPECT_EQ(End(ResZone), ResTZ.offset);
    EXPECT_EQ(End(ResSAO), ResTSAO.offset);
    // Number from 550 meets Reserved at 554, which leaves it a capacity of 3 characters after its
    // length byte.
    EXPECT_EQ(End(Number), Reserved.offset);
    // Inside the keys, Zone runs from 2 to 18 and SAO from 2 to 10, counted from each key's own
    // start.
    EXPECT_EQ(End(ZoneKeyLayout::Zone), ZoneKeyLayout::Code.offset);
    EXPECT_EQ(End(SAOKeyLayout::SAO), SAOKeyLayout::Code.offset);
    // Reserved reaches the record's Size of 716. The block sizes follow from the numbers: Results
    // is 71 bytes (479 to 550), SqrData 62 (302 to 364), ZoneKey 32 and SAOKey 14. Each ends where
    // the next area starts, with no gap.
    EXPECT_EQ(Reserved.offset + Reserved.size, Size);
    EXPECT_EQ(Results.offset + Results.size, Number.offset);
    EXPECT_EQ(SqrData.offset + SqrData.size, ZoneKey.offset);
    EXPECT_EQ(ZoneKey.offset + ZoneKey.size, SAOKey.offset);
    EXPECT_EQ(SAOKey.offset + SAOKey.size, PlotFront(1).offset);
}

// What is read of the work-form records today; the party slots inside them are checked with
// the register's refresh (EntypaRefreshTest).
TEST(Layouts, TheWorkFormRecordsKeepTheStoredOffsets) {
    // FyaaLayout embeds the 716-byte location record at 46, so its Location fields are the
    // location offsets shifted by 46. LocationPlaceName(1) is 46 + 4 = 50, LocationOdos1 is 46 +
    // 265 = 311 and LocationNumber is 46 + 550 = 596, with the same capacities of 30 and 3. The
    // Fyaa place names and streets then step by 51 bytes from 762, right after the embedded
    // record; for example, PlaceName(5) = 762 + 4 * 51 = 966.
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
    // The Fma parties are plain offsets. Buyers step by 351 (Buyer(5) = 4 * 351 = 1404), and
    // Seller(1) at 1755 = 5 * 351 starts right after the fifth buyer.
    for (const auto& [actual, stored] : offsets)
        EXPECT_EQ(actual, stored);
    // With Persons at 1718, four persons end at 2850 only if SheetPerson::Size is 283, the same
    // step that spaces the Κ and land persons.
    EXPECT_EQ(FyaaLayout::Persons + 4 * SheetPerson::Size, 2850); // the check bytes follow
    // Each sheet's last field is AxiesCalcDate, and End puts its last byte at the record Size:
    // 5021 + 1 + 10 = 5032 for Fyaa, 2710 + 1 + 10 = 2721 for Κ, and 2895 + 1 + 10 = 2906 for the
    // land sheet.
    EXPECT_EQ(End(FyaaLayout::AxiesCalcDate), FyaaLayout::Size);
    EXPECT_EQ(End(KapaLayout::AxiesCalcDate), KapaLayout::Size);
    EXPECT_EQ(End(AaghsLayout::AxiesCalcDate), AaghsLayout::Size);
}

// The blocks of the premises and the plot, every field, as the stored images have them.
TEST(Layouts, ThePremisesAndPlotBlocksKeepTheStoredOffsets) {
    namespace F2 = FyaaLayout::Fyaa2;
    namespace F3 = FyaaLayout::Fyaa3;
    // The boxes from 2950 are 16 bytes each, and the first eight are the working coefficients
    // (Working(7) = 2950 + 7 * 16 = 3062). The Fyaa2 and Fyaa3 boxes of their own start at 3078
    // and keep the 16-byte step, so F2::ed201 at 3142 is the fifth of them. Their check bytes
    // start at 2850 and step by one even where the number in the name skips, as cb208 at 2856 to
    // cb210 at 2857.
    const std::pair<int, int> offsets[] = {
        // The working coefficients, shared by every sheet.
        {FyaaLayout::Working(0).offset, 2950},
        {FyaaLayout::Working(1).offset, 2966},
        {FyaaLayout::Working(4).offset, 3014},
        {FyaaLayout::Working(7).offset, 3062},
        {F2::cb202.offset, 2850},
        {F2::cb203.offset, 2851},
        {F2::cb204.offset, 2852},
        {F2::cb205.offset, 2853},
        {F2::cb206.offset, 2854},
        {F2::cb207.offset, 2855},
        {F2::cb208.offset, 2856},
        {F2::cb210.offset, 2857},
        {F2::cb212.offset, 2858},
        {F2::cb215.offset, 2859},
        {F2::cb216.offset, 2860},
        {F2::cb217.offset, 2861},
        {F2::cb218.offset, 2862},
        {F2::cb219.offset, 2863},
        {F2::cb220.offset, 2864},
        {F2::cb221.offset, 2865},
        {F2::cb223.offset, 2866},
        {F2::cb224.offset, 2867},
        {F2::cb225.offset, 2868},
        {F2::cb226.offset, 2869},
        {F2::cb228.offset, 2870},
        {F2::cb229.offset, 2871},
        {F2::cb230.offset, 2872},
        {F2::cb231.offset, 2873},
        {F2::cb232.offset, 2874},
        {F2::cb233.offset, 2875},
        {F2::cb234.offset, 2876},
        {F2::cb235.offset, 2877},
        {F2::cbYpogeio.offset, 2878},
        {F2::cbIsogeio.offset, 2879},
        {F2::cbOrofos.offset, 2880},
        {F2::cbStatmKato.offset, 2881},
        {F2::cbStatmPano.offset, 2882},
        {F2::cbAOr.offset, 2883},
        {F2::cbBOr.offset, 2884},
        {F2::cbCOr.offset, 2885},
        {F2::cbDOr.offset, 2886},
        {F2::cbEOr.offset, 2887},
        {F2::cbApop1.offset, 2888},
        {F2::cbApop2.offset, 2889},
        {F2::cbApop3.offset, 2890},
        {F2::cbApop4.offset, 2891},
        {F2::cbApop5.offset, 2892},
        {F2::edKB.offset, 3078},
        {F2::edEpifania.offset, 3094},
        {F2::edPalaiotita.offset, 3110},
        {F2::ed225.offset, 3126},
        {F2::ed201.offset, 3142},
        {F2::ed202.offset, 3158},
        {F2::ed203.offset, 3174},
        {F2::ed204.offset, 3190},
        {F2::ed205.offset, 3206},
        {F2::ed206.offset, 3222},
        {F2::ed207.offset, 3238},
        {F2::ed208.offset, 3254},
        {F2::edSE1.offset, 3270},
        {F2::ed209.offset, 3286},
        {F2::ed209Copy2.offset, 3302},
        {F2::ed209Copy3.offset, 3318},
        {F2::ed210.offset, 3334},
        {F2::edSE2.offset, 3350},
        {F2::edSE3.offset, 3366},
        {F2::edSE3Copy2.offset, 3382},
        {F2::edSE4.offset, 3398},
        {F2::edSE4Copy2.offset, 3414},
        {F2::ed211.offset, 3430},
        {F2::ed212.offset, 3446},
        {F2::edSE5.offset, 3462},
        {F2::ed213.offset, 3478},
        {F2::edKBCopy2.offset, 3494},
        {F2::edKB1.offset, 3510},
        {F2::edTotalKB.offset, 3526},
        {F2::edEpifaniaCopy2.offset, 3542},
        {F2::edEpifania1.offset, 3558},
        {F2::edKB2.offset, 3574},
        {F2::edEpifania3.offset, 3590},
        {F2::edKB3.offset, 3606},
        {F2::edEpifania4.offset, 3622},
        {F2::edEpifania5.offset, 3638},
        {F2::edPatari.offset, 3654},
        {F2::edPatari1.offset, 3670},
        {F2::ed214.offset, 3686},
        {F2::ed214Copy2.offset, 3702},
        {F2::ed215.offset, 3718},
        {F2::ed216.offset, 3734},
        {F2::ed217.offset, 3750},
        {F2::ed218.offset, 3766},
        {F2::ed219.offset, 3782},
        {F2::ed220.offset, 3798},
        {F2::ed221.offset, 3814},
        {F2::ed222.offset, 3830},
        {F2::ed223.offset, 3846},
        {F2::ed224.offset, 3862},
        {F2::ed225Copy2.offset, 3878},
        {F2::ed226.offset, 3894},
        {F2::ed227.offset, 3910},
        {F2::ed228.offset, 3926},
        {F2::ed229.offset, 3942},
        {F2::ed230.offset, 3958},
        {F2::ed231.offset, 3974},
        {F2::ed232.offset, 3990},
        {F2::ed233.offset, 4006},
        {F2::ed234.offset, 4022},
        {F2::ed235.offset, 4038},
        {F2::ed236.offset, 4054},
        {F2::edTotalSurf.offset, 4070},
        {F2::edOrofos.offset, 4086},
        {F2::edMikti.offset, 4102},
        {F3::cb303.offset, 2850},
        {F3::cb304.offset, 2851},
        {F3::cb305.offset, 2852},
        {F3::cb306.offset, 2853},
        {F3::cb309.offset, 2854},
        {F3::cb310.offset, 2855},
        {F3::cb311.offset, 2856},
        {F3::cb312.offset, 2857},
        {F3::cb313.offset, 2858},
        {F3::cb314.offset, 2859},
        {F3::cb315.offset, 2860},
        {F3::cb316.offset, 2861},
        {F3::cb318.offset, 2862},
        {F3::edKB.offset, 3078},
        {F3::edEpifania.offset, 3094},
        {F3::edTEp.offset, 3110},
        {F3::edIsog.offset, 3126},
        {F3::edTE.offset, 3142},
        {F3::edSAO3.offset, 3158},
        {F3::edK3.offset, 3174},
        {F3::edEpifVertIdiokt.offset, 3190},
        {F3::ed319.offset, 3206},
        {F3::edTZ1.offset, 3222},
        {F3::edSAO1.offset, 3238},
        {F3::edTO1.offset, 3254},
        {F3::edSE1.offset, 3270},
        {F3::edK1.offset, 3286},
        {F3::ed301.offset, 3302},
        {F3::edTO2.offset, 3318},
        {F3::edTO3.offset, 3334},
        {F3::edTO4.offset, 3350},
        {F3::edK2.offset, 3366},
        {F3::edSEMeionEna.offset, 3382},
        {F3::edTO5.offset, 3398},
        {F3::edSAO2.offset, 3414},
        {F3::edDTO.offset, 3430},
        {F3::ed302.offset, 3446},
        {F3::ed303.offset, 3462},
        {F3::ed304.offset, 3478},
        {F3::ed305.offset, 3494},
        {F3::ed306.offset, 3510},
        {F3::edKBCopy2.offset, 3526},
        {F3::edKB1.offset, 3542},
        {F3::edTotalKB.offset, 3558},
        {F3::edEpifaniaCopy2.offset, 3574},
        {F3::edEpifania1.offset, 3590},
        {F3::edKB2.offset, 3606},
        {F3::edEpifania2.offset, 3622},
        {F3::edKB3.offset, 3638},
        {F3::edEpifania3.offset, 3654},
        {F3::ed307.offset, 3670},
        {F3::ed308.offset, 3686},
        {F3::ed309.offset, 3702},
        {F3::ed310.offset, 3718},
        {F3::ed311.offset, 3734},
        {F3::ed312.offset, 3750},
        {F3::ed313.offset, 3766},
        {F3::edSE3.offset, 3782},
        {F3::edEpifania4.offset, 3798},
        {F3::edSEMeionEna1.offset, 3814},
        {F3::edSE4.offset, 3830},
        {F3::edEpifania5.offset, 3846},
        {F3::edSEMeionEna2.offset, 3862},
        {F3::ed316.offset, 3878},
        {F3::edEpifVertIdioktCopy2.offset, 3894},
        {F3::edEpifania6.offset, 3910},
        {F3::ed314.offset, 3926},
        {F3::ed315.offset, 3942},
        {F3::ed316Copy2.offset, 3958},
        {F3::ed317.offset, 3974},
        {F3::ed318.offset, 3990},
        {F3::ed319Copy2.offset, 4006},
        {F3::ed320.offset, 4022},
        {F3::edEpifSAO1.offset, 4038},
        {F3::edEpifSAO2.offset, 4054},
        {F3::edEpifK.offset, 4070},
    };
    // The message names the stored offset, the only label a failing row has in this loop.
    for (const auto& [actual, stored] : offsets)
        EXPECT_EQ(actual, stored) << "stored at " << stored;
    // The last boxes end where each sheet stops writing.
    EXPECT_EQ(F2::edMikti.offset + 1 + NumberTextField::capacity, 4118);
    // Each box is a length byte plus NumberTextField::capacity characters, 16 bytes in all. So
    // Fyaa2 stops at 4102 + 16 = 4118 and Fyaa3 at 4070 + 16 = 4086, two box places earlier.
    EXPECT_EQ(F3::edEpifK.offset + 1 + NumberTextField::capacity, 4086);
}

// The land sheet, every field, as the stored images have them.
TEST(Layouts, TheLandRecordKeepsTheStoredOffsets) {
    namespace L = AaghsLayout;
    // The land sheet's kind and Size are plain numbers, so they are checked on their own before
    // the offset tables.
    EXPECT_EQ(L::Kind, 21);
    EXPECT_EQ(L::Size, 2906);
    // Each text is checked for both offset and capacity, and together they chain. DOY at 0 with 40
    // characters ends at 41, where Etos starts, and Etos's 4 reach 46. Each 50-character name then
    // ends where the next starts, and Adress's 80 end at 331, where ABA starts.
    const std::pair<int, int> texts[][2] = {
        {{L::DOY.offset, 0}, {L::DOY.capacity, 40}},
        {{L::Etos.offset, 41}, {L::Etos.capacity, 4}},
        {{L::Nomarxia.offset, 46}, {L::Nomarxia.capacity, 50}},
        {{L::Dimos.offset, 97}, {L::Dimos.capacity, 50}},
        {{L::DimDiam.offset, 148}, {L::DimDiam.capacity, 50}},
        {{L::Thesi.offset, 199}, {L::Thesi.capacity, 50}},
        {{L::Adress.offset, 250}, {L::Adress.capacity, 80}},
        {{L::SelectedDimCode.offset, 2869}, {L::SelectedDimCode.capacity, 25}},
        {{L::AxiesCalcDate.offset, 2895}, {L::AxiesCalcDate.capacity, 10}},
    };
    // The outer loop walks the fields and the inner loop checks one field's offset and then its
    // capacity.
    for (const auto& field : texts) {
        for (const auto& [actual, stored] : field)
            EXPECT_EQ(actual, stored) << "stored as " << stored;
    }
    // After the three 283-byte persons from 357 comes ReservedPerson at 1206 = 357 + 3 * 283. The
    // 64 check bytes then run one apart from 1489 to 1552, and the boxes run 16 apart from 1589.
    // ed311 and edTotalAOik sit at 2549 and 2565, past the ReservedBoxes area that starts at 2405.
    const std::pair<int, int> offsets[] = {
        {L::ABA.offset, 331},
        {L::EBA.offset, 337},
        {L::TOarx.offset, 343},
        {L::ABAIndex.offset, 349},
        {L::EBA1Index.offset, 351},
        {L::EBA2Index.offset, 353},
        {L::SeaIndex.offset, 355},
        {L::Persons, 357},
        {L::Persons + SheetPerson::Size, 640},
        {L::Persons + 2 * SheetPerson::Size, 923},
        {L::ReservedPerson.offset, 1206},
        {L::CheckBytes.offset, 1489},
        {L::ReservedChecks.offset, 1553},
        {L::Boxes.offset, 1589},
        {L::ReservedBoxes.offset, 2405},
        {L::ReservedTail.offset, 2581},
        {L::cb102.offset, 1489},
        {L::cb103a.offset, 1490},
        {L::cb103b.offset, 1491},
        {L::cb103c.offset, 1492},
        {L::cb104.offset, 1493},
        {L::cb105a.offset, 1494},
        {L::cb105b.offset, 1495},
        {L::cb105c.offset, 1496},
        {L::cb105d.offset, 1497},
        {L::cb105e.offset, 1498},
        {L::cb106.offset, 1499},
        {L::cb204a.offset, 1500},
        {L::cb204b.offset, 1501},
        {L::cb204c.offset, 1502},
        {L::cb205a.offset, 1503},
        {L::cb205b.offset, 1504},
        {L::cb206.offset, 1505},
        {L::cb207.offset, 1506},
        {L::cb208.offset, 1507},
        {L::cb209.offset, 1508},
        {L::cb303a.offset, 1509},
        {L::cb303b.offset, 1510},
        {L::cb303c.offset, 1511},
        {L::cb303d.offset, 1512},
        {L::cb303e.offset, 1513},
        {L::cb303f.offset, 1514},
        {L::cb303g.offset, 1515},
        {L::cb303h.offset, 1516},
        {L::cb304.offset, 1517},
        {L::cb305.offset, 1518},
        {L::cb306.offset, 1519},
        {L::cb307.offset, 1520},
        {L::cb403a.offset, 1521},
        {L::cb403b.offset, 1522},
        {L::cb403c.offset, 1523},
        {L::cb403d.offset, 1524},
        {L::cb404a.offset, 1525},
        {L::cb404b.offset, 1526},
        {L::cb404c.offset, 1527},
        {L::cb404d.offset, 1528},
        {L::cbk2303_1.offset, 1529},
        {L::cbk2303_2.offset, 1530},
        {L::cbk2303_3.offset, 1531},
        {L::cbk2303_4.offset, 1532},
        {L::cbk2303_5.offset, 1533},
        {L::cbk2303_6.offset, 1534},
        {L::cbk2303_7.offset, 1535},
        {L::cbk2303_8.offset, 1536},
        {L::cbk2304.offset, 1537},
        {L::cbk2305.offset, 1538},
        {L::cbk2306.offset, 1539},
        {L::cbk2307.offset, 1540},
        {L::cbk3303_1.offset, 1541},
        {L::cbk3303_2.offset, 1542},
        {L::cbk3303_3.offset, 1543},
        {L::cbk3303_4.offset, 1544},
        {L::cbk3303_5.offset, 1545},
        {L::cbk3303_6.offset, 1546},
        {L::cbk3303_7.offset, 1547},
        {L::cbk3303_8.offset, 1548},
        {L::cbk3304.offset, 1549},
        {L::cbk3305.offset, 1550},
        {L::cbk3306.offset, 1551},
        {L::cbk3307.offset, 1552},
        {L::edBA.offset, 1589},
        {L::edAOik.offset, 1605},
        {L::edAD.offset, 1621},
        {L::ed101.offset, 1637},
        {L::ed102.offset, 1653},
        {L::ed103.offset, 1669},
        {L::ed104.offset, 1685},
        {L::ed105.offset, 1701},
        {L::ed106.offset, 1717},
        {L::ed110.offset, 1733},
        {L::ed201.offset, 1749},
        {L::ed202.offset, 1765},
        {L::ed203.offset, 1781},
        {L::ed204.offset, 1797},
        {L::ed205.offset, 1813},
        {L::ed206.offset, 1829},
        {L::ed207.offset, 1845},
        {L::ed208.offset, 1861},
        {L::ed209.offset, 1877},
        {L::ed210.offset, 1893},
        {L::ed301.offset, 1909},
        {L::ed302.offset, 1925},
        {L::ed303.offset, 1941},
        {L::ed304.offset, 1957},
        {L::ed305.offset, 1973},
        {L::ed306.offset, 1989},
        {L::ed307.offset, 2005},
        {L::ed310.offset, 2021},
        {L::ed401.offset, 2037},
        {L::ed402.offset, 2053},
        {L::ed403.offset, 2069},
        {L::ed404.offset, 2085},
        {L::ed405.offset, 2101},
        {L::ed405I.offset, 2117},
        {L::ed405II.offset, 2133},
        {L::ed405III.offset, 2149},
        {L::ed410.offset, 2165},
        {L::edK2302.offset, 2181},
        {L::edK2303.offset, 2197},
        {L::edK2304.offset, 2213},
        {L::edK2305.offset, 2229},
        {L::edK2306.offset, 2245},
        {L::edK2307.offset, 2261},
        {L::edK2310.offset, 2277},
        {L::edK3302.offset, 2293},
        {L::edk3303.offset, 2309},
        {L::edk3304.offset, 2325},
        {L::edk3305.offset, 2341},
        {L::edk3306.offset, 2357},
        {L::edk3307.offset, 2373},
        {L::edK3310.offset, 2389},
        {L::ed311.offset, 2549},
        {L::edTotalAOik.offset, 2565},
    };
    for (const auto& [actual, stored] : offsets)
        EXPECT_EQ(actual, stored) << "stored at " << stored;
    // The areas meet end to end and fill the image.
    EXPECT_EQ(L::ReservedPerson.offset + L::ReservedPerson.size, 1489);
    // CheckBytes and ReservedChecks end at the same byte: CheckBytes spans 100 bytes from 1489,
    // and ReservedChecks covers its unused tail 1553..1588 after the 64 used check bytes. In the
    // same way, ReservedBoxes takes the 144 bytes from 2405 to 2549, nine box places inside Boxes.
    EXPECT_EQ(L::CheckBytes.offset + L::CheckBytes.size, 1589);
    EXPECT_EQ(L::ReservedChecks.offset + L::ReservedChecks.size, 1589);
    EXPECT_EQ(L::ReservedBoxes.offset + L::ReservedBoxes.size, 2549);
    EXPECT_EQ(L::Boxes.offset + L::Boxes.size, 2869);
    // ReservedTail runs from 2581, just after edTotalAOik's 16 bytes, to the end of Boxes at 2869.
    // End(SelectedDimCode) = 2869 + 1 + 25 then reaches AxiesCalcDate at 2895.
    EXPECT_EQ(L::ReservedTail.offset + L::ReservedTail.size, 2869);
    EXPECT_EQ(End(L::SelectedDimCode), 2895);
}

// The land's own kinds of field land on their stored bytes, and its check bytes and boxes each
// take a place of their own: every check byte ticked fills 1489..1552 and nothing else.
TEST(Layouts, TheLandFieldsWriteTheirStoredBytes) {
    namespace L = AaghsLayout;
    RecordImage image(L::Size);
    // This writes the three six-byte reals at 331, 337 and 343 and the two-byte indexes at 349 and
    // 355. The expectation then compares all 26 bytes from 331 to 356 as one block, so both each
    // value's stored form and its width show. EBA1Index and EBA2Index at 351 and 353 are left
    // unset.
    image.Set(L::ABA, 1.0);
    image.Set(L::EBA, -1.5);
    image.Set(L::TOarx, 12345.678);
    image.Set(L::ABAIndex, 7);
    image.Set(L::SeaIndex, -1);
    EXPECT_EQ(image.bytes().mid(331, 26), QByteArray::fromHex("810000000000"
                                                              "8100000000c0"
                                                              "8ea245b6e640"
                                                              "0700"
                                                              "0000"
                                                              "0000"
                                                              "ffff"));
    // TOarx is read back from its six-byte stored form, so it is compared within 1e-8 rather than
    // exactly. SeaIndex shows that a negative index comes back as written.
    EXPECT_NEAR(image.Get(L::TOarx), 12345.678, 1e-8);
    EXPECT_EQ(image.Get(L::SeaIndex), -1);

    // Clear must zero the reals written above, because the next check compares the whole image.
    image.Clear();
    // These are the 64 land check bytes in stored order, and setting each to true must put a byte
    // of 1 at its own place.
    const BoolField checks[] = {
        L::cb102,     L::cb103a,    L::cb103b,    L::cb103c,    L::cb104,     L::cb105a,
        L::cb105b,    L::cb105c,    L::cb105d,    L::cb105e,    L::cb106,     L::cb204a,
        L::cb204b,    L::cb204c,    L::cb205a,    L::cb205b,    L::cb206,     L::cb207,
        L::cb208,     L::cb209,     L::cb303a,    L::cb303b,    L::cb303c,    L::cb303d,
        L::cb303e,    L::cb303f,    L::cb303g,    L::cb303h,    L::cb304,     L::cb305,
        L::cb306,     L::cb307,     L::cb403a,    L::cb403b,    L::cb403c,    L::cb403d,
        L::cb404a,    L::cb404b,    L::cb404c,    L::cb404d,    L::cbk2303_1, L::cbk2303_2,
        L::cbk2303_3, L::cbk2303_4, L::cbk2303_5, L::cbk2303_6, L::cbk2303_7, L::cbk2303_8,
        L::cbk2304,   L::cbk2305,   L::cbk2306,   L::cbk2307,   L::cbk3303_1, L::cbk3303_2,
        L::cbk3303_3, L::cbk3303_4, L::cbk3303_5, L::cbk3303_6, L::cbk3303_7, L::cbk3303_8,
        L::cbk3304,   L::cbk3305,   L::cbk3306,   L::cbk3307,
    };
    for (const BoolField& f : checks)
        image.Set(f, true);
    // The expected image is 1489 zeros, then 64 ones, then Size - 1553 = 1353 zeros. Two fields
    // sharing a byte would leave fewer ones, and a field placed elsewhere would put a one outside
    // 1489..1552.
    EXPECT_EQ(image.bytes(),
              QByteArray(1489, '\0') + QByteArray(64, '\1') + QByteArray(L::Size - 1553, '\0'));

    // A full box at each place: 53 places of 16 bytes, none overlapping another.
    image.Clear();
    // Each box gets the 15-character text, which with its length byte fills all 16 bytes, so no
    // byte of a written box stays zero.
    const NumberTextField boxes[] = {
        L::edBA,     L::edAOik,  L::edAD,    L::ed101,       L::ed102,   L::ed103,   L::ed104,
        L::ed105,    L::ed106,   L::ed110,   L::ed201,       L::ed202,   L::ed203,   L::ed204,
        L::ed205,    L::ed206,   L::ed207,   L::ed208,       L::ed209,   L::ed210,   L::ed301,
        L::ed302,    L::ed303,   L::ed304,   L::ed305,       L::ed306,   L::ed307,   L::ed310,
        L::ed401,    L::ed402,   L::ed403,   L::ed404,       L::ed405,   L::ed405I,  L::ed405II,
        L::ed405III, L::ed410,   L::edK2302, L::edK2303,     L::edK2304, L::edK2305, L::edK2306,
        L::edK2307,  L::edK2310, L::edK3302, L::edk3303,     L::edk3304, L::edk3305, L::edk3306,
        L::edk3307,  L::edK3310, L::ed311,   L::edTotalAOik,
    };
    for (const NumberTextField& f : boxes)
        image.Set(f, u"123.456.789,012"_s);
    // Counting non-zero bytes catches overlap, because two boxes sharing bytes would leave fewer
    // than 53 * 16 = 848.
    int used = 0;
    for (char b : image.bytes())
        used += b != 0;
    EXPECT_EQ(used, 53 * 16);
    // The 51 boxes from edBA to edK3310 fill 1589..2404 back to back, 51 * 16 = 816 bytes.
    // Together with the count above, this leaves ReservedBoxes untouched.
    EXPECT_EQ(image.bytes().indexOf('\0', 1589), 2405); // 1589..2404 whole
    // Reading the last box back shows that a text of full width survives the write unchanged.
    EXPECT_EQ(image.Get(L::edTotalAOik), u"123.456.789,012"_s);
}
