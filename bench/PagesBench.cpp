// ΦΥΑΑ 1's three pages of a filled sheet, through their fillers, written to one PDF; page 1's
// fill alone (record to label texts), and its fill and layout (60 fitted labels). Each runs by
// turns with its floor, checked first to give the same: for the PDF, the program's laid-out
// texts in their fonts, its rules, frames and marks, drawn straight onto a QPdfWriter (no page
// data, no fitting, no move into place); for the fill, the same fields read into name and text
// pairs; for the layout, that fill with each fitted size found from one measurement and checked
// by another.

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "Floor.h"
#include "core/common/Common.h"
#include "core/records/EntypaRecords.h"
#include "core/records/KindNames.h"
#include "core/records/SheetPersonLayout.h"
#include "platform/pages/FitLabel.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageJson.h"
#include "platform/pages/PdfDocument.h"
#include "valuesheets/frame/FyaaPrint.h"
#include "valuesheets/fyaa1/FYAA1Print.h"
#include "valuesheets/pages/FyaaPage1.h"
#include "valuesheets/pages/SheetPages.h"

using namespace Qt::StringLiterals;

namespace {

// A filled dwelling sheet: four persons with long names and addresses (so page 1's fitting
// works), the place, six roads, every line of pages 2 and 3 and the floor circle.
FyaaRecord SampleSheet() {
    using namespace FyaaLayout;
    FyaaRecord sheet;
    sheet.EntypoDescr = u"ΔΙΑΜΕΡΙΣΜΑ Α1 ΤΟΥ 2ΟΥ ΟΡΟΦΟΥ"_s;
    RecordImage& image = sheet.image;
    image.Set(DOY, u"Α' ΑΘΗΝΩΝ"_s);
    image.Set(Etos, u"2018"_s);
    for (int i = 1; i <= 4; ++i)
        image.Set(LocationPlaceName(i), u"ΠΕΡΙΟΧΗ ΔΟΚΙΜΗΣ %1"_s.arg(i));
    image.Set(LocationOdos1, u"ΛΕΩΦΟΡΟΣ ΒΑΣΙΛΙΣΣΗΣ ΣΟΦΙΑΣ*ΑΡ"_s);
    image.Set(Number, u"124"_s);
    image.Set(Odos1, u"ΛΕΩΦΟΡΟΣ ΒΑΣΙΛΙΣΣΗΣ ΣΟΦΙΑΣ*ΑΡ"_s);
    for (int i = 2; i <= 6; ++i)
        image.Set(Odos(i), u"ΠΑΡΟΔΟΣ %1"_s.arg(i));
    for (int n = 0; n < PersonCount; ++n) {
        const int slot = Persons + SheetPerson::Size * n;
        image.Set(At(slot, SheetPerson::BigName), u"ΠΑΠΑΔΗΜΗΤΡΟΠΟΥΛΟΣ-ΚΑΡΑΜΑΝΛΟΓΛΟΥ %1"_s.arg(n));
        image.Set(At(slot, SheetPerson::Name), u"ΚΩΝΣΤΑΝΤΙΝΟΣ"_s);
        image.Set(At(slot, SheetPerson::Adress), u"ΛΕΩΦΟΡΟΣ ΚΗΦΙΣΙΑΣ 100"_s);
        image.Set(At(slot, SheetPerson::Pososto), u"25"_s);
        image.Set(At(slot, SheetPerson::Kyriotita), n % 3);
        image.Set(At(slot, SheetPerson::AxiaMeridioy), u"21.262,50"_s);
    }
    namespace F1 = Fyaa1;
    image.Set(F1::cbB, true);
    image.Set(F1::cb102, true);
    image.Set(F1::cb121, true);
    // ed101 … ed128 with the SE and age copies among them, 16 bytes apart.
    for (int field = 0; field < 30; ++field)
        image.Set(NumberTextField{F1::ed101.offset + 16 * field}, u"1.234,56"_s);
    image.Set(F1::edSE1, u"2,00"_s);
    return sheet;
}

PageFill Fill(int page, const FyaaRecord& sheet) {
    return Fyaa1Pages().pages[page].fill(sheet);
}

struct Sheet {
    PageDef pages[3] = {Load(u"FYAA1_1"_s), Load(u"FYAA1_21"_s), Load(u"FYAA1_22"_s)};
    static PageDef Load(const QString& name) { return LoadPage(SheetPagePath(name)).value(); }
};

bool ProgramPdf(const Sheet& sheet, const FyaaRecord& record, const QString& path) {
    PdfDocument pdf(path);
    QString error;
    for (int i = 0; i < 3; ++i) {
        PageJob job;
        job.pages << LayoutPage(sheet.pages[i], Fill(i, record));
        if (!pdf.Send(job, &error))
            return false;
    }
    return pdf.Finish(&error);
}

// The floor draws what the program's layout gives: the texts in their fonts, rules, frames,
// shades and marks.
void FloorText(QPainter& painter, const DrawnText& t) {
    if (t.text.isEmpty())
        return;
    painter.setFont(PageFont(t.style));
    painter.setPen(t.style.colour);
    const int flags = int(t.style.align) | Qt::AlignTop | (t.style.wrap ? Qt::TextWordWrap : 0);
    const int turn = ((t.style.rotation % 360) + 360) % 360;
    if (turn == 0) {
        painter.drawText(t.rect, flags, t.text);
        return;
    }
    painter.save();
    painter.translate(t.rect.center());
    painter.rotate(-turn);
    const QSizeF size = turn % 180 == 0 ? t.rect.size() : t.rect.size().transposed();
    painter.drawText(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), flags, t.text);
    painter.restore();
}

