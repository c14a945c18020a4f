#include <QDialog>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "platform/services/Prompts.h"
#include "platform/services/Shell.h"

TEST(Prompts, ScriptedAnswersAreGivenInOrderAndRecorded) {
    test::ScriptedPrompts prompts;
    prompts.Answer(PromptResult::Yes);
    prompts.Answer(PromptResult::Cancel);
    ShowMessage(QStringLiteral("Μήνυμα"));
    EXPECT_TRUE(AskYesNo(QStringLiteral("Ερώτηση 1")));
    EXPECT_EQ(AskYesNoCancel(QStringLiteral("Ερώτηση 2")), PromptResult::Cancel);
    EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("Μήνυμα"), QStringLiteral("Ερώτηση 1"),
                                            QStringLiteral("Ερώτηση 2")}));
    EXPECT_EQ(prompts.pendingAnswers(), 0);
}

TEST(Prompts, ScriptedDialogsRunTheirScript) {
    test::ScriptedPrompts prompts;
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("fiTest"));
    prompts.OnDialog([](QDialog& d) {
        d.setWindowTitle(QStringLiteral("seen"));
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(Prompts().Exec(dialog), QDialog::Accepted);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("seen"));
    EXPECT_EQ(prompts.dialogsShown(), QStringList{QStringLiteral("fiTest")});
}

TEST(Shell, OpensThroughTheInstalledService) {
    test::RecordingShell shell;
    EXPECT_TRUE(OpenFile(QStringLiteral("/tmp/FYAA1.Pdf")));
    ASSERT_EQ(shell.opened.size(), 1);
    EXPECT_EQ(shell.opened[0].toLocalFile(), QStringLiteral("/tmp/FYAA1.Pdf"));
}
