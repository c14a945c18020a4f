/*
 * Checks the drawn sample maps: how many tiles there are and how large, that two builds give
 * identical tiles, that the tiles and the outline hit test agree at each block's label point,
 * which streets have labels, and how FloodFill behaves. MapsFile builds paths inside the office's
 * map folder. AllTiles reads the whole tile table into a map keyed by map id and tile key, so two
 * builds can be compared at once.
 */
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/table/Table.h"
#include "refdata/maps/MapASCalc.h"
#include "refdata/maps/MapFill.h"
#include "refdata/maps/MapFixture.h"
#include "refdata/maps/MapOTCalc.h"
#include "refdata/maps/MapTileCache.h"
#include "refdata/store/RefTables.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString MapsFile(const QString& office, const QString& name) {
    return office + u"/DBConst/Maps/"_s + name;
}

// Every tile of the seed, by map id and key, as stored.
QMap<QString, QByteArray> AllTiles(const QString& office) {
    Table tiles;
    EXPECT_TRUE(tiles.Open(MapsFile(office, u"Mapsdb.db"_s), reftables::MapTiles()));
    QMap<QString, QByteArray> all;
    for (tiles.First(); !tiles.Eof(); tiles.Next())
        all.insert(tiles.FieldByName(u"MapId"_s).AsString() + u'/' +
                       tiles.FieldByName(u"TileKey"_s).AsString(),
                   tiles.FieldByName(u"Image"_s).AsBytes());
    return all;
}

} // namespace

TEST(SampleMaps, EveryTileOfTheThreeZoomsIsDrawnTheSameWayTwice) {
    const QMap<QString, QByteArray> first = AllTiles(maptest::MapSeed());
    int counts[3] = {};
    for (auto it = first.cbegin(); it != first.cend(); ++it) {
        // Keys of neither prefix are counted as the third zoom.
        counts[it.key().startsWith(u"0094100/"_s)  ? 0
               : it.key().startsWith(u"009460/"_s) ? 1
                                                   : 2]++;
        const QImage tile = QImage::fromData(it.value(), "PNG");
        EXPECT_EQ(tile.size(), QSize(1000, 750)) << it.key().toStdString();
    }
    // At zoom 100 there are 25 tiles, a 5 × 5 grid of 1000 × 750 tiles covering 5000 × 3750. Zoom
    // 60 needs 3 × 3 tiles, and zoom 20 needs a single tile.
    EXPECT_EQ(counts[0], 25);
    EXPECT_EQ(counts[1], 9);
    EXPECT_EQ(counts[2], 1);
    EXPECT_TRUE(first.contains(u"0094100/005005"_s));
    EXPECT_TRUE(first.contains(u"009420/001001"_s));

    QTemporaryDir again;
    const QString source = test::SourceDir() + u"/data/refdata"_s;
    QString error;
    ASSERT_TRUE(WriteReferenceData(source, again.path(), &error) &&
                WriteSampleMaps(source, again.path(), &error))
        << error.toStdString();
    // The comparison covers every key and every stored image byte, so any change in drawing
    // between runs fails here.
    EXPECT_TRUE(AllTiles(again.path()) == first) << "the tiles differ between two runs";
}

