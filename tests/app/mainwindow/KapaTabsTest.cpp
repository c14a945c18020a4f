#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <span>

#include "app/startup/AppFixture.h"
#include "buildingsheets/k7/K7Lines.h"
#include "buildingsheets/k8/K8Lines.h"
#include "buildingsheets/k9/K9Lines.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForm.h"
#include "platform/base/ObjectNames.h"

// The building sheets' tabs as a clerk pages them in the main window: a tab chosen puts the
// focus on the tab bar and in no box, so paging leaves no box behind, computes nothing and
// changes nothing; from the bar the keys go into the tab.

using namespace Qt::StringLiterals;

namespace {

class KapaTabs : public test::MainWindowTest {
protected:
    KapaTabs() {
        OpenNewAct(u"ΠΡΑΞΗ ΔΟΚΙΜΗΣ"_s);
        window->resize(1264, 734); // as on a 1366 × 768 screen with a panel and a frame
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    static WorkForm* Docked() { return qobject_cast<WorkForm*>(Core().DockedSheet.data()); }
    static QTabWidget* Tabs(WorkForm* form) {
        return FindByName<QTabWidget>(form, u"PageControl1"_s);
    }
    // The key pressed where the focus is, the event loop let run after it.
    static QWidget* Press(int key) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        Settle();
        return QApplication::focusWidget();
    }
    static std::string Name(const QWidget* w) { return w ? w->objectName().toStdString() : ""; }

    // A new sheet of the command, docked, the focus in its description; null when none docked.
    WorkForm* DockNew(const char* action) {
        Trigger(action);
        Settle();
        if (Name(QApplication::focusWidget()) != "edEntypoDescr")
            return nullptr;
        return Docked();
    }
    // The sheet closed as it stands: unchanged, it asks nothing.
    void CloseUnasked() {
        Trigger("acClose");
        EXPECT_EQ(Docked(), nullptr);
        EXPECT_TRUE(prompts.asked().empty()) << "no save question";
    }

    // The boxes of a form that get the keyboard, in turn, the tab bar and the description aside.
    struct FocusIns : QObject {
        explicit FocusIns(QWidget* form) {
            for (QWidget* w : form->findChildren<QWidget*>()) {
                if (!qobject_cast<QTabBar*>(w) && w->objectName() != u"edEntypoDescr"_s)
                    w->installEventFilter(this);
            }
        }
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::FocusIn)
                boxes << watched->objectName();
            return false;
        }
        QStringList boxes;
    };

    // What every named box shows.
    static QStringList Texts(const WorkForm* form) {
        QStringList texts;
        for (const QLineEdit* box : form->findChildren<QLineEdit*>()) {
            if (!box->objectName().isEmpty())
                texts << box->objectName() + u'=' + box->text();
        }
        texts.sort();
        return texts;
    }
};

