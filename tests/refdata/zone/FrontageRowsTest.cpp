/*
 * Checks BuildFrontageRows, which fills working rows 1 to 6 from a block found with FindSqrBlock
 * in the zone tables of a dated edition. It also checks ResolveZoneMarkers, which rewrites a
 * frontage's marked zone name into slot names. The fixture sets sheet kind 1 and municipality 94.
 * LookUp opens the tables only if closed, sets the searched street, finds the block and builds the
 * rows, so a new date needs CloseZoneTables first. The cases cover row order by searched street,
 * zones split across slots, empty sides, storage sheets, codes of other municipalities, and slots
 * that must not keep an earlier look-up's data.
 */
#include <gtest/gtest.h>

#include "refdata/store/RefFixture.h"
#include "refdata/store/Syn_TO_K.h"
#include "refdata/zone/FrontageRows.h"
#include "refdata/zone/ZoneTables.h"

using reftest::Side;

namespace {

// Two em dashes; the cases expect them replaced in place by the block's zone, so dashes then Α
// with block zone Β gives ΒΑ.
const QString kDashes(2, QChar(0x2014));

class FrontageRows : public reftest::RefOffice {
protected:
    void SetUp() override {
        RefOffice::SetUp();
        // Kind 1 rows carry an SAO; kind 4 rows carry none, as the storage test shows.
        RefData().ZoneSheetKind = 1;
        Work().Image.Set(LocationLayout::DimosCode, 94);
    }

    // Looks a block up on a street of the 2016 edition, as the block dialog does.
    void LookUp(int block, int searchedStreet = 0,
                const QString& date = QStringLiteral("2017/03/01")) {
        // The tables open only once, so the date takes effect on the first LookUp or after
        // CloseZoneTables.
        if (!Module().tblSqr.IsOpen())
            OpenZones(date);
        // With 0, as with a street not on the block, the rows start from side 1.
        Work().Image.Set(LocationLayout::FrontCode, qint16(searchedStreet));
        ASSERT_TRUE(FindSqrBlock(94, block));
        BuildFrontageRows();
    }

    TFrontageRow Row(int row) { return Work().Row(row); }
    // Counts rows 1 to 6 having a first-slot name, a nonzero SE or an SAO, so a row holding only
    // its SAO counts as filled.
    int FilledRows() {
        int n = 0;
        for (int row = 1; row <= 6; ++row)
            n += Row(row).Slots[0].Name.isEmpty() && Row(row).SE == 0 && Row(row).SAO.isEmpty() ? 0
                                                                                                : 1;
        return n;
    }
};

} // namespace

