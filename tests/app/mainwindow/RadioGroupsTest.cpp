#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "app/startup/AppFixture.h"
#include "core/office/Files.h"
#include "core/parties/CustProcs.h"
#include "core/parties/DOYSData.h"
#include "core/pickers/PickerWidgets.h"
#include "core/settings/PrnSettings.h"
#include "core/state/CoreState.h"
#include "core/workforms/MainHost.h"
#include "core/workforms/WorkForm.h"
#include "platform/base/ObjectNames.h"
#include "platform/pages/PageJob.h"
#include "platform/pages/PrintDialog.h"

// Every radio group of the program keeps one rule, as a clerk meets it in the windows the main
// window opens (the land-zone picker's groups are walked in its own test): Tab and Shift+Tab enter
// the group on its chosen item, the arrows choose, and Enter does what it does among the window's
// other controls: it presses a dialog's default button, or moves on to the next control.

using namespace Qt::StringLiterals;

namespace {

enum class EnterDoes { PressesDefault, MovesOn };

struct Group {
    QList<QAbstractButton*> items;
    int chosen; // chosen before the group is entered, never its first item
    // The arrows that choose another item and then the chosen one again; none where a choice
    // takes the focus to the list it orders.
    Qt::Key away, back;
    EnterDoes enter;
};

bool TabStop(const QWidget* w, const QWidget* window) {
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisible() && w->isEnabled() &&
           w->window() == window;
}

// The stop of the window just before (or after) the group, whatever its items' policies say.
QWidget* StopBeside(const Group& g, bool before) {
    const QWidget* window = g.items.first()->window();
    QWidget* w = before ? g.items.first() : g.items.last();
    do {
        w = before ? w->previousInFocusChain() : w->nextInFocusChain();
    } while (g.items.contains(qobject_cast<QAbstractButton*>(w)) || !TabStop(w, window));
    return w;
}

std::string Focused() {
    const QWidget* w = QApplication::focusWidget();
    if (!w)
        return "nothing";
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    return (w->objectName() + u" "_s + (button ? button->text() : QString())).toStdString();
}

// The group worked with the keys in its shown, active window.
void Walk(const Group& g) {
    ASSERT_GE(g.items.size(), 2);
    ASSERT_GT(g.chosen, 0) << "a group entered on its first item cannot show the fault";
    QAbstractButton* chosen = g.items[g.chosen];
    ASSERT_TRUE(chosen->isChecked());
    QWidget* window = chosen->window();
    for (bool forward : {true, false}) {
        QWidget* from = StopBeside(g, forward);
        from->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(from, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), chosen)
            << (forward ? "Tab" : "Shift+Tab") << " from " << from->objectName().toStdString()
            << " reached " << Focused();
    }
    chosen->setFocus(Qt::OtherFocusReason);
    if (g.away != Qt::Key_unknown) {
        QTest::keyClick(chosen, g.away);
        EXPECT_FALSE(chosen->isChecked()) << "the arrow chooses another item";
        EXPECT_NE(QApplication::focusWidget(), chosen);
        QTest::keyClick(QApplication::focusWidget(), g.back);
        EXPECT_TRUE(chosen->isChecked());
        ASSERT_EQ(QApplication::focusWidget(), chosen) << Focused();
    }

    QTest::keyClick(chosen, Qt::Key_Return);
    if (g.enter == EnterDoes::PressesDefault) {
        auto* dialog = qobject_cast<QDialog*>(window);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->isVisible()) << "Enter presses the default button";
        EXPECT_EQ(dialog->result(), 1);
        return;
    }
    const QWidget* now = QApplication::focusWidget();
    EXPECT_TRUE(now && now->window() == window &&
                !g.items.contains(qobject_cast<const QAbstractButton*>(now)))
        << "Enter moves on; the focus is on " << Focused();
    EXPECT_TRUE(window->isVisible());
}

QList<QAbstractButton*> Items(const QWidget* window, std::initializer_list<const char*> names) {
    QList<QAbstractButton*> items;
    for (const char* name : names)
        items << test::Find<QAbstractButton>(window, QLatin1String(name));
    return items;
}

QList<QAbstractButton*> Items(const RadioGroup* group) {
    QList<QAbstractButton*> items;
    for (int i = 0; i < group->Count(); ++i)
        items << group->Item(i);
    return items;
}

class RadioGroups : public test::MainWindowTest {
protected:
    RadioGroups() {
        OpenNewAct(u"ΠΡΑΞΗ ΔΟΚΙΜΗΣ"_s);
        SetPrintOutput(&printer);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    ~RadioGroups() override { SetPrintOutput(nullptr); }

    static WorkForm* Docked() { return qobject_cast<WorkForm*>(Core().DockedSheet.data()); }

    // The form docked as the menu docks it, the tab holding the widget shown.
    WorkForm* Dock(const char* action, const char* shown) {
        if (Docked()) {
            Docked()->SetModified(false);
            Trigger("acClose");
        }
        Trigger(action);
        WorkForm* form = Docked();
        EXPECT_NE(form, nullptr) << action;
        if (!form)
            return nullptr;
        for (QWidget* w = FindByName<QWidget>(form, QLatin1String(shown)); w && w != form;
             w = w->parentWidget()) {
            QWidget* stack = w->parentWidget();
            if (auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr))
                tabs->setCurrentWidget(w);
        }
        return form;
    }