// Every kind, new from the act's menu, paged with PgDn through all its tabs and round to the
// first: the bar holds the focus on each, every box shows what it showed when docked (Κ7 to Κ9
// no computed value at all), and the sheet closes without a question.
TEST_F(KapaTabs, PagingANewSheetChangesNothingAndClosesWithoutAQuestion) {
    const struct {
        const char* action;
        std::span<const SheetBox> table; // whose computed boxes stay empty; none for the rest
    } cases[] = {
        {"acK1", {}},
        {"acK2", {}},
        {"acK3", {}},
        {"acK4", {}},
        {"acK5", {}},
        {"acK6", {}},
        {"acK7", K7Sheet::Boxes()},
        {"acK8", K8Sheet::Boxes()},
        {"acK9", K9Sheet::Boxes()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        WorkForm* form = DockNew(c.action);
        ASSERT_NE(form, nullptr);
        const QStringList docked = Texts(form);
        QTabWidget* tabs = Tabs(form);
        for (int step = 1; step <= tabs->count(); ++step) {
            EXPECT_EQ(Press(Qt::Key_PageDown), tabs->tabBar()) << "tab " << step;
            EXPECT_EQ(tabs->currentIndex(), step % tabs->count());
        }
        EXPECT_EQ(Texts(form), docked);
        for (const SheetBox& box : c.table) {
            if (box.kind == BoxKind::Result || box.kind == BoxKind::WholeResult) {
                EXPECT_EQ(FindByName<QLineEdit>(form, QLatin1String(box.name))->text(), QString())
                    << box.name;
            }
        }
        EXPECT_FALSE(form->Modified());
        EXPECT_FALSE(Visible("pnSave"));
        CloseUnasked();
    }
}

// Whatever way the tab changes from the description of a new sheet, the focus goes to the bar
// without touching a box of the tab shown: nothing computes, nothing changes, the sheet closes
// without a question.
TEST_F(KapaTabs, AnyTabChangeFromTheDescriptionTouchesNoBoxOfTheNewTab) {
    const auto click = [](int tab) {
        return [tab](QTabBar* bar) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        };
    };
    const auto keys = [](std::initializer_list<int> ks, bool fromBar = false) {
        return [ks = QList<int>(ks), fromBar](QTabBar* bar) {
            if (fromBar)
                bar->setFocus(Qt::TabFocusReason);
            for (int k : ks)
                Press(k);
        };
    };
    // Alt and the letter marked in «Υ&πολογισμός (Σελ.1)».
    const auto mnemonic = [](QTabBar*) {
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(0x3A0), u"Π"_s,
                            Qt::AltModifier);
    };
    const struct {
        const char* way;
        std::function<void(QTabBar*)> change;
        int tab; // the tab shown after it; -1 the last
    } ways[] = {
        {"click on the property tab", click(1), 1},
        {"click on the first calculation tab", click(2), 2},
        {"PgDn", keys({Qt::Key_PageDown}), 1},
        {"PgUp round to the last", keys({Qt::Key_PageUp}), -1},
        {"PgDn twice", keys({Qt::Key_PageDown, Qt::Key_PageDown}), 2},
        {"Alt and the tab's letter", mnemonic, 2},
        {"Right, Right, Left on the bar", keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}, true),
         1},
    };
    const char* kinds[] = {"acK1", "acK7", "acK8", "acK9"};
    for (const char* action : kinds) {
        for (const auto& w : ways) {
            SCOPED_TRACE(testing::Message() << action << ", " << w.way);
            WorkForm* form = DockNew(action);
            ASSERT_NE(form, nullptr);
            const QStringList docked = Texts(form);
            QTabWidget* tabs = Tabs(form);
            FocusIns entered(form);
            w.change(tabs->tabBar());
            Settle();
            EXPECT_EQ(tabs->currentIndex(), (w.tab + tabs->count()) % tabs->count());
            EXPECT_EQ(QApplication::focusWidget(), tabs->tabBar());
            EXPECT_EQ(entered.boxes, QStringList()) << "boxes entered on the way";
            EXPECT_EQ(Texts(form), docked);
            EXPECT_FALSE(form->Modified());
            CloseUnasked();
        }
    }
}

