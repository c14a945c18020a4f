#include "MainLayout.h"

PanelWidths MainPanelWidths(int windowWidth) {
    PanelWidths w;
    if (windowWidth < 1280) {
        w.Center = windowWidth;
        return w;
    }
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
