// The street map on the sample map at zoom 100: a one-tile scroll step with its repaint, a
// zoom change (its tiles decoded already, and cold), and one mark's flood fill. Each runs by
// turns with its floor (MapsFloor.h): the decoded tiles blitted under the same view origin
// (with the scroll bar whose thumb a scroll moves), the cold zoom's tiles read and decoded too.

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include "BenchRefData.h"
#include "MapsFloor.h"
#include "Shown.h"
#include "platform/base/ObjectNames.h"
#include "platform/base/Paths.h"
#include "refdata/maps/MapAS.h"
#include "refdata/maps/MapDraw.h"
#include "refdata/maps/MapFill.h"
#include "refdata/maps/MapView.h"

using namespace Qt::StringLiterals;

namespace {

// The code of the sample map that every benchmark here shows and that the floor reads.
const QString kMap = u"0094"_s;

// Returns the first scroll bar of that orientation among all of the map's descendants, or null
// when the map has none.
QScrollBar* Bar(TMap_AS& map, Qt::Orientation orientation) {
    for (QScrollBar* s : map.findChildren<QScrollBar*>())
        if (s->orientation() == orientation)
            return s;
    return nullptr;
}

QScrollBar* Horizontal(TMap_AS& map) {
    return Bar(map, Qt::Horizontal);
}

// An office with the sample maps and a map shown at zoom 100, as a sheet has it, and the floor
// of the viewport's size beside it, over its scroll bar.
class MapBench {
public:
    // Order matters here: the office data is written and the office folder set before
    // SetUpSheetMap opens the map tables. The map is then shown at origin 0,0, and events are
    // processed so its viewport and bars have their final geometry before the floor copies them.
    // Any failure skips the benchmark with a reason and returns false.
    bool Ready(benchmark::State& state) {
        QString error;
        const QString source = QStringLiteral(ILVARO_SOURCE_DIR "/data/refdata");
        if (!WriteSampleReferenceData(office.path(), &error) ||
            !WriteSampleMaps(source, office.path(), &error)) {
            state.SkipWithError(qPrintable(error));
            return false;
        }
        SetOfficeFolder(office.path());
        map.resize(1000, 700);
        if (!SetUpSheetMap(map)) {
            state.SkipWithError("the map tables do not open");
            return false;
        }
        ShowOnScreen(&map);
        map.ShowMapAt(kMap, 0, 0);
        QApplication::processEvents();
        // The floor reads both map tables itself and takes the viewport's size, so both paint
        // areas of the same size.
        floor = new FloorMap(OfficePath(u"DBConst\\Maps\\MapsInfo.db"_s),
                             OfficePath(u"DBConst\\Maps\\Mapsdb.db"_s), map.Viewport()->size());
        floor->setParent(&floorWindow);
        for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
            QScrollBar* programBar = Bar(map, o);
            auto* copy = new QScrollBar(o, &floorWindow);
            // Each copied bar is shifted by the viewport's offset, so it sits beside the floor as
            // the program's bar sits beside its viewport. It also takes that bar's range and page
            // step.
            copy->setGeometry(programBar->geometry().translated(-map.Viewport()->pos()));
            copy->setRange(programBar->minimum(), programBar->maximum());
            copy->setPageStep(programBar->pageStep());
            (o == Qt::Horizontal ? floorBar : floorVertical) = copy;
        }
        // The floor window reaches just to the copied bars' right and bottom edges.
        floorWindow.resize(floorVertical->geometry().right() + 1,
                           floorBar->geometry().bottom() + 1);
        if (!ShowOnScreen(&floorWindow) || !floor->SetMap(kMap, 100)) {
            state.SkipWithError("the floor cannot read the map");
            return false;
        }
        return true;
    }

    // The floor shows what the program's viewport shows.
    bool Same() {
        // Same also moves the floor to the map's view origin, so a call aligns the two views
        // before the image comparison.
        floor->SetOrigin({map.GetViewLeft(), map.GetViewTop()});
        return floor->Zoom() == map.GetZoom() &&
               floor->grab().toImage() == map.Viewport()->grab().toImage();
    }

