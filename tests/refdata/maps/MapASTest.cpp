/*
 * Drives the sheet's map control through its tool buttons, scroll bars and mouse clicks, and
 * checks the picture it shows against tiles read separately. The fixture opens its own
 * MapTileCache on the same info and tile tables, so each expected pixel comes from the stored
 * tiles and not from the control. Tiles are 1000 by 750 pixels; the map of code 0094 at zoom 100
 * is 5000 by 3750, five tiles each way. Each test first shows a map with ShowMapAt, and the view
 * origin read from the control locates sampled view points on the map.
 */
#include <QAction>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <limits>

#include "refdata/maps/MapFixture.h"
#include "refdata/maps/MapSheet.h"
#include "refdata/maps/MapView.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class MapControl : public maptest::MapSheetOffice {
protected:
    void SetUp() override {
        MapSheetOffice::SetUp();
        if (HasFatalFailure())
            return;
        // The reference cache must open the same two tables the control reads, or MapPixel would
        // compare against a different map.
        ASSERT_TRUE(reference.Open({}, u"DBConst\\Maps\\MapsInfo.db"_s,
                                   u"DBConst\\Maps\\Mapsdb.db"_s, u"Image"_s));
    }
    TMyImageWindow& View() { return *Map().Viewport(); }

    // The colour of the map at a point of the current zoom, read from the tiles themselves.
    QRgb MapPixel(QPoint p) {
        // Tile rows and columns count from 1: for (1950, 1400) this reads row 1400/750+1 = 2,
        // column 1950/1000+1 = 2, and the pixel inside it is (950, 650).
        const QImage tile = reference.Tile(Map().MapId(), p.y() / 750 + 1, p.x() / 1000 + 1);
        return tile.pixel(p.x() % 1000, p.y() % 750);
    }
    // The visible picture agrees with the map at the view origin (corners and middle).
    void ExpectPictureAtOrigin() {
        const QImage& shown = View().ShownPicture();
        const QPoint origin(Map().GetViewLeft(), Map().GetViewTop());
        const int w = View().width();
        const int h = View().height();
        for (const QPoint p : {QPoint(0, 0), QPoint(w - 1, h - 1), QPoint(w / 2, h / 2),
                               QPoint(13, h - 5), QPoint(w - 7, 3)}) {
            // Points past the map's edge are skipped, since there is no tile to compare with; at
            // zoom 20 the map is 1000 by 750 and may be smaller than the view.
            if (!QRect(QPoint(), Map().MapSize()).contains(origin + p))
                continue;
            EXPECT_EQ(shown.pixel(p), MapPixel(origin + p))
                << "at " << p.x() << "," << p.y() << " origin " << origin.x() << "," << origin.y();
        }
    }
    void ClickTool(const QString& name) { test::Find<QToolButton>(sheet.get(), name)->click(); }
    void MouseAt(Qt::MouseButton button, QPoint at) { QTest::mouseClick(&View(), button, {}, at); }
    QPoint ViewCentre() { return QPoint(View().width() / 2, View().height() / 2); }

    MapTileCache reference;
};

} // namespace

TEST_F(MapControl, StartsAsTheSheetsSetItUp) {
    // A map made without the sheet's setup keeps its toolbar hidden and allows only zoom 50,
    // unlike the sheet's map checked next.
    TMap_AS bare;
    EXPECT_FALSE(bare.ToolBarVisible());
    EXPECT_EQ(bare.Zooms(), mapas::ZoomBit(50));
    EXPECT_EQ(Map().ToolMode(), TMap_AS::ToolPick);
    EXPECT_EQ(Map().GetZoom(), 100);
    EXPECT_TRUE(test::Find<QToolButton>(sheet.get(), u"tbMapPick"_s)->isChecked());
    EXPECT_EQ(test::Find<QToolButton>(sheet.get(), u"tbMapArea"_s)->toolTip(),
              u"Επιλογή Περιοχής Χάρτη"_s);
    EXPECT_EQ(test::Find<QToolButton>(sheet.get(), u"tbMapZoom"_s)->toolTip(),
              u"Μεγέθυνση - Σμίκρυνση Χάρτη"_s);
    EXPECT_EQ(test::Find<QToolButton>(sheet.get(), u"tbMapPreview"_s)->toolTip(),
              u"Προεπισκόπηση Εκτύπωσης"_s);
    EXPECT_EQ(test::Find<QToolButton>(sheet.get(), u"tbMapPrint"_s)->toolTip(),
              u"Εκτύπωση Ενεργής Περιοχής"_s);
    int printed = 0;
    int previewed = 0;
    // The print and preview buttons only emit signals; each click must emit its signal exactly
    // once.
    QObject::connect(&Map(), &TMap_AS::OnMapPrint, &Map(), [&] { ++printed; });
    QObject::connect(&Map(), &TMap_AS::OnMapPreview, &Map(), [&] { ++previewed; });
    ClickTool(u"tbMapPrint"_s);
    ClickTool(u"tbMapPreview"_s);
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(previewed, 1);
    EXPECT_TRUE(View().ShownPicture().isNull()); // nothing until a map is shown
}

