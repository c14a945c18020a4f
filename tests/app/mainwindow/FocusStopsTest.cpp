#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include "app/mainwindow/WalkedDialogs.h"
#include "app/startup/AppFixture.h"
#include "common/WholeInView.h"
#include "core/pickers/PickerForm.h"
#include "core/pickers/StringRows.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"
#include "core/widgets/TabPages.h"
#include "core/workforms/WorkForm.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/ObjectNames.h"
#include "refdata/pickers/DimList_G.h"
#include "refdata/store/DBFiles.h"
#include "refdata/store/SampleSeed.h"

// Where the keys stop on the docked forms and in their dialogs: at the boxes a clerk works in,
// never at what only holds them, and a tab left with one box keeps the focus in it.

using namespace Qt::StringLiterals;

namespace {

// A stop of the window's chain, as Tab reaches it.
bool TabStop(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisible() && w->isEnabled() &&
           !w->focusProxy();
}

// A widget that only holds or lays out others: a key landing on it goes nowhere. A list, grid
// or memo is itself the control, though it holds a viewport, and a tab bar though it holds its
// scroll buttons.
bool HoldsBoxes(const QWidget* w) {
    if (qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
        qobject_cast<const QTextEdit*>(w) || qobject_cast<const QTabBar*>(w))
        return false;
    if (const auto* group = qobject_cast<const QGroupBox*>(w); group && group->isCheckable())
        return false;
    if (qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QStackedWidget*>(w))
        return true;
    const QByteArray kind = w->metaObject()->className();
    if (kind == "QWidget" || kind == "QFrame" || kind == "QGroupBox")
        return true;
    for (const QWidget* child : w->findChildren<QWidget*>()) {
        if ((child->focusPolicy() & Qt::TabFocus) && child != w->focusProxy())
            return true;
    }
    return false;
}

QString Named(const QWidget* w, const QWidget* top) {
    QString path;
    for (; w && w != top; w = w->parentWidget()) {
        const QString name = w->objectName().isEmpty() ? u"?"_s : w->objectName();
        path = u"%1(%2)/"_s.arg(QLatin1String(w->metaObject()->className()), name) + path;
    }
    return path;
}

// The next stop of the chain after the widget, for a control that keeps Tab to itself.
QWidget* NextStop(QWidget* from) {
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (TabStop(w) && w->window() == from->window())
            return w;
    }
    return from;
}

// Tab pressed from the start on, with the event loop running between the keys, until the focus
// leaves the area or comes back; each stop that only holds boxes is a fault, and so is each stop
// not shown whole, and each list or grid that keeps Tab to walk its cells.
void WalkTabs(QWidget* area, QWidget* start, const QString& where, QStringList& faults) {
    const auto fault = [&](const QWidget* w, const QString& what) {
        const QString text = where + u": "_s + Named(w, area->window()) + what;
        if (!faults.contains(text))
            faults << text;
    };
    start->setFocus(Qt::TabFocusReason);
    QWidget* at = QApplication::focusWidget();
    for (int keys = 0; at && keys < 400; ++keys) {
        QTest::keyClick(at, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QWidget* now = QApplication::focusWidget();
        if (now == at && NextStop(at) != at) { // a control that kept Tab: on past it
            if (qobject_cast<QAbstractItemView*>(at))
                fault(at, u" keeps Tab"_s);
            now = NextStop(at);
            now->setFocus(Qt::TabFocusReason);
        }
        if (!now || now == start || !(area == now || area->isAncestorOf(now)))
            return;
        if (HoldsBoxes(now))
            fault(now, {});
        if (const QString out = test::OutOfView(now); !out.isEmpty())
            fault(now, out);
        at = now;
    }
}

// The tab widgets of the area that no other tab widget holds.
QList<QTabWidget*> OuterTabs(QWidget* area) {
    QList<QTabWidget*> outer;
    for (QTabWidget* tabs : area->findChildren<QTabWidget*>()) {
        bool held = false;
        for (QWidget* w = tabs->parentWidget(); w && w != area; w = w->parentWidget())
            held = held || qobject_cast<QTabWidget*>(w);
        if (!held)
            outer << tabs;
    }
    return outer;
}

// The first stop of the window's chain inside the area.
QWidget* FirstStopIn(QWidget* area) {
    QWidget* window = area->window();
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (TabStop(w) && area->isAncestorOf(w))
            return w;
    }
    return nullptr;
}

// Every tab of the area's tab widgets brought forward in turn and walked from its tab bar, then
// the area as a whole, what stands round its tabs included.
QStringList HolderStops(QWidget* area, const QString& name) {
    QStringList faults;
    for (QTabWidget* tabs : area->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i))
                continue;
            BringForward(tabs->widget(i));
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            WalkTabs(tabs, tabs->tabBar(), name + u" «"_s + tabs->tabText(i) + u"»"_s, faults);
        }
    }
    if (QWidget* first = FirstStopIn(area))
        WalkTabs(area, first, name, faults);
    return faults;
}

class FocusStops : public test::MainWindowTest {
protected:
    FocusStops() {
        OpenNewAct(u"ΠΡΑΞΗ ΔΟΚΙΜΗΣ"_s);
        SizeAsOnSmallScreen();
    }

    static WorkForm* Docked() { return qobject_cast<WorkForm*>(Core().DockedSheet.data()); }

    WorkForm* Dock(const QString& action) {
        if (Docked()) {
            Docked()->SetModified(false);
            Trigger("acClose");
        }
        Trigger(action.toLatin1().constData());
        Settle();
        return Docked();
    }

