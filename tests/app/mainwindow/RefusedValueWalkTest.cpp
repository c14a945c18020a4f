#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QTabWidget>
#include <cctype>
#include <memory>

#include "app/mainwindow/DialogClasses.h"
#include "app/mainwindow/RefusedValueFixture.h"
#include "app/mainwindow/WalkedDialogs.h"
#include "core/acts/DeletePraxeis.h"
#include "core/acts/PraxeisList.h"
#include "core/online/NewVer.h"
#include "core/online/NoConnection.h"
#include "core/parties/CustList.h"
#include "core/settings/NewPraxiFutures.h"
#include "core/widgets/BoxExit.h"
#include "core/widgets/LHelp.h"
#include "core/widgets/Wait.h"
#include "core/workforms/NewDescr.h"
#include "declarations/list/EntForList.h"

// The walk of refused values over every window outside the sheets' frame (RefusedValueWalk.h):
// a box left holding what its rule refused stops every command that would read it, in every
// window, and says why again; nothing is stored, printed or handed on.

using namespace Qt::StringLiterals;
using namespace refusedwalk;

namespace {

// What a box is left holding: typed as keys, shown as the box shows it.
struct Refused {
    QString typed;
    QString shown;
};

std::vector<Refused> RefusedTexts(Kind kind) {
    switch (kind) {
    case Kind::Date:
        return {{u"31022020"_s, u"31/02/2020"_s}};
    case Kind::Whole:
        return {{u"2-0"_s, u"2-0"_s}, {u"12345678901"_s, u"12345678901"_s}};
    case Kind::Number:
        return {{u"2-0"_s, u"2-0"_s}};
    case Kind::None:
        break;
    }
    return {};
}

// What each kind holds for a command to go on with, typed; another value brought in, so that
// the command changes what the typed one left.
QString Valid(Kind kind, bool typed = true) {
    if (kind == Kind::Date)
        return typed ? u"01022020"_s : u"02022020"_s;
    return typed ? u"20"_s : u"30"_s;
}

// How the text comes into the box: typed and left, or without the box having the keyboard.
enum class Into {
    Typed,
    Dropped,        // the keyboard in another box
    PastedFromMenu, // while another box that refuses keeps the keyboard, mended before the command
};

const char* NameOf(Into into) {
    static const char* const names[] = {"left", "dropped", "pasted from the menu"};
    return names[int(into)];
}

class RefusedValueWalk : public Fixture, public ::testing::WithParamInterface<size_t> {
protected:
    // The window's boxes as it opens, those of its page only when it names one (its name, or its
    // tab's caption).
    std::vector<std::pair<QString, Kind>> BoxesOf(const Window& w) {
        std::vector<std::pair<QString, Kind>> boxes;
        bool opened = false;
        w.open(*this, [&](QWidget* root) {
            opened = true;
            TypeFirst(w, root);
            const QWidget* page = w.within ? PageOf(root, QString::fromUtf8(w.within)) : root;
            if (!page)
                return;
            for (const QString& name : TypedBoxes(page))
                boxes.emplace_back(name, KindOf(FindByName<QWidget>(page, name)));
        });
        EXPECT_TRUE(opened) << w.name << " did not open";
        return boxes;
    }

    static const QWidget* PageOf(const QWidget* root, const QString& name) {
        if (const auto* page = FindByName<QWidget>(root, name))
            return page;
        QStringList captions;
        for (const QTabWidget* tabs : root->findChildren<QTabWidget*>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (QString(tabs->tabText(i)).remove(u'&') == name)
                    return tabs->widget(i);
                captions << tabs->tabText(i);
            }
        }
        ADD_FAILURE() << "no page " << name.toStdString() << " among "
                      << captions.join(u", "_s).toStdString();
        return nullptr;
    }

    static State Without(State s, const QStringList& keys) {
        for (const QString& key : keys)
            s.remove(key);
        return s;
    }

    // A box beside that refuses what it is left holding and keeps the keyboard; none where no
    // box beside refuses.
    KVEditBase* RefusingBeside(QWidget* root, const QWidget* box) {
        for (KVEditBase* other : BoxesBeside(root, box)) {
            const QString before = other->text();
            const qsizetype told = clerk_.said.size();
            TypeOver(other, RefusedTexts(KindOf(other)).front().typed);
            QTest::keyClick(other, Qt::Key_Tab);
            Settle();
            if (ExitRefused(other))
                return other;
            clerk_.said.resize(told);
            other->setText(before);
            Settle();
        }
        return nullptr;
    }

