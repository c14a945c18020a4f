/*
 * Works out the main window's geometry as plain numbers: panel widths, title size, centring, and
 * fitting the window to a screen.
 */
#include "MainLayout.h"

#include <algorithm>

PanelWidths MainPanelWidths(int windowWidth) {
    PanelWidths w;
    if (windowWidth < 1280) {
        w.Center = windowWidth;
        return w;
    }
    // At 1921 pixels: each side gets 320 and the centre 1281.
    w.Left = (windowWidth - 1280) / 2;
    w.Right = w.Left;
    w.Center = windowWidth - w.Left - w.Right;
    return w;
}

int TitleFontSize(const QString& caption) {
    return caption == kNoActTitle ? 20 : 13;
}

int CenteredStart(int parentExtent, int childExtent) {
    return (parentExtent - childExtent) / 2;
}

QRect FitToScreen(QSize preferred, const QRect& available, const QMargins& frame) {
    // The inside is capped at the available size less the frame; centring uses the outer size and
    // never starts above or left of the area.
    const QSize inside = preferred.boundedTo(available.size().shrunkBy(frame));
    const QSize outside = inside.grownBy(frame);
    const QPoint corner(
        available.x() + std::max(0, CenteredStart(available.width(), outside.width())),
        available.y() + std::max(0, CenteredStart(available.height(), outside.height())));
    return {corner + QPoint(frame.left(), frame.top()), inside};
}
