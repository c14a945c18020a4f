/*
 * Checks how the main window is laid out. Pure functions split a width into left, center and right
 * panels, pick a title's point size and starting position, and fit a 1264 by 792 window with its
 * frame into a screen's available area. A shown window is then checked against them: it fits its
 * screen, its panels follow resizing, and its title stays centred. Open must run before any window
 * or widget lookup.
 */
#include <QLabel>
#include <QScreen>

#include "app/mainwindow/MainLayout.h"
#include "app/startup/AppFixture.h"

namespace {

TEST(MainLayout, SidePanelsOnlyFromTwelveEightyPixels) {
    struct Case {
        int width, left, center, right;
    } cases[] = {{800, 0, 800, 0},       {1279, 0, 1279, 0},     {1280, 0, 1280, 0},
                 {1920, 320, 1280, 320}, {1921, 320, 1281, 320}, {2561, 640, 1281, 640}};
    for (const Case& c : cases) {
        const PanelWidths w = MainPanelWidths(c.width);
        EXPECT_EQ(w.Left, c.left) << c.width;
        EXPECT_EQ(w.Center, c.center) << c.width;
        EXPECT_EQ(w.Right, c.right) << c.width;
    }
}

TEST(MainLayout, TitleSizeAndCentring) {
    EXPECT_EQ(TitleFontSize(QStringLiteral("IlVaro")), 20);
    EXPECT_EQ(TitleFontSize(QStringLiteral("ilvaro")), 13);
    EXPECT_EQ(TitleFontSize(QStringLiteral("ΠΩΛΗΣΗ ΟΙΚΟΠΕΔΟΥ")), 13);
    // The start is half the room left, by integer division: (1280 - 101) / 2 = 1179 / 2 = 589.
    EXPECT_EQ(CenteredStart(1280, 101), 589);
    EXPECT_EQ(CenteredStart(100, 103), -1); // truncated toward zero
}

// A frame of 4 at the sides and the foot and 30 on top, on a screen's available area.
TEST(MainLayout, TheWindowWithItsFrameFitsTheAvailableArea) {
    const QMargins frame(4, 30, 4, 4);
    struct Case {
        const char* what;
        QRect available;
        QMargins frame;
        QRect inside;
    } cases[] = {
        {"a laptop with a panel", {0, 0, 1366, 740}, frame, {51, 30, 1264, 706}},
        {"a panel on top", {0, 28, 1366, 740}, frame, {51, 58, 1264, 706}},
        {"room enough", {0, 0, 1920, 1050}, frame, {328, 142, 1264, 792}},
        {"narrow and low", {0, 0, 1024, 600}, frame, {4, 30, 1016, 566}},
        {"no frame", {0, 0, 1366, 768}, {}, {51, 0, 1264, 768}},
        {"a second screen", {1920, 0, 1366, 768}, frame, {1971, 30, 1264, 734}},
    };
    // With room enough, x = (1920 - 1264) / 2 = 328, and the framed height of 792 + 34 = 826
    // leaves (1050 - 826) / 2 = 112 above, plus 30 on top, giving 142. On 740 the height shrinks
    // to 740 - 34 = 706.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect inside = FitToScreen(QSize(1264, 792), c.available, c.frame);
        EXPECT_EQ(inside, c.inside);
        // Whatever the case, the rect with its frame added back must still lie in the available
        // area.
        EXPECT_TRUE(c.available.contains(inside.marginsAdded(c.frame)));
    }
}

class WindowLayout : public test::MainWindowTest {};

TEST_F(WindowLayout, TheShownWindowFitsItsScreen) {
    Open();
    const QRect available = window->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(window->frameGeometry()))
        << window->frameGeometry().height() << " on " << available.height();
    EXPECT_TRUE(Visible("pnStatusBar"));
    // The bar is mapped into window coordinates so it can be compared with window->rect().
    const QRect bar(Widget("pnStatusBar")->mapTo(window.get(), QPoint(0, 0)),
                    Widget("pnStatusBar")->size());
    EXPECT_TRUE(window->rect().contains(bar));
}

TEST_F(WindowLayout, SidePanelsFollowTheWindowsWidth) {
    Open();
    window->resize(1920, 792);
    Settle();
    EXPECT_TRUE(Visible("pnMainPanelLeft"));
    EXPECT_EQ(Widget("pnMainPanelLeft")->width(), 320);
    EXPECT_EQ(Widget("pnMainPanelRight")->width(), 320);
    EXPECT_EQ(Widget("pnMainPanelCenter")->width(), 1280);
    // At this width both side panels hide and the center takes all 1200 pixels.
    window->resize(1200, 700);
    Settle();
    EXPECT_FALSE(Visible("pnMainPanelLeft"));
    EXPECT_FALSE(Visible("pnMainPanelRight"));
    EXPECT_EQ(Widget("pnMainPanelCenter")->width(), 1200);
}

TEST_F(WindowLayout, TitleIsCentredAtItsSize) {
    Open();
    auto* title = static_cast<QLabel*>(Widget("lbMainTitle"));
    QWidget* bar = title->parentWidget();
    const auto centred = [&] {
        // This uses the same halving as CenteredStart, so an odd leftover is truncated toward
        // zero.
        EXPECT_EQ(title->x(), (bar->width() - title->width()) / 2);
        EXPECT_EQ(title->y(), (bar->height() - title->height()) / 2);
    };
    EXPECT_EQ(title->text(), QStringLiteral("IlVaro"));
    EXPECT_EQ(title->font().pointSize(), 20);
    centred();

    OpenTestAct(QStringLiteral("ΜΕΤΑΒΙΒΑΣΗ ΑΓΡΟΤΕΜΑΧΙΟΥ"), QStringLiteral("2024/03/15"));
    EXPECT_EQ(title->text(), QStringLiteral("ΜΕΤΑΒΙΒΑΣΗ ΑΓΡΟΤΕΜΑΧΙΟΥ"));
    EXPECT_EQ(title->font().pointSize(), 13);
    centred();
    // The title must be centred again after a resize, not only after its text changes.
    window->resize(1500, 792);
    Settle();
    centred();

    Click("mn1im8");
    EXPECT_EQ(title->text(), QStringLiteral("IlVaro"));
    EXPECT_EQ(title->font().pointSize(), 20);
    centred();
}

} // namespace
