/*
 * Starts the test program on the offscreen platform unless one is already named, with the
 * program's rules installed. It then runs either a child mode asked for on the command line or
 * every test.
 */
#include <QApplication>
#include <gtest/gtest.h>

#include "common/ChildProcess.h"
#include "common/ProcessState.h"
#include "core/widgets/ProgramRules.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    InstallProgramRules(); // the windows under test keep the rules the program's keep
    if (const std::optional<int> code = test::RunChildModeIfAsked(QCoreApplication::arguments()))
        return *code;
    ::testing::InitGoogleTest(&argc, argv);
    test::WatchProcessState();
    return RUN_ALL_TESTS();
}
