/*
 * Exercises the look-ups over the zones, SAO and block tables of whichever edition OpenZones picks
 * for a date. FindSqrBlock copies a block row into the work image. FindZone, FindZoneByCode and
 * the name-of-code helpers fill the zone or SAO key held in Work(). Answers are remembered in
 * RefData().ZoneAnswers, so a second look-up must match the first. CloseZoneTables is called
 * before opening another edition within one test.
 */
#include <gtest/gtest.h>

#include "refdata/store/RefFixture.h"
#include "refdata/zone/ZoneTables.h"

using reftest::Side;

namespace {

// The fixture adds one helper that reads the same per-side field for sides 1 to 6 out of the work
// image.
class ZoneTables : public reftest::RefOffice {
protected:
    // The argument maps a side number to that side's field, such as &LocationLayout::SideStreet,
    // so one loop serves every per-side column.
    std::vector<qint16> Sides(Int16Field (*field)(int)) {
        std::vector<qint16> out;
        for (int side = 1; side <= 6; ++side)
            out.push_back(Work().Image.Get(field(side)));
        return out;
    }
};

using V = std::vector<qint16>;

} // namespace

TEST_F(ZoneTables, ABlockIsReadWithEverySide) {
    OpenZones(QStringLiteral("2017/03/01"));
    ASSERT_TRUE(FindSqrBlock(94, 102));
    const RecordImage& w = Work().Image;
    EXPECT_EQ(w.Get(LocationLayout::SqrDimos), 94);
    EXPECT_EQ(w.Get(LocationLayout::SqrBlock), 102);
    EXPECT_EQ(w.Get(LocationLayout::BlockZone), 9402);
    // The sixth side is unused in block 102, so every column holds 0 there.
    EXPECT_EQ(Sides(&LocationLayout::SideStreet), (V{3, 4, 5, 6, 7, 0}));
    // Only side 3 carries a zone code of its own, 9406, which ZoneNameOfCode names Α&Β further
    // down.
    EXPECT_EQ(Sides(&LocationLayout::SideZone), (V{0, 0, 9406, 0, 0, 0}));
    EXPECT_EQ(Sides(&LocationLayout::SideSE), (V{0, -1520, 0, 0, 0, 0}));
    EXPECT_EQ(Sides(&LocationLayout::SideSAO), (V{9401, 9401, 9401, 9401, 9401, 0}));
    EXPECT_EQ(Sides(&LocationLayout::SideSAO2), (V{9402, 0, 0, 0, 0, 0}));
}

TEST_F(ZoneTables, ABlockNotFoundLeavesNothingOfThePreviousOne) {
    OpenZones(QStringLiteral("2017/03/01"));
    ASSERT_TRUE(FindSqrBlock(94, 102));
    // Block 0 is not looked up at all, so the image still holds block 102.
    EXPECT_FALSE(FindSqrBlock(94, 0)); // no block: nothing happens
    EXPECT_EQ(Work().Image.Get(LocationLayout::SqrBlock), 102);

    // A marker is written into the zone key just past the block data, to show that a miss clears
    // no further than the block.
    Work().Image.Set(At(LocationLayout::ZoneKey.offset, ZoneKeyLayout::DimCode), 77);
    EXPECT_FALSE(FindSqrBlock(94, 999));
    EXPECT_EQ(Work().Image.Get(LocationLayout::SqrDimos), 94);
    // A miss still records the requested municipality and block, and zeroes all 62 bytes of block
    // data.
    EXPECT_EQ(Work().Image.Get(LocationLayout::SqrBlock), 999);
    EXPECT_EQ(Work().Image.Get(LocationLayout::SqrData), QByteArray(62, '\0'));
    EXPECT_EQ(Work().Image.Get(At(LocationLayout::ZoneKey.offset, ZoneKeyLayout::DimCode)), 77);
}

