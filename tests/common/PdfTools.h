#pragma once

#include <QString>
#include <QStringList>

namespace test {

// A poppler tool's output (pdfinfo, pdftotext); fails the test when the tool does not run.
QString RunTool(const QString& program, const QStringList& arguments);

// The page count pdfinfo reports; -1 when it cannot read the file.
int PdfPageCount(const QString& path);
// The text of each page, in the file's order.
QStringList PdfPageTexts(const QString& path);

} // namespace test