TEST(ZoneMarkers, NameTheZonesOfAFrontage) {
    struct Case {
        QString name, blockZone, expected;
    };
    // The dashes take the block's zone, the first & becomes $ and a later one stays, and # gives $
    // followed by the part before it joined to the part after, so 101#2 becomes 101$1012. Long
    // names are cut, as the two long cases show. A name without markers ignores the block's zone.
    const Case cases[] = {
        {kDashes + QStringLiteral("Α"), QStringLiteral("Β"), QStringLiteral("ΒΑ")},
        {QStringLiteral("Α") + kDashes, QStringLiteral("Β"), QStringLiteral("ΑΒ")},
        {kDashes + QStringLiteral("0123456789ΑΒ"), QStringLiteral("Β"),
         QStringLiteral("Β0123456789")},
        {QStringLiteral("Α&Β"), QString(), QStringLiteral("Α$Β")},
        {QStringLiteral("Α&Β&Γ"), QString(), QStringLiteral("Α$Β&Γ")},
        {QStringLiteral("101#2"), QString(), QStringLiteral("101$1012")},
        {QStringLiteral("ΑΒΓΔΕΖΗ#1234567"), QString(), QStringLiteral("ΑΒΓΔΕΖΗ$ΑΒΓ1234")},
        {QStringLiteral("Α"), QStringLiteral("Β"), QStringLiteral("Α")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveZoneMarkers(c.name, c.blockZone), c.expected) << c.name.toStdString();
}

TEST_F(FrontageRows, OneRowPerSideWithAStreetFromSideOne) {
    // Block 101 has four sides; only row 1 carries the block code, and row 2 alone has SE 0.
    LookUp(101);
    EXPECT_EQ(FilledRows(), 4);
    EXPECT_EQ(Row(1).BlockCode, 101);
    EXPECT_EQ(Row(2).BlockCode, 0);
    for (int row = 1; row <= 4; ++row) {
        const TZoneSlot block = Row(row).Slots[0];
        EXPECT_EQ(block.Name, QStringLiteral("Α"));
        EXPECT_EQ(block.Price, 3600); // the 2016 price corrected from 2016/06/08
        EXPECT_NEAR(block.SE, 1.20, 1e-9);
        EXPECT_NEAR(block.SO, 1.00, 1e-9);
        EXPECT_EQ(Row(row).Slots[1].Name, QString());
        EXPECT_EQ(Row(row).SAO, QStringLiteral("XII"));
        EXPECT_NEAR(Row(row).TSAO, 1.20, 1e-9);
    }
    EXPECT_NEAR(Row(1).SE, 1.20, 1e-9);
    EXPECT_EQ(Row(2).SE, 0);
    EXPECT_NEAR(Row(3).SE, 1.10, 1e-9);
    EXPECT_EQ(Row(5).Slots[0].Name, QString());
}

TEST_F(FrontageRows, TheSearchedStreetsSideComesFirst) {
    LookUp(102, 5); // ΕΛΙΑΣ, side 3 of five: sides 3, 4, 5, 1, 2
    EXPECT_EQ(FilledRows(), 5);
    const TFrontageRow first = Row(1);
    EXPECT_EQ(first.Slots[0].Name, QStringLiteral("Β"));
    EXPECT_EQ(first.Slots[1].Name, QStringLiteral("Α")); // Α&Β: the border of two zones
    EXPECT_EQ(first.Slots[1].Price, 3600);
    EXPECT_EQ(first.Slots[1].Mark, 0);
    EXPECT_EQ(first.Slots[2].Name, QStringLiteral("Β"));
    EXPECT_EQ(first.Slots[2].Price, 2900);
    // The second zone of a border carries mark 2, as with Α$Β$Γ and 101#2 below.
    EXPECT_EQ(first.Slots[2].Mark, 2);
    EXPECT_EQ(Row(4).SAO2, QStringLiteral("XII")); // side 1's second SAO
    EXPECT_NEAR(Row(4).TSAO2, 1.20, 1e-9);
    EXPECT_NEAR(Row(5).SE, -15.20, 1e-9); // side 2's split SE
    EXPECT_EQ(Row(1).BlockCode, 102);

    LookUp(102, 8); // a street not on the block: side 1 first
    EXPECT_EQ(Row(1).SAO2, QStringLiteral("XII"));
    LookUp(103, 1); // ΑΝΘΕΩΝ on sides 1 and 3: the first
    EXPECT_EQ(Row(1).Slots[1].Name, QStringLiteral("ΑΝ"));
    EXPECT_EQ(Row(1).Slots[1].Linear, 1);
    EXPECT_EQ(Row(1).Slots[1].Price, 3800);
    EXPECT_EQ(Row(1).Slots[0].SO, 0); // zone Γ has SO 0
}

TEST_F(FrontageRows, EmptySidesGiveNoRows) {
    // Only three sides are filled, and row 4 stays empty.
    LookUp(104);
    EXPECT_EQ(FilledRows(), 3);
    EXPECT_NEAR(Row(1).Slots[0].SO, 0.70, 1e-9);
    EXPECT_EQ(Row(1).Slots[0].TSO, 0);
    EXPECT_EQ(Row(1).SAO, QStringLiteral("D1")); // a rule code keeps its label, with TSAO 0
    EXPECT_EQ(Row(1).TSAO, 0);
    EXPECT_EQ(Row(4).Slots[0].Name, QString());
}

TEST_F(FrontageRows, StorageAndParkingRowsHaveNoSAO) {
    // Set before LookUp so that the rows are built for kind 4.
    RefData().ZoneSheetKind = 4;
    LookUp(101);
    EXPECT_EQ(Row(1).Slots[0].Price, 3600);
    EXPECT_EQ(Row(1).SAO, QString());
    EXPECT_EQ(Row(1).TSAO, 0);
}

TEST_F(FrontageRows, MarkersAndCodesOfOtherMunicipalitiesNameTheirZones) {
    // Zones are added to the 2016 edition's table, and block 900's sides refer to them by code;
    // side 6 uses 9407, which is not added here.
    const QString zones = QStringLiteral("DBCnst16\\Zones.DB");
    reftest::AddZones(zones, {{94, kDashes + QStringLiteral("Α"), 9410, QString(), 1, 0, 0, 0},
                              {94, QStringLiteral("Α") + kDashes, 9411, QString(), 1, 0, 0, 0},
                              {94, QStringLiteral("101#2"), 9412, QString(), 1, 0, 0, 0},
                              {94, QStringLiteral("123Α"), 9413, QString(), 0, 0, 0, 0},
                              {94, QStringLiteral("Α$Β$Γ"), 9415, QString(), 1, 0, 0, 0},
                              {94, QStringLiteral("ΒΑ"), 9416, QString(), 1100, 100, 0, 0},
                              {94, QStringLiteral("ΑΒ"), 9417, QString(), 1200, 100, 0, 0},
                              {94, QStringLiteral("101"), 9418, QString(), 1300, 100, 0, 0},
                              {94, QStringLiteral("1012"), 9419, QString(), 1400, 100, 0, 0},
                              {123, QStringLiteral("Α"), 12301, QString(), 777, 100, 0, 0}});
    reftest::AddBlock(QStringLiteral("DBCnst16\\0094\\DBSqr"), 900, 9402,
                      {{1, 9410}, {2, 9411}, {3, 9412}, {4, 9413}, {5, 9415}, {6, 9407}});
    LookUp(900);
    EXPECT_EQ(Row(1).Slots[1].Name, QStringLiteral("ΒΑ"));
    EXPECT_EQ(Row(1).Slots[1].Price, 1100);
    EXPECT_EQ(Row(2).Slots[1].Name, QStringLiteral("ΑΒ"));
    EXPECT_EQ(Row(3).Slots[1].Name, QStringLiteral("101"));
    EXPECT_EQ(Row(3).Slots[2].Name, QStringLiteral("1012"));
    EXPECT_EQ(Row(3).Slots[2].Price, 1400);
    EXPECT_EQ(Row(3).Slots[2].Mark, 2);
    EXPECT_EQ(Row(4).Slots[1].Price, 777); // zone Α of municipality 123
    EXPECT_EQ(Row(5).Slots[1].Name, QStringLiteral("Α"));
    EXPECT_EQ(Row(5).Slots[2].Name, QStringLiteral("Β"));
    EXPECT_EQ(Row(5).Slots[2].Mark, 2);
    EXPECT_EQ(Row(5).Slots[3].Name, QStringLiteral("Γ"));
    EXPECT_EQ(Row(5).Slots[3].Price, 3250);
    // A particular SO code keeps its value and brings its parameter.
    EXPECT_EQ(Row(6).Slots[1].SO, -2);
    EXPECT_EQ(Row(6).Slots[1].TSO, 40);
}

// The previous look-up's zone or SAO must not stay where a code has no row.
TEST_F(FrontageRows, CodesWithoutARowLeaveTheirSlotsEmpty) {
    // Side 1's codes and all but one of side 2's have no row; the one that does gives row 2 only
    // its SAO XII.
    reftest::AddBlock(QStringLiteral("DBCnst16\\0094\\DBSqr"), 901, 9999,
                      {{1, 9998, 0, 9997}, {2, 9999, 0, 9402, 9996}});
    LookUp(101); // loads zone Α and SAO XII into the keys
    LookUp(901);
    EXPECT_EQ(FilledRows(), 1); // row 2 carries only its SAO
    for (int row = 1; row <= 2; ++row) {
        EXPECT_EQ(Row(row).Slots[0].Name, QString()) << row;
        EXPECT_EQ(Row(row).Slots[0].Price, 0) << row;
        EXPECT_EQ(Row(row).Slots[1].Price, 0) << row;
    }
    EXPECT_EQ(Row(1).SAO, QString());
    EXPECT_EQ(Row(2).SAO, QStringLiteral("XII"));
    EXPECT_EQ(Row(2).SAO2, QString());
}

// The sample data's end-to-end check, one edition after the other.
TEST_F(FrontageRows, TheSampleBlockGivesItsValuesInEveryEdition) {
    // The sample TO and K data must pass CheckTOK before the interpolations below are checked.
    ASSERT_TRUE(Module().CheckTOK());
    struct Case {
        const char* date;
        const char* zone;
        qint32 price;
        qint32 to;
    };
    const Case cases[] = {{"2015/03/01", "Β", 2300, 690000},
                          {"2017/03/01", "Α", 3600, 1080000},
                          {"2019/03/01", "Α", 3500, 1050000},
                          {"2019/10/02", "Α", 3750, 1125000}};
    for (const Case& c : cases) {
        // Closing first makes LookUp reopen the tables at this case's date.
        Module().CloseZoneTables();
        LookUp(101, 1, QString::fromLatin1(c.date));
        const TFrontageRow r = Row(1);
        EXPECT_EQ(r.Slots[0].Name, QString::fromUtf8(c.zone)) << c.date;
        EXPECT_EQ(r.Slots[0].Price, c.price) << c.date;
        EXPECT_NEAR(r.SE, 1.20, 1e-9);
        EXPECT_NEAR(r.TSAO, 1.20, 1e-9);
        qint32 to = 0;
        qint32 err = -1;
        // TSAO goes in as thousandths, 1.20 as 1200. TO is 300 times the price in every edition:
        // 2300 gives 690000 and 3750 gives 1125000.
        InterpolateTO(qRound(r.TSAO * 1000), r.Slots[0].Price, to, err);
        EXPECT_EQ(err, 0);
        EXPECT_EQ(to, c.to) << c.date;
        qint32 k = 0;
        // SE goes in as hundredths, 1.20 as 120; K depends only on TSAO and SE, so every edition
        // gives 54.
        InterpolateK(qRound(r.TSAO * 1000), qRound(r.SE * 100), k, err);
        EXPECT_EQ(k, 54);
    }
}
