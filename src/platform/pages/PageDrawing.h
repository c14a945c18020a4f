#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/pages/PageDef.h"
#include "platform/pages/PageFill.h"

class QFont;
class QPainter;

// One page laid out: everything that will be drawn, where, and in which font, after the
// fitting. The printer, the PDF and the tests' recording sink all receive this, so a test
// reads exactly what the paper gets.
struct DrawnText {
    QString name; // the label's name; empty for a caption of the background
    QString text;
    TextStyle style; // the size after fitting
    QRectF rect;
};

struct DrawnMark {
    QString name;
    MarkShape shape = MarkShape::Circle;
    QRectF rect; // the circle's or the box's bounds
    int column = 0;
    int row = 0;
    double penWidth = 2;
    QColor colour = Qt::black;
};

struct DrawnPicture {
    QString name;
    QRectF rect;
    QImage image;
};

struct DrawnPage {
    QString name;
    Paper paper = Paper::A4Portrait;
    QList<BackgroundItem> shapes; // rules, frames, shades and grid lines
    QList<DrawnText> captions;
    QList<DrawnPicture> pictures;
    QList<DrawnMark> marks;
    QList<DrawnText> labels; // the visible labels, in the page's order
    // What the fill named and the page lacks (or a mark outside its grid): a filler's fault,
    // which tests check for.
    QStringList faults;

    // By name, ignoring case; null when the page prints no such label or mark.
    const DrawnText* Label(const QString& name) const;
    const DrawnMark* Mark(const QString& name) const;
    // The text a label prints; empty for a label the page lacks.
    QString Text(const QString& name) const;
};

// Lays a page out with its fill: filled labels print the fill's text, the others their
// designed text, in the page's label font when it has one; fitted labels are fitted
// (FitQRLabel) and self-sizing ones sized, growing up to the paper's edge or the text beside
// them. Then every label's text that would be cut is kept whole (KeepWhole): shrunk into its box,
// a self-sizing one into its room, a run wider than a wrapping label's line even at the smallest
// size broken at the line's end. Needs a QGuiApplication for the font metrics.
DrawnPage LayoutPage(const PageDef& def, const PageFill& fill);

// The font a text style prints with: the system name substituted, the size in page units.
QFont PageFont(const TextStyle& style);

// Paints a laid-out page; the painter's units are page units (1/96 inch from the paper's
// top-left corner).
void PaintPage(QPainter& painter, const DrawnPage& page);