TEST_F(ZoneTables, TheEditionsHoldTheirOwnBlocks) {
    // In the 2015 edition block 101 lies in zone 9402 and block 104 does not exist; the 2016
    // edition, opened after closing, answers 9401 and has 104.
    OpenZones(QStringLiteral("2015/01/10"));
    ASSERT_TRUE(FindSqrBlock(94, 101));
    EXPECT_EQ(Work().Image.Get(LocationLayout::BlockZone), 9402);
    EXPECT_FALSE(FindSqrBlock(94, 104));
    Module().CloseZoneTables();
    OpenZones(QStringLiteral("2017/03/01"));
    ASSERT_TRUE(FindSqrBlock(94, 101));
    EXPECT_EQ(Work().Image.Get(LocationLayout::BlockZone), 9401);
    EXPECT_TRUE(FindSqrBlock(94, 104));
}

TEST_F(ZoneTables, TheBlockIndexFollowsTheSideAsked) {
    OpenZones(QStringLiteral("2017/03/01"));
    Table& sqr = Module().tblSqr;
    // Side 3 selects an index on F1 and F5, so a municipality and street code (5, ΕΛΙΑΣ) lead to
    // block 102 in F2.
    SetSqrIndex(3);
    EXPECT_EQ(sqr.IndexFields(), (QStringList{QStringLiteral("F1"), QStringLiteral("F5")}));
    ASSERT_TRUE(sqr.FindKey({94, 5})); // ΕΛΙΑΣ on side 3
    EXPECT_EQ(sqr.FieldByName(QStringLiteral("F2")).AsInteger(), 102);
    // Side 9 leaves the index on the same two fields.
    SetSqrIndex(9);
    EXPECT_EQ(sqr.IndexFields(), (QStringList{QStringLiteral("F1"), QStringLiteral("F5")}));
    // Zero goes back to the table's primary key.
    SetSqrIndex(0);
    EXPECT_EQ(sqr.IndexFields(), sqr.Def().primaryKey);
}

TEST_F(ZoneTables, ZonesAreFoundByNameOrCode) {
    // Four extra rows are added: Ζ with no price, Η and Θ with half prices to test rounding, and Α
    // under municipality 95 to test finding by code across municipalities.
    reftest::AddZones(QStringLiteral("DBCnst16\\Zones.DB"),
                      {{94, QStringLiteral("Ζ"), 9420, QString(), 0, 100, 0, 0},
                       {94, QStringLiteral("Η"), 9421, QString(), 2500.5, 100, 0, 0},
                       {94, QStringLiteral("Θ"), 9422, QString(), 2501.5, 100, 0, 0},
                       {95, QStringLiteral("Α"), 9501, QString(), 1900, 100, 0, 0}});
    OpenZones(QStringLiteral("2017/03/01"));

    ZoneKeyFields key;
    key.DimCode = 94;
    key.Zone = QStringLiteral("ΑΝ");
    Work().SetZoneKey(key);
    // A lookup by municipality and name fills the rest of the key: code, linear mark, price and
    // ZSE.
    ASSERT_TRUE(FindZone());
    key = Work().ZoneKey();
    EXPECT_EQ(key.Code, 9405);
    EXPECT_EQ(key.Linear, QStringLiteral("Ν"));
    EXPECT_EQ(key.ZonePrice, 3800);
    EXPECT_EQ(key.ZSE, 150);

    key.Zone = QStringLiteral("Ζ");
    Work().SetZoneKey(key);
    // A row with price 0 counts as not found, yet its code is still copied into the key.
    EXPECT_FALSE(FindZone()); // found, but without a price
    EXPECT_EQ(Work().ZoneKey().Code, 9420);

    // Prices round to the nearest whole number, ties to the even one.
    ASSERT_TRUE(FindZoneByCode(9421));
    EXPECT_EQ(Work().ZoneKey().ZonePrice, 2500);
    ASSERT_TRUE(FindZoneByCode(9422));
    EXPECT_EQ(Work().ZoneKey().ZonePrice, 2502);

    // By code across municipalities, the table left on that row in its primary index.
    ASSERT_TRUE(FindZoneByCode(9501));
    // Finding by code replaces the key's municipality with the row's, 95 here.
    EXPECT_EQ(Work().ZoneKey().DimCode, 95);
    EXPECT_EQ(Module().tblZones.IndexFields(), Module().tblZones.Def().primaryKey);
    EXPECT_EQ(Module().tblZones.FieldByName(QStringLiteral("Code")).AsInteger(), 9501);
    EXPECT_FALSE(FindZoneByCode(9999));
    // An unknown code returns false but leaves that code in the key.
    EXPECT_EQ(Work().ZoneKey().Code, 9999);

    QString name = QStringLiteral("previous");
    // An unknown code leaves the caller's name untouched.
    EXPECT_FALSE(ZoneNameOfCode(9999, name));
    EXPECT_EQ(name, QStringLiteral("previous"));
    // Code 0 clears the name and still returns false.
    EXPECT_FALSE(ZoneNameOfCode(0, name));
    EXPECT_EQ(name, QString());
    EXPECT_TRUE(ZoneNameOfCode(9406, name));
    EXPECT_EQ(name, QStringLiteral("Α&Β"));
}

