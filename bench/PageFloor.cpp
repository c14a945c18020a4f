/*
 * Writes the floor's PDF from laid-out pages, reduces any PDF to what a reader of it gets, and
 * checks a page fill against a floor's texts. FloorPdf paints into memory and writes the file only
 * at the end. PdfReading joins the outputs of pdfinfo, pdffonts and pdftotext so that two files
 * compare as plain text.
 */
#include "PageFloor.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>

using namespace Qt::StringLiterals;

bool FloorPdf(const QList<DrawnPage>& pages, const QString& path) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    // The first page's paper sets the layout of the whole file; an empty list gives A4 portrait.
    const bool a3 = !pages.isEmpty() && pages[0].paper == Paper::A3Landscape;
    writer.setPageLayout(QPageLayout(QPageSize(a3 ? QPageSize::A3 : QPageSize::A4),
                                     a3 ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF()));
    QPainter painter(&writer);
    // Page coordinates are in 96-per-inch units; at 600 dpi, 96 units become 600 dots, one inch.
    painter.scale(600 / 96.0, 600 / 96.0);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        PaintPage(painter, pages[i]);
    }
    // Ending the painter finishes the PDF in the buffer before its bytes are written out.
    painter.end();
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(buffer.data()) == buffer.size();
}

QString PdfReading(const QString& path) {
    const auto run = [](const QString& tool, const QStringList& args) {
        QProcess p;
        p.start(tool, args);
        // A tool that fails, is missing or runs past 60 s gives an empty string, so the reading
        // comes back empty.
        return p.waitForFinished(60000) && p.exitCode() == 0
                   ? QString::fromUtf8(p.readAllStandardOutput())
                   : QString();
    };
    QStringList pages;
    for (const QString& line : run(u"pdfinfo"_s, {path}).split(u'\n')) {
        if (line.startsWith(u"Pages:"_s))
            pages << line.simplified();
    }
    // Name, type, encoding and embedding, without the object numbers.
    QStringList fonts;
    for (const QString& line : run(u"pdffonts"_s, {path}).split(u'\n').mid(2))
        fonts << line.left(60).simplified();
    // Sorting makes the comparison independent of the order pdffonts lists the fonts.
    fonts.sort();
    // The header before <doc> names the file's title.
    const QString words = run(u"pdftotext"_s, {u"-bbox"_s, path, u"-"_s});
    const qsizetype body = words.indexOf(u"<doc>"_s);
    if (body < 0 || pages.isEmpty() || fonts.isEmpty())
        return {};
    return pages.join(u'\n') + u'\n' + fonts.join(u'\n') + u'\n' + words.mid(body);
}

bool SameFill(const PageFill& program, const FloorFill& floor) {
    // The count check makes a fill with extra texts fail even when every floor text matches.
    if (program.TextCount() != qsizetype(floor.size()))
        return false;
    for (const auto& [name, text] : floor) {
        if (!program.HasText(name) || program.Text(name) != text)
            return false;
    }
    return true;
}
