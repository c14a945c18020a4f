// ΦΥΑΑ 1's three pages and ΦΥΑΑ 2's and 3's four of a filled sheet, through their fillers,
// written to one PDF; page 1's fill alone (record to label texts), and its fill and layout (60
// fitted labels); a calculation page's fill of ΦΥΑΑ 2 and 3. The floor of the PDF: the same texts,
// rules and frames drawn straight onto a QPdfWriter in one font, without page data, fitting or
// the file's move into place. Page 3, drawn from its tables: laid out, and read, filled and laid
// out; its floor is the same drawn page from ready data.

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
#include "core/office/Params.h"
#include "core/records/EntypaRecords.h"
#include "core/records/SheetPersonLayout.h"
#include "core/sheets/SheetPrint.h"
#include "core/state/CoreState.h"
#include "platform/pages/PageJson.h"
#include "platform/pages/PdfDocument.h"
#include "valuesheets/fyaa1/FYAA1Print.h"
#include "valuesheets/fyaa2/FYAA2Print.h"
#include "valuesheets/fyaa3/FYAA3Print.h"
#include "valuesheets/pages/FyaaPage1.h"
#include "valuesheets/pages/SheetPages.h"

using namespace Qt::StringLiterals;

namespace {

// A sheet's common part: four persons with long names and addresses (so page 1's fitting
// works), the place and six roads.
FyaaRecord SamplePersons(const QString& descr) {
    using namespace FyaaLayout;
    FyaaRecord sheet;
    sheet.EntypoDescr = descr;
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
    return sheet;
}

// Every text box of a sheet's block from first to last, 16 bytes apart, filled with a wide
// number.
void FillBlock(RecordImage& image, NumberTextField first, NumberTextField last) {
    for (int offset = first.offset; offset <= last.offset; offset += 16)
        image.Set(NumberTextField{offset}, u"1.234,567"_s);
}

// A filled dwelling sheet: the common part, every line of pages 2 and 3 and the floor circle.
FyaaRecord SampleSheet() {
    using namespace FyaaLayout;
    FyaaRecord sheet = SamplePersons(u"ΔΙΑΜΕΡΙΣΜΑ Α1 ΤΟΥ 2ΟΥ ΟΡΟΦΟΥ"_s);
    RecordImage& image = sheet.image;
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

// A sample ΦΥΑΑ 2 on the 3rd floor, every line and term of pages 2 to 4 filled.
FyaaRecord SampleFyaa2() {
    namespace F2 = FyaaLayout::Fyaa2;
    FyaaRecord sheet = SamplePersons(u"ΚΑΤΑΣΤΗΜΑ ΙΣΟΓΕΙΟΥ ΚΑΙ ΠΑΤΑΡΙ ΤΗΣ ΟΔΟΥ ΣΟΦΙΑΣ"_s);
    FillBlock(sheet.image, F2::edKB, F2::ed236);
    for (BoolField box :
         {F2::cb202, F2::cb204, F2::cb215, F2::cb219, F2::cb223, F2::cb228, F2::cb235, F2::cbCOr})
        sheet.image.Set(box, true);
    sheet.image.Set(F2::edSE5, u"2,400"_s);
    return sheet;
}

// A sample ΦΥΑΑ 3: every line and term of pages 2 to 4, the fraction of line 315 and a vertical
// ownership.
FyaaRecord SampleFyaa3() {
    namespace F3 = FyaaLayout::Fyaa3;
    FyaaRecord sheet = SamplePersons(u"ΟΙΚΟΠΕΔΟ ΣΤΗ ΘΕΣΗ ΠΑΡΟΔΟΣ ΤΗΣ ΛΕΩΦΟΡΟΥ ΣΟΦΙΑΣ"_s);
    FillBlock(sheet.image, F3::edKB, F3::ed320);
    for (BoolField box : {F3::cb303, F3::cb305, F3::cb312, F3::cb315, F3::cb316, F3::cb318})
        sheet.image.Set(box, true);
    sheet.image.Set(F3::ed314, u""_s);
    sheet.image.Set(F3::ed315, u"0,7500"_s);
    sheet.image.Set(F3::ed317, u"0,500"_s);
    return sheet;
}

// A sheet's pages as the route reads them, with its page list.
struct Sheet {
    const SheetPages<FyaaRecord>& list;
    QList<PageDef> pages;

    explicit Sheet(const SheetPages<FyaaRecord>& sheetPages = Fyaa1Pages()) : list(sheetPages) {
        for (const auto& page : list.pages) {
            pages << LoadPage(page.path).value();
            list.pageSetting(pages.last()); // as the route does
        }
    }
    static PageDef Load(const QString& name) { return LoadPage(SheetPagePath(name)).value(); }
    PageFill Fill(qsizetype page, const FyaaRecord& record) const {
        return list.pages[page].fill(record);
    }
};

bool ProgramPdf(const Sheet& sheet, const FyaaRecord& record, const QString& path) {
    PdfDocument pdf(path);
    QString error;
    for (qsizetype i = 0; i < sheet.pages.size(); ++i) {
        PageJob job;
        job.pages << LayoutPage(sheet.pages[i], sheet.Fill(i, record));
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
    for (qsizetype i = 0; i < sheet.pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        const PageFill fill = sheet.Fill(i, record);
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

void SheetToPdf(benchmark::State& state, const Sheet& sheet, const FyaaRecord& record) {
    QTemporaryDir dir;
    const QString path = dir.filePath(sheet.list.pdfName);
    const QString floorPath = dir.filePath(u"floor.Pdf"_s);
    Alternate(
        state, [&] { return ProgramPdf(sheet, record, path); },
        [&] { return FloorPdf(sheet, record, floorPath); });
    state.counters["pdf_bytes"] = double(QFile(path).size());
    state.counters["floor_bytes"] = double(QFile(floorPath).size());
    // Kept to look at when asked: PAGES_PDF_DIR=<folder>.
    if (const QString keep = qEnvironmentVariable("PAGES_PDF_DIR"); !keep.isEmpty()) {
        QFile::remove(keep + u'/' + sheet.list.pdfName);
        QFile::copy(path, keep + u'/' + sheet.list.pdfName);
    }
}

void ThreePagesToPdf(benchmark::State& state) {
    SheetToPdf(state, Sheet(), SampleSheet());
}

void Fyaa2FourPagesToPdf(benchmark::State& state) {
    SheetToPdf(state, Sheet(Fyaa2Pages()), SampleFyaa2());
}

void Fyaa3FourPagesToPdf(benchmark::State& state) {
    SheetToPdf(state, Sheet(Fyaa3Pages()), SampleFyaa3());
}

// The floor of a calculation page's fill: the same label texts set from a table of ready
// (label, box) pairs read once from the filler's output, with no rule to apply.
template <typename Filler>
void CalcPageFill(benchmark::State& state, const FyaaRecord& record, Filler filler) {
    const PageFill reference = filler(record);
    QList<std::pair<QString, QString>> ready;
    for (const QString& name : reference.TextNames())
        ready.append({name, reference.Text(name)});
    QList<std::pair<QString, PageFill::Cell>> marks;
    for (const QString& name : reference.MarkNames())
        marks.append({name, *reference.Mark(name)});
    const auto floor = [&] {
        PageFill fill;
        for (const auto& [name, text] : ready)
            fill.SetText(name, text);
        for (const auto& [name, cell] : marks)
            fill.SetMark(name, cell.column, cell.row);
        return fill;
    };
    const auto same = [](const PageFill& a, const PageFill& b) {
        if (a.TextNames() != b.TextNames())
            return false;
        for (const QString& name : a.TextNames()) {
            if (a.Text(name) != b.Text(name))
                return false;
        }
        return a.MarkNames() == b.MarkNames();
    };
    if (!same(filler(record), floor())) {
        state.SkipWithError("the floor does not fill the same texts");
        return;
    }
    Alternate(
        state, [&] { return filler(record).TextCount() > 0; },
        [&] { return floor().TextCount() > 0; });
    state.counters["labels"] = double(reference.TextCount());
}

void Fyaa2Page2Fill(benchmark::State& state) {
    CalcPageFill(state, SampleFyaa2(), [](const FyaaRecord& r) { return FillFyaa2Page2(r, true); });
}

void Fyaa3Page3Fill(benchmark::State& state) {
    CalcPageFill(state, SampleFyaa3(), [](const FyaaRecord& r) { return FillFyaa3Page3(r, true); });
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
BENCHMARK(Fyaa2FourPagesToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Fyaa3FourPagesToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Fyaa2Page2Fill)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Fyaa3Page3Fill)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FillOnePage)->Unit(benchmark::kMicrosecond);
BENCHMARK(FillAndLayOutOnePage)->Unit(benchmark::kMicrosecond);