TEST_F(ZoneTables, SAOCodesAreFoundByNameOrCode) {
    OpenZones(QStringLiteral("2017/03/01"));
    QString name;
    // Naming an SAO code also fills the SAO key, including its price of 120.
    ASSERT_TRUE(SAONameOfCode(9402, name));
    EXPECT_EQ(name, QStringLiteral("XII"));
    EXPECT_EQ(Work().SAOKey().SAOPrice, 120);
    EXPECT_EQ(Module().tblSAO.IndexFields(), Module().tblSAO.Def().primaryKey);

    SAOKeyFields key{94, QStringLiteral("D1"), 0, 0};
    Work().SetSAOKey(key);
    // Unlike zones, an SAO row with price 0 still counts as found.
    ASSERT_TRUE(FindSAO()); // a rule code with no price is still found
    EXPECT_EQ(Work().SAOKey().Code, 9404);
    EXPECT_EQ(Work().SAOKey().SAOPrice, 0);

    name = QStringLiteral("previous");
    EXPECT_FALSE(SAONameOfCode(9999, name));
    EXPECT_EQ(name, QStringLiteral("previous"));
    EXPECT_FALSE(FindSAOByCode(9999));
}

// A zones table opened on its own, without the cursor in code order, finds codes all the same.
TEST_F(ZoneTables, CodesAreFoundInATableOpenedAlone) {
    // The 2018 zones table is opened directly, without OpenZones, to show that FindZoneByCode
    // finds codes whatever index the table was opened in.
    Module().tblZones.SetTableName(QStringLiteral("DBCnst16\\Zones_2018.DB"));
    ASSERT_TRUE(Module().tblZones.Open());
    ASSERT_TRUE(FindZoneByCode(9402));
    EXPECT_EQ(Work().ZoneKey().ZonePrice, 4500);
    EXPECT_EQ(Module().tblZones.IndexFields(), Module().tblZones.Def().primaryKey);
    EXPECT_FALSE(FindZoneByCode(9999));
}

