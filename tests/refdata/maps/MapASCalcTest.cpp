#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "refdata/maps/MapASCalc.h"

using namespace Qt::Literals::StringLiterals;
using namespace mapas;

TEST(MapASCalc, MapIdsAndTileKeys) {
    EXPECT_EQ(MakeMapId(u"0094"_s, 100), u"0094100"_s);
    EXPECT_EQ(MakeMapId(u"0094"_s, 60), u"009460"_s);
    const struct {
        int row, column;
        QString key;
    } cases[] = {
        {1, 1, u"001001"_s}, {2, 15, u"002015"_s}, {5, 5, u"005005"_s}, {123, 999, u"123999"_s}};
    for (const auto& c : cases)
        EXPECT_EQ(MakeTileKey(c.row, c.column), c.key) << c.row << "," << c.column;
}

TEST(MapASCalc, MapPointOfAClickScalesOriginAndPointTogether) {
    // Zoom 50, the view scrolled 200 right and 100 down, viewport point (30, 40).
    EXPECT_EQ(MapPointOfClick({30, 40}, {200, 100}, 50), QPoint(460, 280));
    EXPECT_EQ(MapPointOfClick({0, 0}, {0, 0}, 100), QPoint(0, 0));
    // Halves go to the even number: 1 × 100 / 40 = 2.5 → 2; 3 × 100 / 40 = 7.5 → 8.
    EXPECT_EQ(MapPointOfClick({1, 3}, {0, 0}, 40), QPoint(2, 8));
    // The zoom click rounds origin and offset apart: 5 / 0.4 = 12.5 → 12, twice (the whole
    // would be 10 / 0.4 = 25).
    EXPECT_EQ(ZoomClickPoint({5, 5}, {5, 5}, 40), QPoint(24, 24));
    EXPECT_EQ(FromZoom100({1950, 1400}, 60), QPoint(1170, 840));
    EXPECT_EQ(FromZoom100({25, 75}, 10), QPoint(2, 8)); // 2.5 → 2, 7.5 → 8
}

TEST(MapASCalc, CentringKeepsTheViewInsideTheMap) {
    const QSize map(5000, 3750);
    const QSize view(800, 500);
    const struct {
        QPoint point, origin;
    } cases[] = {
        {{2500, 1875}, {2100, 1625}}, // the middle
        {{100, 100}, {0, 0}},         // first tile row and column
        {{4990, 3740}, {4200, 3250}}, // the far corner: width less the view
        {{9000, 100}, {4200, 3250}},  // beyond the map: its bottom-right corner
        {{801, 501}, {401, 251}},     // halves towards zero
    };
    for (const auto& c : cases)
        EXPECT_EQ(CenteredOrigin(c.point, map, view), c.origin)
            << c.point.x() << "," << c.point.y();
    // A view wider than a tile still stops a tile short of the edge: the picture is one tile.
    EXPECT_EQ(MaxViewOrigin(map, {1300, 900}), QPoint(4000, 3000));
    EXPECT_EQ(MaxViewOrigin({1000, 750}, view), QPoint(200, 250));
}

TEST(MapASCalc, ZoomStepsThroughTheAllowedLevels) {
    const ZoomSet sheets = ZoomBit(60) | ZoomBit(20);
    EXPECT_EQ(ZoomIn(20, sheets), 60);
    EXPECT_EQ(ZoomIn(60, sheets), 100);
    EXPECT_EQ(ZoomIn(100, sheets), 0);
    EXPECT_EQ(ZoomOut(100, sheets), 60);
    EXPECT_EQ(ZoomOut(60, sheets), 20);
    EXPECT_EQ(ZoomOut(20, sheets), 0);
    EXPECT_EQ(ZoomOut(100, ZoomBit(50)), 50); // the control's own default
    EXPECT_EQ(ZoomOut(100, 0), 0);
}

TEST(MapASCalc, TheMarkLayerHoldsAHundredMarks) {
    MapMarks marks;
    marks.Clear();
    for (int i = 1; i <= 100; ++i)
        EXPECT_TRUE(marks.Add({255, 0, 0, i, i}));
    EXPECT_FALSE(marks.Add({255, 0, 0, 101, 101}));
    EXPECT_EQ(marks.Count, 100);
    EXPECT_EQ(marks.Marks[99].X, 100);
    EXPECT_EQ(marks.DrawRange(), std::make_pair(0, 100));
    marks.First = 3;
    marks.Last = 5;
    EXPECT_EQ(marks.DrawRange(), std::make_pair(2, 5));
    marks.Clear();
    EXPECT_EQ(marks.Count, 0);
    EXPECT_EQ(marks.Marks[0].X, 0);
    EXPECT_EQ(marks.DrawRange(), std::make_pair(0, 0));
}