    QTemporaryDir office;
    TMap_AS map;
    QWidget floorWindow;
    FloorMap* floor = nullptr;
    QScrollBar* floorBar = nullptr; // horizontal
    QScrollBar* floorVertical = nullptr;

    // The floor's bars where a view origin puts them.
    void PlaceBars(QPoint origin, QPoint max) {
        floorBar->setRange(0, max.x());
        floorVertical->setRange(0, max.y());
        floorBar->setValue(origin.x());
        floorVertical->setValue(origin.y());
    }
};

void ScrollOneTile(benchmark::State& state) {
    MapBench b;
    if (!b.Ready(state))
        return;
    QScrollBar* bar = Horizontal(b.map);
    b.floor->DecodeAll();
    // A step of 1000 pixels is reversed whenever it would pass either end of the range, so the
    // laps bounce back and forth across the map.
    int step = 1000;
    int floorStep = 1000;
    const auto scroll = [&]() -> Lap {
        if (bar->value() + step > bar->maximum() || bar->value() + step < 0)
            step = -step;
        const double took = Seconds([&] {
            bar->setValue(bar->value() + step);
            b.map.Viewport()->repaint();
        });
        QApplication::processEvents(); // the idle read of the tiles around the view, untimed
        return took;
    };
    const auto floorScroll = [&]() -> Lap {
        const QPoint at = b.floor->Origin();
        // The floor checks its bound against the program bar's maximum, so both turn at the same
        // place.
        if (at.x() + floorStep > bar->maximum() || at.x() + floorStep < 0)
            floorStep = -floorStep;
        return Seconds([&] {
            b.floorBar->setValue(at.x() + floorStep);
            b.floor->SetOrigin(at + QPoint(floorStep, 0));
            b.floor->repaint();
        });
    };
    // One untimed scroll first, then the floor's bar is set to the program's value, so Same
    // compares like with like.
    scroll();
    b.floorBar->setValue(bar->value());
    if (!b.Same())
        return state.SkipWithError("the floor shows another picture");
    Alternate(state, scroll, floorScroll);
}
BENCHMARK(ScrollOneTile)->Unit(benchmark::kMillisecond)->UseManualTime();

// A zoom step out and back around the view's centre; both zooms' tiles decoded already.
void ZoomChange(benchmark::State& state) {
    MapBench b;
    if (!b.Ready(state))
        return;
    // The view is moved to 2500,1875 so that zooming around the centre has room on every side.
    b.map.ShowMapAt(kMap, 2500, 1875);
    QApplication::processEvents();
    // When the zoom tool is found, it is clicked before any zoom is tried.
    if (auto* zoomTool = FindByName<QToolButton>(&b.map, u"tbMapZoom"_s))
        zoomTool->click();
    const QPoint centre(b.map.Viewport()->width() / 2, b.map.Viewport()->height() / 2);
    bool out = true;
    const auto zoom = [&] {
        const int before = b.map.GetZoom();
        // The right button zooms out and the left button zooms back, in turns. The lap reports
        // false when the zoom did not change.
        b.map.ZoomMouseDown(nullptr, out ? Qt::RightButton : Qt::LeftButton, {}, centre.x(),
                            centre.y());
        b.map.Viewport()->repaint();
        out = !out;
        return b.map.GetZoom() != before;
    };
    bool floorOut = true;
    const auto floorZoom = [&] {
        FloorMap& f = *b.floor;
        // The floor keeps the map point under the centre, switches between zoom 60 and zoom 100,
        // and centres that point again.
        const QPoint kept = mapas::ZoomClickPoint(centre, f.Origin(), f.Zoom());
        if (!f.SetMap(kMap, floorOut ? 60 : 100))
            return false;
        f.SetOrigin(
            mapas::CenteredOrigin(mapas::FromZoom100(kept, f.Zoom()), f.MapSize(), f.size()));
        b.PlaceBars(f.Origin(), mapas::MaxViewOrigin(f.MapSize(), f.size()));
        f.repaint();
        floorOut = !floorOut;
        return true;
    };
    b.floor->SetOrigin({b.map.GetViewLeft(), b.map.GetViewTop()});
    // Two untimed rounds check both directions, out and back, before anything is timed. Because
    // both zooms are decoded during these rounds, the timed laps find them decoded already.
    for (int i = 0; i < 2; ++i) {
        if (!zoom() || !floorZoom() || !b.Same())
            return state.SkipWithError("the floor zooms otherwise");
    }
    Alternate(state, zoom, floorZoom);
}
BENCHMARK(ZoomChange)->Unit(benchmark::kMillisecond)->UseManualTime();