bool FloorPdf(const QList<DrawnPage>& pages, const QString& path) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF());
    QPainter painter(&writer);
    painter.scale(600 / 96.0, 600 / 96.0);
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        const DrawnPage& page = pages[i];
        for (const BackgroundItem& item : page.shapes) {
            painter.setPen(QPen(item.colour, item.penWidth));
            if (item.kind == BackgroundItem::Rule)
                painter.drawLine(item.line);
            else if (item.kind == BackgroundItem::Frame)
                painter.drawRect(item.rect);
            else
                painter.fillRect(item.rect, item.colour);
        }
        for (const DrawnMark& mark : page.marks) {
            painter.setPen(QPen(mark.colour, mark.penWidth));
            if (mark.shape == MarkShape::Circle)
                painter.drawEllipse(mark.rect);
            else
                painter.drawRect(mark.rect);
        }
        for (const DrawnText& t : page.captions)
            FloorText(painter, t);
        for (const DrawnText& t : page.labels)
            FloorText(painter, t);
    }
    painter.end();
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(buffer.data()) == buffer.size();
}

// Every text a PDF shows, as pdftotext would list them: what both ways draw.
QStringList DrawnTexts(const QList<DrawnPage>& pages) {
    QStringList texts;
    for (const DrawnPage& page : pages) {
        for (const QList<DrawnText>* list : {&page.captions, &page.labels}) {
            for (const DrawnText& t : *list) {
                if (!t.text.isEmpty())
                    texts << t.text + u'@' + PageFont(t.style).key();
            }
        }
    }
    return texts;
}

// Page 1's texts by label, read from the record field by field.
using FloorFill = std::vector<std::pair<QString, QString>>;

struct FloorFillNames {
    QStringList person[FyaaLayout::PersonCount];
    FloorFillNames() {
        const char* names[] = {"qlBigName", "qlName",  "qlFName",       "qlAFM", "qlAdress",
                               "qlZipCity", "qlPhone", "qlAT",          "qlJob", "qlDOYEisod",
                               "qlPososto", "qlAxia",  "qlAxiaMeridioy"};
        for (int n = 0; n < FyaaLayout::PersonCount; ++n) {
            for (const char* name : names)
                person[n] << QLatin1String(name) + QString::number(n + 1);
        }
    }
};

