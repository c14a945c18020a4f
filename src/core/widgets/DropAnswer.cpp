#include "DropAnswer.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDropEvent>
#include <utility>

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

// The widget Qt holds as the drag's current target: Qt reads it at every later drag event and
// forgets it only when a drop or a leave is delivered to it, not when it is hidden or deleted.
// A drag from elsewhere may leave it held: a position its source sends after the drop is taken
// as a new drag that enters, and a source that stops midway sends neither. So a widget that goes
// while held (its window closed, the widget hidden or deleted) first gets the leave Qt would give
// it, delivered through Qt while it still exists, and Qt forgets it.
class HeldTarget {
public:
    // Qt delivers a drag move to its current target only, and follows every accepted enter by one.
    void Saw(QEvent::Type type, QWidget* watched) {
        if (type == QEvent::DragMove)
            held_ = watched;
        else if ((type == QEvent::Drop || type == QEvent::DragLeave) && watched == held_)
            held_ = nullptr; // Qt forgets it once this is delivered
    }

    // The widget is hidden (with its children), or is being deleted: its last event, which every
    // widget gets while the application runs, so the pointer held here never outlives its widget.
    void Going(QWidget* widget, bool deleted) {
        if (!held_ || (widget != held_ && (deleted || !widget->isAncestorOf(held_))))
            return;
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(std::exchange(held_, nullptr), &leave);
    }

private:
    QWidget* held_ = nullptr;
};

// Sees every drag event before its target and narrows one from elsewhere to a copy, or stops one
// whose source gives only by moving. It sends no drag event on: Qt delivers it once, to the target
// it keeps for the drag, as it would without the filter.
class DropAnswers : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        const QEvent::Type type = event->type();
        if (type == QEvent::Hide || type == QEvent::Destroy) {
            held_.Going(widget, type == QEvent::Destroy);
            return false;
        }
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop &&
            type != QEvent::DragLeave)
            return false;
        held_.Saw(type, widget);
        if (type == QEvent::DragLeave)
            return false;
        auto* drag = static_cast<QDropEvent*>(event);
        if (DraggedWithin(*drag, widget))
            return false;
        if (!(drag->possibleActions() & Qt::CopyAction)) {
            drag->ignore();
            return true;
        }
        CopyOffer::Narrow(drag);
        return false;
    }

private:
    HeldTarget held_;
};

} // namespace

void InstallDropAnswers() {
    qApp->installEventFilter(new DropAnswers(qApp));
}

bool DraggedWithin(const QDropEvent& e, const QWidget* box) {
    const QWidget* from = BoxOf(e.source());
    return from && from == BoxOf(box);
}
