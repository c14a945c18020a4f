#include "PageTabs.h"

#include <QApplication>
#include <QTabBar>

using namespace Qt::StringLiterals;

PageTabs::PageTabs(QWidget* parent) : QTabWidget(parent) {
    auto* bar = new QTabBar(this);
    bar->setObjectName(u"qt_tabwidget_tabbar"_s);
    bar->setDrawBase(false);
    // Connected before the tab widget's own handler, which changes the page: the bar's index is
    // new here, the page shown still the old one.
    connect(bar, &QTabBar::currentChanged, this, [this, bar] {
        const QWidget* focused = QApplication::focusWidget();
        if (focused && currentWidget() && currentWidget()->isAncestorOf(focused))
            bar->setFocus(Qt::TabFocusReason);
    });
    setTabBar(bar);
}