// The look-ups keep what the tables answered for the run: the second time each is asked, the
// answer comes from memory and must be the table's, found or not.
TEST_F(ZoneTables, RememberedLookUpsAnswerAsTheTables) {
    OpenZones(QStringLiteral("2017/03/01"));
    std::vector<ZoneKeyFields> zones;
    Table& z = Module().tblZones;
    // Every row of each table is first read straight into the expected values, so the look-ups
    // below are compared with the stored rows themselves.
    for (z.First(); !z.Eof(); z.Next()) {
        ReadZoneRow();
        zones.push_back(Work().ZoneKey());
    }
    std::vector<SAOKeyFields> saos;
    Table& s = Module().tblSAO;
    for (s.First(); !s.Eof(); s.Next()) {
        ReadSAORow();
        saos.push_back(Work().SAOKey());
    }
    struct Block {
        qint16 dimos, block;
        QByteArray data;
    };
    std::vector<Block> blocks;
    Table& b = Module().tblSqr;
    for (b.First(); !b.Eof(); b.Next()) {
        ReadSqrRow();
        blocks.push_back({Work().Image.Get(LocationLayout::SqrDimos),
                          Work().Image.Get(LocationLayout::SqrBlock),
                          Work().Image.Get(LocationLayout::SqrData)});
    }
    ASSERT_GE(zones.size(), 5u);
    ASSERT_GE(saos.size(), 3u);
    ASSERT_GE(blocks.size(), 3u);

    // The first pass fills the remembered answers and the second must be served from them with the
    // same results.
    for (const char* pass : {"from the tables", "from memory"}) {
        SCOPED_TRACE(pass);
        for (const ZoneKeyFields& zone : zones) {
            // The key is emptied first, so any field left over from the previous zone would show
            // as a mismatch.
            Work().SetZoneKey({});
            ASSERT_TRUE(FindZoneByCode(zone.Code));
            EXPECT_EQ(Work().ZoneKey(), zone);
            Work().SetZoneKey({zone.DimCode, zone.Zone, 0, {}, 0, 0, 0, 0});
            // Only municipality and name are given; a zone without a price must again report false
            // while filling the key.
            EXPECT_EQ(FindZone(), zone.ZonePrice != 0);
            EXPECT_EQ(Work().ZoneKey(), zone);
        }
        EXPECT_FALSE(FindZoneByCode(9999));
        // An unknown name is asked in both passes, so a remembered miss must stay a miss.
        Work().SetZoneKey({94, QStringLiteral("ΩΩ"), 0, {}, 0, 0, 0, 0});
        EXPECT_FALSE(FindZone());

        for (const SAOKeyFields& sao : saos) {
            Work().SetSAOKey({});
            ASSERT_TRUE(FindSAOByCode(sao.Code));
            EXPECT_EQ(Work().SAOKey(), sao);
            Work().SetSAOKey({sao.DimCode, sao.SAO, 0, 0});
            ASSERT_TRUE(FindSAO());
            EXPECT_EQ(Work().SAOKey(), sao);
        }
        EXPECT_FALSE(FindSAOByCode(9999));

        for (const Block& block : blocks) {
            Work().Image.Clear(LocationLayout::SqrData);
            ASSERT_TRUE(FindSqrBlock(block.dimos, block.block));
            EXPECT_EQ(Work().Image.Get(LocationLayout::SqrData), block.data) << block.block;
        }
        // Block 102 is found first, so the zeroed data after the 999 miss cannot come from an
        // already empty image, even from memory.
        ASSERT_TRUE(FindSqrBlock(94, 102));
        EXPECT_FALSE(FindSqrBlock(94, 999));
        EXPECT_EQ(Work().Image.Get(LocationLayout::SqrData), QByteArray(62, '\0'));
    }
    // After both passes the remembered answers are not empty.
    EXPECT_FALSE(RefData().ZoneAnswers.IsEmpty());
}

// What one edition's files answered never stands for another's, however the editions alternate.
TEST_F(ZoneTables, EachEditionAnswersFromItsOwnFiles) {
    struct Edition {
        const char* date;
        qint32 price9402; // zone Β
        qint16 zoneOf101; // the zone of block 101
        bool has104;
    };
    // The 2015 and 2016 dates come back after the others, so an answer remembered from a different
    // edition would show up as a wrong price, zone or block.
    const Edition editions[] = {{"2015/01/10", 2300, 9402, false},
                                {"2017/03/01", 2900, 9401, true},
                                {"2019/02/01", 4500, 9401, true},
                                {"2015/01/10", 2300, 9402, false},
                                {"2017/03/01", 2900, 9401, true}};
    for (const Edition& e : editions) {
        SCOPED_TRACE(e.date);
        OpenZones(QString::fromLatin1(e.date));
        ASSERT_TRUE(FindZoneByCode(9402));
        EXPECT_EQ(Work().ZoneKey().ZonePrice, e.price9402);
        Work().SetZoneKey({94, QStringLiteral("Β"), 0, {}, 0, 0, 0, 0});
        ASSERT_TRUE(FindZone());
        EXPECT_EQ(Work().ZoneKey().ZonePrice, e.price9402);
        ASSERT_TRUE(FindSqrBlock(94, 101));
        EXPECT_EQ(Work().Image.Get(LocationLayout::BlockZone), e.zoneOf101);
        EXPECT_EQ(FindSqrBlock(94, 104), e.has104);
        // The tables are closed before the next edition is opened.
        Module().CloseZoneTables();
    }
}
