// The street map on the sample map at zoom 100: a one-tile scroll step with its repaint, a
// zoom change, and one mark's flood fill. Targets: 16 ms, 100 ms and 20 ms.

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include "BenchRefData.h"
#include "platform/base/ObjectNames.h"
#include "platform/base/Paths.h"
#include "refdata/maps/MapAS.h"
#include "refdata/maps/MapDraw.h"
#include "refdata/maps/MapFill.h"
#include "refdata/maps/MapView.h"

namespace {

// An office with the sample maps and a map shown at zoom 100, as a sheet has it.
class MapBench {
public:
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
        map.show();
        map.ShowMapAt(QStringLiteral("0094"), 0, 0);
        QApplication::processEvents();
        return true;
    }

    QTemporaryDir office;
    TMap_AS map;
};

void ScrollOneTile(benchmark::State& state) {
    MapBench b;
    if (!b.Ready(state))
        return;
    QScrollBar* bar = nullptr;
    for (QScrollBar* s : b.map.findChildren<QScrollBar*>())
        if (s->orientation() == Qt::Horizontal)
            bar = s;
    int step = 1000;
    for (auto _ : state) {
        if (bar->value() + step > bar->maximum() || bar->value() + step < 0)
            step = -step;
        bar->setValue(bar->value() + step);
        b.map.Viewport()->repaint();
        state.PauseTiming();
        QApplication::processEvents(); // the idle read of the tiles around the view
        state.ResumeTiming();
    }
}
BENCHMARK(ScrollOneTile)->Unit(benchmark::kMillisecond);

void ZoomChange(benchmark::State& state) {
    MapBench b;
    if (!b.Ready(state))
        return;
    b.map.ShowMapAt(QStringLiteral("0094"), 2500, 1875);
    QApplication::processEvents();
    if (auto* zoomTool = FindByName<QToolButton>(&b.map, QStringLiteral("tbMapZoom")))
        zoomTool->click();
    const QPoint centre(b.map.Viewport()->width() / 2, b.map.Viewport()->height() / 2);
    bool out = true;
    for (auto _ : state) {
        const int before = b.map.GetZoom();
        b.map.ZoomMouseDown(nullptr, out ? Qt::RightButton : Qt::LeftButton, {}, centre.x(),
                            centre.y());
        b.map.Viewport()->repaint();
        if (b.map.GetZoom() == before) {
            state.SkipWithError("the zoom did not change");
            return;
        }
        out = !out;
    }
}
BENCHMARK(ZoomChange)->Unit(benchmark::kMillisecond);

// The first zoom out to 60: its tiles are read from the table and decoded.
void ZoomChangeCold(benchmark::State& state) {
    MapBench b;
    if (!b.Ready(state))
        return;
    if (auto* zoomTool = FindByName<QToolButton>(&b.map, QStringLiteral("tbMapZoom")))
        zoomTool->click();
    const QPoint centre(b.map.Viewport()->width() / 2, b.map.Viewport()->height() / 2);
    for (auto _ : state) {
        state.PauseTiming();
        b.map.OpenMapTables({}); // zoom 100, nothing decoded
        b.map.ShowMapAt(QStringLiteral("0094"), 2500, 1875);
        state.ResumeTiming();
        b.map.ZoomMouseDown(nullptr, Qt::RightButton, {}, centre.x(), centre.y());
        b.map.Viewport()->repaint();
        if (b.map.GetZoom() != 60) {
            state.SkipWithError("the zoom did not change");
            return;
        }
    }
}
BENCHMARK(ZoomChangeCold)->Unit(benchmark::kMillisecond);

void MarkFloodFill(benchmark::State& state) {
    MapBench b;
    if (!b.Ready(state))
        return;
    b.map.ShowMapAt(QStringLiteral("0094"), 1950, 1400);
    const QImage picture = b.map.Viewport()->ShownPicture();
    const QPoint at(1950 - b.map.GetViewLeft(), 1400 - b.map.GetViewTop());
    for (auto _ : state) {
        state.PauseTiming();
        QImage copy = picture.copy();
        state.ResumeTiming();
        benchmark::DoNotOptimize(FloodFill(copy, at, Qt::red));
    }
}
BENCHMARK(MarkFloodFill)->Unit(benchmark::kMillisecond);

} // namespace
