// Start-up to the first shown window: the long-lived modules, the main window built and shown
// on the screen, beside its floor, a window with the same widgets (Replica.h) built and shown.
// Run it in a build made with -DILVARO_BENCH=ON:
//   QT_QPA_PLATFORM=offscreen build/bench/startup_bench
// or under a real X server (xvfb-run -a build/bench/startup_bench).
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchRefData.h"
#include "Floor.h"
#include "Replica.h"
#include "app/startup/Startup.h"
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

void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// state.range(0): 1 with the sample reference data and 20.000 more zones, 0 with none.
void StartUpToFirstShownWindow(benchmark::State& state) {
    Silent silent;
    SetPrompts(&silent);
    QTemporaryDir office;
    SetOfficeFolder(office.path());
    QString error;
    if (state.range(0) && (!WriteSampleReferenceData(office.path(), &error) || !AddZones(20000)))
        return state.SkipWithError("the reference data cannot be written");

    // The program's first window, read as the floor's model.
    Replica replica;
    QStringList programTexts;
    {
        std::unique_ptr<Program> program = StartUp();
        if (!ShowOnScreen(program->fiAAMain.get()))
            return state.SkipWithError("the main window was never shown");
        replica = Replica::Of(program->fiAAMain.get());
        programTexts = Replica::Of(program->fiAAMain.get()).Texts();
        ShutDown(*program);
        Settle();
    }
    {
        std::unique_ptr<QWidget> window = replica.Build();
        if (!ShowOnScreen(window.get()) || Replica::Of(window.get()).Texts() != programTexts)
            return state.SkipWithError("the floor's window shows other widgets");
    }
    Settle();

    const auto program = [&]() -> Lap {
        std::unique_ptr<Program> started;
        bool shown = false;
        const double took = Seconds([&] {
            started = StartUp();
            shown = ShowOnScreen(started->fiAAMain.get());
        });
        ShutDown(*started);
        started.reset();
        Settle();
        return shown ? Lap(took) : std::nullopt;
    };
    const auto floor = [&]() -> Lap {
        std::unique_ptr<QWidget> window;
        bool shown = false;
        const double took = Seconds([&] {
            window = replica.Build();
            shown = ShowOnScreen(window.get());
        });
        window.reset();
        Settle();
        return shown ? Lap(took) : std::nullopt;
    };
    Alternate(state, program, floor);
    state.counters["widgets"] = replica.Count();
    SetPrompts(nullptr);
}
BENCHMARK(StartUpToFirstShownWindow)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->UseManualTime();

} // namespace
