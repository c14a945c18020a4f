#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace test {

// A poppler tool's output (pdfinfo, pdftotext); fails the test when the tool does not run.
QString RunTool(const QString& program, const QStringList& arguments);

// The page count pdfinfo reports; -1 when it cannot read the file.
int PdfPageCount(const QString& path);
// The text of each page, in the file's order.
QStringList PdfPageTexts(const QString& path);

// A word of a page's text and where its letters lie, in points from the page's top-left corner.
// What lies past the page's edges is not read.
struct PdfWord {
    QString text;
    QRectF box;
};
// The words of page `page` (from 1), in their reading order.
QList<PdfWord> PdfPageWords(const QString& path, int page);
// The letters and digits of a text, in order: what of it a PDF's text must hold.
QString Letters(const QString& text);
// The letters and digits of the words that lie inside box, a page's box in page units (96 per
// inch), in reading order.
QString LettersInside(const QList<PdfWord>& words, const QRectF& box);

} // namespace test
