#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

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
