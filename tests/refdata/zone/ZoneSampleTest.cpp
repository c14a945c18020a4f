#include <gtest/gtest.h>

#include "refdata/store/RefFixture.h"
#include "refdata/zone/FrontageRows.h"
#include "refdata/zone/ZoneCalc.h"
#include "refdata/zone/ZoneTables.h"
#include "refdata/zone/ZoneTestHost.h"

using namespace Qt::StringLiterals;

namespace {

class ZoneSample : public reftest::RefOffice {};

} // namespace

// The sample's own check: a dwelling on ΑΝΘΕΩΝ in block 101, frontage and plot frontage on
// side 1, in each edition's price period.
TEST_F(ZoneSample, Block101EndToEnd) {
    struct Case {
        QString date;
        QString zone;
        qint32 price;
        qint32 to;
    };
    const Case cases[] = {
        {u"2017/03/01"_s, u"Α"_s, 3600, 1080000}, // the 2016 price, corrected
        {u"2015/01/10"_s, u"Β"_s, 2300, 690000},  // block 101 lies in Β in 2015
        {u"2019/03/01"_s, u"Α"_s, 3500, 1050000}, // no correction before 2019/10/02
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toStdString());
        RefData().ZoneSheetKind = 1;
        TZoneWorkRec& w = Work();
        w.Clear();
        w.Image.Set(LocationLayout::DimosCode, 94);
        w.Image.Set(LocationLayout::FrontCode, 1);
        OpenZones(c.date);
        ASSERT_TRUE(FindSqrBlock(94, 101));
        BuildFrontageRows();
        zonetest::Tick({1}, {1});
        zonetest::FakeHost host;
        CalcZoneCoefficients(host);
        const ZoneResults r = ReadZoneResults();
        EXPECT_EQ(r.Zone, c.zone);
        EXPECT_EQ(r.TZ, c.price);
        EXPECT_EQ(r.TO, c.to);
        EXPECT_TRUE(host.asked.empty());
        if (c.zone == u"Α"_s) {
            EXPECT_NEAR(r.SE, 1.20, 1e-9);
            EXPECT_EQ(r.SAO, u"XII"_s);
            EXPECT_NEAR(r.TSAO, 1.20, 1e-9);
            EXPECT_NEAR(r.SO, 1.00, 1e-9);
            EXPECT_NEAR(r.K, 0.54, 1e-9);
            EXPECT_FALSE(r.SOUnresolved);
        }
        Module().CloseZoneTables();
    }
}

// Block 102 from ΕΛΙΑΣ: its first row is a frontage on zones Α and Β, so the position is asked.
TEST_F(ZoneSample, Block102AsksThePosition) {
    RefData().ZoneSheetKind = 2;
    Work().Image.Set(LocationLayout::DimosCode, 94);
    Work().Image.Set(LocationLayout::FrontCode, 5);
    OpenZones(u"2017/03/01"_s);
    ASSERT_TRUE(FindSqrBlock(94, 102));
    BuildFrontageRows();
    zonetest::Tick({1}, {1}, {1});
    zonetest::FakeHost host;
    host.answers = {2}; // right of the axis: zone Β of the border, 2900 against the block's 2900
    CalcZoneCoefficients(host);
    EXPECT_EQ(host.asked, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(ReadZoneResults().Zone, u"Β"_s);
    EXPECT_EQ(ReadZoneResults().TZ, 2900);
}
