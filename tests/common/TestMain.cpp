#include <QApplication>
#include <gtest/gtest.h>

#include "common/ChildProcess.h"
#include "common/ProcessState.h"
#include "core/widgets/DropAnswer.h"
#include "core/widgets/FieldKeys.h"
#include "core/widgets/FocusMarks.h"
#include "platform/base/QtGreekTexts.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QtGreekTexts::Install(); // the tests see the texts the users see
    InstallButtonEnter();    // and have the keys they have
    InstallFocusMarks();     // and see where the focus is
    InstallDropAnswers();    // and the drops they have
    if (const std::optional<int> code = test::RunChildModeIfAsked(QCoreApplication::arguments()))
        return *code;
    ::testing::InitGoogleTest(&argc, argv);
    test::WatchProcessState();
    return RUN_ALL_TESTS();
}