// On the bar, its tab framed: Enter, Down and Tab go to the tab's first box, Up and Shift+Tab to
// its last; Left and Right choose the tab and keep the bar.
TEST_F(KapaTabs, FromTheTabBarTheKeysGoIntoTheTab) {
    const struct {
        const char* action;
        int tab;
        int key;
        const char* to;
    } cases[] = {
        {"acK1", 0, Qt::Key_Return, "edEntypoDescr"},
        {"acK1", 1, Qt::Key_Return, "btGetDimo"},
        {"acK1", 1, Qt::Key_Up, "edEkkinisi"},
        {"acK4", 2, Qt::Key_Return, "ed401"},
        {"acK4", 2, Qt::Key_Down, "ed401"},
        {"acK4", 2, Qt::Key_Tab, "ed401"},
        {"acK4", 2, Qt::Key_Up, "ed409"},
        {"acK4", 2, Qt::Key_Backtab, "ed409"},
        {"acK7", 3, Qt::Key_Tab, "cb701"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.action << " tab " << c.tab << " key " << std::hex << c.key);
        if (!Docked() || Docked()->objectName() != u"fiK"_s + QLatin1Char(c.action[3])) {
            if (Docked())
                Trigger("acClose");
            Trigger(c.action);
        }
        WorkForm* form = Docked();
        ASSERT_NE(form, nullptr);
        QTabWidget* tabs = Tabs(form);
        tabs->setCurrentIndex(c.tab + 1);
        tabs->setCurrentIndex(c.tab);
        Settle();
        ASSERT_TRUE(tabs->tabBar()->hasFocus());
        EXPECT_EQ(Name(Press(c.key)), c.to);
        EXPECT_EQ(tabs->currentIndex(), c.tab);
    }
    QTabBar* bar = Tabs(Docked())->tabBar();
    bar->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Press(Qt::Key_Right), bar);
    EXPECT_EQ(Tabs(Docked())->currentIndex(), 4);
    EXPECT_EQ(Press(Qt::Key_Left), bar);
    EXPECT_EQ(Tabs(Docked())->currentIndex(), 3);
    EXPECT_FALSE(Docked()->Modified());
}

// The focused tab is drawn framed: the bar looks otherwise with the focus than without.
TEST_F(KapaTabs, TheChosenTabIsFramed) {
    Trigger("acK2");
    WorkForm* form = Docked();
    ASSERT_NE(form, nullptr);
    QTabBar* bar = Tabs(form)->tabBar();
    const auto drawn = [this, bar] {
        Settle();
        return window->grab(QRect(bar->mapTo(window.get(), QPoint()), bar->size())).toImage();
    };
    Press(Qt::Key_PageDown);
    ASSERT_TRUE(bar->hasFocus());
    const QImage focused = drawn();
    Press(Qt::Key_Return);
    ASSERT_FALSE(bar->hasFocus());
    EXPECT_NE(drawn(), focused);
}

// Leaving a check box computes; on a building sheet it is no change, a click is. A ΦΥΑΑ sheet
// keeps counting the leaving as a change.
TEST_F(KapaTabs, LeavingACheckBoxComputesButOnlyAClickChangesABuildingSheet) {
    const struct {
        const char* action;
        const char* area; // filled without leaving it, so that the sheet has a value to compute
        const char* check;
        const char* valueBox; // computed on leaving the check box; none on the ΦΥΑΑ sheet
        bool leavingChanges;
    } cases[] = {
        {"acK7", "ed703", "cb701", "ed725", false},
        {"acK9", "ed901", "cb901", "ed924", false},
        {"acFyaa2", nullptr, "cb215", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        Trigger(c.action);
        WorkForm* form = Docked();
        ASSERT_NE(form, nullptr);
        if (c.area)
            FindByName<QLineEdit>(form, QLatin1String(c.area))->setText(u"100"_s);
        auto* check = FindByName<QCheckBox>(form, QLatin1String(c.check));
        ASSERT_NE(check, nullptr);
        auto* tabs = qobject_cast<QTabWidget*>(FindByName<QWidget>(form, u"PageControl"_s));
        if (!tabs)
            tabs = Tabs(form);
        int tab = 0;
        while (!tabs->widget(tab)->isAncestorOf(check))
            ++tab;
        tabs->setCurrentIndex(tab);
        Settle();
        check->setFocus(Qt::TabFocusReason);
        Settle();
        ASSERT_FALSE(form->Modified());
        Press(Qt::Key_Tab);
        EXPECT_FALSE(check->hasFocus());
        EXPECT_EQ(form->Modified(), c.leavingChanges);
        if (c.valueBox) {
            EXPECT_NE(FindByName<QLineEdit>(form, QLatin1String(c.valueBox))->text(), QString())
                << "computed";
        }
        check->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Space);
        EXPECT_TRUE(form->Modified()) << "a click is a change";
        form->SetModified(false);
        Trigger("acClose");
        ASSERT_EQ(Docked(), nullptr);
    }
}

} // namespace
