// ΦΥΑΑ 1's three pages, ΦΥΑΑ 2's and 3's four, ΦΥΑΑ 4's two and the land sheet's four of a
// filled sheet, through their fillers, written to one PDF, and the land sheet's two A3 sheets as
// the route writes them; page 1's fill alone (record to label texts), and its fill and layout
// (60 fitted labels); a calculation page's fill of ΦΥΑΑ 2 and 3, and the land sheet's pages 1
// and 4; page 3, drawn from its tables, laid out, and read, filled and laid out. Each runs by
// turns with its floor, checked first to give the same: for the PDF, the program's laid-out pages
// drawn straight onto a QPdfWriter (its texts in their fonts, its rules, frames and marks; no
// page data, fitting or move into place), the two files read back alike; for a fill, the same
// fields read into a list made to size; for a layout, that fill on a page whose background is
// ready, each fitted label measured once.

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "Floor.h"
#include "PageFloor.h"
#include "buildingsheets/k1/K1Print.h"
#include "core/common/Common.h"
#include "core/office/Params.h"
#include "core/records/EntypaRecords.h"
#include "core/records/KindNames.h"
#include "core/records/SheetPersonLayout.h"
#include "core/sheets/SheetPrint.h"
#include "core/state/CoreState.h"
#include "platform/base/Fonts.h"
#include "platform/pages/FitLabel.h"
#include "platform/pages/PageJson.h"
#include "platform/pages/PdfDocument.h"
#include "valuesheets/aaghs/AAGHSPrint.h"
#include "valuesheets/fyaa1/FYAA1Print.h"
#include "valuesheets/fyaa2/FYAA2Print.h"
#include "valuesheets/fyaa3/FYAA3Print.h"
#include "valuesheets/fyaa4/FYAA4Print.h"
#include "valuesheets/fyaa5/FYAA5Print.h"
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

// A sample ΦΥΑΑ 4 on the ground floor: every line of page 2 filled, its SE pair beside line 402.
FyaaRecord SampleFyaa4() {
    namespace F4 = FyaaLayout::Fyaa4;
    FyaaRecord sheet = SamplePersons(u"ΑΠΟΘΗΚΗ ΙΣΟΓΕΙΟΥ ΤΗΣ ΟΔΟΥ ΣΟΦΙΑΣ"_s);
    FillBlock(sheet.image, F4::ed407, F4::ed423);
    sheet.image.Set(F4::ed403, QString());
    sheet.image.Set(F4::ed404, QString());
    sheet.image.Set(F4::ed405, QString());
    for (BoolField box : {F4::cbIsogeio, F4::cb408, F4::cb413, F4::cb418, F4::cb422})
        sheet.image.Set(box, true);
    return sheet;
}

// A sample ΦΥΑΑ 5 in a basement at SE 1,00, every line of page 2 filled.
FyaaRecord SampleFyaa5() {
    namespace F5 = FyaaLayout::Fyaa5;
    FyaaRecord sheet = SamplePersons(u"ΘΕΣΗ ΣΤΑΘΜΕΥΣΗΣ Π1 ΣΤΟ ΥΠΟΓΕΙΟ ΤΗΣ ΟΔΟΥ ΣΟΦΙΑΣ"_s);
    FillBlock(sheet.image, F5::ed505, F5::ed519);
    for (BoolField box : {F5::cbYpogeio, F5::cb507, F5::cb510, F5::cb514, F5::cb518})
        sheet.image.Set(box, true);
    sheet.image.Set(FyaaLayout::Working(2), u"1,000"_s);
    return sheet;
}

