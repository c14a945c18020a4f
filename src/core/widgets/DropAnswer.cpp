#include "DropAnswer.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDropEvent>

namespace {

// The box a widget is part of: a scroll area's viewport is its area's.
const QWidget* BoxOf(const QObject* o) {
    const auto* w = qobject_cast<const QWidget*>(o);
    if (!w)
        return nullptr;
    const auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
    return area && area->viewport() == w ? area : w;
}

// A drag event offers no setter for what it offers; Qt's own answer to it is bound by what it
// offers, so a drag narrowed to a copy before its target sees it is answered as a copy
// whatever the target asks.
struct CopyOffer : QDropEvent {
    static void Narrow(QDropEvent* e) {
        constexpr Qt::DropActions QDropEvent::*offered = &CopyOffer::m_actions;
        constexpr Qt::DropAction QDropEvent::*proposed = &CopyOffer::m_defaultAction;
        e->*offered = Qt::CopyAction;
        e->*proposed = Qt::CopyAction;
        if (e->dropAction() != Qt::IgnoreAction)
            e->setDropAction(Qt::CopyAction);
    }
};

// Sees every drag event before its target and narrows one from elsewhere to a copy, or stops one
// whose source gives only by moving. It sends nothing on: Qt delivers the event once, to the
// target it keeps for the drag, as it would without the filter.
class DropAnswers : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) ||
            !watched->isWidgetType())
            return false;
        auto* drag = static_cast<QDropEvent*>(event);
        if (DraggedWithin(*drag, static_cast<QWidget*>(watched)))
            return false;
        if (!(drag->possibleActions() & Qt::CopyAction)) {
            drag->ignore();
            return true;
        }
        CopyOffer::Narrow(drag);
        return false;
    }
};

} // namespace

void InstallDropAnswers() {
    qApp->installEventFilter(new DropAnswers(qApp));
}

bool DraggedWithin(const QDropEvent& e, const QWidget* box) {
    const QWidget* from = BoxOf(e.source());
    return from && from == BoxOf(box);
}
