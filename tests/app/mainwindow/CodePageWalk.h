#pragma once

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <span>

#include "app/startup/AppFixture.h"
#include "common/TestSupport.h"
#include "core/common/CodePage.h"
#include "core/widgets/CodePageGuard.h"
#include "core/widgets/KVEdits.h"
#include "core/widgets/TabPages.h"

// Every box a clerk can type into, walked tab by tab as its window shows it. A box held to the
// records' code page refuses a letter the code page lacks, typed or pasted, with the message
// that names it, and keeps what it held, whatever kind of box it is (a number box, a date, a
// share, a memo); nothing reaches a record as "?". Every box, one that keeps any letter too,
// refuses what a damaged text brings (U+FFFD) and a control character, NUL included, pasted or
// typed by a key that is no moving or editing key; a memo keeps its line breaks. So is a lone half
// of a character. Every way in is walked: typed, pasted by Ctrl+V or the context menu, dropped,
// pasted from X's selection (a middle click) and committed by an input method. A search box,
// which stores nothing, takes any character, but refuses whole, as every box does, a text brought
// in that its length would cut.

namespace test::CodePageWalks {

// Pasted: by Ctrl+V; PastedByShiftInsert: the other key the platform pastes with;
// PastedFromSelectionByKey: Ctrl+Shift+Insert, which pastes X's selection where it pastes.
enum class Way {
    Typed,
    Pasted,
    PastedByShiftInsert,
    PastedFromSelectionByKey,
    PastedFromMenu,
    Dropped,
    PastedFromSelection,
    Composed
};

struct Attempt {
    const char* how;
    QString text;
    Way way;
    char32_t named;      // the character the message names
    QString inMemo = {}; // what a memo shows of the line break it keeps; empty: refused there too
};

// A menu's paste, a drop, the selection's paste and an input method are walked with texts that
// start with the refused character, so that a box's length, cutting them, never hides it.
inline std::span<const Attempt> Attempts() {
    using namespace Qt::StringLiterals;
    const QChar first(u'\xD83D'), second(u'\xDE00'); // the halves of 😀
    static const Attempt attempts[] = {
        {"a letter typed", u"Ü"_s, Way::Typed, U'Ü'},
        {"an emoji typed", u"😀"_s, Way::Typed, U'😀'},
        {"a name pasted", u"MÜLLER"_s, Way::Pasted, U'Ü'},
        {"a lost letter typed", u"Α\uFFFDΒ"_s, Way::Typed, 0xFFFD},
        {"a lost letter pasted", u"Α\uFFFDΒ"_s, Way::Pasted, 0xFFFD},
        {"a lost letter pasted from the menu", u"\uFFFDΑΒ"_s, Way::PastedFromMenu, 0xFFFD},
        {"a street with TAB and CR pasted", u"ΟΔΟΣ\tΠΡΩΤΗ\rΔΕΥΤΕΡΗ"_s, Way::Pasted, U'\t'},
        {"TAB pasted", u"ΑΒ\tΓΔ"_s, Way::Pasted, U'\t'},
        {"TAB pasted from the menu", u"\tΑΒ"_s, Way::PastedFromMenu, U'\t'},
        {"TAB typed by a key with no code", u"\t"_s, Way::Typed, U'\t'},
        {"0x01 typed by a key with no code", u"\x01"_s, Way::Typed, 0x01},
        {"CR pasted", u"ΑΒ\rΓΔ"_s, Way::Pasted, U'\r', u"ΑΒ\nΓΔ"_s},
        {"LF pasted", u"ΑΒ\nΓΔ"_s, Way::Pasted, U'\n', u"ΑΒ\nΓΔ"_s},
        {"CR LF pasted", u"ΑΒ\r\nΓΔ"_s, Way::Pasted, U'\r', u"ΑΒ\nΓΔ"_s},
        {"ESC pasted", u"ΑΒ\x1bΓΔ"_s, Way::Pasted, 0x1B},
        {"DEL pasted", u"ΑΒ\x7fΓΔ"_s, Way::Pasted, 0x7F},
        {"NUL pasted", u"ΑΒ"_s + QChar(0) + u"ΓΔ"_s, Way::Pasted, 0x00},
        {"0x01 pasted", u"ΑΒ\x01ΓΔ"_s, Way::Pasted, 0x01},
        {"a lone half pasted", u"Α"_s + first + u"Β"_s, Way::Pasted, first.unicode()},
        {"a lone half pasted from the menu", second + u"ΑΒ"_s, Way::PastedFromMenu,
         second.unicode()},
        {"a lost letter dropped", u"\uFFFDΑΒ"_s, Way::Dropped, 0xFFFD},
        {"TAB dropped", u"\tΑΒ"_s, Way::Dropped, U'\t'},
        {"a lost letter pasted from the selection", u"\uFFFDΑΒ"_s, Way::PastedFromSelection,
         0xFFFD},
        {"TAB pasted from the selection", u"\tΑΒ"_s, Way::PastedFromSelection, U'\t'},
        {"a letter composed", u"Ü"_s, Way::Composed, U'Ü'},
        {"TAB composed", u"\t"_s, Way::Composed, U'\t'},
        {"a lone half composed", QString(second), Way::Composed, second.unicode()},
    };
    return attempts;
}

// A control character: C0, DEL and C1, read from the code points themselves, so that the walk
// does not take its answer from the check it walks.
inline bool ControlChar(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// No text keeps it, whatever letters its box keeps: a control character, the lost letter U+FFFD,
// or a lone half of a character written with two places (a surrogate, U+D800 to U+DFFF).
inline bool NoLetter(char32_t c) {
    return ControlChar(c) || c == 0xFFFD || (c >= 0xD800 && c <= 0xDFFF);
}

// The boxes that only search a list: they store nothing.
inline bool SearchBox(const QWidget* box) {
    for (const char* name : {"edSearchStr", "edFastEdit", "edSecRoad"}) {
        if (box->objectName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A mask keeps to its places what a menu pastes, before any check sees it.
inline bool Masked(const QWidget* box) {
    const auto* line = qobject_cast<const QLineEdit*>(box);
    return line && !line->inputMask().isEmpty();
}

inline QString TextOf(const QWidget* box) {
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(box))
        return memo->toPlainText();
    return static_cast<const QLineEdit*>(box)->text();
}

// A box inside a combo box goes by the combo's name.
inline QString NameOf(const QWidget* box) {
    const QWidget* owner = box->parentWidget();
    return qobject_cast<const QComboBox*>(owner) ? owner->objectName() : box->objectName();
}

// The boxes below root that take text (a spin box's own line edit aside); editable: those a clerk
// can type into where they are shown now. A read-only memo only shows a text (the settings' help
// on a feature, the inheritance's hidden memo that wraps the asset texts for the print), and so
// does a read-only line box but where readOnlyToo.
inline QList<QWidget*> TextBoxes(const QWidget* root, bool editable, bool readOnlyToo = true) {
    QList<QWidget*> boxes;
    for (QLineEdit* box : root->findChildren<QLineEdit*>()) {
        if (qobject_cast<QAbstractSpinBox*>(box->parentWidget()) ||
            (box->isReadOnly() && (editable || !readOnlyToo)))
            continue;
        if (!editable || (box->isVisible() && box->isEnabled()))
            boxes << box;
    }
    for (QPlainTextEdit* memo : root->findChildren<QPlainTextEdit*>()) {
        if (!memo->isReadOnly() && (!editable || (memo->isVisible() && memo->isEnabled())))
            boxes << memo;
    }
    return boxes;
}

// Every box below root, shown or not, is held, to the code page or to any letter, or searches
// only and is held at least to its length; the names of those that keep any letter go to kept, and
// the unheld are faults, as is a box held to its length alone that stores what it is given.
inline QStringList Unheld(const QWidget* root, QStringList& kept, bool readOnlyToo = true) {
    using namespace Qt::StringLiterals;
    QStringList faults;
    for (QWidget* box : TextBoxes(root, false, readOnlyToo)) {
        const BoxGuard guard = GuardOf(box);
        if (guard == BoxGuard::AnyLetter)
            kept << NameOf(box);
        else if (guard == BoxGuard::None || (guard == BoxGuard::Length && !SearchBox(box)))
            faults << u"%1 (%2) is not held"_s.arg(NameOf(box),
                                                   QLatin1String(box->metaObject()->className()));
    }
    return faults;
}

// X's selection holds text, as when the clerk has chosen it in another window; a display that
// keeps no selection, or one that does not take it, fails the test.
inline void ChooseAsSelection(const QString& text) {
    QClipboard* clipboard = QApplication::clipboard();
    EXPECT_TRUE(clipboard->supportsSelection()) << "no selection on this display";
    clipboard->setText(text, QClipboard::Selection);
    EXPECT_EQ(clipboard->text(QClipboard::Selection), text) << "the selection did not take it";
}

// A middle click pastes X's selection. Where the platform keeps none (offscreen), a line box's
// guard is given the text as the selection and the box the clerk's middle click, so the
// guard judges it as on X (a text it takes, the platform would paste); a memo's middle click
// hands the selection's data to its insertFromMimeData, which is given it.
inline void PasteFromSelection(QWidget* box, QWidget* surface, const QString& text) {
    if (QApplication::clipboard()->supportsSelection()) {
        ChooseAsSelection(text);
        QTest::mouseClick(surface, Qt::MiddleButton, {}, surface->rect().center());
        return;
    }
    if (qobject_cast<QLineEdit*>(box)) {
        SetGivenSelection(text);
        QTest::mouseClick(surface, Qt::MiddleButton, {}, surface->rect().center());
        SetGivenSelection(std::nullopt);
        return;
    }
    struct Open : QPlainTextEdit {
        using QPlainTextEdit::insertFromMimeData;
    };
    QMimeData data;
    data.setText(text);
    (static_cast<QPlainTextEdit*>(box)->*(&Open::insertFromMimeData))(&data);
}

// Whether Ctrl+Shift+Insert is a paste key here: X's keys make it paste the selection.
inline bool SelectionKeyPastes() {
    return QKeySequence::keyBindings(QKeySequence::Paste)
        .contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Insert));
}

// The text into the box the way it names; false when the box turns the way down as a whole (a
// drop it does not take).
inline bool Bring(QWidget* box, const QString& text, Way way) {
    auto* memo = qobject_cast<QPlainTextEdit*>(box);
    QWidget* surface = memo ? memo->viewport() : box; // where a mouse or a drop lands
    switch (way) {
    case Way::Typed:
        QTest::sendKeyEvent(QTest::KeyAction::Click, box, Qt::Key_unknown, text, Qt::NoModifier);
        break;
    case Way::Pasted:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::PastedByShiftInsert:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Way::PastedFromSelectionByKey:
        EXPECT_TRUE(SelectionKeyPastes()) << "Ctrl+Shift+Insert pastes nothing here";
        ChooseAsSelection(text);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case Way::PastedFromMenu:
        QApplication::clipboard()->setText(text);
        test::PasteFromMenu(box);
        break;
    case Way::Dropped: {
        QMimeData data;
        data.setText(text);
        return test::Drop(surface, data);
    }
    case Way::PastedFromSelection:
        PasteFromSelection(box, surface, text);
        break;
    case Way::Composed: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
        break;
    }
    }
    return true;
}

class Fixture : public MainWindowTest {
protected:
    // Each attempt in the box, which has the keyboard: a box refuses what it does not keep with
    // the message that names it and keeps its text; a box that keeps any letter takes a letter
    // unasked, and a memo its line breaks. Counts the box walked.
    void Try(QWidget* box, QStringList& faults) {
        using namespace Qt::StringLiterals;
        BringForward(box);
        box->setFocus(Qt::OtherFocusReason);
        Settle();
        const bool anyLetter = GuardOf(box) == BoxGuard::AnyLetter;
        auto* memo = qobject_cast<QPlainTextEdit*>(box);
        for (const Attempt& a : Attempts()) {
            if (a.way != Way::Typed && a.way != Way::Pasted && Masked(box))
                continue;
            const QString before = TextOf(box);
            const size_t told = prompts.asked().size();
            if (!Enter(box, a))
                continue; // a box that takes no text dropped (the checklist's memo)
            Settle();
            QStringList said; // read from the end: the walk's messages run into thousands
            for (size_t i = told; i < prompts.asked().size(); ++i)
                said << prompts.asked()[i].text;
            const QString where = u"%1, %2"_s.arg(NameOf(box), QLatin1String(a.how));
            if (anyLetter && !NoLetter(a.named)) {
                if (!said.isEmpty() || !TextOf(box).contains(a.text))
                    faults << where + u": refused in a box that keeps any letter"_s;
                continue;
            }
            if (memo && !a.inMemo.isEmpty()) {
                if (!said.isEmpty() || !TextOf(box).contains(a.inMemo))
                    faults << where + u": the memo took «%1», told «%2»"_s.arg(TextOf(box),
                                                                               said.join(u" | "_s));
                continue;
            }
            if (said != QStringList{RefusedCharMessage(a.named)})
                faults << where + u": told «%1»"_s.arg(said.join(u" | "_s));
            if (TextOf(box) != before)
                faults << where + u": «%1» became «%2»"_s.arg(before, TextOf(box));
        }
        ++walked;
    }

