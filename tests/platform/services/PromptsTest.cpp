#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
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

// The real message box: Enter takes the default button, which for a question that deletes is
// "Όχι", and for an ordinary question "Ναι".
TEST(Prompts, EnterAnswersNoToADeletingQuestion) {
    struct Row {
        PromptButtons buttons;
        const char* defaultCaption;
        PromptResult onEnter;
    };
    for (const Row& row : {Row{PromptButtons::YesNoDefaultNo, "Όχι", PromptResult::No},
                           Row{PromptButtons::YesNo, "Ναι", PromptResult::Yes}}) {
        QString shownDefault;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            if (box->defaultButton())
                shownDefault = box->defaultButton()->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QtPrompts real;
        EXPECT_EQ(real.Ask(PromptKind::Question, QStringLiteral("Να γίνει η διαγραφή;"),
                           row.buttons, QString()),
                  row.onEnter)
            << row.defaultCaption;
        EXPECT_EQ(shownDefault, QString::fromUtf8(row.defaultCaption));
    }
}
