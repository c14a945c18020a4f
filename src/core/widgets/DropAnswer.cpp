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

// Sees every drag before its target: hands it to the target with all its filters, as it came,
// then turns the target's answer into a copy. Qt's boxes answer with the action the source
// proposes, a move when Shift is held, and their own refusal cannot undo what the source did.
class DropAnswers : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) ||
            event == answering_ || !watched->isWidgetType())
            return false;
        auto* drag = static_cast<QDropEvent*>(event);
        if (DraggedWithin(*drag, static_cast<QWidget*>(watched)))
            return false;
        if (!(drag->possibleActions() & Qt::CopyAction)) {
            drag->ignore();
            return true;
        }
        QEvent* const outer = std::exchange(answering_, event);
        QCoreApplication::sendEvent(watched, event);
        answering_ = outer;
        AnswerCopy(drag);
        return true;
    }

private:
    QEvent* answering_ = nullptr; // the drag being handed on, which passes
};

} // namespace

void InstallDropAnswers() {
    static QObject* installed = nullptr;
    if (installed)
        return;
    installed = new DropAnswers(qApp);
    qApp->installEventFilter(installed);
}

void AnswerCopy(QDropEvent* e) {
    if (!e->isAccepted() || e->dropAction() == Qt::IgnoreAction)
        return;
    if (e->possibleActions() & Qt::CopyAction)
        e->setDropAction(Qt::CopyAction);
    else
        e->ignore();
}

bool DraggedWithin(const QDropEvent& e, const QWidget* box) {
    const QWidget* from = BoxOf(e.source());
    return from && from == BoxOf(box);
}
