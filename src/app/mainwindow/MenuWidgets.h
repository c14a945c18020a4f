#pragma once

#include <QColor>
#include <QLabel>
#include <QList>
#include <QPixmap>

// The small pieces the main window's menus are made of.

namespace MenuColors {
inline const QColor Menu(24, 70, 130); // the menu bar, its strips and normal captions
// A selected item and the sub-menu rows: dark enough for the captions to reach 4.5:1.
inline const QColor Selected(40, 104, 166);
inline const QColor Caption(230, 230, 230); // caption text
inline const QColor Hover(Qt::white);       // caption text under the mouse or selected
inline const QColor StatusBar(166, 202, 240);
inline const QColor Note(0, 80, 0);     // a passing note on the status bar
inline const QColor Title(24, 70, 130); // the title text
} // namespace MenuColors

// A caption that answers the mouse: it reports entering, leaving and clicks. Given a focus
// policy, it takes the keyboard focus, framed in its text colour clear of the text, and Enter or
// Space on it is a click.
class MenuLabel : public QLabel {
    Q_OBJECT
public:
    explicit MenuLabel(const QString& text, QWidget* parent = nullptr);

    // Background and text colour; a disabled label shows its text faded.
    void SetColors(const QColor& background, const QColor& text);
    QColor TextColor() const;
    QColor BackgroundColor() const;
    // Where the focus frame is drawn, its line inside this rectangle; the text stands inside it.
    QRect FocusFrame() const;

Q_SIGNALS:
    void MouseEntered();
    void MouseLeft();
    void Clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool armed_ = false;
};

// The three pictures of a menu item, in the order normal, mouse over, selected.
class ImageList : public QObject {
    Q_OBJECT
public:
    ImageList(const QString& name, QList<QPixmap> pictures, QObject* parent);
    QPixmap Picture(int index) const { return pictures_.value(index); }

private:
    QList<QPixmap> pictures_;
};

// A plain panel filled with one colour.
QWidget* MakePanel(const QString& name, const QColor& color, QWidget* parent);
void SetPanelColor(QWidget* panel, const QColor& color);
QColor PanelColor(const QWidget* panel);
