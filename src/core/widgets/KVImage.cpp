/*
 * An image button that swaps between a normal, a hover and a pressed picture. Display shows a
 * picture and resizes the control when AutoSize is on. SetPicture sets pictureModified_ so that
 * the next paint records the picture as normalPicture_; Swap clears that mark, so a hover or
 * pressed picture is never recorded. The enter, leave, press and release handlers pick the picture
 * from pressed_ and mouseInside_. A left release inside the control emits OnClick, and PressByKey
 * raises it from the keyboard.
 */
#include "KVImage.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "core/widgets/FieldKeys.h"

TImageX::TImageX(QWidget* parent) : QWidget(parent) {}

void TImageX::SetPicture(const QPixmap& picture) {
    Display(picture);
    pictureModified_ = true;
}

void TImageX::Swap(const QPixmap& picture) {
    Display(picture);
    pictureModified_ = false;
}

void TImageX::Display(const QPixmap& picture) {
    const QSize before = sizeHint();
    picture_ = picture;
    // Geometry is updated only when the hint changes, that is, when the new picture has another
    // size.
    if (autoSize_ && sizeHint() != before) {
        updateGeometry();
        resize(sizeHint());
    }
    update();
}

void TImageX::SetAutoSize(bool on) {
    autoSize_ = on;
    updateGeometry();
    if (autoSize_ && !picture_.isNull())
        resize(sizeHint());
}

QSize TImageX::sizeHint() const {
    if (!autoSize_ || picture_.isNull())
        return QWidget::sizeHint();
    // Uses the device-independent size, so a pixmap of 96x96 pixels at ratio 2 asks for 48x48.
    return picture_.deviceIndependentSize().toSize();
}

void TImageX::paintEvent(QPaintEvent*) {
    if (!picture_.isNull()) {
        QPainter painter(this);
        if (!isEnabled())
            painter.setOpacity(0.4); // a command that is not available draws faded
        const QSize size = picture_.deviceIndependentSize().toSize();
        // The picture is centred; in a smaller control the offsets are negative and it is cropped
        // equally on each side.
        painter.drawPixmap((width() - size.width()) / 2, (height() - size.height()) / 2, picture_);
    }
    if (hasFocus()) {
        QPainter painter(this);
        painter.setPen(QPen(focusColor_, 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
    // This is where an owner-assigned picture becomes the picture that leave and release return
    // to.
    if (pictureModified_) {
        normalPicture_ = picture_;
        pictureModified_ = false;
    }
}

void TImageX::SetFocusColor(const QColor& color) {
    focusColor_ = color;
    update();
}

void TImageX::keyPressEvent(QKeyEvent* event) {
    if (!PressByKey(*event, [this] { Q_EMIT OnClick(); }))
        QWidget::keyPressEvent(event);
}

void TImageX::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TImageX::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void TImageX::enterEvent(QEnterEvent* event) {
    // A disabled control neither swaps pictures nor raises the enter signal.
    if (!isEnabled()) {
        QWidget::enterEvent(event);
        return;
    }
    if (hoverEnabled_ && !hoverPicture_.isNull()) {
        // Coming back in while the button is still held keeps the pressed picture.
        Swap(pressed_ ? hoverClick_ : hoverPicture_);
        mouseInside_ = true;
    }
    DoMouseEnter();
    QWidget::enterEvent(event);
}

void TImageX::leaveEvent(QEvent* event) {
    if (hoverEnabled_ && !hoverPicture_.isNull()) {
        mouseInside_ = false;
        // Leaving with the button held keeps the pressed picture until release.
        Swap(pressed_ ? hoverClick_ : normalPicture_);
    }
    DoMouseLeave();
    QWidget::leaveEvent(event);
}

void TImageX::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (changeOnClick_ && !hoverClick_.isNull()) {
        Swap(hoverClick_);
        pressed_ = true;
    }
    // Armed on every left press, even when there is no pressed picture to show.
    clickArmed_ = true;
    DoLMouseButtonDown();
}

void TImageX::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (changeOnClick_ && !hoverClick_.isNull()) {
        pressed_ = false;
        // Returns to the hover picture only if the mouse is still inside, since mouseInside_ is
        // set only when hover applies; otherwise to the normal one.
        Swap(hoverEnabled_ && mouseInside_ ? hoverPicture_ : normalPicture_);
    }
    DoLMouseButtonUp();
    // Like a push button: a press that ends outside the control is no click.
    const bool click = clickArmed_ && rect().contains(event->position().toPoint());
    clickArmed_ = false;
    if (click)
        Q_EMIT OnClick();
}

void TImageX::DoMouseEnter() {
    Q_EMIT OnMouseEnter();
}

void TImageX::DoMouseLeave() {
    Q_EMIT OnMouseLeave();
}

void TImageX::DoLMouseButtonDown() {
    Q_EMIT OnLMouseButtonDown();
}

void TImageX::DoLMouseButtonUp() {
    Q_EMIT OnLMouseButtonUp();
}
