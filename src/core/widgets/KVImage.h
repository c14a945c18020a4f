#pragma once

#include <QPixmap>
#include <QWidget>

// The image button of the main window's menus. It swaps to its hover picture while the mouse
// is over it and to its pressed picture while the left button is held on it, and remembers
// by itself the picture to return to.
//
// The normal picture: a picture the owner assigns with SetPicture becomes the normal picture
// at the next paint. The control's own swaps never do, so neither the hover nor the pressed
// picture is ever taken for the normal one.
//
// Given a focus policy by its owner, it takes the keyboard focus, shows it with a frame in the
// focus colour, and Enter or Space on it is a click.
class TImageX : public QWidget {
    Q_OBJECT

public:
    explicit TImageX(QWidget* parent = nullptr);

    // The displayed picture.
    const QPixmap& Picture() const { return picture_; }
    void SetPicture(const QPixmap& picture);

    const QPixmap& HoverPicture() const { return hoverPicture_; }
    void SetHoverPicture(const QPixmap& picture) { hoverPicture_ = picture; }
    const QPixmap& HoverClick() const { return hoverClick_; }
    void SetHoverClick(const QPixmap& picture) { hoverClick_ = picture; }
    const QPixmap& NormalPicture() const { return normalPicture_; }

    // True while the mouse is over the control; set only when the hover picture applies.
    bool MouseInside() const { return mouseInside_; }
    // True while the pressed picture is shown.
    bool Pressed() const { return pressed_; }

    bool HoverEnabled() const { return hoverEnabled_; }
    void SetHoverEnabled(bool on) { hoverEnabled_ = on; }
    bool ChangeOnClick() const { return changeOnClick_; }
    void SetChangeOnClick(bool on) { changeOnClick_ = on; }

    // On by default: the control takes the size of its picture.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

    QSize sizeHint() const override;

    // The frame that shows the keyboard focus: chosen to stand out from the owner's background.
    void SetFocusColor(const QColor& color);

Q_SIGNALS:
    void OnMouseEnter();
    void OnMouseLeave();
    void OnLMouseButtonDown();
    void OnLMouseButtonUp();
    // The left button went down and came up on the control.
    void OnClick();

protected:
    // Each raises its signal; subclasses may add to them.
    virtual void DoMouseEnter();
    virtual void DoMouseLeave();
    virtual void DoLMouseButtonDown();
    virtual void DoLMouseButtonUp();

    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // A swap of the control's own: never taken for the normal picture.
    void Swap(const QPixmap& picture);
    void Display(const QPixmap& picture);

    QPixmap picture_;
    QPixmap hoverPicture_;
    QPixmap hoverClick_;
    QPixmap normalPicture_;
    QColor focusColor_ = Qt::black;
    bool pictureModified_ = false;
    bool mouseInside_ = false;
    bool pressed_ = false;
    bool hoverEnabled_ = false;
    bool changeOnClick_ = false;
    bool autoSize_ = true;
    bool clickArmed_ = false;
};
