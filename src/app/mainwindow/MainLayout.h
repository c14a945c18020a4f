#pragma once

#include <QMargins>
#include <QRect>
#include <QString>

// The main window's layout rule, as plain arithmetic.

// The widths of the three main panels for a window of the given width: below 1280 pixels the
// side panels vanish and the centre takes everything; from 1280 on the centre keeps 1280 and
// the sides share the rest (each half of it, truncated; the centre takes an odd pixel).
struct PanelWidths {
    int Left = 0;
    int Center = 0;
    int Right = 0;
};
PanelWidths MainPanelWidths(int windowWidth);

// The title's font size: 20 for the program's name "IlVaro", 13 for an act's description.
int TitleFontSize(const QString& caption);

// Where a child of the given extent starts to stand centred in its parent (truncated toward
// zero, so a child wider than its parent starts before it).
int CenteredStart(int parentExtent, int childExtent);

// Where the inside of a window of the preferred size goes on a screen: made smaller where
// the window with its frame would not fit the screen's available area, and centred in that
// area with its frame inside it.
QRect FitToScreen(QSize preferred, const QRect& available, const QMargins& frame);

inline const QString kNoActTitle = QStringLiteral("IlVaro");
