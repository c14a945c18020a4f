#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/widgets/ProgramRules.h"

// The program's windows show where the next key goes, on the widgets whose own look says nothing
// of it under the desktop's style.

namespace {

TEST(FocusMarks, AFocusedTabBarScrollAreaListOrGridLooksFocused) {
    InstallProgramRules(); // as the program does at start-up, and the test binary before it
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QLineEdit;
    auto* tabs = new QTabWidget;
    tabs->addTab(new QLabel(QStringLiteral("Κτήριο 1")), QStringLiteral("Κτήριο 1"));
    tabs->addTab(new QLabel(QStringLiteral("Κτήριο 2")), QStringLiteral("Κτήριο 2"));
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame); // as the sheets' pages are
    area->setWidget(new QLabel(QStringLiteral("301. ΑΡΧΙΚΗ ΟΙΚΟΠΕΔΙΚΗ ΑΞΙΑ")));
    auto* list = new QListWidget;
    list->addItems(
        {QStringLiteral("Μεταβίβαση"), QStringLiteral("Δωρεά"), QStringLiteral("Κληρ.")});
    list->setCurrentRow(0);
    auto* grid = new QTableWidget(3, 2);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setCurrentCell(0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{box, tabs, area, list, grid})
        layout->addWidget(w);
    ASSERT_TRUE(test::ShowActive(&window));

    const auto drawn = [&window](const QWidget* w) {
        QCoreApplication::processEvents();
        return window.grab(QRect(w->mapTo(&window, QPoint()), w->size())).toImage();
    };
    const struct {
        const char* what;
        QWidget* widget;
    } cases[] = {
        {"tab bar", tabs->tabBar()}, {"scroll area", area}, {"list box", list}, {"grid", grid}};
    for (const auto& c : cases) {
        box->setFocus();
        const QImage unfocused = drawn(c.widget);
        // Given by the program, not by a Tab key: the mark shows all the same.
        c.widget->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(c.widget->hasFocus()) << c.what;
        EXPECT_NE(drawn(c.widget), unfocused) << c.what;
        box->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(drawn(c.widget), unfocused) << c.what << ": the mark goes with the focus";
    }
}

} // namespace
