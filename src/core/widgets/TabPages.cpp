/*
 * Finds the tab pages that hold a widget by walking up its parents, then makes each one current,
 * outermost first.
 */
#include "TabPages.h"

#include <QList>
#include <QStackedWidget>
#include <QTabWidget>

bool IsTabPage(const QWidget* w) {
    const QWidget* stack = w->parentWidget();
    return qobject_cast<const QStackedWidget*>(stack) &&
           qobject_cast<const QTabWidget*>(stack->parentWidget());
}

void BringForward(QWidget* w) {
    QList<std::pair<QTabWidget*, QWidget*>> pages;
    for (QWidget* page = w; page->parentWidget(); page = page->parentWidget()) {
        if (!IsTabPage(page))
            continue;
        auto* tabs = static_cast<QTabWidget*>(page->parentWidget()->parentWidget());
        // A child of the stack that is not one of the tab widget's tabs is passed over; prepending
        // puts the outermost pair first.
        if (tabs->indexOf(page) >= 0)
            pages.prepend({tabs, page});
    }
    for (const auto& [tabs, page] : pages)
        tabs->setCurrentWidget(page);
}