    // The attempt's text into the box the way it names; false when the box turns the way down
    // as a whole (a drop it does not take).
    static bool Enter(QWidget* box, const Attempt& a) { return Bring(box, a.text, a.way); }
    static bool Enter(QWidget* box, const QString& text, Way way) { return Bring(box, text, way); }

    // A search box refuses whole a text one place longer than the room it has, however the text
    // comes, told once, and keeps its text.
    void TrySearch(QLineEdit* box, QStringList& faults) {
        using namespace Qt::StringLiterals;
        BringForward(box);
        box->setFocus(Qt::OtherFocusReason);
        Settle();
        const QString before = box->text();
        const QString brought(box->maxLength() - before.size() + 1, u'Α');
        const QStringList unfit{UnfitTextMessage(brought, box->maxLength())};
        for (const Way way :
             {Way::Pasted, Way::PastedFromMenu, Way::Dropped, Way::PastedFromSelection}) {
            const size_t told = prompts.asked().size();
            Enter(box, brought, way);
            Settle();
            QStringList said;
            for (size_t i = told; i < prompts.asked().size(); ++i)
                said << prompts.asked()[i].text;
            const QString where = u"%1, a text too long, way %2"_s.arg(NameOf(box)).arg(int(way));
            if (said != unfit)
                faults << where + u": told «%1»"_s.arg(said.join(u" | "_s));
            if (box->text() != before)
                faults << where + u": the box became %1 long"_s.arg(box->text().size());
        }
        ++walked;
    }

    // Every editable box of every tab below root, once each, a search box by its own walk.
    void Walk(QWidget* root, QStringList& faults) {
        QList<QWidget*> done;
        const auto walkShown = [&] {
            for (QWidget* box : TextBoxes(root, true)) {
                if (done.contains(box))
                    continue;
                done << box;
                if (SearchBox(box))
                    TrySearch(static_cast<QLineEdit*>(box), faults);
                else
                    Try(box, faults);
            }
        };
        walkShown();
        for (QTabWidget* tabs : root->findChildren<QTabWidget*>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i))
                    continue;
                BringForward(tabs->widget(i));
                Settle();
                walkShown();
            }
        }
    }

    int walked = 0;
};

} // namespace test::CodePageWalks
