// Writes pictures of the windows in their states, for looking them over:
//   make_screenshots <folder>
// offscreen unless QT_QPA_PLATFORM names another platform (xvfb-run -a with xcb).
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "Shots.h"
#include "core/widgets/ProgramRules.h"

// Under X, Qt's D-Bus link leaves libdbus's own cache behind at exit; a sanitizer build would
// report it as ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallProgramRules();
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_screenshots <folder>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    shots::Camera camera(dir);
    // One family's pictures alone.
    if (qgetenv("ILVARO_SHOTS") == "aaghs") {
        shots::AaghsShots(camera);
        return camera.AllWritten() ? 0 : 1;
    }
    if (qgetenv("ILVARO_SHOTS") == "kapa") {
        shots::KapaShots(camera);
        return camera.AllWritten() ? 0 : 1;
    }
    if (qgetenv("ILVARO_SHOTS") == "fma") {
        shots::FmaShots(camera);
        return camera.AllWritten() ? 0 : 1;
    }
    if (qgetenv("ILVARO_SHOTS") == "gonikes") {
        shots::GonikesShots(camera);
        return camera.AllWritten() ? 0 : 1;
    }
    if (qgetenv("ILVARO_SHOTS") == "klir") {
        shots::KlirShots(camera);
        return camera.AllWritten() ? 0 : 1;
    }
    if (qgetenv("ILVARO_SHOTS") == "list") {
        shots::EntForListShots(camera);
        return camera.AllWritten() ? 0 : 1;
    }
    if (qgetenv("ILVARO_SHOTS") == "assets") {
        shots::AssetShots(camera);
        return camera.AllWritten() ? 0 : 1;
    }
    shots::MainWindowShots(camera);
    shots::OverviewShots(camera);
    shots::PartiesShots(camera);
    shots::SAODShots(camera);
    shots::ZoneDialogsShots(camera);
    shots::PagesShots(camera);
    shots::SheetShots(camera);
    shots::Fyaa2Shots(camera);
    shots::Fyaa3Shots(camera);
    shots::Fyaa4Shots(camera);
    shots::Fyaa5Shots(camera);
    shots::AaghsShots(camera);
    shots::KapaShots(camera);
    shots::FmaShots(camera);
    shots::PickersShots(camera);
    shots::MapShots(camera);
    shots::LocationShots(camera);
    shots::SqrShots(camera);
    shots::QtTextsShots(camera);
    shots::AssetShots(camera);
    shots::EntForListShots(camera);
    return camera.AllWritten() ? 0 : 1;
}
