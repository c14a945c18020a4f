#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "app/startup/AppFixture.h"
#include "core/common/CodePage.h"
#include "core/office/NotaryRecord.h"
#include "core/records/FmaLayout.h"
#include "core/settings/Settings.h"
#include "core/state/CoreState.h"
#include "core/widgets/CodePageGuard.h"
#include "core/widgets/KVEdits.h"
#include "core/workforms/WorkForm.h"
#include "core/workforms/WorkForms.h"
#include "platform/record/Cp1253.h"

// Every box a clerk can type into on the 18 docked forms and in the settings, walked tab by tab
// as the window shows it: a letter the records' code page lacks, typed or pasted, is refused
// with the message that names it and the box keeps what it held, whatever kind of box it is (a
// number box, a date, a share, a memo); nothing reaches a record as "?". So is what a damaged
// text brings (U+FFFD) and a control character, NUL included; a memo keeps its line breaks.
// Only the boxes whose text is kept elsewhere keep any letter.

using namespace Qt::StringLiterals;

namespace {

enum class Way { Typed, Pasted, PastedFromMenu };

struct Attempt {
    const char* how;
    QString text;
    Way way;
    char32_t named;      // the character the message names
    QString inMemo = {}; // what a memo shows of the line break it keeps; empty: refused there too
};

// A menu's paste goes past the key filter, to the box's own check of what it is given; what it
// pastes starts with the refused character, which a box's length keeps.
const Attempt kAttempts[] = {
    {"a letter typed", u"Ü"_s, Way::Typed, U'Ü'},
    {"an emoji typed", u"😀"_s, Way::Typed, U'😀'},
    {"a name pasted", u"MÜLLER"_s, Way::Pasted, U'Ü'},
    {"a lost letter typed", u"Α\uFFFDΒ"_s, Way::Typed, 0xFFFD},
    {"a lost letter pasted", u"Α\uFFFDΒ"_s, Way::Pasted, 0xFFFD},
    {"a lost letter pasted from the menu", u"\uFFFDΑΒ"_s, Way::PastedFromMenu, 0xFFFD},
    {"a street with TAB and CR pasted", u"ΟΔΟΣ\tΠΡΩΤΗ\rΔΕΥΤΕΡΗ"_s, Way::Pasted, U'\t'},
    {"TAB pasted", u"ΑΒ\tΓΔ"_s, Way::Pasted, U'\t'},
    {"TAB pasted from the menu", u"\tΑΒ"_s, Way::PastedFromMenu, U'\t'},
    {"CR pasted", u"ΑΒ\rΓΔ"_s, Way::Pasted, U'\r', u"ΑΒ\nΓΔ"_s},
    {"LF pasted", u"ΑΒ\nΓΔ"_s, Way::Pasted, U'\n', u"ΑΒ\nΓΔ"_s},
    {"CR LF pasted", u"ΑΒ\r\nΓΔ"_s, Way::Pasted, U'\r', u"ΑΒ\nΓΔ"_s},
    {"ESC pasted", u"ΑΒ\x1bΓΔ"_s, Way::Pasted, 0x1B},
    {"DEL pasted", u"ΑΒ\x7fΓΔ"_s, Way::Pasted, 0x7F},
    {"NUL pasted", u"ΑΒ"_s + QChar(0) + u"ΓΔ"_s, Way::Pasted, 0x00},
    {"0x01 pasted", u"ΑΒ\x01ΓΔ"_s, Way::Pasted, 0x01},
};

bool IsControl(char32_t c) {
    return QChar::category(c) == QChar::Other_Control;
}

// A mask keeps to its places what a menu pastes, before any check sees it.
bool Masked(const QWidget* box) {
    const auto* line = qobject_cast<const QLineEdit*>(box);
    return line && !line->inputMask().isEmpty();
}

QString TextOf(const QWidget* box) {
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(box))
        return memo->toPlainText();
    return static_cast<const QLineEdit*>(box)->text();
}

// A box inside a combo box goes by the combo's name.
QString NameOf(const QWidget* box) {
    const QWidget* owner = box->parentWidget();
    return qobject_cast<const QComboBox*>(owner) ? owner->objectName() : box->objectName();
}

const QWidget* Marked(const QWidget* box) {
    const QWidget* owner = box->parentWidget();
    return qobject_cast<const QComboBox*>(owner) ? owner : box;
}

// The boxes below root that take text (a spin box's own line edit aside); editable: those a clerk
// can type into where they are shown now.
QList<QWidget*> TextBoxes(const QWidget* root, bool editable) {
    QList<QWidget*> boxes;
    for (QLineEdit* box : root->findChildren<QLineEdit*>()) {
        if (qobject_cast<QAbstractSpinBox*>(box->parentWidget()))
            continue;
        if (!editable || (box->isVisible() && box->isEnabled() && !box->isReadOnly()))
            boxes << box;
    }
    // A read-only memo only shows a text (the settings' help on a feature, the inheritance's
    // hidden memo that wraps the asset texts for the print).
    for (QPlainTextEdit* memo : root->findChildren<QPlainTextEdit*>()) {
        if (!memo->isReadOnly() && (!editable || (memo->isVisible() && memo->isEnabled())))
            boxes << memo;
    }
    return boxes;
}