TEST_F(MapControl, ShowsTheMapCentredOnAPointAndClampedAtTheEdges) {
    EXPECT_TRUE(Map().MapExists(u"0094"_s));
    EXPECT_FALSE(Map().MapExists(u"0095"_s));
    EXPECT_TRUE(prompts.texts().isEmpty());
    const QSize view = View().size();
    // A view at least one tile wide would stop the view a whole tile short of the right edge, so
    // the clamped origin expected below as 5000 minus the view width holds only for narrower
    // views.
    ASSERT_LT(view.width(), 1000);
    Map().ShowMapAt(u"0094"_s, 1950, 1400);
    EXPECT_EQ(Map().MapId(), u"0094100"_s);
    EXPECT_EQ(Map().MapSize(), QSize(5000, 3750));
    // Centring puts the point in the middle of the view: the origin is the point less half the
    // view size.
    EXPECT_EQ(Map().GetViewLeft(), 1950 - view.width() / 2);
    EXPECT_EQ(Map().GetViewTop(), 1400 - view.height() / 2);
    ExpectPictureAtOrigin();
    Map().ShowMapAt(u"0094"_s, 100, 100); // the first tile row and column
    EXPECT_EQ(QPoint(Map().GetViewLeft(), Map().GetViewTop()), QPoint(0, 0));
    ExpectPictureAtOrigin();
    Map().ShowMapAt(u"0094"_s, 9000, 100); // beyond the map: its bottom-right corner
    EXPECT_EQ(QPoint(Map().GetViewLeft(), Map().GetViewTop()),
              QPoint(5000 - view.width(), 3750 - view.height()));
    ExpectPictureAtOrigin();
}

TEST_F(MapControl, AMissingMapIsToldAndTheShownMapStays) {
    Map().ShowMapAt(u"0094"_s, 1950, 1400);
    // The id named in the message is the code with the zoom appended, 0095 and 100.
    Map().ShowMapAt(u"0095"_s, 100, 100);
    EXPECT_EQ(prompts.texts(), QStringList{u"Δεν υπάρχει χάρτης με αναγνωριστικό 0095100"_s});
    EXPECT_EQ(Map().MapSize(), QSize(5000, 3750));
    EXPECT_EQ(Map().GetViewLeft(), 1950 - View().width() / 2);
    EXPECT_EQ(Map().MapId(), u"0094100"_s);
    // A zoom level with no map: told, and the shown zoom stays.
    Map().SetZooms(mapas::ZoomBit(50));
    ClickTool(u"tbMapZoom"_s);
    MouseAt(Qt::RightButton, ViewCentre());
    EXPECT_EQ(prompts.texts().size(), 2);
    EXPECT_EQ(prompts.texts().value(1), u"Δεν υπάρχει χάρτης με αναγνωριστικό 009450"_s);
    EXPECT_EQ(Map().GetZoom(), 100);
    EXPECT_EQ(Map().MapId(), u"0094100"_s);
    ExpectPictureAtOrigin();
}

// A size no map has would overflow as the map opens: such a map is told missing, and the map
// shown stays. The largest sizes tile keys can name are taken.
TEST_F(MapControl, AMapOfASizeOutOfBoundsIsToldMissing) {
    // Tile keys give rows and columns three digits, so 999 tiles of 1000 by 750 bound a map at
    // 999000 by 749250; one pixel more, a zero or a negative size is refused.
    const struct {
        const char* code;
        qint64 width, height;
        bool taken;
    } cases[] = {
        {"0201", std::numeric_limits<qint32>::max(), 3750, false},
        {"0202", 5000, std::numeric_limits<qint32>::min(), false},
        {"0203", 0, 3750, false},
        {"0204", -5000, -3750, false},
        {"0205", 999001, 750, false},
        {"0206", 1000, 749251, false},
        {"0207", 999000, 749250, true},
        {"0208", 1, 1, true},
    };
    QList<QVariantList> rows;
    for (const auto& c : cases)
        rows.append({QString::fromLatin1(c.code) + u"100"_s, c.width, c.height});
    reftest::AddRows(u"DBConst\\Maps\\MapsInfo.db"_s, reftables::MapsInfo(),
                     {u"MapId"_s, u"TotalWidth"_s, u"TotalHeight"_s}, rows);
    // The map tables are opened again so the control reads the rows just added.
    ASSERT_TRUE(Map().OpenMapTables({}));
    Map().ShowMapAt(u"0094"_s, 1950, 1400);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QString::fromLatin1(c.code);
        EXPECT_EQ(Map().MapExists(code), c.taken);
        // A map that is taken would replace the shown one, so only refused codes are shown and
        // checked.
        if (c.taken)
            continue;
        Map().ShowMapAt(code, 100, 100);
        EXPECT_EQ(prompts.texts().value(prompts.texts().size() - 1),
                  u"Δεν υπάρχει χάρτης με αναγνωριστικό "_s + code + u"100"_s);
        EXPECT_EQ(Map().MapId(), u"0094100"_s);
        EXPECT_EQ(Map().MapSize(), QSize(5000, 3750));
    }
}

