#include "ScrollBox.h"

#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

namespace {

// The wheel's turns over the area, counted in whole notches (WheelMovesBy).
class WheelNotches : public QObject {
public:
    WheelNotches(QAbstractScrollArea* area, int pixels)
        : QObject(area), area_(area), pixels_(pixels) {
        area->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel)
            return QObject::eventFilter(watched, event);
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const int turned = wheel->angleDelta().y();
        if (turned == 0)
            return QObject::eventFilter(watched, event);
        angle_ += turned;
        const int notches = angle_ / QWheelEvent::DefaultDeltasPerStep;
        angle_ -= notches * QWheelEvent::DefaultDeltasPerStep;
        QScrollBar* bar = area_->verticalScrollBar();
        bar->setValue(bar->value() - notches * pixels_);
        return true;
    }

private:
    QAbstractScrollArea* area_;
    const int pixels_;
    int angle_ = 0; // turned since the last whole notch
};

// Marks the scroll boxes that keep the focus in view.
constexpr char kScrollBox[] = "keepsFocusInView";

// The bar moved so that the span from..to (the viewport's pixels along the bar, room of them)
// shows whole, or from its start when it is longer than the room.
void ShowSpan(QScrollBar* bar, int from, int to, int room) {
    int shift = 0;
    if (from < 0 || to - from + 1 > room)
        shift = from;
    else if (to >= room)
        shift = to - room + 1;
    if (shift != 0)
        bar->setValue(bar->value() + shift);
}

// The control whole in view in each scroll box round it, the innermost first, so that each
// outer box sees where the inner ones have put it. The desktop's own scrolling does it only for
// Tab, and for a text box only as far as its cursor.
void ShowWhole(QWidget* control) {
    for (QWidget* w = control->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(w);
        if (!area || !area->property(kScrollBox).toBool())
            continue;
        const QWidget* view = area->viewport();
        const QRect r(control->mapTo(view, QPoint(0, 0)), control->size());
        ShowSpan(area->horizontalScrollBar(), r.left(), r.right(), view->width());
        ShowSpan(area->verticalScrollBar(), r.top(), r.bottom(), view->height());
    }
}

// Whatever moves the focus (a key, a click, the program), the control that takes it shows whole.
class FocusInView : public QObject {
public:
    explicit FocusInView(QObject* parent) : QObject(parent) {
        connect(qApp, &QApplication::focusChanged, this, &FocusInView::Follow);
    }

private:
    static void Follow(QWidget*, QWidget* now) {
        if (!now)
            return;
        ShowWhole(now);
        // Again once the layouts the move set off have placed it (a tab just shown).
        QTimer::singleShot(0, now, [now] {
            if (now->hasFocus())
                ShowWhole(now);
        });
    }
};

} // namespace

QScrollArea* NewScrollBox(QWidget* parent, QWidget* content) {
    auto* area = new QScrollArea(parent);
    MakeScrollBox(area);
    if (content)
        area->setWidget(content);
    return area;
}

void MakeScrollBox(QScrollArea* area) {
    static QPointer<QObject> follower;
    if (!follower)
        follower = new FocusInView(qApp);
    area->setProperty(kScrollBox, true);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
}

void WheelMovesBy(QAbstractScrollArea* area, int pixels) {
    new WheelNotches(area, pixels);
}
