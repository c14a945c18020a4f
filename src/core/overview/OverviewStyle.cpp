/*
 * Styles the act overview's labels and panes through their palettes and fonts. Each function
 * copies the widget's palette or font, changes one or two entries and sets the copy back, so
 * everything else stays as the widget already had it. Titles and values become bold plain text,
 * while captions change colour only.
 */
#include "OverviewStyle.h"

#include <QFrame>
#include <QLabel>

namespace {
const QColor kNavy(24, 70, 130);
const QColor kCaption(90, 98, 110);
const QColor kValue(20, 20, 20);
const QColor kBorder(190, 204, 222);

// WindowText is the role a QLabel draws its text in; editing a copy and setting it back keeps the
// label's other palette roles.
void SetTextColor(QLabel* label, const QColor& color) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}
} // namespace

void StyleTitle(QLabel* label) {
    // Titles and values carry a record's text: shown as written, never as markup.
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    SetTextColor(label, kNavy);
}

// A caption keeps its text format and weight; only its colour changes.
void StyleCaption(QLabel* label) {
    SetTextColor(label, kCaption);
}

void StyleValue(QLabel* label) {
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    SetTextColor(label, kValue);
}

void StyleDetailPane(QFrame* pane) {
    pane->setFrameShape(QFrame::StyledPanel);
    // Without autoFillBackground the Window colour set below would not be painted behind a child
    // widget.
    pane->setAutoFillBackground(true);
    QPalette p = pane->palette();
    p.setColor(QPalette::Window, Qt::white);
    // Light and Dark get the same colour, so a border drawn from these two roles shows no raised
    // or sunken shading.
    p.setColor(QPalette::Light, kBorder);
    p.setColor(QPalette::Dark, kBorder);
    pane->setPalette(p);
}

void StylePage(QWidget* page) {
    page->setAutoFillBackground(true);
    QPalette p = page->palette();
    p.setColor(QPalette::Window, QColor(236, 239, 243));
    page->setPalette(p);
}
