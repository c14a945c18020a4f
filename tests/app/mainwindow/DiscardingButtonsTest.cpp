#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <cctype>

#include "app/mainwindow/RealMessages.h"
#include "app/mainwindow/RefusedValueFixture.h"
#include "core/widgets/BoxExit.h"

// A dialog that is discarded judges nothing and says nothing, however it is discarded. In every
// dialog whose boxes refuse what they hold (the walk's table, and the block dialog's text boxes),
// a box holding a text its rule refuses, the keyboard still in it: each button of the dialog,
// clicked with the mouse, either closes the dialog without its result, saying nothing and
// changing nothing, as Esc does, or stops at the box, its refusal said once. A press on a button
// that closes it, let go elsewhere, is no click: the dialog stays, and its first command tells the
// refusal once.

using namespace Qt::StringLiterals;
using namespace refusedwalk;
using test::RealMessages::CentreInWindow;

namespace {

const QString kRefused = u"2-0"_s;

class DiscardingButtons : public Fixture, public ::testing::WithParamInterface<size_t> {
public:
    static const std::vector<Window>& Dialogs() {
        static const std::vector<Window> dialogs = [] {
            std::vector<Window> all;
            for (const Window& w : Windows()) {
                if (w.className)
                    all.push_back(w);
            }
            all.push_back({"TfiSqr from ΦΥΑΑ 1",
                           "TfiSqr",
                           &OpenBlockDialog,
                           {{"«Επιλογή Συντελεστών»", Way::Click, "btSelectSynts"}},
                           Sheet});
            return all;
        }();
        return dialogs;
    }

protected:
    // The block dialog opens on a sheet whose municipality and street are chosen.
    static void OpenBlockDialog(Host& host, const Visit& visit) {
        auto& self = static_cast<DiscardingButtons&>(host);
        QWidget* form = self.Dock("acFyaa1");
        if (!form)
            return;
        if (FindByName<QLineEdit>(form, u"edOdos1"_s)->text().isEmpty()) {
            SetPrompts(&self.prompts); // the pickers answered by script
            self.PlaceTheSheet();
            SetPrompts(&self.clerk_);
        }
        FromForm("acFyaa1", "btGetOT")(host, visit);
    }

    // The window's buttons a click gives a command or closes it with, and its first box, in its
    // keyboard's order, that refuses kRefused as it is left, with what it says then.
    struct Looked {
        QStringList buttons;
        QString box;
        QString refusal;
    };
    Looked Look(const Window& w) {
        Looked found;
        w.open(*this, [&](QWidget* root) {
            TypeFirst(w, root);
            for (const QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
                if (!b->isCheckable() && b->isVisible() && b->isEnabled() &&
                    (b->focusPolicy() & Qt::ClickFocus) && !b->objectName().isEmpty())
                    found.buttons << b->objectName();
            }
            for (QWidget* it = root->nextInFocusChain(); it != root; it = it->nextInFocusChain()) {
                auto* box = qobject_cast<QLineEdit*>(it);
                if (!box || !root->isAncestorOf(box) || !box->isVisible() || !Typable(box, root))
                    continue;
                const QString before = box->text();
                const qsizetype told = clerk_.said.size();
                TypeOver(box, kRefused);
                if (!LeaveInPlace(box) && clerk_.said.size() == told + 1) {
                    found.box = box->objectName();
                    found.refusal = clerk_.said.last();
                }
                clerk_.said.resize(told);
                box->setText(before);
                Settle();
                if (!found.box.isEmpty())
                    break;
            }
        });
        return found;
    }

    // What was said since told, but the questions asked since asked.
    QStringList SaidSince(qsizetype told, qsizetype asked) const {
        QStringList said = clerk_.said.mid(told);
        for (const QString& q : clerk_.asked.mid(asked))
            said.removeOne(q);
        return said;
    }

    // The window opened afresh, its box holding kRefused, the keyboard in it; then body.
    void WithRefused(const Window& w, const Looked& l,
                     const std::function<void(QWidget*, QLineEdit*)>& body) {
        w.open(*this, [&](QWidget* root) {
            TypeFirst(w, root);
            auto* box = FindByName<QLineEdit>(root, l.box);
            TypeOver(box, kRefused);
            body(root, box);
        });
        ++tries_;
    }

