/*
 * Tests the block outline loader and the point hit test against small outline and block-position
 * tables that each test writes into its own temporary directory. The fixture creates and opens
 * both tables. AddOutline and AddPosition then post rows, and Hit loads the outlines of one
 * municipality afresh and asks FindOTAtPoint for the block under a map point. The tests cover the
 * half-pixel scaling, the vertex that ends an outline, which outline wins where two overlap,
 * lookup by outline number, and hits that have no position row.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "platform/table/Table.h"
#include "refdata/maps/MapOTCalc.h"
#include "refdata/store/RefTables.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Small outline and block-position tables of their own.
class OutlineTables : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CreateTableFile(dir.filePath(u"poly.db"_s), reftables::OTPoly()));
        ASSERT_TRUE(CreateTableFile(dir.filePath(u"katax.db"_s), reftables::OTKatax()));
        ASSERT_TRUE(outlines.Open(dir.filePath(u"poly.db"_s), reftables::OTPoly()));
        ASSERT_TRUE(positions.Open(dir.filePath(u"katax.db"_s), reftables::OTKatax()));
    }

    // Vertices in half pixels, as the table holds them.
    void AddOutline(int dimos, int ot, const QList<QPoint>& vertices) {
        ASSERT_TRUE(outlines.Insert());
        outlines.FieldByName(u"DimosCode"_s).SetInteger(dimos);
        outlines.FieldByName(u"OTCode"_s).SetInteger(ot);
        for (int i = 0; i < vertices.size(); ++i) {
            outlines.FieldByName(u"X%1"_s.arg(i + 1)).SetInteger(vertices[i].x());
            outlines.FieldByName(u"Y%1"_s.arg(i + 1)).SetInteger(vertices[i].y());
        }
        ASSERT_TRUE(outlines.Post()) << outlines.LastError().toStdString();
    }
    void AddPosition(int dimos, int ot, QPoint label, int block) {
        ASSERT_TRUE(positions.Insert());
        positions.FieldByName(u"DimosCode"_s).SetInteger(dimos);
        positions.FieldByName(u"OTCode"_s).SetInteger(ot);
        positions.FieldByName(u"X"_s).SetInteger(label.x());
        positions.FieldByName(u"Y"_s).SetInteger(label.y());
        positions.FieldByName(u"KataxOTCode1"_s).SetInteger(block);
        // The second block code is the first plus 1000, so a test can tell the two slots apart. A
        // block of 0 leaves both codes 0, so a block-less position yields an all-zero hit.
        positions.FieldByName(u"KataxOTCode2"_s).SetInteger(block ? block + 1000 : 0);
        ASSERT_TRUE(positions.Post()) << positions.LastError().toStdString();
    }
    MapOTHit Hit(int dimos, QPoint p) {
        MapOTHit hit;
        // The label is preset to -1 so a test can see whether FindOTAtPoint wrote it; on a miss it
        // stays (-1, -1).
        hit.LabelX = hit.LabelY = -1;
        // The outlines are reloaded on every call, so rows added after an earlier Hit are seen.
        FindOTAtPoint(LoadOTPolygons(outlines, dimos), positions, dimos, p.x(), p.y(), &hit);
        return hit;
    }

    QTemporaryDir dir;
    Table outlines;
    Table positions;
};

const QList<QPoint> kTriangle{{10, 10}, {60, 10}, {60, 60}};

} // namespace

TEST_F(OutlineTables, TheTriangleOfHalfPixelsHoldsItsMapPoints) {
    AddOutline(94, 1, kTriangle);
    AddPosition(94, 1, {100, 50}, 101);
    const QList<OTOutline> loaded = LoadOTPolygons(outlines, 94);
    ASSERT_EQ(loaded.size(), 1);
    // Each stored vertex is doubled on load: (10, 10) becomes (20, 20) and (60, 60) becomes (120,
    // 120).
    EXPECT_EQ(loaded[0].Points, QPolygon({QPoint(20, 20), QPoint(120, 20), QPoint(120, 120)}));
    // (100, 40) lies inside the loaded triangle because it is below its top edge at y = 20 and
    // above the diagonal from (20, 20) to (120, 120). (30, 100) lies below that diagonal, so it
    // misses.
    const MapOTHit inside = Hit(94, {100, 40});
    EXPECT_EQ(inside.Codes, (std::array<qint32, 5>{101, 1101, 0, 0, 0}));
    EXPECT_EQ(QPoint(inside.LabelX, inside.LabelY), QPoint(100, 50));
    const MapOTHit outside = Hit(94, {30, 100});
    EXPECT_EQ(outside.Codes, (std::array<qint32, 5>{}));
    EXPECT_EQ(QPoint(outside.LabelX, outside.LabelY), QPoint(-1, -1)); // left as it was
}

TEST_F(OutlineTables, AVertexWithXZeroEndsTheOutline) {
    // The fifth vertex ends it; the sixth would have made it reach down to y = 400.
    AddOutline(94, 1, {{10, 10}, {60, 10}, {60, 60}, {10, 60}, {0, 0}, {30, 200}});
    // Doubled, the four kept vertices span 20 to 120, so (60, 60) is inside. (60, 250) would only
    // be inside if the sixth vertex, at (60, 400), had been kept.
    AddPosition(94, 1, {70, 70}, 101);
    EXPECT_EQ(LoadOTPolygons(outlines, 94)[0].Points.size(), 4);
    EXPECT_EQ(Hit(94, {60, 60}).Codes[0], 101);
    EXPECT_EQ(Hit(94, {60, 250}).Codes[0], 0);
}

TEST_F(OutlineTables, OverlappingOutlinesGoToTheFirstInOutlineOrder) {
    // Doubled, outline 2 spans 60 to 180 and outline 1 spans 20 to 120. Outline 2 is added first,
    // yet outline 1 wins where they overlap, so the order is not insertion order.
    AddOutline(94, 2, {{30, 30}, {90, 30}, {90, 90}, {30, 90}});
    AddOutline(94, 1, {{10, 10}, {60, 10}, {60, 60}, {10, 60}});
    AddPosition(94, 1, {1, 1}, 101);
    AddPosition(94, 2, {2, 2}, 102);
    EXPECT_EQ(Hit(94, {100, 100}).Codes[0], 101); // in both
    EXPECT_EQ(Hit(94, {150, 150}).Codes[0], 102); // in the second only
}

TEST_F(OutlineTables, EachOutlineLooksUpItsOwnNumber) {
    // Numbered with a gap and not from 1: the position among the rows would give the wrong
    // block, or none.
    AddOutline(94, 3, {{10, 10}, {60, 10}, {60, 60}, {10, 60}});
    AddOutline(94, 7, {{100, 10}, {160, 10}, {160, 60}, {100, 60}});
    // Outline 1 of municipality 95 has the same shape as outline 7 of 94. The hit must be filtered
    // by municipality to give 951 rather than 107.
    AddOutline(95, 1, {{100, 10}, {160, 10}, {160, 60}, {100, 60}});
    // Positions 1 and 2 exist only as traps: a lookup by row index would give 901 or 902 instead
    // of the outline's own code.
    AddPosition(94, 1, {0, 0}, 901);
    AddPosition(94, 2, {0, 0}, 902);
    AddPosition(94, 3, {70, 70}, 103);
    AddPosition(94, 7, {260, 70}, 107);
    AddPosition(95, 1, {0, 0}, 951);
    EXPECT_EQ(LoadOTPolygons(outlines, 94).size(), 2);
    EXPECT_EQ(Hit(94, {50, 50}).Codes[0], 103);
    const MapOTHit second = Hit(94, {250, 50});
    EXPECT_EQ(second.Codes[0], 107);
    EXPECT_EQ(QPoint(second.LabelX, second.LabelY), QPoint(260, 70));
    EXPECT_EQ(Hit(95, {250, 50}).Codes[0], 951);
    // A municipality with no outlines loads an empty list, and its hit stays all zero.
    EXPECT_TRUE(LoadOTPolygons(outlines, 96).isEmpty());
    EXPECT_EQ(Hit(96, {50, 50}).Codes[0], 0);
}

TEST_F(OutlineTables, AHitWithoutAPositionRowGivesNoBlocks) {
    AddOutline(94, 1, kTriangle);
    EXPECT_EQ(Hit(94, {100, 40}).Codes, (std::array<qint32, 5>{}));
}