    // The text brought into the box without its keyboard; false, with a fault, when it could not
    // be. Nothing may be said as it lands. Pasted from the menu, another box refuses first and
    // keeps the keyboard, and is mended before the command.
    bool BringIn(QWidget* root, KVEditBase* box, const Refused& text, Into into,
                 const QString& where, QStringList& faults) {
        KVEditBase* other = into == Into::PastedFromMenu ? RefusingBeside(root, box) : nullptr;
        const bool refusing = other != nullptr;
        QWidget* keyboard = other ? other : KeyboardBeside(root, box);
        if (!keyboard) {
            faults << where + u"no other widget to keep the keyboard"_s;
            return false;
        }
        BringForward(keyboard);
        keyboard->setFocus(Qt::MouseFocusReason);
        Settle();
        const qsizetype told = clerk_.said.size();
        box->setText(QString());
        if (into == Into::Dropped) {
            QMimeData data;
            data.setText(text.typed);
            test::Drop(box, data);
        } else {
            box->setCursorPosition(0); // where the clerk's click left it, in an empty date too
            QApplication::clipboard()->setText(text.typed);
            test::PasteFromMenu(box);
        }
        Settle();
        if (refusing && !ExitRefused(other))
            faults << where + u"%1 with the keyboard does not refuse"_s.arg(other->objectName());
        if (clerk_.said.size() != told)
            faults << where + u"said «%1» as it landed"_s.arg(clerk_.said.mid(told).join(u" | "_s));
        if (box->text() != text.shown)
            faults << where + u"it shows «%1»"_s.arg(box->text());
        if (QWidget* now = QApplication::focusWidget(); now != keyboard)
            faults << where + u"the keyboard went from %1 to %2 as it landed"_s.arg(
                                  keyboard->objectName(), now ? now->objectName() : u"nothing"_s);
        if (refusing) {
            // Mended and left, what leaving it computes done; then the keyboard back in it.
            other->selectAll();
            test::TypeText(other, Valid(KindOf(other)));
            QTest::keyClick(other, Qt::Key_Tab);
            Settle();
            other->setFocus(Qt::MouseFocusReason);
            Settle();
        }
        return box->text() == text.shown;
    }