    // The box of the docked form on its shown tab, with the focus.
    QWidget* FocusOn(const QString& action, const QString& name) {
        WorkForm* form = Dock(action);
        auto* box = form ? FindByName<QWidget>(form, name) : nullptr;
        EXPECT_NE(box, nullptr) << name.toStdString();
        if (!box)
            return nullptr;
        BringForward(box);
        Settle();
        box->setFocus(Qt::TabFocusReason);
        return box;
    }
};

TEST_F(FocusStops, EveryTabOfEveryFormStopsOnlyAtItsControls) {
    for (const WorkFormKind& kind : WorkFormKinds()) {
        SCOPED_TRACE(kind.Action.toStdString());
        WorkForm* form = Dock(kind.Action);
        ASSERT_NE(form, nullptr);
        const QStringList faults = HolderStops(form, kind.Action);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'\n').toStdString();
}

// The transfer's first tab: Down from the tax-office picture reaches the notary's surname, and
// what is typed next lands there.
TEST_F(FocusStops, TheNotarysSurnameFollowsTheTaxOfficePicture) {
    QWidget* picture = FocusOn(u"acFMA"_s, u"imNDOY"_s);
    ASSERT_NE(picture, nullptr);
    QTest::keyClick(picture, Qt::Key_Down);
    Settle();
    QWidget* now = QApplication::focusWidget();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->objectName(), u"edStoixeia1BigName"_s);
    test::TypeText(now, u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s);
    EXPECT_EQ(FindByName<QLineEdit>(Docked(), u"edStoixeia1BigName"_s)->text(), u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s);
}

// The land-zone picker on an area with cases of every kind, and the dialogs the forms and the
// menu open, shown over the window.
TEST_F(FocusStops, EveryDialogStopsOnlyAtItsControls) {
    QStringList faults;
    const auto walk = [&faults](QDialog& dialog, const QString& name) {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog)) << name.toStdString();
        faults << HolderStops(&dialog, name);
        return int(QDialog::Rejected);
    };
    reftest::CopyTree(reftest::SampleSeed(), office.path());
    TfiDBFiles module; // the reference data, as start-up opens it
    BringForward(FindByName<QWidget>(Dock(u"acAAGHS"_s), u"btGetDimo"_s));
    Settle();
    prompts.OnDialog([&walk](QDialog& d) {
        auto& picker = dynamic_cast<PickerForm&>(d);
        for (int r = 0; r < picker.Rows().rowCount(); ++r) {
            if (picker.Cell(r, 0) == u"1"_s)
                picker.SetCurrentRow(r);
        }
        return walk(d, u"TfiDimoiList_G"_s);
    });
    Click("btGetDimo");
    EXPECT_TRUE(prompts.dialogsShown().contains(u"fiDimoiList_G"_s, Qt::CaseInsensitive))
        << prompts.dialogsShown().join(u' ').toStdString();
    for (const auto& [name, make] : test::WalkedDialogs()) {
        std::unique_ptr<QDialog> dialog(make(window.get()));
        walk(*dialog, QString::fromUtf8(name));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// ΦΥΑΑ 1's second calculation tab has one box to type in, the floor, its floor boxes following
// it: Enter, Down and Up leave the focus there, and the sheet is not saved.
TEST_F(FocusStops, TheFloorBoxKeepsTheFocusOnItsTab) {
    auto* floor = qobject_cast<QLineEdit*>(FocusOn(u"acFyaa1"_s, u"edOrofos"_s));
    ASSERT_NE(floor, nullptr);
    test::TypeText(floor, u"2"_s);
    for (const int key : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Return, Qt::Key_Up}) {
        QWidget* at = QApplication::focusWidget();
        ASSERT_EQ(at, floor) << std::hex << key;
        QTest::keyClick(at, Qt::Key(key));
        Settle();
    }
    EXPECT_EQ(QApplication::focusWidget(), floor);
    EXPECT_EQ(floor->text(), u"2"_s);
    EXPECT_TRUE(Docked()->Modified()) << "not saved";
    EXPECT_TRUE(prompts.dialogsShown().isEmpty());
}

// Every tab of every form brought down to one box to type in, as a tab is when the boxes round
// it turn read-only as values fill in: Enter, Down and Up leave the focus in that box.
TEST_F(FocusStops, ATabsOnlyBoxKeepsTheFocus) {
    QStringList faults;
    for (const WorkFormKind& kind : WorkFormKinds()) {
        SCOPED_TRACE(kind.Action.toStdString());
        WorkForm* form = Dock(kind.Action);
        ASSERT_NE(form, nullptr);
        for (QTabWidget* tabs : OuterTabs(form)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i))
                    continue;
                QWidget* page = tabs->widget(i);
                tabs->setCurrentIndex(i);
                Settle();
                QList<QWidget*> others;
                QWidget* box = nullptr;
                for (QWidget* w : page->findChildren<QWidget*>()) {
                    if (!TabStop(w))
                        continue;
                    const auto* edit = qobject_cast<QLineEdit*>(w);
                    if (!box && ((edit && !edit->isReadOnly()) || qobject_cast<QCheckBox*>(w)))
                        box = w;
                    else
                        others << w;
                }
                if (!box)
                    continue;
                for (QWidget* w : others)
                    w->setEnabled(false);
                box->setFocus(Qt::OtherFocusReason);
                for (const int key : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Up}) {
                    QTest::keyClick(box, Qt::Key(key));
                    Settle();
                    if (QApplication::focusWidget() != box)
                        faults << u"%1 «%2» %3 key %4: to %5"_s.arg(
                            kind.Action, tabs->tabText(i), box->objectName(),
                            QString::number(key, 16),
                            Named(QApplication::focusWidget(), window.get()));
                    box->setFocus(Qt::OtherFocusReason);
                }
                for (QWidget* w : others)
                    w->setEnabled(true);
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
