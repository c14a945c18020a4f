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

// The smallest size FitQRLabel shrinks a font to.
inline constexpr double kMinFitPointSize = 6;

// Fits a caption into a label box given in page units (96 per inch): the largest size on two
// lines when the caption can break (at a blank or "-") and that beats the largest size on one
// line; a single line is centred vertically. A label that sizes itself is left as it is.
// Needs a QGuiApplication for the font metrics.
QRLabelFit FitQRLabel(const QFont& font, const QString& caption, const QRectF& box, bool autoSize);
