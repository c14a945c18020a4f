/*
 * Each open request goes through Shell(), which returns the test's override when one is set, else
 * one static DesktopShell passing the URL to QDesktopServices.
 */
#include "Shell.h"

#include <QDesktopServices>

namespace {
IShell* g_override = nullptr;
}

IShell& Shell() {
    static DesktopShell real;
    return g_override ? *g_override : real;
}

void SetShell(IShell* shell) {
    g_override = shell;
}

bool OpenFile(const QString& path) {
    return Shell().Open(QUrl::fromLocalFile(path));
}

bool DesktopShell::Open(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}
