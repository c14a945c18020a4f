// Start-up to the first shown window: the long-lived modules, the main window built and shown
// on the screen. Run it in a build made with -DILVARO_BENCH=ON:
//   QT_QPA_PLATFORM=offscreen build/bench/startup_bench
// or under a real X server (xvfb-run -a build/bench/startup_bench).
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include "app/startup/Startup.h"
#include "core/office/Files.h"
#include "platform/base/Paths.h"
#include "platform/services/Prompts.h"

namespace {

// The empty office lacks the reference files: start-up's warning is answered at once.
class Silent : public IPrompts {
public:
    PromptResult Ask(PromptKind, const QString&, PromptButtons, const QString&) override {
        return PromptResult::Ok;
    }
    int Exec(QDialog&) override { return 0; }
};

void StartUpToFirstShownWindow(benchmark::State& state) {
    Silent silent;
    SetPrompts(&silent);
    QTemporaryDir office;
    SetOfficeFolder(office.path());
    // Made before the first round, so that every round finds the same office.
    if (!PrepareOfficeFolder()) {
        state.SkipWithError("the office folder could not be prepared");
        SetPrompts(nullptr);
        return;
    }
    for (auto _ : state) {
        std::unique_ptr<Program> program = StartUp();
        program->fiAAMain->show();
        if (!QTest::qWaitForWindowExposed(program->fiAAMain.get()))
            state.SkipWithError("the main window was never shown");
        state.PauseTiming();
        ShutDown(*program);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    SetPrompts(nullptr);
}
BENCHMARK(StartUpToFirstShownWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
