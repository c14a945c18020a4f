// Start-up to the first shown window: the long-lived modules, the main window built and shown
// on the screen, beside its floor, an empty main window of the same size. Run it in a build
// made with -DILVARO_BENCH=ON:
//   QT_QPA_PLATFORM=offscreen build/bench/startup_bench
// or under a real X server (xvfb-run -a build/bench/startup_bench).
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>

#include "BenchRefData.h"
#include "app/startup/Startup.h"
#include "core/office/Files.h"
#include "platform/base/Paths.h"
#include "platform/services/Prompts.h"

namespace {

// An office without reference files gets start-up's warning: it is answered at once.
class Silent : public IPrompts {
public:
    PromptResult Ask(PromptKind, const QString&, PromptButtons, const QString&) override {
        return PromptResult::Ok;
    }
    int Exec(QDialog&) override { return 0; }
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// state.range(0): 1 with the sample reference data and 20.000 more zones, 0 with none.
void StartUpToFirstShownWindow(benchmark::State& state) {
    Silent silent;
    SetPrompts(&silent);
    QTemporaryDir office;
    SetOfficeFolder(office.path());
    QString error;
    if (state.range(0) && (!WriteSampleReferenceData(office.path(), &error) || !AddZones(20000)))
        state.SkipWithError("the reference data cannot be written");
    // The floor: an empty main window of the program's size, shown.
    const auto floor = [](QSize size) {
        QMainWindow window;
        window.resize(size);
        window.show();
        return QTest::qWaitForWindowExposed(&window) ? window.size() : QSize();
    };
    QSize size;
    {
        std::unique_ptr<Program> program = StartUp();
        program->fiAAMain->show();
        if (!QTest::qWaitForWindowExposed(program->fiAAMain.get()))
            state.SkipWithError("the main window was never shown");
        size = program->fiAAMain->size();
        ShutDown(*program);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (floor(size) != size)
        state.SkipWithError("the floor's window has another size");
    double programTime = 0;
    double floorTime = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::unique_ptr<Program> program = StartUp();
        program->fiAAMain->show();
        const bool shown = QTest::qWaitForWindowExposed(program->fiAAMain.get());
        const double p = Seconds(t0);
        ShutDown(*program);
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto t1 = Clock::now();
        floor(size);
        floorTime += Seconds(t1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!shown) {
            state.SkipWithError("the main window was never shown");
            break;
        }
        programTime += p;
        state.SetIterationTime(p);
    }
    if (floorTime > 0) {
        state.counters["floor_ms"] = floorTime * 1000 / double(state.iterations());
        state.counters["ratio"] = programTime / floorTime;
    }
    SetPrompts(nullptr);
}
BENCHMARK(StartUpToFirstShownWindow)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->UseManualTime();

} // namespace
