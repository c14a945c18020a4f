// ΦΥΑΑ 1's three pages of a filled sheet, through their fillers, written to one PDF; page 1's
// fill alone (record to label texts), and its fill and layout (60 fitted labels). The floor of the
// PDF: the same texts, rules and frames drawn straight onto a QPdfWriter in one font, without page
// data, fitting or the file's move into place. Page 3, drawn from its tables: laid out, and read,
// filled and laid out; its floor is the same drawn page from ready data.

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "Floor.h"
#include "core/records/EntypaRecords.h"
#include "core/records/SheetPersonLayout.h"
#include "core/sheets/SheetPrint.h"
#include "platform/pages/PageJson.h"
#include "platform/pages/PdfDocument.h"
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

bool FloorPdf(const Sheet& sheet, const FyaaRecord& record, const QString& path) {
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
        const PageFill fill = Fill(i, record);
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
    const FyaaRecord record = SampleSheet();
    const QString path = dir.filePath(u"FYAA1.Pdf"_s);
    const QString floorPath = dir.filePath(u"floor.Pdf"_s);
    Alternate(
        state, [&] { return ProgramPdf(sheet, record, path); },
        [&] { return FloorPdf(sheet, record, floorPath); });
    state.counters["pdf_bytes"] = double(QFile(path).size());
    state.counters["floor_bytes"] = double(QFile(floorPath).size());
}

// Page 1's texts from the record (the filler alone, record to label texts).
void FillOnePage(benchmark::State& state) {
    const FyaaRecord record = SampleSheet();
    for (auto _ : state) {
        PageFill fill = FillFyaaPage1(record, 1);
        benchmark::DoNotOptimize(fill);
    }
}

// Page 1 filled from the record and laid out (the fitting measures every filled label).
void FillAndLayOutOnePage(benchmark::State& state) {
    const PageDef page = Sheet::Load(u"FYAA1_1"_s);
    const FyaaRecord record = SampleSheet();
    for (auto _ : state) {
        DrawnPage drawn = LayoutPage(page, FillFyaaPage1(record, 1));
        benchmark::DoNotOptimize(drawn);
    }
}

// The floor of a laid-out page: its shapes and captions kept from one layout, and its labels
// given the fill's texts in place (a self-sizing one measured), with no page data to walk.
class ReadyPage {
public:
    explicit ReadyPage(const PageDef& def) : labels_(def.labels) {
        const DrawnPage first = LayoutPage(def, PageFill());
        background_.name = first.name;
        background_.paper = first.paper;
        background_.shapes = first.shapes;
        background_.captions = first.captions;
    }

    DrawnPage Draw(const PageFill& fill) const {
        DrawnPage page = background_;
        page.labels.reserve(labels_.size());
        for (const LabelDef& label : labels_) {
            if (!label.visible)
                continue;
            DrawnText text{label.name,
                           fill.HasText(label.name) ? fill.Text(label.name) : label.text,
                           label.style, label.rect};
            if (label.autoSize) {
                const double width =
                    QFontMetricsF(PageFont(label.style)).horizontalAdvance(text.text);
                text.rect.setLeft(label.rect.right() - width);
            }
            page.labels << text;
        }
        return page;
    }

private:
    DrawnPage background_;
    QList<LabelDef> labels_;
};

// Whether two drawn pages print the same: shapes, captions and labels, where and how.
bool SamePrint(const DrawnPage& a, const DrawnPage& b) {
    const auto sameText = [](const DrawnText& x, const DrawnText& y) {
        return x.name == y.name && x.text == y.text && x.rect == y.rect &&
               x.style.pointSize == y.style.pointSize && x.style.family == y.style.family;
    };
    if (a.shapes.size() != b.shapes.size() || a.captions.size() != b.captions.size() ||
        a.labels.size() != b.labels.size())
        return false;
    for (qsizetype i = 0; i < a.shapes.size(); ++i) {
        if (a.shapes[i].kind != b.shapes[i].kind || a.shapes[i].line != b.shapes[i].line ||
            a.shapes[i].rect != b.shapes[i].rect)
            return false;
    }
    return std::equal(a.captions.begin(), a.captions.end(), b.captions.begin(), sameText) &&
           std::equal(a.labels.begin(), a.labels.end(), b.labels.begin(), sameText);
}

// Runs the program's way and the floor by turns, once checked to print the same.
template <typename Program, typename Floor>
void AlternateSame(benchmark::State& state, Program program, Floor floor) {
    if (!SamePrint(program(), floor())) {
        state.SkipWithError("the floor does not print the same page");
        return;
    }
    Alternate(
        state, [&] { return !program().labels.isEmpty(); },
        [&] { return !floor().labels.isEmpty(); });
}

// Page 3 laid out with its fill (the page read and filled beforehand).
void TablePageLayout(benchmark::State& state) {
    const PageDef page = Sheet::Load(u"FYAA1_22"_s);
    const PageFill fill = FillFyaa1Page3(SampleSheet());
    const ReadyPage ready(page);
    AlternateSame(
        state, [&] { return LayoutPage(page, fill); }, [&] { return ready.Draw(fill); });
    state.counters["shapes"] = double(LayoutPage(page, fill).shapes.size());
}

// Page 3 as the print route makes it: read (header included, tables drawn), filled from the
// record and laid out.
void TablePageReadFillLayout(benchmark::State& state) {
    const FyaaRecord record = SampleSheet();
    const ReadyPage ready(Sheet::Load(u"FYAA1_22"_s));
    AlternateSame(
        state,
        [&] {
            return LayoutPage(LoadPage(SheetPagePath(u"FYAA1_22"_s)).value(),
                              FillFyaa1Page3(record));
        },
        [&] { return ready.Draw(FillFyaa1Page3(record)); });
}

} // namespace

BENCHMARK(TablePageLayout)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(TablePageReadFillLayout)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ThreePagesToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FillOnePage)->Unit(benchmark::kMicrosecond);
BENCHMARK(FillAndLayOutOnePage)->Unit(benchmark::kMicrosecond);