TEST_F(MapControl, ScrollingShowsTheMapAtEveryOrigin) {
    Map().ShowMapAt(u"0094"_s, 0, 0);
    const QList<QScrollBar*> bars = Map().findChildren<QScrollBar*>();
    ASSERT_EQ(bars.size(), 2);
    QScrollBar* h = bars[0]->orientation() == Qt::Horizontal ? bars[0] : bars[1];
    QScrollBar* v = h == bars[0] ? bars[1] : bars[0];
    // The horizontal range ends where the view's right edge meets the map's, with steps of 10 and
    // pages of 50.
    EXPECT_EQ(h->maximum(), 5000 - View().width());
    EXPECT_EQ(h->singleStep(), 10);
    EXPECT_EQ(h->pageStep(), 50);
    // Tile by tile down and right, a small step, and a jump of several tiles.
    for (const QPoint to : {QPoint(0, 750), QPoint(1000, 1500), QPoint(1010, 1510),
                            QPoint(3999, 2999), QPoint(10, 20)}) {
        // Each bar is set on its own, so the view also passes through the mixed origin in between,
        // and only the final origin is checked.
        h->setValue(to.x());
        v->setValue(to.y());
        EXPECT_EQ(QPoint(Map().GetViewLeft(), Map().GetViewTop()), to);
        ExpectPictureAtOrigin();
    }
}

// The tiles around the view are read while the program is idle, so that a step of one tile
// in any direction reads nothing more.
TEST_F(MapControl, AOneTileStepFindsItsTilesReadAhead) {
    Map().ShowMapAt(u"0094"_s, 2500, 1875);
    QScrollBar* v = nullptr;
    QScrollBar* h = nullptr;
    for (QScrollBar* bar : Map().findChildren<QScrollBar*>())
        (bar->orientation() == Qt::Vertical ? v : h) = bar;
    ASSERT_TRUE(v && h);
    // Starting from the middle of the map, each step of one tile height or width keeps the view
    // inside the map.
    for (const QPoint step : {QPoint(0, 750), QPoint(1000, 0), QPoint(0, -750), QPoint(-1000, 0)}) {
        // Letting queued events run gives the idle read-ahead its turn before the reads are
        // counted.
        QCoreApplication::processEvents();
        const int reads = Map().Tiles().Reads();
        h->setValue(h->value() + step.x());
        v->setValue(v->value() + step.y());
        ExpectPictureAtOrigin();
        EXPECT_EQ(Map().Tiles().Reads(), reads) << step.x() << "," << step.y();
    }
}

TEST_F(MapControl, AMissingTilePaintsBlank) {
    {
        // The tile deletion happens in its own scope, so this table object is gone before the map
        // reads the tiles.
        RefTable tiles(reftables::MapTiles(), u"DBConst\\Maps\\Mapsdb.db"_s);
        tiles.SetDurability(Durability::Full);
        ASSERT_TRUE(tiles.Open());
        // Key 002002 is row 2, column 2: map pixels 1000 to 1999 across and 750 to 1499 down.
        ASSERT_TRUE(tiles.FindKey({u"0094100"_s, u"002002"_s}));
        ASSERT_TRUE(tiles.Delete());
    }
    Map().ShowMapAt(u"0094"_s, 2000, 1500);
    const QPoint origin(Map().GetViewLeft(), Map().GetViewTop());
    const QImage& shown = View().ShownPicture();
    // Both points lie in block 101: one in the missing tile, one in the tile below right.
    EXPECT_EQ(shown.pixel(QPoint(1600, 1300) - origin), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(QPoint(2100, 1600) - origin), mapcolors::kBlock);
}

