#pragma once

#include <QScrollArea>
#include <QString>
#include <QWidget>

namespace test {

// Where the control is not whole in view: past the visible part of a scroll area round it (each
// of them, the innermost first), or past its window's edge. Empty when it shows whole.
inline QString OutOfView(const QWidget* w) {
    const auto past = [w](const QWidget* room, const QString& what) {
        const QRect r(w->mapTo(room, QPoint(0, 0)), w->size());
        if (room->rect().contains(r))
            return QString();
        return QStringLiteral(" at %1,%2 %3×%4 out of %5×%6 of %7")
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height())
            .arg(room->width())
            .arg(room->height())
            .arg(what);
    };
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        if (const auto* area = qobject_cast<const QScrollArea*>(p)) {
            if (const QString out = past(area->viewport(), area->objectName()); !out.isEmpty())
                return out;
        }
    }
    return past(w->window(), QStringLiteral("the window"));
}

} // namespace test
