#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <optional>

class QPainter;

// What FitQRLabel decides for one fixed-size, word-wrapping label of a print page.
struct QRLabelFit {
    double PointSize = 0;  // the font size to print with
    double Top = 0;        // the label's new top, in page units
    bool TwoLines = false; // the caption wraps into two lines
};

// Fits a caption into a label box given in page units (96 per inch), shrinking the font one point
// at a time: the largest size on two lines when the caption can break (at a blank or "-"), its
// two lines fit the box's height and its wrapped text lies inside the box, and that beats the
// largest size on one line; a single line is centred vertically. A long caption keeps shrinking
// until it lies inside its box, down to the smallest font a page draws (one pixel high). A label
// that sizes itself is left as it is. Needs a QGuiApplication for the font metrics.
QRLabelFit FitQRLabel(const QFont& font, const QString& caption, const QRectF& box, bool autoSize);

// Where the painter sets a text in rect, top-aligned at align: on one line, or wrapped at blanks;
// with breakRuns, a run of letters wider than its line breaks at the line's end as well.
QRectF TextLines(const QFont& font, Qt::Alignment align, bool wrap, bool breakRuns,
                 const QRectF& rect, const QString& text);
// Paints the text in the painter's font where TextLines sets it.
void DrawTextLines(QPainter& painter, Qt::Alignment align, bool wrap, bool breakRuns,
                   const QRectF& rect, const QString& text);

// A value kept whole (KeepWhole): the font's height in page units, whether it wraps and breaks
// its runs, and the box it is drawn in, top-aligned.
struct WholeText {
    int PixelSize = 0;
    bool Wrap = false;
    bool BreakRuns = false;
    QRectF Rect;
};

// Keeps a value whole inside its room, however its label is marked. font (its pixel size set),
// align, wrap and rect say how the page would draw it, top-aligned in rect; a text that lies
// inside the room so is drawn as it is (none). A text lies inside when its lines stay between the
// room's sides and its last line's em box above the room's bottom: the few units under a line's
// em box are its descent's, which a box of the font's own height leaves out as well. A larger
// text shrinks a pixel at a time until it lies inside, drawn in the room at the side it is
// aligned to: wrapped only when it was and has a blank to break at, so a number is never broken
// in two; else on one line that keeps its baseline where the room allows. Down to one pixel high.
// Only a wrapping text that is still wider than its room one pixel high (a run of letters wider
// than its line) breaks its runs at the line's end, at the largest size at which it then lies
// inside. Needs a QGuiApplication for the font metrics.
std::optional<WholeText> KeepWhole(const QFont& font, Qt::Alignment align, bool wrap,
                                   const QString& text, const QRectF& rect, const QRectF& room);