// Every box below root is held to the code page or marked to keep any letter; the names of the
// marked ones, and faults for the others.
QStringList Unheld(const QWidget* root, QStringList& kept) {
    QStringList faults;
    for (QWidget* box : TextBoxes(root, false)) {
        const auto* memo = qobject_cast<const CodePageMemo*>(box);
        const auto* line = qobject_cast<const QLineEdit*>(box);
        if (KeepsAnyLetter(Marked(box)))
            kept << NameOf(box);
        else if (memo ? !memo->HoldsToCodePage() : !(line && HoldsToCodePage(line)))
            faults << u"%1 (%2) is not held"_s.arg(NameOf(box),
                                                   QLatin1String(box->metaObject()->className()));
    }
    return faults;
}

class CodePageWalk : public test::MainWindowTest {
protected:
    CodePageWalk() {
        OpenNewAct(u"ΠΡΑΞΗ ΔΟΚΙΜΗΣ"_s);
        SizeAsOnSmallScreen();
    }

    // Each attempt in the box, which has the keyboard: a held box tells the character and keeps
    // its text, a box marked to keep any letter takes a letter unasked. Counts the box walked.
    void Try(QWidget* box, QStringList& faults) {
        BringForward(box);
        box->setFocus(Qt::OtherFocusReason);
        Settle();
        const bool held = !KeepsAnyLetter(Marked(box));
        auto* memo = qobject_cast<QPlainTextEdit*>(box);
        for (const Attempt& a : kAttempts) {
            // A line box that keeps any letter still refuses a control character.
            const bool refused = held || (IsControl(a.named) && !memo);
            if ((!refused && IsControl(a.named)) || (a.way == Way::PastedFromMenu && Masked(box)))
                continue;
            const QString before = TextOf(box);
            const size_t told = prompts.asked().size();
            Enter(box, a);
            Settle();
            QStringList said; // read from the end: the walk's messages run into thousands
            for (size_t i = told; i < prompts.asked().size(); ++i)
                said << prompts.asked()[i].text;
            const QString where = u"%1, %2"_s.arg(NameOf(box), QLatin1String(a.how));
            if (!refused) {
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

    static void Enter(QWidget* box, const Attempt& a) {
        if (a.way == Way::Typed) {
            QTest::sendKeyEvent(QTest::KeyAction::Click, box, Qt::Key_unknown, a.text,
                                Qt::NoModifier);
            return;
        }
        QApplication::clipboard()->setText(a.text);
        if (a.way == Way::Pasted)
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
            memo->paste();
        else
            static_cast<QLineEdit*>(box)->paste();
    }

    // Every editable box of every tab below root, once each.
    void Walk(QWidget* root, QStringList& faults) {
        QList<QWidget*> done;
        const auto walkShown = [&] {
            for (QWidget* box : TextBoxes(root, true)) {
                if (!done.contains(box)) {
                    done << box;
                    Try(box, faults);
                }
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

// The record images a form writes into; none holds a "?" that a refused letter left, nor a
// refused control character with the letters before it.
QStringList Traces() {
    const std::pair<const char*, const RecordImage*> images[] = {
        {"ΦΥΑΑ", &Core().CurFyaa.image},       {"Κ", &Core().CurKapa.image},
        {"land", &Core().CurAaghs.image},      {"transfer", &Core().CurFma.image},
        {"gift", &Core().CurGonikes.image},    {"inheritance", &Core().CurKlir.image},
        {"notary", &Core().NotaryRecord.image}};
    QStringList found;
    for (const auto& [what, image] : images) {
        if (image->bytes().contains('?'))
            found << QString::fromUtf8(what) + u": ?"_s;
        for (const Attempt& a : kAttempts) {
            const QByteArray trace = ToCp1253(u"ΑΒ"_s + QChar(char16_t(a.named)));
            if (IsControl(a.named) && a.inMemo.isEmpty() && image->bytes().contains(trace))
                found << QString::fromUtf8(what) + u": "_s + QLatin1String(a.how);
        }
    }
    return found;
}

TEST_F(CodePageWalk, EveryBoxOfTheEighteenFormsRefusesALetterItsRecordCannotHold) {
    for (const WorkFormKind& kind : WorkFormKinds()) {
        SCOPED_TRACE(kind.Action.toStdString());
        Trigger(kind.Action.toLatin1().constData());
        auto* form = qobject_cast<WorkForm*>(Core().DockedSheet.data());
        ASSERT_NE(form, nullptr);
        QStringList kept;
        EXPECT_EQ(Unheld(form, kept), QStringList()) << "held or marked, shown or not";
        EXPECT_EQ(kept, QStringList{u"edEntypoDescr"_s}) << "the description alone keeps any";
        walked = 0;
        QStringList faults;
        Walk(form, faults);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        EXPECT_GE(walked, 8) << "the walk reached the form's boxes";
        form->FormToRecord();
        EXPECT_EQ(Traces(), QStringList());
        form->SetModified(false);
        Trigger("acClose");
        FreeDeferred();
    }
}

TEST_F(CodePageWalk, TheNotarysDetailsRefuseALetterThePagesCannotHoldTheAddressesKeepAny) {
    QStringList faults, kept, unheld;
    prompts.OnDialog([&](QDialog& d) {
        EXPECT_TRUE(test::ShowActive(&d));
        unheld = Unheld(&d, kept);
        auto* categories = FindByName<QListWidget>(&d, u"lbSettings"_s);
        for (int row = 0; row < categories->count(); ++row) {
            categories->setCurrentRow(row);
            Settle();
            Walk(&d, faults);
        }
        // What the boxes hold goes to the notary's file, read back into the record.
        test::Click(&d, u"btSaveSymb"_s);
        return int(QDialog::Accepted);
    });
    Click("imSettings");
    EXPECT_EQ(unheld, QStringList());
    kept.sort();
    EXPECT_EQ(kept, (QStringList{u"edUpdateServer"_s, u"edVideoServer"_s}));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_EQ(walked, 8) << "six notary boxes and two addresses";
    EXPECT_TRUE(prompts.texts().contains(
        u"Η αποθήκευση των στοιχείων του συμβολαιογράφου ολοκληρώθηκε με επιτυχία."_s));
    EXPECT_EQ(Traces(), QStringList());
}

// A byte of a damaged record reads as U+FFFD: the box keeps the text its record gave it, takes
// the clerk's letters beside it and finishes its editing as any box; only what the clerk adds
// is judged.
TEST_F(CodePageWalk, ABoxKeepsTheLostLetterItsRecordGaveItAndJudgesOnlyWhatTheClerkAdds) {
    Trigger("acFMA");
    auto* form = qobject_cast<WorkForm*>(Core().DockedSheet.data());
    ASSERT_NE(form, nullptr);
    // «Α», a byte the code page leaves undefined, «Β».
    Core().CurFma.image.Set(BytesField{FmaLayout::DOYEdras.offset, 4},
                            QByteArray("\x03\xC1\xAA\xC2", 4));
    form->RecordToForm();
    auto* box = FindByName<QLineEdit>(form, u"edDOYEdras"_s);
    BringForward(box);
    box->setFocus(Qt::OtherFocusReason);
    box->end(false);
    Settle();
    const QString given = u"Α\uFFFDΒ"_s;
    EXPECT_EQ(box->text(), given);
    QSignalSpy finished(box, &QLineEdit::editingFinished);

    QTest::sendKeyEvent(QTest::KeyAction::Click, box, Qt::Key_unknown, u"Γ"_s, Qt::NoModifier);
    QApplication::clipboard()->setText(u"Δ"_s);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(box->text(), given + u"ΓΔ"_s);
    EXPECT_EQ(prompts.texts(), QStringList()) << "neither the record's text nor a letter is told";

    for (const QString& added : {u"\uFFFD"_s, u"\t"_s}) {
        QApplication::clipboard()->setText(added);
        box->paste(); // as the box's menu pastes
        Settle();
        EXPECT_EQ(box->text(), given + u"ΓΔ"_s) << "a second one is the clerk's";
    }
    EXPECT_EQ(prompts.texts(),
              (QStringList{RefusedCharMessage(0xFFFD), RefusedCharMessage(U'\t')}));

    QTest::keyClick(box, Qt::Key_Tab);
    Settle();
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(finished.count(), 1) << "its exit rule runs";
}

// Tab in the transfer's memo moves on, as in every box, and leaves no tab in its text.
TEST_F(CodePageWalk, TabLeavesAMemoAndPutsNoTabInIt) {
    Trigger("acFMA");
    auto* memo = FindByName<QPlainTextEdit>(Core().DockedSheet.data(), u"mmDetails"_s);
    ASSERT_NE(memo, nullptr);
    BringForward(memo);
    memo->setFocus(Qt::OtherFocusReason);
    Settle();
    QTest::sendKeyEvent(QTest::KeyAction::Click, memo, Qt::Key_unknown, u"ΑΒ"_s, Qt::NoModifier);
    QTest::keyClick(memo, Qt::Key_Tab);
    Settle();
    EXPECT_EQ(memo->toPlainText(), u"ΑΒ"_s);
    EXPECT_FALSE(memo->hasFocus());
    EXPECT_EQ(prompts.texts(), QStringList());
}

} // namespace
