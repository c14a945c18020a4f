#pragma once

#include <QStyle>

class QAbstractItemView;
class QString;
class QToolButton;
class QWidget;

// What the program's lists share.

// A grid whose rows are chosen: whole rows, one at a time, read-only. Up, Down, PgUp, PgDn and
// Ctrl+Home or Ctrl+End move the row; Tab and Shift+Tab leave the grid for the window's next or
// previous control instead of walking its cells, which would choose another row on the way.
void MakeRowList(QAbstractItemView* grid);

// A picture beside a list that acts on its chosen row (export, delete): a tool button with the
// style's icon and the hint as its tooltip and accessible name. Tab and a click give it the
// keyboard; Enter or Space presses it.
QToolButton* RowPictureButton(QWidget* parent, const QString& name, QStyle::StandardPixmap icon,
                              const QString& hint);