// The first zoom out to 60: its tiles are read from the table and decoded.
void ZoomChangeCold(benchmark::State& state) {
    MapBench b;
    if (!b.Ready(state))
        return;
    if (auto* zoomTool = FindByName<QToolButton>(&b.map, u"tbMapZoom"_s))
        zoomTool->click();
    const QPoint centre(b.map.Viewport()->width() / 2, b.map.Viewport()->height() / 2);
    const auto zoom = [&]() -> Lap {
        // Each lap reopens the tables at zoom 100 with nothing decoded, untimed, so every timed
        // zoom to 60 starts cold. A lap that does not end at zoom 60 returns no time.
        b.map.OpenMapTables({}); // zoom 100, nothing decoded
        b.map.ShowMapAt(kMap, 2500, 1875);
        const double took = Seconds([&] {
            b.map.ZoomMouseDown(nullptr, Qt::RightButton, {}, centre.x(), centre.y());
            b.map.Viewport()->repaint();
        });
        return b.map.GetZoom() == 60 ? Lap(took) : std::nullopt;
    };
    const auto floorZoom = [&]() -> Lap {
        FloorMap& f = *b.floor;
        f.SetMap(kMap, 100);
        // Dropping the zoom-60 tiles makes the timed SetMap and repaint read and decode them
        // again. Only the map's size stays cached.
        f.Forget(60);
        f.SetOrigin(mapas::CenteredOrigin({2500, 1875}, f.MapSize(), f.size()));
        b.PlaceBars(f.Origin(), mapas::MaxViewOrigin(f.MapSize(), f.size()));
        bool ok = false;
        const double took = Seconds([&] {
            const QPoint kept = mapas::ZoomClickPoint(centre, f.Origin(), f.Zoom());
            ok = f.SetMap(kMap, 60);
            f.SetOrigin(mapas::CenteredOrigin(mapas::FromZoom100(kept, 60), f.MapSize(), f.size()));
            b.PlaceBars(f.Origin(), mapas::MaxViewOrigin(f.MapSize(), f.size()));
            f.repaint();
        });
        return ok ? Lap(took) : std::nullopt;
    };
    if (!zoom() || !floorZoom() || !b.Same())
        return state.SkipWithError("the floor zooms otherwise");
    Alternate(state, zoom, floorZoom);
}
BENCHMARK(ZoomChangeCold)->Unit(benchmark::kMillisecond)->UseManualTime();

void MarkFloodFill(benchmark::State& state) {
    MapBench b;
    if (!b.Ready(state))
        return;
    b.map.ShowMapAt(kMap, 1950, 1400);
    const QImage picture = b.map.Viewport()->ShownPicture();
    // The mark point is given in map coordinates and converted to viewport coordinates by
    // subtracting the view origin.
    const QPoint at(1950 - b.map.GetViewLeft(), 1400 - b.map.GetViewTop());
    QImage copy;
    const auto fill = [&]() -> Lap {
        // Each lap fills a fresh, untimed copy, so every fill starts from the same unfilled
        // picture.
        copy = picture.copy();
        return Seconds([&] { benchmark::DoNotOptimize(FloodFill(copy, at, Qt::red)); });
    };
    QImage floorCopy;
    const auto floorFill = [&]() -> Lap {
        floorCopy = picture.copy();
        return Seconds(
            [&] { benchmark::DoNotOptimize(FloorFloodFill(floorCopy, at, qRgb(255, 0, 0))); });
    };
    fill();
    floorFill();
    // Both fills must give the same image, and that image must differ from the picture, or the
    // benchmark is skipped.
    if (copy != floorCopy || copy == picture)
        return state.SkipWithError("the floor fills another area");
    Alternate(state, fill, floorFill);
}
BENCHMARK(MarkFloodFill)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
