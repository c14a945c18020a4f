#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <utility>
#include <vector>

#include "Floor.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageFill.h"

// The floors of a page's fill and of a PDF written from laid-out pages, and how the program's
// results are found alike with theirs.

// A fill's floor: its texts by label name, read straight into a list made to size.
using FloorFill = std::vector<std::pair<QString, QString>>;
// Whether the filler set exactly the floor's texts.
bool SameFill(const PageFill& program, const FloorFill& floor);

// The floor: the program's laid-out pages painted straight onto a QPdfWriter (the texts in their
// fonts, the rules, frames and marks), then written to the file as they are.
bool FloorPdf(const QList<DrawnPage>& pages, const QString& path);

// What a reader of the file gets: the page count, the fonts embedded and every word with its
// box (pdftotext -bbox, whose places follow the fonts' metrics). Empty when the tools are
// missing.
QString PdfReading(const QString& path);

// The program's PDF against the floor's, once both are written alike, by turns.
template <typename Program>
void ComparePdfs(benchmark::State& state, const QString& name, const QList<DrawnPage>& laidOut,
                 Program program) {
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const QString floorPath = dir.filePath(QStringLiteral("floor.Pdf"));
    if (!program(path) || !FloorPdf(laidOut, floorPath))
        return state.SkipWithError("a PDF could not be written");
    const QString reading = PdfReading(path);
    if (reading.isEmpty())
        return state.SkipWithError("pdftotext, pdfinfo and pdffonts are needed to compare");
    if (reading != PdfReading(floorPath))
        return state.SkipWithError("the floor's PDF shows other texts, places or fonts");
    Alternate(
        state, [&] { return program(path); }, [&] { return FloorPdf(laidOut, floorPath); });
    state.counters["pdf_bytes"] = double(QFile(path).size());
    state.counters["floor_bytes"] = double(QFile(floorPath).size());
    // Kept to look at when asked: PAGES_PDF_DIR=<folder>.
    if (const QString keep = qEnvironmentVariable("PAGES_PDF_DIR"); !keep.isEmpty()) {
        QFile::remove(keep + u'/' + name);
        QFile::copy(path, keep + u'/' + name);
    }
}
