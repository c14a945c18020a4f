/*
 * Reads PDFs back through poppler's command-line tools, run as child processes. RunTool collects a
 * tool's standard output, and the other functions parse it: the page count from pdfinfo, each
 * page's text by splitting on form feeds, and word boxes from pdftotext's bounding-box HTML.
 * LettersInside turns a box in page units into points and keeps the letters and digits of the
 * words lying wholly inside it.
 */
#include "PdfTools.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace test {

QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    // A tool that is missing, runs past 30 seconds, crashes or exits non-zero records a failure
    // and gives empty text. Callers then get empty results instead of stopping.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PdfPageCount(const QString& path) {
    const QRegularExpressionMatch m =
        QRegularExpression(u"Pages:\\s+(\\d+)\\n"_s).match(RunTool(u"pdfinfo"_s, {path}));
    // When there is no "Pages:" line, including after a failed run's empty output, the result is
    // -1.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QStringList PdfPageTexts(const QString& path) {
    // pdftotext ends every page with a form feed, so splitting leaves one more piece after the
    // last page.
    QStringList pages = RunTool(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s}).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast(); // after the last page's form feed
    return pages;
}

QList<PdfWord> PdfPageWords(const QString& path, int page) {
    const QString number = QString::number(page);
    const QString html =
        RunTool(u"pdftotext"_s, {u"-bbox"_s, u"-f"_s, number, u"-l"_s, number, path, u"-"_s});
    static const QRegularExpression word(
        u"<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" "
        u"xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">([^<]*)</word>"_s);
    QList<PdfWord> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(html)) {
        const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString text = m.captured(5);
        // "&amp;" goes last, so "&amp;lt;" becomes "&lt;" rather than "<".
        for (const auto& [entity, letter] : {std::pair{u"&lt;"_s, u"<"_s},
                                             {u"&gt;"_s, u">"_s},
                                             {u"&quot;"_s, u"\""_s},
                                             {u"&apos;"_s, u"'"_s},
                                             {u"&amp;"_s, u"&"_s}})
            text.replace(entity, letter);
        words << PdfWord{text, QRectF(from, to)};
    }
    return words;
}

QString Letters(const QString& text) {
    QString letters;
    for (const QChar c : text) {
        if (c.isLetterOrNumber())
            letters += c;
    }
    return letters;
}

QString LettersInside(const QList<PdfWord>& words, const QRectF& box) {
    // 96 units per inch against 72 points per inch: a box 96 units wide is 72 points wide.
    constexpr double kPoints = 72.0 / 96.0;
    // A word's advances are read back rounded: a twentieth of a point's slack, far below a
    // letter's width.
    constexpr double kSlack = 0.05;
    const QRectF points = QRectF(box.topLeft() * kPoints, box.size() * kPoints)
                              .adjusted(-kSlack, -kSlack, kSlack, kSlack);
    QString letters;
    for (const PdfWord& word : words) {
        // Only a word whose whole box lies inside counts; one that is partly outside adds nothing.
        if (points.contains(word.box))
            letters += Letters(word.text);
    }
    return letters;
}

} // namespace test
