#include "FocusMarks.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>

namespace {

// The menu's blue: strong against the window's grey and a box's white.
const QColor kMark(24, 70, 130);

QColor MarkOn(const QColor& background) {
    return background.isValid() && background.lightness() < 128 ? QColor(Qt::white) : kMark;
}

// A frame two pixels wide just inside the rectangle.
constexpr int kMarkWidth = 2;
void DrawMark(QPainter* painter, const QRect& rect, const QColor& background) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(MarkOn(background), 1));
    painter->setBrush(Qt::NoBrush);
    const QRect outer = rect.adjusted(0, 0, -1, -1);
    painter->drawRect(outer);
    painter->drawRect(outer.adjusted(1, 1, -1, -1));
    painter->restore();
}

// From a caption to the rectangle of the frame round it: the frame and a pixel clear of it.
constexpr int kCaptionRoom = kMarkWidth + 1;

// The desktop's style, its focus frame drawn firmly and always: the style itself draws one only
// after a Tab key, and faintly.
class FocusMarkStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameFocusRect) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
        DrawMark(painter, option->rect, focus ? focus->backgroundColor : QColor());
    }

    // A combo box or a spin box draws its focus only once a Tab key has moved it in its window;
    // here as soon as it has the focus, as a window's first box has when it opens.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        if (option->state & State_HasFocus) {
            if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
                DrawComplexByKey(control, *combo, painter, widget);
                return;
            }
            if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option)) {
                DrawComplexByKey(control, *spin, painter, widget);
                return;
            }
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    // A list's row has room above and below its text for the focus frame drawn inside it, so
    // the frame never covers the text's ascenders or descenders; a radio or check box has room
    // round its caption for the frame and a pixel on each side of it.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_ItemViewItem)
            s.rheight() += 2 * kMarkWidth;
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            button && (type == CT_RadioButton || type == CT_CheckBox) && !button->text.isEmpty())
            s.setHeight(std::max(s.height(), option->fontMetrics.height() + 2 * kCaptionRoom));
        return s;
    }

    // A tab bar's focused tab: its own frame, inside the tab. A radio's or check box's: round
    // its caption with a pixel to spare (the desktop's style puts its lines on the caption's top
    // and bottom rows, over the descenders of «ρ», «η», «γ»).
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
        if (element == CE_TabBarTab && tab && (tab->state & State_HasFocus)) {
            QStyleOptionTab plain(*tab);
            plain.state &= ~State_HasFocus;
            QProxyStyle::drawControl(element, &plain, painter, widget);
            DrawMark(painter, tab->rect.adjusted(3, 3, -3, -2), QColor());
            return;
        }
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const bool radio = element == CE_RadioButton;
        if ((radio || element == CE_CheckBox) && button && (button->state & State_HasFocus) &&
            !button->text.isEmpty() && button->icon.isNull()) {
            QStyleOptionButton plain(*button);
            plain.state &= ~State_HasFocus;
            QProxyStyle::drawControl(element, &plain, painter, widget);
            const QRect contents = subElementRect(
                radio ? SE_RadioButtonContents : SE_CheckBoxContents, option, widget);
            const QRect caption = itemTextRect(option->fontMetrics, contents,
                                               Qt::AlignAbsolute | Qt::AlignLeft |
                                                   Qt::AlignVCenter | Qt::TextShowMnemonic,
                                               option->state & State_Enabled, button->text);
            DrawMark(painter,
                     caption.adjusted(-kCaptionRoom, -kCaptionRoom, kCaptionRoom, kCaptionRoom)
                         .intersected(option->rect),
                     option->palette.color(QPalette::Window));
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    // The control drawn as the style draws it when its focus came by a key.
    template <class Option>
    void DrawComplexByKey(ComplexControl control, const Option& option, QPainter* painter,
                          const QWidget* widget) const {
        Option byKey(option);
        byKey.state |= State_KeyboardFocusChange;
        QProxyStyle::drawComplexControl(control, &byKey, painter, widget);
    }
};

// The ring over a focused scroll area's edge, its child while it has the focus.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* area) : QWidget(area) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    void Follow(QWidget* area) {
        if (parentWidget() != area) {
            if (parentWidget())
                parentWidget()->removeEventFilter(this);
            setParent(area);
        }
        area->installEventFilter(this);
        setGeometry(area->rect());
        raise();
        show();
    }

    void Leave() {
        hide();
        if (parentWidget())
            parentWidget()->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(kMark, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

// Puts the ring on the scroll area that takes the focus, and takes it off when it goes.
class FocusRings : public QObject {
public:
    explicit FocusRings(QObject* parent) : QObject(parent) {
        connect(qApp, &QApplication::focusChanged, this, &FocusRings::Follow);
    }

private:
    void Follow(QWidget*, QWidget* now) {
        auto* area = qobject_cast<QAbstractScrollArea*>(now);
        // A combo box's list drops down in a window of its own and shows its row.
        if (!area || now->window()->windowType() == Qt::Popup) {
            if (ring_)
                ring_->Leave();
            return;
        }
        if (!ring_)
            ring_ = new FocusRing(area);
        ring_->Follow(area);
    }

    QPointer<FocusRing> ring_;
};

} // namespace

void InstallFocusMarks() {
    QApplication::setStyle(new FocusMarkStyle);
    new FocusRings(qApp);
}