// A filled land sheet: three owners with long names, the place, 10.000 m² with its size on page
// 4's line β, every box of the four pages and the three buildings.
AaghsRecord SampleAaghs() {
    namespace A = AaghsLayout;
    AaghsRecord sheet;
    sheet.EntType = A::Kind;
    sheet.EntypoDescr = u"ΑΓΡΟΤΕΜΑΧΙΟ ΣΤΗ ΘΕΣΗ ΠΑΛΙΟΧΩΡΙ ΤΟΥ ΔΗΜΟΥ ΔΟΚΙΜΗΣ"_s;
    RecordImage& image = sheet.image;
    for (TextField place : {A::Nomarxia, A::Dimos, A::DimDiam, A::Thesi, A::Adress})
        image.Set(place, u"ΠΕΡΙΟΧΗ ΔΟΚΙΜΗΣ ΜΕ ΠΟΛΥ ΜΑΚΡΥ ΟΝΟΜΑ ΤΟΠΟΘΕΣΙΑΣ"_s);
    for (int n = 0; n < A::PersonCount; ++n) {
        const int slot = A::Persons + SheetPerson::Size * n;
        image.Set(At(slot, SheetPerson::BigName), u"ΠΑΠΑΔΗΜΗΤΡΟΠΟΥΛΟΣ-ΚΑΡΑΜΑΝΛΟΓΛΟΥ %1"_s.arg(n));
        image.Set(At(slot, SheetPerson::Name), u"ΚΩΝΣΤΑΝΤΙΝΟΣ"_s);
        image.Set(At(slot, SheetPerson::Pososto), u"33,33333"_s);
        image.Set(At(slot, SheetPerson::Kyriotita), n % 3);
        image.Set(At(slot, SheetPerson::Age), 60 + n);
        image.Set(At(slot, SheetPerson::Axia), u"36.956,25"_s);
        image.Set(At(slot, SheetPerson::AxiaMeridioy), u"12.318,75"_s);
    }
    FillBlock(image, A::edBA, A::edK3310);
    FillBlock(image, A::ed311, A::edTotalAOik);
    image.Set(A::ed402, u"10.000,00"_s);
    image.Set(A::ed405II, u"1.234,5"_s);
    return sheet;
}

// A filled residence sheet: four owners with long names (page 1's fitting works), the place,
// both flags, every box of pages 2 and 3.
KapaRecord SampleK1() {
    namespace K = KapaLayout;
    KapaRecord sheet;
    sheet.EntType = 11;
    sheet.EntypoDescr = u"ΔΙΑΜΕΡΙΣΜΑ Α1 ΤΟΥ 2ΟΥ ΟΡΟΦΟΥ"_s;
    RecordImage& image = sheet.image;
    image.Set(K::DOY, u"Α' ΑΘΗΝΩΝ"_s);
    image.Set(K::Etos, u"2018"_s);
    for (TextField place : {K::Nomarxia, K::Dimos, K::Thesi, K::Dromos, K::Perimetros})
        image.Set(place, u"ΠΕΡΙΟΧΗ ΔΟΚΙΜΗΣ ΜΕ ΠΟΛΥ ΜΑΚΡΥ ΟΝΟΜΑ"_s);
    image.Set(K::Plateia, true);
    for (int n = 0; n < K::PersonCount; ++n) {
        const int slot = K::Persons + SheetPerson::Size * n;
        image.Set(At(slot, SheetPerson::BigName), u"ΠΑΠΑΔΗΜΗΤΡΟΠΟΥΛΟΣ-ΚΑΡΑΜΑΝΛΟΓΛΟΥ %1"_s.arg(n));
        image.Set(At(slot, SheetPerson::Name), u"ΚΩΝΣΤΑΝΤΙΝΟΣ"_s);
    }
    FillBlock(image, K::K1::ed101, K::K1::ed140);
    return sheet;
}

// A sheet's pages as the route reads them, with its page list.
template <class Record = FyaaRecord> struct Sheet {
    const SheetPages<Record>& list;
    QList<PageDef> pages;

    explicit Sheet(const SheetPages<Record>& sheetPages) : list(sheetPages) {
        for (const auto& page : list.pages) {
            pages << LoadPage(page.path).value();
            list.pageSetting(pages.last()); // as the route does
        }
    }
    PageFill Fill(qsizetype page, const Record& record) const {
        return list.pages[page].fill(record);
    }
};

PageDef LoadSheetPage(const QString& name) {
    return LoadPage(SheetPagePath(name)).value();
}