FloorFill FloorFillPage1(const FyaaRecord& sheet) {
    static const FloorFillNames names;
    using namespace FyaaLayout;
    const RecordImage& image = sheet.image;
    FloorFill fill;
    fill.reserve(8 + 13 * PersonCount);
    fill.emplace_back(u"qlCode"_s,
                      sheet.EntypoDescr.isEmpty() ? u" "_s : sheet.EntypoDescr + u"/1"_s);
    fill.emplace_back(u"qlDimos"_s, image.Get(LocationPlaceName(3)));
    const TextField fields[] = {SheetPerson::BigName, SheetPerson::Name,    SheetPerson::FName,
                                SheetPerson::AFM,     SheetPerson::Adress,  SheetPerson::ZipCity,
                                SheetPerson::Phone,   SheetPerson::TaytNum, SheetPerson::Job,
                                SheetPerson::DOYEisod};
    for (int n = 0; n < PersonCount; ++n) {
        const int slot = Persons + SheetPerson::Size * n;
        for (int f = 0; f < 10; ++f)
            fill.emplace_back(names.person[n][f], image.Get(At(slot, fields[f])));
        const QString share = image.Get(At(slot, SheetPerson::Pososto));
        fill.emplace_back(names.person[n][10],
                          share.isEmpty()
                              ? QString()
                              : share + u' ' +
                                    KyriotitaSuffixOf(image.Get(At(slot, SheetPerson::Kyriotita))));
        fill.emplace_back(names.person[n][11], image.Get(At(slot, SheetPerson::Axia)));
        fill.emplace_back(names.person[n][12], image.Get(At(slot, SheetPerson::AxiaMeridioy)));
    }
    fill.emplace_back(u"qlDOY"_s, image.Get(DOY));
    fill.emplace_back(u"qlEtos"_s, image.Get(Etos));
    fill.emplace_back(u"qlNomos"_s, image.Get(LocationPlaceName(2)));
    fill.emplace_back(u"qlsqrAdress"_s, image.Get(LocationPlaceName(4)) + u"  "_s +
                                            TextBeforeStar(image.Get(LocationOdos1)) + u' ' +
                                            image.Get(Number));
    QStringList roads{TextBeforeStar(image.Get(Odos1))};
    for (int i = 2; i <= 6; ++i)
        roads << TextBeforeStar(image.Get(Odos(i)));
    QString around = roads.join(u" - "_s);
    while (around.endsWith(u' ') || (around.size() > 1 && around.endsWith(u'-')))
        around.chop(1);
    fill.emplace_back(u"qlPerimetros"_s, around);
    return fill;
}

bool SameFill(const PageFill& program, const FloorFill& floor) {
    if (program.TextNames().size() != qsizetype(floor.size()))
        return false;
    for (const auto& [name, text] : floor) {
        if (program.Text(name) != text)
            return false;
    }
    return true;
}

int PixelHeight(double pointSize) {
    return std::max(1, int(std::lround(pointSize * 96.0 / 72.0)));
}

// The largest size, in whole points down from the designed one, whose line is narrower than the
// box: one measurement gives the guess, a second confirms it (or a step more).
DrawnText FloorFit(const LabelDef& label, const QString& text) {
    DrawnText drawn{label.name, text, label.style, label.rect};
    QFont font = PageFont(label.style);
    const auto fits = [&](double size) {
        font.setPixelSize(PixelHeight(size));
        return label.rect.width() > QFontMetricsF(font).horizontalAdvance(text);
    };
    const double size = label.style.pointSize;
    const QRectF& box = label.rect;
    const auto centred = [&](double pointSize) {
        drawn.style.pointSize = pointSize;
        drawn.rect = QRectF(box.left(), box.top() + box.height() / 2 - PixelHeight(pointSize) / 2,
                            box.width(), PixelHeight(pointSize));
        return drawn;
    };
    font.setPixelSize(PixelHeight(size));
    const double w = QFontMetricsF(font).horizontalAdvance(text);
    if (box.width() > w)
        return centred(size);
    // The sizes tried are whole points down from the designed one, not below the floor.
    const double lowest = size - std::max(0.0, std::floor(size - kMinFitPointSize));
    double oneLine = std::clamp(size - std::ceil(size - size * box.width() / w), lowest,
                                std::max(lowest, size - 1));
    while (oneLine - 1 >= kMinFitPointSize && !fits(oneLine))
        oneLine -= 1;
    while (oneLine + 1 < size && fits(oneLine + 1))
        oneLine += 1;
    double twoLines = 0;
    if (text.contains(u' ') || text.contains(u'-')) {
        twoLines = size;
        while (2 * PixelHeight(twoLines) + 6 > box.height() && twoLines - 1 >= kMinFitPointSize)
            twoLines -= 1;
    }
    if (twoLines > oneLine) {
        drawn.style.pointSize = twoLines;
        drawn.style.wrap = true;
        return drawn;
    }
    return centred(oneLine);
}

