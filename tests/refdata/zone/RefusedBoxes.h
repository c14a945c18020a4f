#pragma once

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

#include "common/TestSupport.h"
#include "core/widgets/KVEditsRules.h"

// A dialog's box left holding a text it refuses, then each way to accept the dialog: each says
// the box's refusal again and nothing else, leaves the keyboard in the box and the dialog open.
// The dialog is one that a scripted Exec shows, as its caller shows it.
namespace refusal {

// How an accepting command is given: its button clicked, or Enter on the widget (a button, a
// list) once it has the keyboard.
enum class By { Click, Enter };
struct Command {
    By by;
    const char* widget;
};

inline void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

inline QStringList Said(const test::ScriptedPrompts& prompts, qsizetype from) {
    return prompts.texts().mid(from);
}

// How the text comes into the box: typed and left with Tab, or dropped while another box of the
// dialog has the keyboard, which no rule judges as it lands.
enum class Into { Typed, Dropped };

// In the dialog, shown and active: text brought into the box, then every command in turn.
// Afterwards the box is emptied and left, so that the next box is judged alone; false when a
// command accepted the dialog.
inline bool RefusedByEveryCommand(QDialog& d, const char* name, const QString& text,
                                  const std::vector<Command>& commands,
                                  const test::ScriptedPrompts& prompts, Into into) {
    SCOPED_TRACE(testing::Message() << name << " holding " << text.toStdString()
                                    << (into == Into::Dropped ? ", dropped" : ", typed"));
    auto* box = test::Find<QLineEdit>(&d, QLatin1String(name));
    const QStringList refusal{KVEditsRules::NotANumberText(text)};
    qsizetype told = prompts.texts().size();
    if (into == Into::Dropped) {
        QWidget* keyboard = box->nextInFocusChain();
        while (keyboard != box && !qobject_cast<QLineEdit*>(keyboard))
            keyboard = keyboard->nextInFocusChain();
        keyboard->setFocus(Qt::TabFocusReason);
        Settle();
        box->clear();
        told = prompts.texts().size();
        QMimeData data;
        data.setText(text);
        EXPECT_TRUE(test::Drop(box, data));
        Settle();
        EXPECT_EQ(box->text(), text);
        EXPECT_EQ(Said(prompts, told), QStringList()) << "as it lands";
    } else {
        box->setFocus(Qt::TabFocusReason);
        Settle();
        EXPECT_EQ(QApplication::focusWidget(), box);
        box->selectAll();
        test::TypeText(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
        Settle();
        EXPECT_EQ(Said(prompts, told), refusal) << "as it is left";
    }
    for (const Command& c : commands) {
        SCOPED_TRACE(c.widget);
        auto* widget = test::Find(&d, QLatin1String(c.widget));
        if (c.by == By::Enter) {
            widget->setFocus(Qt::TabFocusReason); // leaving the box, which refuses it again
            Settle();
        }
        told = prompts.texts().size();
        if (c.by == By::Click)
            test::Click(&d, QLatin1String(c.widget));
        else
            QTest::keyClick(widget, Qt::Key_Return);
        Settle();
        EXPECT_EQ(Said(prompts, told), refusal);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_TRUE(d.isVisible());
        if (d.result() != 0) {
            ADD_FAILURE() << "accepted with the refused box";
            return false;
        }
    }
    box->setFocus(Qt::TabFocusReason);
    box->clear();
    QTest::keyClick(box, Qt::Key_Tab);
    Settle();
    return true;
}

// Each box of the dialog judged so in turn, then the dialog left without a choice: what Exec
// gives its caller.
inline int RefusedInEachBox(QDialog& d, const std::vector<const char*>& boxes, const QString& text,
                            const std::vector<Command>& commands,
                            const test::ScriptedPrompts& prompts) {
    EXPECT_TRUE(test::ShowActive(&d));
    for (const char* box : boxes) {
        for (const Into into : {Into::Typed, Into::Dropped}) {
            if (!RefusedByEveryCommand(d, box, text, commands, prompts, into))
                return d.result();
        }
    }
    d.reject();
    return d.result();
}

} // namespace refusal
