#pragma once

#include <QTabWidget>

// Tabs whose bar takes the keyboard from the page it leaves before the next page shows, however
// the tab changes (a click, a key on the bar, a call). Qt would hand it on to a box of the next
// page, which would then be entered and left on the way to wherever the tab change puts the
// focus.
class PageTabs : public QTabWidget {
    Q_OBJECT
public:
    explicit PageTabs(QWidget* parent = nullptr);
};