template <class Record>
bool ProgramPdf(const Sheet<Record>& sheet, const Record& record, const QString& path) {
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

template <class Record>
void SheetToPdf(benchmark::State& state, const Sheet<Record>& sheet, const Record& record) {
    QList<DrawnPage> laidOut;
    for (qsizetype i = 0; i < sheet.pages.size(); ++i)
        laidOut << LayoutPage(sheet.pages[i], sheet.Fill(i, record));
    ComparePdfs(state, sheet.list.pdfName, laidOut,
                [&](const QString& path) { return ProgramPdf(sheet, record, path); });
}

void ThreePagesToPdf(benchmark::State& state) {
    SheetToPdf(state, Sheet(Fyaa1Pages()), SampleSheet());
}

void AaghsFourPagesToPdf(benchmark::State& state) {
    SheetToPdf(state, Sheet(AaghsPages()), SampleAaghs());
}

// A sheet's A3 booklet as the route writes it (pages read, filled and laid out, halves joined);
// its floor, the two joined sheets painted straight onto an A3 writer.
template <class Record>
void A3BookletToPdf(benchmark::State& state, const SheetPages<Record>& pages, const Record& record,
                    const QString& name) {
    const SheetPrintout printout = Printout(pages, record);
    const QList<SheetJob> jobs = PlanSheetJobs(printout, {1, 2}, false, false, SheetPaper::A3);
    // The sheets the route sends, caught on their way.
    RecordingSink sheets;
    if (!SendSheetJobs(printout, jobs, 1, sheets, {}, SheetPaper::A3).isEmpty())
        return state.SkipWithError("a sheet could not be laid out");
    QList<DrawnPage> laidOut;
    for (const PageJob& job : sheets.jobs)
        laidOut << job.pages;
    ComparePdfs(state, name, laidOut, [&](const QString& path) {
        PdfDocument pdf(path);
        QString error;
        return SendSheetJobs(printout, jobs, 1, pdf, {}, SheetPaper::A3).isEmpty() &&
               pdf.Finish(&error);
    });
}

void AaghsA3BookletToPdf(benchmark::State& state) {
    A3BookletToPdf(state, AaghsPages(), SampleAaghs(), u"AAGHS-A3.Pdf"_s);
}

void K1ThreePagesToPdf(benchmark::State& state) {
    SheetToPdf(state, Sheet(K1Pages()), SampleK1());
}

void K1A3BookletToPdf(benchmark::State& state) {
    A3BookletToPdf(state, K1Pages(), SampleK1(), u"K1-A3.Pdf"_s);
}

void Fyaa2FourPagesToPdf(benchmark::State& state) {
    SheetToPdf(state, Sheet(Fyaa2Pages()), SampleFyaa2());
}

void Fyaa3FourPagesToPdf(benchmark::State& state) {
    SheetToPdf(state, Sheet(Fyaa3Pages()), SampleFyaa3());
}

void Fyaa4TwoPagesToPdf(benchmark::State& state) {
    SheetToPdf(state, Sheet(Fyaa4Pages()), SampleFyaa4());
}

void Fyaa5TwoPagesToPdf(benchmark::State& state) {
    SheetToPdf(state, Sheet(Fyaa5Pages()), SampleFyaa5());
}

// The floor of a calculation page's fill: the same label texts set from a table of ready
// (label, box) pairs read once from the filler's output, with no rule to apply.
template <class Record, typename Filler>
void CalcPageFill(benchmark::State& state, const Record& record, Filler filler) {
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

void AaghsPage4Fill(benchmark::State& state) {
    CalcPageFill(state, SampleAaghs(),
                 [](const AaghsRecord& r) { return FillAaghsPage4(r, true); });
}

void AaghsPage1Fill(benchmark::State& state) {
    CalcPageFill(state, SampleAaghs(), &FillAaghsPage1);
}

void Fyaa3Page3Fill(benchmark::State& state) {
    CalcPageFill(state, SampleFyaa3(), [](const FyaaRecord& r) { return FillFyaa3Page3(r, true); });
}

void Fyaa4Page2Fill(benchmark::State& state) {
    CalcPageFill(state, SampleFyaa4(), [](const FyaaRecord& r) { return FillFyaa4Page2(r, true); });
}

void Fyaa5Page2Fill(benchmark::State& state) {
    CalcPageFill(state, SampleFyaa5(), [](const FyaaRecord& r) { return FillFyaa5Page2(r, true); });
}

// The floor of page 1's fill: the same fields read straight from the record into a list made
// to size, under label names made once.
struct Page1Names {
    static constexpr int kPersonLabels = 13;
    QStringList person[FyaaLayout::PersonCount];
    Page1Names() {
        const char* names[kPersonLabels] = {"qlBigName",     "qlName",     "qlFName",   "qlAFM",
                                            "qlAdress",      "qlZipCity",  "qlPhone",   "qlAT",
                                            "qlJob",         "qlDOYEisod", "qlPososto", "qlAxia",
                                            "qlAxiaMeridioy"};
        for (int n = 0; n < FyaaLayout::PersonCount; ++n) {
            for (const char* name : names)
                person[n] << QLatin1String(name) + QString::number(n + 1);
        }
    }
};

FloorFill FloorFillPage1(const FyaaRecord& sheet) {
    static const Page1Names names;
    using namespace FyaaLayout;
    const RecordImage& image = sheet.image;
    FloorFill fill;
    fill.reserve(9 + Page1Names::kPersonLabels * PersonCount);
    fill.emplace_back(u"qlCode"_s,
                      sheet.EntypoDescr.isEmpty() ? u" "_s : sheet.EntypoDescr + u"/1"_s);
    fill.emplace_back(u"qlSheetName"_s, u"Φ.Υ.Α.Α. 1"_s);
    fill.emplace_back(u"qlPageNo"_s, u"Σελίδα 1"_s);
    fill.emplace_back(u"qlDimos"_s, image.Get(LocationPlaceName(3)));
    static constexpr TextField kFields[] = {
        SheetPerson::BigName, SheetPerson::Name,    SheetPerson::FName, SheetPerson::AFM,
        SheetPerson::Adress,  SheetPerson::ZipCity, SheetPerson::Phone, SheetPerson::TaytNum,
        SheetPerson::Job,     SheetPerson::DOYEisod};
    for (int n = 0; n < PersonCount; ++n) {
        const int slot = Persons + SheetPerson::Size * n;
        for (int f = 0; f < 10; ++f)
            fill.emplace_back(names.person[n][f], image.Get(At(slot, kFields[f])));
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
    // The sample's six roads are all there: no empty one leaves its separator behind.
    QString around = TextBeforeStar(image.Get(Odos1));
    for (int i = 2; i <= 6; ++i)
        around += u" - "_s + TextBeforeStar(image.Get(Odos(i)));
    fill.emplace_back(u"qlPerimetros"_s, around);
    return fill;
}

// Page 1's texts from the record (the filler alone, record to label texts).
void FillOnePage(benchmark::State& state) {
    const FyaaRecord record = SampleSheet();
    if (!SameFill(FillFyaaPage1(record, 1), FloorFillPage1(record)))
        return state.SkipWithError("the floor fills other texts");
    Alternate(
        state, [&] { return FillFyaaPage1(record, 1).TextCount() > 0; },
        [&] { return !FloorFillPage1(record).empty(); });
}

// The floor of a laid-out page: its shapes and captions kept from one layout, and its labels
// given the fill's texts in place (a self-sizing one measured), with no page data to walk.
class ReadyPage {
public:
    explicit ReadyPage(const PageDef& def) : labels_(def.labels), labelFont_(def.labelFont) {
        const DrawnPage first = LayoutPage(def, PageFill());
        background_.name = first.name;
        background_.paper = first.paper;
        background_.shapes = first.shapes;
        background_.captions = first.captions;
    }

    DrawnPage Draw(const PageFill& fill) const {
        return DrawWith([&](qsizetype i) {
            const LabelDef& label = labels_[i];
            return fill.HasText(label.name) ? fill.Text(label.name) : label.text;
        });
    }

    // For a fill in a fixed order: each label's place in it found once.
    void Index(const FloorFill& fill) {
        place_.assign(size_t(labels_.size()), -1);
        for (qsizetype i = 0; i < labels_.size(); ++i) {
            for (size_t f = 0; f < fill.size(); ++f) {
                if (labels_[i].name.compare(fill[f].first, Qt::CaseInsensitive) == 0)
                    place_[size_t(i)] = int(f);
            }
        }
    }
    DrawnPage Draw(const FloorFill& fill) const {
        return DrawWith([&](qsizetype i) {
            const int f = place_[size_t(i)];
            return f < 0 ? labels_[i].text : fill[size_t(f)].second;
        });
    }

private:
    template <typename TextOf> DrawnPage DrawWith(TextOf textOf) const {
        DrawnPage page = background_;
        page.labels.reserve(labels_.size());
        for (qsizetype i = 0; i < labels_.size(); ++i) {
            const LabelDef& label = labels_[i];
            if (!label.visible)
                continue;
            DrawnText text{label.name, textOf(i), label.style, label.rect};
            if (labelFont_) {
                if (!labelFont_->family.isEmpty())
                    text.style.family = labelFont_->family;
                text.style.colour = labelFont_->colour;
            }
            if (label.autoSize) {
                const double width =
                    QFontMetricsF(PageFont(text.style)).horizontalAdvance(text.text);
                text.rect.setLeft(label.rect.right() - width);
            } else if (label.fit && !text.text.isEmpty()) {
                // The one measurement the fitted size needs.
                QFont font(SubstituteFontFamily(text.style.family));
                font.setPointSizeF(text.style.pointSize);
                font.setBold(text.style.bold);
                font.setItalic(text.style.italic);
                const QRLabelFit fit = FitQRLabel(font, text.text, label.rect, false);
                text.style.pointSize = fit.PointSize;
                text.style.wrap = fit.TwoLines;
                if (!fit.TwoLines)
                    text.rect = QRectF(label.rect.left(), fit.Top, label.rect.width(),
                                       qMax(1, qRound(fit.PointSize * 96.0 / 72.0)));
            }
            page.labels << text;
        }
        return page;
    }

    DrawnPage background_;
    QList<LabelDef> labels_;
    std::optional<LabelFont> labelFont_;
    std::vector<int> place_;
};

// Whether two drawn pages print the same: shapes, captions and labels, where and how.
bool SamePrint(const DrawnPage& a, const DrawnPage& b) {
    const auto sameText = [](const DrawnText& x, const DrawnText& y) {
        return x.name == y.name && x.text == y.text && x.rect == y.rect &&
               x.style.pointSize == y.style.pointSize && x.style.family == y.style.family &&
               x.style.wrap == y.style.wrap && x.style.colour == y.style.colour;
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
    const PageDef page = LoadSheetPage(u"FYAA1_22"_s);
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
    const ReadyPage ready(LoadSheetPage(u"FYAA1_22"_s));
    AlternateSame(
        state,
        [&] {
            return LayoutPage(LoadPage(SheetPagePath(u"FYAA1_22"_s)).value(),
                              FillFyaa1Page3(record));
        },
        [&] { return ready.Draw(FillFyaa1Page3(record)); });
}

// Page 1 filled from the record and laid out (the fitting measures every filled label); its
// floor, the floor's fill drawn on the ready page.
void FillAndLayOutOnePage(benchmark::State& state) {
    const PageDef page = LoadSheetPage(u"FYAA1_1"_s);
    const FyaaRecord record = SampleSheet();
    ReadyPage ready(page);
    ready.Index(FloorFillPage1(record));
    AlternateSame(
        state, [&] { return LayoutPage(page, FillFyaaPage1(record, 1)); },
        [&] { return ready.Draw(FloorFillPage1(record)); });
}

} // namespace

BENCHMARK(TablePageLayout)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(TablePageReadFillLayout)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ThreePagesToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(K1ThreePagesToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(K1A3BookletToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Fyaa2FourPagesToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Fyaa3FourPagesToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Fyaa5TwoPagesToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Fyaa2Page2Fill)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Fyaa3Page3Fill)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Fyaa5Page2Fill)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Fyaa4TwoPagesToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Fyaa4Page2Fill)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FillOnePage)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FillAndLayOutOnePage)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(AaghsFourPagesToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(AaghsA3BookletToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(AaghsPage1Fill)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(AaghsPage4Fill)->UseManualTime()->Unit(benchmark::kMicrosecond);
