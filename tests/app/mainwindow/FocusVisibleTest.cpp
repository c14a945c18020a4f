#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "app/startup/AppFixture.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForm.h"
#include "platform/base/ObjectNames.h"

// In the main window a clerk sees where the next key goes on the docked forms' tab bars, pages
// and grids too, however the focus came there.

using namespace Qt::StringLiterals;

namespace {

class FocusVisible : public test::MainWindowTest {
protected:
    FocusVisible() {
        OpenNewAct(u"ΠΡΑΞΗ ΔΟΚΙΜΗΣ"_s);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // What the window shows where the widget is.
    QImage Drawn(const QWidget* w) const {
        Settle();
        return window->grab(QRect(w->mapTo(window.get(), QPoint()), w->size())).toImage();
    }

    // The widget drawn otherwise while it holds the focus than while a widget outside it does.
    void ExpectMarked(QWidget* w, QWidget* other, const char* what) {
        other->setFocus();
        const QImage unfocused = Drawn(w);
        w->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(w->hasFocus()) << what;
        EXPECT_NE(Drawn(w), unfocused) << what;
    }
};

TEST_F(FocusVisible, TheLandSheetsBuildingTabsAndPageAndTheAssetGridShowTheFocus) {
    Trigger("acAAGHS");
    WorkForm* land = qobject_cast<WorkForm*>(Core().DockedSheet.data());
    ASSERT_NE(land, nullptr);
    auto* pages = FindByName<QTabWidget>(land, u"PageControl"_s);
    auto* buildings = FindByName<QTabWidget>(land, u"pgKtismata"_s);
    for (int i = 0; i < pages->count(); ++i) {
        if (pages->widget(i)->isAncestorOf(buildings))
            pages->setCurrentIndex(i);
    }
    QWidget* ed301 = FindByName<QWidget>(land, u"ed301"_s);
    ExpectMarked(buildings->tabBar(), ed301, "the buildings' tab bar");
    ExpectMarked(pages->currentWidget(), pages->tabBar(), "the plot page");
    Trigger("acClose");

    Trigger("acKlir");
    WorkForm* klir = qobject_cast<WorkForm*>(Core().DockedSheet.data());
    ASSERT_NE(klir, nullptr);
    auto* tabs = FindByName<QTabWidget>(klir, u"pgKlir"_s);
    tabs->setCurrentIndex(2);
    ExpectMarked(FindByName<QTableWidget>(klir, u"dbgPerDetails"_s),
                 FindByName<QWidget>(klir, u"edPath1_1"_s), "the asset grid");
}

// The print dialog a sheet's print to the printer opens shows its focus, on the printer list,
// from the moment it opens, before any Tab key.
TEST_F(FocusVisible, ThePrintDialogShowsItsFocusAsItOpens) {
    Trigger("acFyaa1");
    ASSERT_NE(Core().DockedSheet, nullptr);
    prompts.OnDialog([](QDialog& d) {
        test::Click(&d, u"rbPrint"_s);
        return 1;
    });
    bool shown = false;
    prompts.OnDialog([&shown](QDialog& d) {
        shown = true;
        EXPECT_TRUE(test::ShowActive(&d));
        auto* printers = FindByName<QComboBox>(&d, u"cbPrinter"_s);
        EXPECT_EQ(QApplication::focusWidget(), printers);
        const auto drawn = [printers] {
            Settle();
            return printers->grab().toImage();
        };
        const QImage opened = drawn();
        d.grab().save(u"/tmp/wt-d-printdialog.png"_s);
        FindByName<QSpinBox>(&d, u"edCopies"_s)->setFocus(Qt::MouseFocusReason);
        EXPECT_NE(opened, drawn()) << "the printer list showed no focus";
        return int(QDialog::Rejected);
    });
    Trigger("AcPrint");
    EXPECT_TRUE(shown);
}

} // namespace
