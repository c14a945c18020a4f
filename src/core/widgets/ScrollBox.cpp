#include "ScrollBox.h"

#include <QScrollArea>
#include <QScrollBar>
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

} // namespace

QScrollArea* NewScrollBox(QWidget* parent, QWidget* content) {
    auto* area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    if (content)
        area->setWidget(content);
    return area;
}

void WheelMovesBy(QAbstractScrollArea* area, int pixels) {
    new WheelNotches(area, pixels);
}