    // The refused text left in the box, then the command: faults say what went wrong.
    void Try(const Window& w, const QString& name, const Refused& text, Into into, const Command& c,
             QStringList& faults) {
        const QString where = u"%1: «%2» %3 in %4, then %5: "_s.arg(
            QString::fromUtf8(w.name), text.shown, QLatin1String(NameOf(into)), name,
            QString::fromUtf8(c.name));
        bool opened = false, reported = false;
        const qsizetype faultsBefore = faults.size();
        w.open(*this, [&](QWidget* up) {
            opened = true;
            const QPointer<QWidget> root = up;
            TypeFirst(w, root);
            auto* box = FindByName<KVEditBase>(root, name);
            if (!box) {
                faults << where + u"no such box"_s;
                return;
            }
            const QString before = box->text();
            const QString key = name + u'|' + text.typed;
            QStringList leaving;
            qsizetype told = clerk_.said.size();
            if (into != Into::Typed) {
                leaving = refusals_.value(key);
                if (!BringIn(root, box, text, into, where, faults)) {
                    box->setText(before);
                    reported = true;
                    return;
                }
            } else {
                TypeOver(box, text.typed);
                if (box->text() != text.shown) {
                    // A box too short for the text cannot be left holding it.
                    if (!text.shown.startsWith(box->text()) ||
                        box->text().size() != box->maxLength())
                        faults << where + u"typed, it shows «%1»"_s.arg(box->text());
                    box->setText(before);
                    reported = true;
                    return;
                }
                QTest::keyClick(box, Qt::Key_Tab);
                Settle();
                leaving = clerk_.said.mid(told);
                refusals_[key] = leaving;
                if (leaving.size() != 1)
                    faults << where + u"leaving the box said «%1»"_s.arg(leaving.join(u" | "_s));
            }
            // Brought in without the keyboard, the box is left by the command's step, which runs
            // what leaving it computes in its own window: the window's own boxes and the form's
            // record in memory, as Tab does for a typed text.
            QStringList ownRule;
            if (into != Into::Typed) {
                ownRule << u"the forms' records"_s;
                for (const QLineEdit* own : root->findChildren<QLineEdit*>())
                    ownRule << own->objectName();
            }
            const State inside = Without(StateOf(), ownRule);
            // A box that keeps the keyboard as it refuses (a date) is left again by the click
            // that takes it: its refusal comes for that leave, and the step says nothing more.
            told = clerk_.said.size();
            const qsizetype asked = clerk_.asked.size();
            Give(root, c);
            QStringList said = clerk_.said.mid(told);
            const QStringList questions = clerk_.asked.mid(asked);
            for (const QString& q : questions)
                said.removeOne(q);
            if (c.way == Way::CloseYes && questions.isEmpty())
                faults << where + u"no question came"_s;
            if (said != leaving)
                faults << where +
                              u"said «%1», not the box's refusal again"_s.arg(said.join(u" | "_s));
            if (!IsOpen(root)) {
                faults << where + u"the window closed"_s;
                return;
            }
            QWidget* focus = QApplication::focusWidget();
            if (focus != box)
                faults << where + u"the keyboard went to %1"_s.arg(focus ? focus->objectName()
                                                                         : u"nothing"_s);
            if (const QStringList changed = Changes(inside, Without(StateOf(), ownRule));
                !changed.isEmpty()) {
                faults << where + u"changed "_s + changed.join(u", "_s);
                reported = true;
            }
            box->setText(before); // mended, for the next box
            Settle();
        });
        if (!opened) {
            faults << where + u"the window did not open"_s;
            return;
        }
        // A docked form stays: what leaving its box recomputes (its record in memory) is its own
        // rule, and what the command changed was judged inside.
        if (const QStringList changed = Changes(opening_, StateOf());
            w.className && !reported && !changed.isEmpty())
            faults << where + u"once the window closed, changed "_s + changed.join(u", "_s);
        stale_ = faults.size() != faultsBefore;
    }

    // The command from a box holding what it keeps: it stores, prints, hands on or closes, so the
    // walk sees what the command does when it goes through.
    void Control(const Window& w, const QString& name, Into into, const Command& c,
                 QStringList& faults) {
        const QString where = u"%1: a valid %2 %3, then %4: "_s.arg(QString::fromUtf8(w.name), name,
                                                                    QLatin1String(NameOf(into)),
                                                                    QString::fromUtf8(c.name));
        bool went = false;
        w.open(*this, [&](QWidget* up) {
            const QPointer<QWidget> root = up;
            TypeFirst(w, root);
            auto* box = FindByName<KVEditBase>(root, name);
            if (!box)
                return;
            const qsizetype told = clerk_.said.size();
            const QString valid = Valid(KindOf(box), into == Into::Typed);
            if (into == Into::Dropped) {
                QLineEdit shown; // as the box shows the text typed
                shown.setInputMask(box->inputMask());
                shown.setText(valid);
                if (!BringIn(root, box, {valid, shown.text()}, into, where, faults))
                    return;
            } else {
                TypeOver(box, valid);
                QTest::keyClick(box, Qt::Key_Tab);
            }
            Settle();
            if (clerk_.said.size() != told)
                faults << where + u"leaving the box said «%1»"_s.arg(
                                      clerk_.said.mid(told).join(u" | "_s));
            const State inside = StateOf();
            Give(root, c);
            went = !IsOpen(root) || Changes(inside, StateOf()) != QStringList();
        });
        went = went || Changes(opening_, StateOf()) != QStringList();
        stale_ = true;
        if (!went)
            faults << where + u"nothing changed: the walk cannot see the command go through"_s;
    }

