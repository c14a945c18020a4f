/*
 * Puts values from a ΦΥΑΑ sheet's record onto printed page labels by name, and reads back the
 * numbers and tick choices the pages need to pick their cells.
 */
#include "FyaaLines.h"

#include "platform/base/NumberFormat.h"
#include "valuesheets/pages/FyaaPage1.h"

using namespace Qt::StringLiterals;

void FillLines(const RecordImage& image, std::span<const PrintedLine> lines, PageFill& fill) {
    for (const PrintedLine& line : lines) {
        const QString name = u"ql"_s + QString::number(line.number);
        if (line.yes)
            fill.SetText(name + u'B', YesMark(image.Get(*line.yes)));
        fill.SetText(name, image.Get(line.value));
    }
}

void FillTerms(const RecordImage& image, std::span<const PrintedTerm> terms, PageFill& fill) {
    for (const PrintedTerm& term : terms)
        fill.SetText(QString::fromUtf16(term.label), image.Get(term.value));
}

void FillHeadings(const QString& prefix, const QStringList& headings, PageFill& fill) {
    for (qsizetype i = 0; i < headings.size(); ++i)
        fill.SetText(prefix + QString::number(i + 1), headings[i]);
}

QStringList BoundTexts(std::span<const double> bounds, int decimals) {
    QStringList texts;
    // The default of -1 writes each bound in general form.
    for (double bound : bounds)
        texts << (decimals < 0 ? FormatGeneral(bound) : FormatFixed(bound, decimals));
    return texts;
}

double StoredNumber(QString text) {
    // Only the first dot becomes a comma, so "12.5" reads as 12,5.
    if (const qsizetype dot = text.indexOf(u'.'); dot >= 0)
        text[dot] = u',';
    return NumberOr(text.trimmed(), 0);
}

// Counting from 1 leaves 0 free to mean none: a tick on the third box gives 3.
int FirstTicked(const RecordImage& image, std::span<const BoolField> boxes) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (image.Get(boxes[i]))
            return int(i) + 1;
    }
    return 0;
}
