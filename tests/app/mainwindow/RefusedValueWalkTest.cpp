#include <QDir>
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

// What each kind holds for a command to go on with, typed.
QString Valid(Kind kind) {
    return kind == Kind::Date ? u"01022020"_s : u"20"_s;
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

    void TypeFirst(const Window& w, QWidget* root) {
        for (const auto& [box, text] : w.typedFirst) {
            QString typed = QString::fromUtf8(text);
            typed.replace(u"%1"_s, QString::number(tries_));
            Type(root, box, typed.toUtf8().constData());
        }
    }

    // The refused text left in the box, then the command: faults say what went wrong.
    void Try(const Window& w, const QString& name, const Refused& text, const Command& c,
             QStringList& faults) {
        const QString where = u"%1: «%2» left in %3, then %4: "_s.arg(
            QString::fromUtf8(w.name), text.shown, name, QString::fromUtf8(c.name));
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
            TypeOver(box, text.typed);
            if (box->text() != text.shown) {
                // A box too short for the text cannot be left holding it.
                if (!text.shown.startsWith(box->text()) || box->text().size() != box->maxLength())
                    faults << where + u"typed, it shows «%1»"_s.arg(box->text());
                box->setText(before);
                reported = true;
                return;
            }
            qsizetype told = clerk_.said.size();
            QTest::keyClick(box, Qt::Key_Tab);
            Settle();
            const QStringList leaving = clerk_.said.mid(told);
            if (leaving.size() != 1)
                faults << where + u"leaving the box said «%1»"_s.arg(leaving.join(u" | "_s));
            const State inside = StateOf();
            // A box that keeps the keyboard as it refuses (a date) is left again by the click
            // that takes it: its refusal comes for that leave, and may come again from the step.
            const bool leftByTheClick =
                QApplication::focusWidget() == box && c.way != Way::CtrlKey && c.way != Way::Action;
            told = clerk_.said.size();
            const qsizetype asked = clerk_.asked.size();
            Give(root, c);
            QStringList said = clerk_.said.mid(told);
            const QStringList questions = clerk_.asked.mid(asked);
            for (const QString& q : questions)
                said.removeOne(q);
            if (c.way == Way::CloseYes && questions.isEmpty())
                faults << where + u"no question came"_s;
            if (said != leaving && !(leftByTheClick && said == leaving + leaving))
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
            if (const QStringList changed = Changes(inside, StateOf()); !changed.isEmpty()) {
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
    void Control(const Window& w, const QString& name, const Command& c, QStringList& faults) {
        const QString where = u"%1: a valid %2, then %3: "_s.arg(QString::fromUtf8(w.name), name,
                                                                 QString::fromUtf8(c.name));
        bool went = false;
        w.open(*this, [&](QWidget* up) {
            const QPointer<QWidget> root = up;
            TypeFirst(w, root);
            auto* box = FindByName<KVEditBase>(root, name);
            if (!box)
                return;
            const qsizetype told = clerk_.said.size();
            TypeOver(box, Valid(KindOf(box)));
            QTest::keyClick(box, Qt::Key_Tab);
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
                for (const Command& c : w.commands) {
                    Try(w, name, text, c, faults);
                    ++tries_;
                }
            }
        }
        for (const Command& c : w.commands)
            Control(w, boxes.front().first, c, faults);
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults in " << tries_ << " tries:\n"
                                      << faults.join(u'\n').toStdString();
    }

    int tries_ = 0;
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