    // The button clicked: true when that closed the window; faults say what went wrong.
    bool Closes(const Window& w, const Looked& l, const QString& button, QStringList& faults) {
        const QString where = u"%1, «%2» in %3, %4 clicked: "_s.arg(QString::fromUtf8(w.name),
                                                                    kRefused, l.box, button);
        bool closed = false;
        WithRefused(w, l, [&](QWidget* root, QLineEdit*) {
            const qsizetype told = clerk_.said.size(), asked = clerk_.asked.size();
            clerk_.discards = true; // asked before discarding: «Όχι»
            test::RealMessages::ClickThroughWindow(FindByName<QWidget>(root, button));
            Settle();
            clerk_.discards = false;
            const QStringList said = SaidSince(told, asked);
            if (root->isVisible()) {
                if (said.count(l.refusal) != 1)
                    faults << where + u"the dialog stayed, saying «%1», not the refusal once"_s.arg(
                                          said.join(u" | "_s));
                return;
            }
            closed = true;
            if (static_cast<QDialog*>(root)->result() == QDialog::Accepted)
                faults << where + u"the dialog was accepted"_s;
            if (!said.isEmpty())
                faults << where + u"the dialog closed, saying «%1»"_s.arg(said.join(u" | "_s));
        });
        if (const QStringList changed = Changes(opening_, StateOf()); closed && !changed.isEmpty())
            faults << where + u"closed, it changed "_s + changed.join(u", "_s);
        stale_ = stale_ || !closed;
        return closed;
    }

    // The button pressed, let go over the box, then the window's first command.
    void PressedAway(const Window& w, const Looked& l, const QString& button, QStringList& faults) {
        const QString where = u"%1, «%2» in %3, %4 pressed and let go elsewhere: "_s.arg(
            QString::fromUtf8(w.name), kRefused, l.box, button);
        WithRefused(w, l, [&](QWidget* root, QLineEdit* box) {
            QWindow* handle = root->windowHandle();
            qsizetype told = clerk_.said.size(), asked = clerk_.asked.size();
            QTest::mousePress(handle, Qt::LeftButton, {},
                              CentreInWindow(FindByName<QWidget>(root, button)));
            Settle();
            QTest::mouseRelease(handle, Qt::LeftButton, {}, CentreInWindow(box));
            Settle();
            if (const QStringList said = SaidSince(told, asked); !said.isEmpty())
                faults << where + u"said «%1»"_s.arg(said.join(u" | "_s));
            if (!root->isVisible()) {
                faults << where + u"the dialog closed"_s;
                return;
            }
            told = clerk_.said.size();
            asked = clerk_.asked.size();
            Give(root, w.commands.front());
            const QString command = QString::fromUtf8(w.commands.front().name);
            if (const QStringList said = SaidSince(told, asked); said != QStringList{l.refusal})
                faults << where + u"%1 said «%2», not the refusal once"_s.arg(command,
                                                                              said.join(u" | "_s));
            if (!root->isVisible())
                faults << where + command + u" closed the dialog"_s;
            else if (QApplication::focusWidget() != box)
                faults << where + u"after %1 the keyboard is not in the box"_s.arg(command);
        });
        stale_ = true;
    }
};

TEST_P(DiscardingButtons,
       AClickThatClosesTheDialogJudgesNothingAndAPressLetGoElsewhereDiscardsNothing) {
    const Window& w = Dialogs()[GetParam()];
    watched_ = w.watched;
    const Looked l = Look(w);
    ASSERT_FALSE(l.box.isEmpty()) << w.name << ": no box refuses «" << kRefused.toStdString()
                                  << "»";
    QStringList faults, closing;
    for (const QString& button : l.buttons) {
        if (Closes(w, l, button, faults))
            closing << button;
    }
    for (const QString& button : closing)
        PressedAway(w, l, button, faults);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

std::string RowName(const ::testing::TestParamInfo<size_t>& info) {
    std::string name;
    for (const char c : std::string(DiscardingButtons::Dialogs()[info.param].className)) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    }
    return std::to_string(info.param) + '_' + name;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DiscardingButtons,
                         ::testing::Range(size_t(0), DiscardingButtons::Dialogs().size()), RowName);

} // namespace