// A mark at each block's label point floods that block on the tile, and the hit test finds
// the block there: the picture and the outlines agree at every zoom.
TEST(SampleMaps, ThePictureAndTheHitTestAgree) {
    const QString office = maptest::MapSeed();
    Table outlines;
    Table positions;
    ASSERT_TRUE(outlines.Open(MapsFile(office, u"Ot_Polygons.db"_s), reftables::OTPoly()));
    ASSERT_TRUE(positions.Open(MapsFile(office, u"OT_Katax.DB"_s), reftables::OTKatax()));
    const QList<OTOutline> loaded = LoadOTPolygons(outlines, 94);
    ASSERT_EQ(loaded.size(), 5);
    // Outline 3, which holds block 103, keeps 4 vertices because the fifth is its end marker.
    EXPECT_EQ(loaded[2].Points.size(), 4); // block 103 stops at its end marker
    Table tiles;
    ASSERT_TRUE(tiles.Open(MapsFile(office, u"Mapsdb.db"_s), reftables::MapTiles()));
    // Outline 5 has a position whose block code is 0, so its label point must give no block.
    const struct { int ot, block; } blocks[] = {{1, 101}, {2, 102}, {3, 103}, {4, 104}, {5, 0}};
    for (const auto& b : blocks) {
        ASSERT_TRUE(positions.FindKey({94, b.ot}));
        const QPoint label(positions.FieldByName(u"X"_s).AsInteger(),
                           positions.FieldByName(u"Y"_s).AsInteger());
        MapOTHit hit;
        FindOTAtPoint(loaded, positions, 94, label.x(), label.y(), &hit);
        EXPECT_EQ(hit.Codes[0], b.block) << "outline " << b.ot;
        for (const int zoom : {100, 60, 20}) {
            const QPoint p = mapas::FromZoom100(label, zoom);
            // Rows and columns are 1-based. Assuming tiles of 1000 × 750, as the first test
            // checks, a point at (1950, 1400) falls in column 2 and row 2, at (950, 650) inside
            // that tile.
            const int row = p.y() / mapas::kTileHeight + 1;
            const int column = p.x() / mapas::kTileWidth + 1;
            ASSERT_TRUE(tiles.FindKey(
                {mapas::MakeMapId(u"0094"_s, zoom), mapas::MakeTileKey(row, column)}));
            QImage tile = QImage::fromData(tiles.FieldByName(u"Image"_s).AsBytes(), "PNG")
                              .convertToFormat(QImage::Format_RGB32);
            const QPoint inTile = p - QPoint((column - 1) * 1000, (row - 1) * 750);
            EXPECT_EQ(tile.pixel(inTile), mapcolors::kBlock)
                << "outline " << b.ot << " zoom " << zoom;
            // A mark there floods an area, not a speck between letters.
            EXPECT_GT(FloodFill(tile, inTile, Qt::red), 5000)
                << "outline " << b.ot << " zoom " << zoom;
        }
    }
    // Land beside the blocks is no hit.
    MapOTHit none;
    // (4500, 3600) lies near the far corner of the 5000 × 3750 map, on land outside every outline.
    FindOTAtPoint(loaded, positions, 94, 4500, 3600, &none);
    EXPECT_EQ(none.Codes[0], 0);
}

TEST(SampleMaps, StreetsOneToSevenHaveLabelsAndEightHasNone) {
    Table labels;
    ASSERT_TRUE(labels.Open(MapsFile(maptest::MapSeed(), u"Odoi.db"_s), reftables::AllDrom()));
    for (const QString& name : {u"ΑΝΘΕΩΝ"_s, u"ΒΙΟΛΕΤΑΣ"_s, u"ΓΑΡΔΕΝΙΑΣ"_s, u"ΔΑΦΝΗΣ"_s, u"ΕΛΙΑΣ"_s,
                                u"Δ' ΠΑΡΟΔΟΣ ΕΛΙΑΣ"_s, u"12 (Ο.Τ.)"_s}) {
        ASSERT_TRUE(labels.FindKey({94, name})) << name.toStdString();
        const QPoint start(labels.FieldByName(u"StartX1"_s).AsInteger(),
                           labels.FieldByName(u"StartY1"_s).AsInteger());
        // Each label must start inside the zoom-100 map's 5000 × 3750 area.
        EXPECT_TRUE(QRect(0, 0, 5000, 3750).contains(start)) << name.toStdString();
    }
    EXPECT_FALSE(labels.FindKey({94, u"ΛΕΩΦΟΡΟΣ ΑΓΩΝΙΣΤΩΝ ΕΘΝΙΚΗΣ ΑΝΤΙΣΤΑΣΕΩΣ"_s}));
    // Exactly seven label rows exist, so the long avenue is not stored under some other key.
    EXPECT_EQ(labels.RecordCount(), 7);
}

TEST(MapFill, FloodsOnlyTheConnectedAreaOfTheColourUnderThePoint) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < 10; ++y)
        image.setPixel(8, y, qRgb(0, 0, 0)); // a wall
    // Columns 0 to 7 of the 20 × 10 image lie left of the wall at column 8, so 8 × 10 = 80 pixels
    // are filled. The right side stays white.
    EXPECT_EQ(FloodFill(image, {2, 2}, Qt::red), 80);
    EXPECT_EQ(image.pixel(7, 9), QColor(Qt::red).rgb());
    EXPECT_EQ(image.pixel(9, 0), QColor(Qt::white).rgb());
    // Filling a pixel that already has the fill colour changes nothing and returns 0, and a point
    // outside the image also returns 0.
    EXPECT_EQ(FloodFill(image, {2, 2}, Qt::red), 0);   // already that colour
    EXPECT_EQ(FloodFill(image, {25, 2}, Qt::blue), 0); // outside the picture
}
