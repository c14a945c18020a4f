// ΦΥΑΑ 1's three pages, every label filled, written to one PDF; and page 1's fill and layout
// alone (60 fitted labels). The floor of the PDF: the same texts, rules and frames drawn
// straight onto a QPdfWriter in one font, without page data, fitting or the file's move into
// place.

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "Floor.h"
#include "platform/pages/PageJson.h"
#include "platform/pages/PdfDocument.h"
#include "valuesheets/pages/SheetPages.h"

using namespace Qt::StringLiterals;

namespace {

// Every label of the page filled with a text of a sheet's kind: long ones for names and
// addresses (so page 1's fitting works), figures for the lines.
PageFill SheetFill(const PageDef& def) {
    PageFill fill;
    int i = 0;
    for (const LabelDef& label : def.labels)
        fill.SetText(label.name, ++i % 3 ? u"1.234.567,89"_s
                                         : u"ΛΕΩΦΟΡΟΣ ΒΑΣΙΛΙΣΣΗΣ ΣΟΦΙΑΣ ΚΑΙ ΚΗΦΙΣΙΑΣ %1"_s.arg(i));
    return fill;
}

struct Sheet {
    PageDef pages[3] = {Load(u"FYAA1_1"_s), Load(u"FYAA1_21"_s), Load(u"FYAA1_22"_s)};
    static PageDef Load(const QString& name) { return LoadPage(SheetPagePath(name)).value(); }
};

bool ProgramPdf(const Sheet& sheet, const QString& path) {
    PdfDocument pdf(path);
    QString error;
    for (int i = 0; i < 3; ++i) {
        PageJob job;
        job.pages << LayoutPage(sheet.pages[i], SheetFill(sheet.pages[i]));
        if (!pdf.Send(job, &error))
            return false;
    }
    return pdf.Finish(&error);
}

bool FloorPdf(const Sheet& sheet, const QString& path) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF());
    QPainter painter(&writer);
    painter.scale(600 / 96.0, 600 / 96.0);
    QFont font(u"Liberation Sans"_s);
    font.setPixelSize(13);
    painter.setFont(font);
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            writer.newPage();
        const PageFill fill = SheetFill(sheet.pages[i]);
        for (const BackgroundItem& item : sheet.pages[i].background) {
            if (item.kind == BackgroundItem::Frame)
                painter.drawRect(item.rect);
            else if (item.kind == BackgroundItem::Rule)
                painter.drawLine(item.line);
            else
                painter.drawText(item.rect, item.text);
        }
        for (const LabelDef& label : sheet.pages[i].labels)
            painter.drawText(label.rect, fill.Text(label.name));
    }
    painter.end();
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(buffer.data()) == buffer.size();
}

void ThreePagesToPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const Sheet sheet;
    const QString path = dir.filePath(u"FYAA1.Pdf"_s);
    const QString floorPath = dir.filePath(u"floor.Pdf"_s);
    Alternate(
        state, [&] { return ProgramPdf(sheet, path); }, [&] { return FloorPdf(sheet, floorPath); });
    state.counters["pdf_bytes"] = double(QFile(path).size());
    state.counters["floor_bytes"] = double(QFile(floorPath).size());
}

// Page 1's texts set by name and laid out (the fitting measures every filled label).
void FillAndLayOutOnePage(benchmark::State& state) {
    const PageDef page = Sheet::Load(u"FYAA1_1"_s);
    for (auto _ : state) {
        DrawnPage drawn = LayoutPage(page, SheetFill(page));
        benchmark::DoNotOptimize(drawn);
    }
}

} // namespace

BENCHMARK(ThreePagesToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FillAndLayOutOnePage)->Unit(benchmark::kMicrosecond);