    // The modal dialog the command opens, shown and active, its group made by group and
    // walked; then whatever it closed with.
    void InDialog(const char* what, const std::function<void()>& command,
                  const std::function<Group(QDialog&)>& group) {
        SCOPED_TRACE(what);
        bool shown = false;
        prompts.OnDialog([&](QDialog& d) {
            shown = true;
            EXPECT_TRUE(test::ShowActive(&d));
            Settle(); // the activation reaches the application
            EXPECT_EQ(QApplication::activeWindow(), &d);
            Walk(group(d));
            d.hide();
            return d.result();
        });
        command();
        EXPECT_TRUE(shown);
    }

    test::RecordingShell shell;
    RecordingSink printer;
};

TEST_F(RadioGroups, TabEntersOnTheChosenItemTheArrowsChooseAndEnterActsAsInTheWindow) {
    constexpr auto kDefault = EnterDoes::PressesDefault;
    constexpr auto kMovesOn = EnterDoes::MovesOn;
    // «Παράμετροι εκτύπωσης», the sheet's print command; each print goes on to a PDF.
    Dock("acFyaa1", "edDOY");
    const auto print = [this] { Trigger("AcPrint"); };
    InDialog("print settings: the method", print, [&](QDialog& d) {
        return Group{Items(&d, {"rbPrint", "rbPdf"}), 1, Qt::Key_Up, Qt::Key_Down, kDefault};
    });
    InDialog("print settings: the paper", print, [&](QDialog& d) {
        test::Click(&d, u"rbA3"_s);
        return Group{Items(&d, {"rbA4", "rbA3"}), 1, Qt::Key_Up, Qt::Key_Down, kDefault};
    });
    InDialog("print settings: the sides", print, [&](QDialog& d) {
        test::Click(&d, u"rbTwoSides"_s);
        return Group{Items(&d, {"rbOneSide", "rbTwoSides"}), 1, Qt::Key_Up, Qt::Key_Down, kDefault};
    });
    InDialog(
        "a declaration's print settings: the asset table",
        [] { AskDeclarationPrintSettings(true); },
        [&](QDialog& d) {
            test::Click(&d, u"rbTomos"_s);
            return Group{Items(&d, {"rbSinimeno", "rbTomos"}), 1, Qt::Key_Up, Qt::Key_Down,
                         kDefault};
        });
    // The print dialog's range.
    InDialog(
        "print dialog: the pages", [] { PrintDialog().Execute(); },
        [&](QDialog& d) {
            test::Click(&d, u"rbPages"_s);
            return Group{Items(&d, {"rbAllPages", "rbPages"}), 1, Qt::Key_Up, Qt::Key_Down,
                         kDefault};
        });

    // The pickers' orders: the parties register's has the default button «Επιλογή
    // συναλλασσόμενου», the tax-office list's none.
    ASSERT_TRUE(EnsureCustsTable());
    OfficeTable& parties = Files().tblCust;
    ASSERT_TRUE(parties.Open());
    ASSERT_TRUE(parties.Append());
    parties.FieldByName(u"Code"_s).SetInteger(1);
    parties.FieldByName(u"IsActive"_s).SetInteger(1);
    parties.FieldByName(u"AFM"_s).SetString(u"090000001"_s);
    ASSERT_TRUE(parties.Post());
    parties.Close();
    InDialog(
        "parties register: the order",
        [] {
            qint32 code = 0;
            EXPECT_TRUE(ChooseCust(u"AFMIdx"_s, &code));
            EXPECT_EQ(code, 1);
        },
        [&](QDialog& d) {
            auto* order = test::Find<RadioGroup>(&d, u"rgIndexSelect"_s);
            order->Item(1)->click();
            return Group{Items(order), 1, Qt::Key_unknown, Qt::Key_unknown, kDefault};
        });
    ASSERT_TRUE(CreateDOYSTable(u"Tables\\DOYS.DB"_s, {{u"0001"_s, u"Δ.Ο.Υ. ΔΟΚΙΜΗΣ Α΄"_s}}));
    InDialog(
        "tax-office list: the order",
        [] {
            QString name;
            MainHost()->SelectDOY(name);
        },
        [&](QDialog& d) {
            auto* order = test::Find<RadioGroup>(&d, u"rgIndexSelect"_s);
            return Group{Items(order), 1, Qt::Key_unknown, Qt::Key_unknown, kMovesOn};
        });

    // The declarations' groups, docked.
    const struct {
        const char* action;
        const char* group;
    } docked[] = {
        {"acKlir", "rgKatigoria"},   // the arrows choose
        {"acDorees", "rgKatigoria"}, //
        {"acFMA", "rgDilType"},      // Down and Up are the form's moves
    };
    window->activateWindow(); // the dialogs gone
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Settle();
    for (const auto& c : docked) {
        SCOPED_TRACE(c.group);
        WorkForm* form = Dock(c.action, c.group);
        ASSERT_NE(form, nullptr);
        auto* group = test::Find<RadioGroup>(form, QLatin1String(c.group));
        group->SetItemIndex(1);
        Walk({Items(group), 1, Qt::Key_Left, Qt::Key_Right, kMovesOn});
    }
}

} // namespace
