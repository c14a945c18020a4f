// Three filled A4 pages of a sheet's size (a persons page of 60 fitted labels and two line
// pages of 30, each over a drawn background of frames, rules and line codes) written to one
// PDF; and one page's fill and layout alone. The floor of the PDF: the same texts and rules
// drawn straight onto a QPdfWriter in one font, without page data, fitting or the file's move
// into place.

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

using namespace Qt::StringLiterals;

namespace {

// A page of rows: each a frame, a line code caption and a label.
PageDef SheetPage(const QString& name, int rows, bool fitted) {
    QString labels, background;
    for (int i = 0; i < rows; ++i) {
        const int top = 60 + i * 17;
        background += uR"({"frame": [40, %1, 714, 17]}, {"rule": [520, %1, 520, %2]},
            {"caption": "%3", "rect": [44, %4, 30, 14]},
            {"caption": "Περιγραφή γραμμής %3 του εντύπου", "rect": [80, %4, 300, 14]},)"_s.arg(top)
                          .arg(top + 17)
                          .arg(100 + i)
                          .arg(top + 2);
        labels +=
            uR"({"name": "ql%1", "rect": [524, %2, 226, 17], "fit": %3},)"_s.arg(i).arg(top).arg(
                fitted ? u"true"_s : u"false"_s);
    }
    background.chop(1);
    labels.chop(1);
    const QByteArray json = uR"({"name": "%1", "paper": "A4", "captionStyle": {"size": 7},
        "labelStyle": {"size": 10, "bold": true}, "background": [%2], "labels": [%3]})"_s
                                .arg(name, background, labels)
                                .toUtf8();
    return *ParsePage(json);
}

PageFill SheetFill(int rows) {
    PageFill fill;
    for (int i = 0; i < rows; ++i)
        fill.SetText(u"QL%1"_s.arg(i),
                     i % 3 ? u"1.234.567,89"_s
                           : u"ΛΕΩΦΟΡΟΣ ΒΑΣΙΛΙΣΣΗΣ ΣΟΦΙΑΣ ΚΑΙ ΚΗΦΙΣΙΑΣ %1"_s.arg(i));
    return fill;
}

struct Sheet {
    PageDef pages[3] = {SheetPage(u"P1"_s, 60, true), SheetPage(u"P2"_s, 30, false),
                        SheetPage(u"P3"_s, 30, false)};
    int rows[3] = {60, 30, 30};
};

bool ProgramPdf(const Sheet& sheet, const QString& path) {
    PdfDocument pdf(path);
    QString error;
    for (int i = 0; i < 3; ++i) {
        PageJob job;
        job.pages << LayoutPage(sheet.pages[i], SheetFill(sheet.rows[i]));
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
        const PageFill fill = SheetFill(sheet.rows[i]);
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

// One page's texts set by name and laid out (the fitting measures every filled label).
void FillAndLayOutOnePage(benchmark::State& state) {
    const PageDef page = SheetPage(u"P1"_s, 60, true);
    for (auto _ : state) {
        DrawnPage drawn = LayoutPage(page, SheetFill(60));
        benchmark::DoNotOptimize(drawn);
    }
}

} // namespace

BENCHMARK(ThreePagesToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FillAndLayOutOnePage)->Unit(benchmark::kMicrosecond);