QList<DrawnText> FloorLayOut(const PageDef& page, const FloorFill& fill) {
    QHash<QString, QString> texts;
    for (const auto& [name, text] : fill)
        texts.insert(name.toLower(), text);
    QList<DrawnText> labels;
    for (const LabelDef& label : page.labels) {
        if (!label.visible)
            continue;
        const auto it = texts.constFind(label.name.toLower());
        const QString text = it == texts.cend() ? label.text : *it;
        if (label.autoSize) {
            // Its width is its text's, from the edge it is aligned to.
            const double width = QFontMetricsF(PageFont(label.style)).horizontalAdvance(text);
            QRectF r(label.rect.left(), label.rect.top(), width,
                     std::max(label.rect.height(), double(PixelHeight(label.style.pointSize))));
            if (label.style.align & Qt::AlignRight)
                r.moveRight(label.rect.right());
            else if (label.style.align & Qt::AlignHCenter)
                r.moveLeft(label.rect.center().x() - width / 2);
            labels << DrawnText{label.name, text, label.style, r};
        } else {
            labels << (label.fit && !text.isEmpty()
                           ? FloorFit(label, text)
                           : DrawnText{label.name, text, label.style, label.rect});
        }
    }
    return labels;
}

bool SameLabels(const QList<DrawnText>& a, const QList<DrawnText>& b) {
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || a[i].text != b[i].text || a[i].rect != b[i].rect ||
            a[i].style.pointSize != b[i].style.pointSize || a[i].style.wrap != b[i].style.wrap)
            return false;
    }
    return true;
}

void ThreePagesToPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const Sheet sheet;
    const FyaaRecord record = SampleSheet();
    const QString path = dir.filePath(u"FYAA1.Pdf"_s);
    const QString floorPath = dir.filePath(u"floor.Pdf"_s);
    QList<DrawnPage> laidOut;
    for (int i = 0; i < 3; ++i)
        laidOut << LayoutPage(sheet.pages[i], Fill(i, record));
    if (!ProgramPdf(sheet, record, path) || !FloorPdf(laidOut, floorPath) ||
        DrawnTexts(laidOut).isEmpty())
        return state.SkipWithError("a PDF could not be written");
    Alternate(
        state, [&] { return ProgramPdf(sheet, record, path); },
        [&] { return FloorPdf(laidOut, floorPath); });
    state.counters["pdf_bytes"] = double(QFile(path).size());
    state.counters["floor_bytes"] = double(QFile(floorPath).size());
}

// Page 1's texts from the record (the filler alone, record to label texts).
void FillOnePage(benchmark::State& state) {
    const FyaaRecord record = SampleSheet();
    if (!SameFill(FillFyaaPage1(record), FloorFillPage1(record)))
        return state.SkipWithError("the floor fills other texts");
    Alternate(
        state, [&] { return !FillFyaaPage1(record).TextNames().isEmpty(); },
        [&] { return !FloorFillPage1(record).empty(); });
}

// Page 1 filled from the record and laid out (the fitting measures every filled label).
void FillAndLayOutOnePage(benchmark::State& state) {
    const PageDef page = Sheet::Load(u"FYAA1_1"_s);
    const FyaaRecord record = SampleSheet();
    if (!SameLabels(LayoutPage(page, FillFyaaPage1(record)).labels,
                    FloorLayOut(page, FloorFillPage1(record))))
        return state.SkipWithError("the floor lays out otherwise");
    Alternate(
        state, [&] { return !LayoutPage(page, FillFyaaPage1(record)).labels.isEmpty(); },
        [&] { return !FloorLayOut(page, FloorFillPage1(record)).isEmpty(); });
}

} // namespace

BENCHMARK(ThreePagesToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FillOnePage)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FillAndLayOutOnePage)->UseManualTime()->Unit(benchmark::kMicrosecond);
