/*
 * Sets up item views as single-row, read-only pick lists, and builds the icon buttons that sit
 * beside them.
 */
#include "RowList.h"

#include <QAbstractItemView>
#include <QToolButton>

void MakeRowList(QAbstractItemView* grid) {
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With Tab navigation off, Tab leaves the grid instead of moving the current cell.
    grid->setTabKeyNavigation(false);
}

// Enter on it is the program's for every focused button (InstallButtonEnter), Space Qt's own.
QToolButton* RowPictureButton(QWidget* parent, const QString& name, QStyle::StandardPixmap icon,
                              const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    // The icon comes from the parent's style, so parent must not be null.
    b->setIcon(parent->style()->standardIcon(icon));
    b->setIconSize({32, 32});
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}