TEST_F(MapControl, ZoomStepsKeepTheClickedPoint) {
    Map().ShowMapAt(u"0094"_s, 2500, 1875);
    // With the pick tool a right click leaves the zoom as it is.
    MouseAt(Qt::RightButton, ViewCentre()); // pick tool: no zoom
    EXPECT_EQ(Map().GetZoom(), 100);
    ClickTool(u"tbMapZoom"_s);
    EXPECT_EQ(Map().ToolMode(), TMap_AS::ToolZoom);
    const auto centre = [&] {
        // ZoomClickPoint turns the view centre into a zoom-100 map point, so the point kept under
        // the click can be compared across zoom levels.
        return mapas::ZoomClickPoint(ViewCentre(), {Map().GetViewLeft(), Map().GetViewTop()},
                                     Map().GetZoom());
    };
    const QPoint kept = centre();
    // Right clicks step down through the sheet's levels 60 and 20; a third click stays at 20, the
    // lowest allowed.
    for (const int zoom : {60, 20, 20}) {
        MouseAt(Qt::RightButton, ViewCentre());
        EXPECT_EQ(Map().GetZoom(), zoom);
        if (zoom == 60) {
            EXPECT_EQ(Map().MapId(), u"009460"_s);
            // Rounding at each zoom step can move the kept point a few pixels, hence the tolerance
            // of 4.
            EXPECT_LE((centre() - kept).manhattanLength(), 4);
            ExpectPictureAtOrigin();
        }
    }
    // At zoom 20 the 5000 by 3750 map shrinks to 1000 by 750.
    EXPECT_EQ(Map().MapSize(), QSize(1000, 750));
    for (const int zoom : {60, 100, 100}) {
        // Left clicks step back up: 60, then 100, and a further click stays at 100.
        MouseAt(Qt::LeftButton, ViewCentre());
        EXPECT_EQ(Map().GetZoom(), zoom);
    }
    ExpectPictureAtOrigin();
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(MapControl, MarksFloodTheirBlocksAndTheHundredFirstIsIgnored) {
    Map().ShowMapAt(u"0094"_s, 1950, 1400);
    const QPoint at = QPoint(1950, 1400) - QPoint(Map().GetViewLeft(), Map().GetViewTop());
    const QRgb before = View().ShownPicture().pixel(at);
    Map().ClearMarks();
    Map().AddMark({255, 0, 0, 1950, 1400});
    // Adding a mark changes nothing shown until ShowMarks turns the mark layer on.
    EXPECT_EQ(View().ShownPicture().pixel(at), before); // not shown yet
    Map().ShowMarks(true);
    EXPECT_EQ(View().ShownPicture().pixel(at), qRgb(255, 0, 0));
    // The mark floods the whole block around its point: 400 to the right is still the block, 400
    // down is the street, which stays unmarked.
    EXPECT_EQ(View().ShownPicture().pixel(at + QPoint(400, 0)), qRgb(255, 0, 0)); // the block
    EXPECT_NE(View().ShownPicture().pixel(at + QPoint(0, 400)), qRgb(255, 0, 0)); // the street
    // Marks 2 to 101 are added, but the layer holds only 100 marks.
    for (int i = 2; i <= 101; ++i)
        Map().AddMark({0xFF0000, 0, 0, 100, 100});
    EXPECT_EQ(Map().Marks().Count, 100);
    Map().ClearMarks();
    // Clearing the marks brings the picture at the point back to its colour before marking.
    EXPECT_EQ(View().ShownPicture().pixel(at), before);
}

TEST_F(MapControl, CopiesTheSelectionOrTheWholeView) {
    Map().ShowMapAt(u"0094"_s, 1950, 1400);
    QImage bitmap;
    Map().CopyViewToBitmap(bitmap);
    // With no selection the copy is the whole view in device pixels.
    EXPECT_EQ(bitmap.size(), View().size() * View().devicePixelRatio());
    ClickTool(u"tbMapArea"_s);
    EXPECT_EQ(Map().ToolMode(), TMap_AS::ToolArea);
    QTest::mousePress(&View(), Qt::LeftButton, {}, {40, 30});
    QTest::mouseMove(&View(), {240, 130});
    QTest::mouseRelease(&View(), Qt::LeftButton, {}, {240, 130});
    // The press and release points are both corners of the selection, so it spans 201 by 101
    // pixels.
    EXPECT_EQ(View().Selection(), QRect(QPoint(40, 30), QPoint(240, 130)));
    Map().CopyViewToBitmap(bitmap);
    EXPECT_EQ(bitmap.size(), QSize(201, 101));
    EXPECT_EQ(bitmap.pixel(0, 0), View().ShownPicture().pixel(40, 30));
    // Leaving the area tool clears the selection, so a later copy takes the whole view again.
    ClickTool(u"tbMapPick"_s); // leaving the tool clears the area
    EXPECT_TRUE(View().Selection().isEmpty());
}
