/*
 * Makes MenuLabel act like a button. Its colours sit in the palette, its clicks are a left press
 * and release inside it, raised only while enabled, and keys go through PressByKey. A one-pixel
 * frame is drawn in the text colour while it has the focus. ImageList holds an item's three
 * pictures, and the panel helpers read and write a widget's Window colour.
 */
#include "MenuWidgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "core/widgets/FieldKeys.h"

namespace {
// The focus frame's line, and the gap between it and the text.
constexpr int kFrameLine = 1;
constexpr int kFrameGap = 2;
} // namespace

MenuLabel::MenuLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    // The text keeps clear of the focus frame drawn along the edge.
    const int room = kFrameLine + kFrameGap;
    // With a 1-pixel line and a 2-pixel gap, the text keeps 3 pixels clear on the left and on the
    // right.
    setContentsMargins(room, 0, room, 0);
}

QRect MenuLabel::FocusFrame() const {
    return rect();
}

void MenuLabel::SetColors(const QColor& background, const QColor& text) {
    QPalette p = palette();
    // The background is set for all three groups, so it does not change when the window goes
    // inactive or the label is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Window, background);
    p.setColor(QPalette::Active, QPalette::WindowText, text);
    p.setColor(QPalette::Inactive, QPalette::WindowText, text);
    QColor faded = text;
    // An alpha of 110 out of 255 lets roughly 43% of the text colour show.
    faded.setAlpha(110);
    p.setColor(QPalette::Disabled, QPalette::WindowText, faded);
    setPalette(p);
}

// Reads the Active group, so a disabled label still reports its full text colour, and the focus
// frame uses that colour.
QColor MenuLabel::TextColor() const {
    return palette().color(QPalette::Active, QPalette::WindowText);
}

QColor MenuLabel::BackgroundColor() const {
    return palette().color(QPalette::Active, QPalette::Window);
}

void MenuLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    // A faded item stays as it is under the mouse: it answers nothing.
    if (isEnabled())
        Q_EMIT MouseEntered();
}

void MenuLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    Q_EMIT MouseLeft();
}

void MenuLabel::mousePressEvent(QMouseEvent* event) {
    // A press with any other button disarms, so only a left press followed by a left release
    // counts.
    armed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void MenuLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the label after dragging away is no click.
    const bool click =
        armed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    armed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click && isEnabled())
        Q_EMIT Clicked();
}

void MenuLabel::keyPressEvent(QKeyEvent* event) {
    // Keys that PressByKey does not take go on to QLabel.
    if (!PressByKey(*event, [this] { Q_EMIT Clicked(); }))
        QLabel::keyPressEvent(event);
}

void MenuLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(TextColor(), kFrameLine));
    // A 1-pixel drawRect covers width+1 by height+1 pixels. For a 100×20 label, the adjusted 99×19
    // rectangle fills exactly pixels 0 to 99 by 0 to 19.
    painter.drawRect(FocusFrame().adjusted(0, 0, -kFrameLine, -kFrameLine));
}

ImageList::ImageList(const QString& name, QList<QPixmap> pictures, QObject* parent)
    : QObject(parent), pictures_(std::move(pictures)) {
    setObjectName(name);
}

QWidget* MakePanel(const QString& name, const QColor& color, QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    // Without auto-fill, the Window colour set below would not be painted.
    panel->setAutoFillBackground(true);
    SetPanelColor(panel, color);
    return panel;
}

void SetPanelColor(QWidget* panel, const QColor& color) {
    QPalette p = panel->palette();
    // Without a group argument, setColor sets the colour in every palette group.
    p.setColor(QPalette::Window, color);
    panel->setPalette(p);
}

QColor PanelColor(const QWidget* panel) {
    return panel->palette().color(QPalette::Window);
}
