#include <QMimeData>
#include <QPlainTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "common/TestSupport.h"
#include "core/common/CodePage.h"
#include "core/widgets/CodePageGuard.h"
#include "core/widgets/GreekKeyEdit.h"
#include "core/widgets/KVEdits.h"

// A drag from another program with the move proposed (Shift held) is answered as a copy by every
// kind of box, so that the program never deletes what the box refuses or gives back later. A box
// that refuses the text does so before anything changes, once; a number or an amount goes in
// whole, to be judged when the box is left.

using namespace Qt::StringLiterals;

namespace {

QString TextOf(const QWidget* box) {
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(box))
        return memo->toPlainText();
    return static_cast<const QLineEdit*>(box)->text();
}

QWidget* Surface(QWidget* box) {
    auto* memo = qobject_cast<QPlainTextEdit*>(box);
    return memo ? memo->viewport() : box;
}

std::unique_ptr<QWidget> LineBox() {
    auto box = std::make_unique<QLineEdit>();
    HoldToCodePage(box.get());
    return box;
}

// A search box of 30 places, as «Καθορισμός επιπλέον δρόμου».
std::unique_ptr<QWidget> SearchBox() {
    auto box = std::make_unique<GreekKeyEdit>();
    box->setMaxLength(30);
    return box;
}

// The act's notes, which keep any letter.
std::unique_ptr<QWidget> NotesMemo() {
    auto memo = std::make_unique<CodePageMemo>();
    memo->KeepOutControlChars();
    return memo;
}

template <class Box> std::unique_ptr<QWidget> Made() {
    return std::make_unique<Box>();
}

TEST(DropAnswer, ADragFromElsewhereIsACopyAndARefusedTextLeavesTheBoxAsItWas) {
    const struct {
        const char* box;
        std::function<std::unique_ptr<QWidget>()> make;
        QString dropped;
        QString refusal; // empty: taken whole
    } cases[] = {
        {"line box", &LineBox, u"ΑΒΓ"_s, {}},
        {"number box", &Made<TEditFloat>, u"3-"_s, {}},
        {"whole number box", &Made<TEditInt>, u"-0"_s, {}},
        {"amount box", &Made<TEditReal>, u"1000000000,00"_s, {}},
        {"search box", &SearchBox, u"ΟΔΟΣ"_s, {}},
        {"notes", &NotesMemo, u"ΠΡΩΤΗ\nΔΕΥΤΕΡΗ"_s, {}},
        {"notes", &NotesMemo, u"ΜΕ\tΣΤΗΛΟΘΕΤΗ"_s, RefusedCharMessage(U'\t')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((QLatin1String(c.box) + u" ← "_s + c.dropped).toStdString());
        test::ScriptedPrompts prompts;
        const std::unique_ptr<QWidget> box = c.make();
        QMimeData data;
        data.setText(c.dropped);
        const test::DropAnswer a = test::DropFrom(Surface(box.get()), data, Qt::ShiftModifier);
        ASSERT_EQ(a.proposed, Qt::MoveAction);
        EXPECT_NE(a.entry, Qt::MoveAction);
        EXPECT_NE(a.drop, Qt::MoveAction);
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(a.drop, Qt::CopyAction);
            EXPECT_EQ(TextOf(box.get()), c.dropped);
            EXPECT_EQ(prompts.texts(), QStringList());
        } else {
            EXPECT_EQ(a.drop, Qt::IgnoreAction);
            EXPECT_EQ(TextOf(box.get()), QString());
            EXPECT_EQ(prompts.texts(), QStringList{c.refusal});
        }

        // A source that gives only by moving is not taken, and nothing is said.
        const std::unique_ptr<QWidget> other = c.make();
        EXPECT_FALSE(test::TakesAMoveOnly(Surface(other.get()), data));
        EXPECT_EQ(TextOf(other.get()), QString());
        EXPECT_EQ(prompts.texts().size(), c.refusal.isEmpty() ? 0 : 1);
    }
}

} // namespace