    void Walk(const Window& w) {
        watched_ = w.watched;
        const auto boxes = BoxesOf(w);
        ASSERT_FALSE(boxes.empty()) << w.name << ": no box to walk";
        QStringList faults;
        for (const auto& [name, kind] : boxes) {
            for (const Refused& text : RefusedTexts(kind)) {
                for (const Into into : {Into::Typed, Into::Dropped, Into::PastedFromMenu}) {
                    // What is brought in whole is refused whole where it does not fit.
                    if (into != Into::Typed && !refusals_.contains(name + u'|' + text.typed))
                        continue;
                    for (const Command& c : w.commands) {
                        Try(w, name, text, into, c, faults);
                        ++tries_;
                    }
                }
            }
        }
        for (const Command& c : w.commands) {
            for (const Into into : {Into::Typed, Into::Dropped})
                Control(w, boxes.front().first, into, c, faults);
        }
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults in " << tries_ << " tries:\n"
                                      << faults.join(u'\n').toStdString();
    }

    // What leaving each box holding each text said, typed: the same is said for it brought in.
    QHash<QString, QStringList> refusals_;
};

TEST_P(RefusedValueWalk, ARefusedBoxStopsEveryCommandOfTheWindow) {
    Walk(Windows()[GetParam()]);
}

std::string RowName(const ::testing::TestParamInfo<size_t>& info) {
    std::string name;
    for (const char c : std::string(Windows()[info.param].name)) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    return std::to_string(info.param) + '_' + name;
}

INSTANTIATE_TEST_SUITE_P(Windows, RefusedValueWalk, ::testing::Range(size_t(0), Windows().size()),
                         RowName);

using RefusedValueTable = Fixture;

// A dialog class of the program that the walk's table leaves out fails: each is walked, or
// named as having no box it could be left refused in; a name that no class bears is stale.
TEST(RefusedValueClasses, EveryDialogOfTheProgramIsWalkedOrHasNoTypedBox) {
    const QString sources = QStringLiteral(ILVARO_SOURCE_TREE);
    ASSERT_TRUE(QDir(sources).exists()) << sources.toStdString();
    const QStringList classes = test::DialogClasses(sources);
    ASSERT_GE(classes.size(), 30) << "the scan reads the program's classes";
    const QStringList walked = WalkedClasses(), named = ClassesWithNoTypedBox();
    QStringList faults;
    for (const QString& c : classes) {
        if (!walked.contains(c) && !named.contains(c))
            faults << c + u": a dialog neither walked nor named as having no typed box"_s;
        if (walked.contains(c) && named.contains(c))
            faults << c + u": walked and named as having no typed box"_s;
    }
    for (const QString& c : walked + named) {
        if (!classes.contains(c))
            faults << c + u": no dialog class of the program"_s;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The dialogs that can be made over the window alone: those named as having no typed box have
// none, and the focus walks' dialogs are all in the table.
TEST_F(RefusedValueTable, TheDialogsNamedAsHavingNoTypedBoxHaveNone) {
    std::vector<test::WalkedDialog> dialogs(test::WalkedDialogs().begin(),
                                            test::WalkedDialogs().end());
    dialogs.insert(dialogs.end(),
                   {{"TfiNewDescr", &test::Made<TfiNewDescr>},
                    {"TfiNewPraxiFutures", &test::Made<TfiNewPraxiFutures>},
                    {"TfiCustList", +[](QWidget* p) -> QDialog* { return new TfiCustList({}, p); }},
                    {"TfiPraxeisList", &test::Made<TfiPraxeisList>},
                    {"TfiDeletePraxeis", &test::Made<TfiDeletePraxeis>},
                    {"TfiEntForList", &test::Made<TfiEntForList>},
                    {"TfiNoConnection", &test::Made<TfiNoConnection>},
                    {"TfiNewVer", &test::Made<TfiNewVer>},
                    {"TfiLHelp", &test::Made<TfiLHelp>},
                    {"TfiWait", &test::Made<TfiWait>}});
    const QStringList walked = WalkedClasses(), named = ClassesWithNoTypedBox();
    QStringList faults;
    for (const auto& [name, make] : dialogs) {
        const std::unique_ptr<QDialog> dialog(make(window.get()));
        const QString c = QString::fromLatin1(dialog->metaObject()->className());
        if (walked.contains(c))
            continue;
        if (!named.contains(c))
            faults << u"%1 (%2): not in the table"_s.arg(QString::fromUtf8(name), c);
        else if (const QStringList boxes = TypedBoxes(dialog.get()); !boxes.isEmpty())
            faults << c + u" has typed boxes: "_s + boxes.join(u", "_s);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
