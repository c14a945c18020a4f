#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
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

// Text from a server or a file inside a message shows as written: a picture tag would load any
// local file (or hang on a pipe, or read /dev/zero until memory runs out). A caller's own markup
// still works inside a PromptMarkup.
TEST(Prompts, TheRealServiceShowsTextAsWrittenUnlessAskedForMarkup) {
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("big.png"));
    QImage(400, 400, QImage::Format_RGB32).save(picture);
    const QString text = QStringLiteral("2-<img src=\"%1\">-Πρόβλημα").arg(picture);
    for (const bool markup : {false, true}) {
        SCOPED_TRACE(markup);
        Qt::TextFormat format = Qt::AutoText;
        int labelHeight = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            format = box->textFormat();
            for (const QLabel* label : box->findChildren<QLabel*>())
                labelHeight = std::max(labelHeight, label->sizeHint().height());
            box->buttons().constFirst()->click();
        });
        QtPrompts real;
        std::optional<PromptMarkup> scope;
        if (markup)
            scope.emplace();
        EXPECT_EQ(real.Ask(PromptKind::Error, text, PromptButtons::Ok, QString()),
                  PromptResult::Ok);
        EXPECT_EQ(format, markup ? Qt::RichText : Qt::PlainText);
        if (markup)
            EXPECT_GT(labelHeight, 400);
        else
            EXPECT_LT(labelHeight, 100);
    }
}

// The real message box: Enter takes the default button, which for a question that deletes
// is "Όχι", and for an ordinary question "Ναι".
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

// A clerk working by keyboard finds the keys where they were once a message or a dialog
// (one of its own, without a parent) closes: the opener is the active window again, on the
// control that opened it (a picture Tab reaches).
TEST(Prompts, TheOpenerHasTheKeyboardAgainAfterAModalWindow) {
    QWidget opener;
    auto* first = new QLineEdit(&opener);
    auto* picture = new QToolButton(&opener);
    picture->setFocusPolicy(Qt::TabFocus);
    picture->move(0, 40);
    opener.show();
    opener.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));
    first->setFocus();
    picture->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), picture);

    QtPrompts real;
    const auto closeWith = [](int key) {
        QTimer::singleShot(0, [key] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            QTest::keyClick(modal, Qt::Key(key));
        });
    };
    closeWith(Qt::Key_Return);
    real.Ask(PromptKind::Information, QStringLiteral("Μήνυμα"), PromptButtons::Ok, QString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == picture; },
                                test::kEventWaitMs));
    EXPECT_EQ(QApplication::activeWindow(), &opener);

    QDialog parentless;
    new QLineEdit(&parentless);
    closeWith(Qt::Key_Escape);
    EXPECT_EQ(real.Exec(parentless), QDialog::Rejected);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == picture; },
                                test::kEventWaitMs));
    EXPECT_EQ(QApplication::activeWindow(), &opener);
}
