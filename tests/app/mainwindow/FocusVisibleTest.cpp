#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "app/startup/AppFixture.h"
#include "common/WholeInView.h"
#include "core/settings/PrnSettings.h"
#include "core/settings/Settings.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"
#include "core/widgets/TabPages.h"
#include "core/workforms/WorkForm.h"
#include "platform/base/ObjectNames.h"

// In the main window a clerk sees where the next key goes on the docked forms' tab bars, pages
// and grids too, however the focus came there, and the box that has it shows whole.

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

// The inheritance's first tab, on a small screen, holds more than its scroll box shows: the box
// the focus reaches there shows whole, whatever moved the focus, its page scrolled to the top
// before. The desktop's own scrolling showed only the box's cursor, and only on a key.
TEST_F(FocusVisible, TheFocusedBoxShowsWholeHoweverTheFocusCame) {
    SizeAsOnSmallScreen();
    Trigger("acKlir");
    ASSERT_NE(Core().DockedSheet, nullptr);
    QWidget* box = FindByName<QWidget>(Core().DockedSheet.data(), u"edBebai1"_s);
    BringForward(box);
    Settle();
    QScrollArea* page = nullptr;
    for (QWidget* w = box->parentWidget(); w && !page; w = w->parentWidget())
        page = qobject_cast<QScrollArea*>(w);
    ASSERT_NE(page, nullptr);
    QWidget* before = box;
    do {
        before = before->previousInFocusChain();
    } while (!(before->focusPolicy() & Qt::TabFocus) || !before->isVisible());
    const struct {
        const char* way;
        Qt::Key key; // none: the program sets the focus
    } ways[] = {
        {"Tab", Qt::Key_Tab},
        {"Enter", Qt::Key_Return},
        {"Down", Qt::Key_Down},
        {"the program", Qt::Key_unknown},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        before->setFocus(Qt::OtherFocusReason);
        page->verticalScrollBar()->setValue(0);
        Settle();
        if (w.key == Qt::Key_unknown)
            box->setFocus(Qt::OtherFocusReason);
        else
            QTest::keyClick(before, w.key);
        Settle();
        ASSERT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(test::OutOfView(box), QString());
    }
}

// A focused radio's or check box's frame stands clear of its caption: the caption's ink lies
// inside the frame's lines with a pixel of room on every side, on long captions whose letters
// reach down («ρ», «η», «γ»), in dialogs and on a docked sheet.
TEST_F(FocusVisible, AFocusedOptionsFrameStandsClearOfItsCaption) {
    const auto expectClear = [](QAbstractButton* option) {
        SCOPED_TRACE(option->objectName().toStdString());
        Settle(); // the tab brought forward has taken the focus where its window puts it
        ASSERT_TRUE(option->isVisible());
        option->setFocus(Qt::OtherFocusReason);
        Settle();
        ASSERT_TRUE(option->hasFocus());
        const QImage shot = option->grab().toImage();
        constexpr int kLines = 2;                // the frame's
        const QColor mark = QColor(24, 70, 130); // on a light ground
        QRect frame;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == mark)
                    frame |= QRect(x, y, 1, 1);
        ASSERT_FALSE(frame.isEmpty()) << "no frame";
        const QRect inside = frame.adjusted(kLines, kLines, -kLines, -kLines);
        const QColor ground = shot.pixelColor(inside.right(), inside.center().y());
        QRect ink;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (shot.pixelColor(x, y) != ground)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty()) << "no caption";
        EXPECT_TRUE(inside.adjusted(1, 1, -1, -1).contains(ink))
            << "ink " << ink.left() << ".." << ink.right() << " × " << ink.top() << ".."
            << ink.bottom() << " inside the lines " << inside.left() << ".." << inside.right()
            << " × " << inside.top() << ".." << inside.bottom();
    };

    TfiPrnSettings settings(window.get());
    settings.SetHasAssetTable(true);
    ASSERT_TRUE(test::ShowActive(&settings));
    test::Click(&settings, u"rbTwoSides"_s); // «Αντιστροφή Αναδιπλούμενης Όψης» shows
    for (const char* name :
         {"rbOneSide", "rbTwoSides", "cbDupVer", "rbSinimeno", "rbTomos", "rbPrint", "rbPdf"})
        expectClear(test::Find<QAbstractButton>(&settings, QLatin1String(name)));
    settings.hide();

    TfiSettings options(window.get());
    ASSERT_TRUE(test::ShowActive(&options));
    auto* lastJob = test::Find<QAbstractButton>(&options, u"cbOpenatLastPraxi"_s);
    BringForward(lastJob);
    expectClear(lastJob);
    options.hide();

    ASSERT_TRUE(test::ShowActive(window.get()));
    Trigger("acK1");
    ASSERT_NE(Core().DockedSheet, nullptr);
    auto* square = test::Find<QAbstractButton>(Core().DockedSheet.data(), u"cbPlateia"_s);
    BringForward(square);
    expectClear(square);
}

} // namespace
