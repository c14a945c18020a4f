#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>

#include "app/startup/AppFixture.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForm.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/ObjectNames.h"

// At 1366 × 768 with a window manager's frame the main window is 1264 × 734: every form docked
// in it keeps its lines within reach and nothing is cut at the bottom.

using namespace Qt::StringLiterals;

namespace {

const QSize kSmallScreen(1264, 734);

class SmallScreen : public test::MainWindowTest {
protected:
    SmallScreen() {
        OpenNewAct(u"ΠΡΑΞΗ ΔΟΚΙΜΗΣ"_s);
        window->resize(kSmallScreen);
        Settle();
    }

    WorkForm* Dock(const QString& action) {
        Trigger(action.toLatin1().constData());
        Settle();
        return qobject_cast<WorkForm*>(Core().DockedSheet.data());
    }

    // Shows the page of the docked form's tab bar that holds the widget.
    static void ShowTabOf(QWidget* w) {
        for (QWidget* page = w; page->parentWidget(); page = page->parentWidget()) {
            if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
                tabs && tabs->indexOf(page) >= 0)
                tabs->setCurrentWidget(page);
        }
        Settle();
    }

    // Scrolls the whole widget into the viewport (a box's own request shows only its cursor).
    static void BringIntoSight(QScrollArea* area, const QWidget* w) {
        const QPoint centre = w->mapTo(area->widget(), w->rect().center());
        area->ensureVisible(centre.x(), centre.y(), w->width() / 2 + 1, w->height() / 2 + 1);
        Settle();
    }

    // Nothing between the widget and the scroll area's viewport clips it.
    static bool WhollyInSight(const QWidget* w, const QScrollArea* area) {
        for (const QWidget* inside = w; inside != area->viewport();
             inside = inside->parentWidget()) {
            const QWidget* outer = inside->parentWidget();
            if (!outer || !outer->rect().contains(QRect(w->mapTo(outer, QPoint()), w->size())))
                return false;
        }
        return true;
    }
};

// The land sheet's plot page carries each building's lines down to line δ, the building's
// value and the buildings' total in the one scroll area of the page: each box can be brought
// into sight, whole.
TEST_F(SmallScreen, EveryLineOfThePlotPageCanBeScrolledToWithEachBuilding) {
    WorkForm* form = Dock(u"acAAGHS"_s);
    ASSERT_NE(form, nullptr);
    auto* buildings = FindByName<QTabWidget>(form, u"pgKtismata"_s);
    ASSERT_NE(buildings, nullptr);
    ShowTabOf(buildings);
    auto* area =
        qobject_cast<QScrollArea*>(FindByName<QTabWidget>(form, u"PageControl"_s)->currentWidget());
    ASSERT_NE(area, nullptr);
    const struct {
        int building;
        const char* lineDelta;
        const char* value;
    } cases[] = {{0, "ed307", "ed310"}, {1, "edK2307", "edK2310"}, {2, "edk3307", "edK3310"}};
    for (const auto& c : cases) {
        buildings->setCurrentIndex(c.building);
        Settle();
        QList<QWidget*> boxes;
        for (QWidget* w : area->widget()->findChildren<QWidget*>()) {
            if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w)) &&
                w->isVisibleTo(area->widget()))
                boxes << w;
        }
        for (const char* name : {c.lineDelta, c.value, "ed311", "edTotalAOik"})
            EXPECT_TRUE(boxes.contains(FindByName<QWidget>(form, QLatin1String(name))))
                << name << " is on the page shown";
        for (QWidget* box : boxes) {
            BringIntoSight(area, box);
            Settle();
            EXPECT_TRUE(WhollyInSight(box, area))
                << "building " << c.building + 1 << ": " << box->objectName().toStdString();
        }
    }
}

// The inheritance's asset grid shows three whole rows under its titles.
TEST_F(SmallScreen, TheInheritancesAssetGridShowsThreeRows) {
    WorkForm* form = Dock(u"acKlir"_s);
    ASSERT_NE(form, nullptr);
    auto* grid = FindByName<QTableWidget>(form, u"dbgPerDetails"_s);
    ASSERT_NE(grid, nullptr);
    ShowTabOf(grid);
    EXPECT_GE(grid->viewport()->height(), 3 * grid->verticalHeader()->defaultSectionSize());
    auto* area = FindByName<QScrollArea>(form, u"sbPage3"_s);
    BringIntoSight(area, grid);
    Settle();
    EXPECT_TRUE(WhollyInSight(grid, area));
}

// Whatever form is docked, the window keeps its size and its status line shows whole: inside
// the window, as tall as its texts' lines, the form's caption not cut.
TEST_F(SmallScreen, TheStatusLineShowsWholeWithEveryForm) {
    for (const WorkFormKind& kind : WorkFormKinds()) {
        SCOPED_TRACE(kind.Action.toStdString());
        WorkForm* form = Dock(kind.Action);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(window->size(), kSmallScreen);
        QWidget* bar = Widget("pnStatusBar");
        EXPECT_TRUE(
            window->rect().contains(QRect(bar->mapTo(window.get(), QPoint()), bar->size())));
        for (auto* label : bar->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || !label->isVisibleTo(bar))
                continue;
            EXPECT_GE(label->contentsRect().height(), label->fontMetrics().height())
                << label->objectName().toStdString();
            EXPECT_GE(label->contentsRect().width(),
                      label->fontMetrics().horizontalAdvance(label->text()))
                << label->objectName().toStdString();
        }
        EXPECT_EQ(qobject_cast<QLabel*>(Widget("pnSxolia"))->text(), form->windowTitle());
        Trigger("acClose");
    }
}

} // namespace
