// The value summaries: one ΦΥΑΑ summary's fill (record to label texts) beside a floor that reads
// the same fields into a list made to size, with the kind's rules written out for this kind;
// one summary to PDF (the page read, filled, laid out and written) and the land-zone details
// page with 30 cases to PDF, each beside the program's laid-out page painted straight onto a
// QPdfWriter (PageFloor.h), the two files read back alike first.

#include <QDate>
#include <benchmark/benchmark.h>
#include <utility>
#include <vector>

#include "Floor.h"
#include "PageFloor.h"
#include "core/common/Common.h"
#include "core/records/EntypaRecords.h"
#include "core/records/KindNames.h"
#include "core/records/SheetPersonLayout.h"
#include "platform/pages/PageJson.h"
#include "platform/pages/PdfDocument.h"
#include "refdata/pickers/DimList_GRules.h"
#include "valuesheets/summary/SummFill.h"
#include "valuesheets/summary/SummPrint.h"

using namespace Qt::StringLiterals;

namespace {

const QString kCalcDate = u"2018/12/31"_s;
const QDate kToday(2026, 3, 9);

// A dwelling on the 3rd floor with four owners of long names, the place, five roads, its
// value, a permit date and a listed building.
FyaaRecord SampleDwelling() {
    using namespace FyaaLayout;
    FyaaRecord sheet;
    sheet.EntType = 1;
    RecordImage& image = sheet.image;
    for (int i = 1; i <= 5; ++i)
        image.Set(PlaceName(i), u"ΠΕΡΙΟΧΗ ΔΟΚΙΜΗΣ ΜΕ ΜΑΚΡΥ ΟΝΟΜΑ %1"_s.arg(i));
    image.Set(Odos1, u"ΛΕΩΦΟΡΟΣ ΒΑΣΙΛΙΣΣΗΣ ΣΟΦΙΑΣ"_s);
    image.Set(Number, u"124"_s);
    for (int i = 2; i <= 6; ++i)
        image.Set(Odos(i), u"ΠΑΡΟΔΟΣ ΒΑΣΙΛΙΣΣΗΣ ΣΟΦΙΑΣ %1"_s.arg(i));
    image.Set(Fyaa1::edTZ, u"3.400"_s);
    image.Set(Fyaa1::ed107, u"85,00"_s);
    image.Set(Fyaa1::edOrofos, u"3"_s);
    image.Set(Fyaa1::cb116, true);
    image.Set(Fyaa1::ed128, u"126.480,00"_s);
    image.Set(AdeiaDate, u"15/03/1998"_s);
    for (int n = 0; n < PersonCount; ++n) {
        const int slot = Persons + SheetPerson::Size * n;
        image.Set(At(slot, SheetPerson::BigName), u"ΠΑΠΑΔΗΜΗΤΡΟΠΟΥΛΟΣ-ΚΑΡΑΜΑΝΛΟΓΛΟΥ %1"_s.arg(n));
        image.Set(At(slot, SheetPerson::Name), u"ΚΩΝΣΤΑΝΤΙΝΟΣ"_s);
        image.Set(At(slot, SheetPerson::FName), u"ΓΕΩΡΓΙΟΣ"_s);
        image.Set(At(slot, SheetPerson::Pososto), u"25"_s);
        image.Set(At(slot, SheetPerson::Kyriotita), n % 3);
        image.Set(At(slot, SheetPerson::AxiaMeridioy), u"31.620,00"_s);
    }
    return sheet;
}

// The same texts, read straight into a list made to size for a dwelling on a typed floor.
FloorFill FloorFillDwelling(const FyaaRecord& sheet) {
    using namespace FyaaLayout;
    static const QStringList names = [] {
        QStringList n;
        for (int i = 100; i <= 128; ++i)
            n << u"qr%1"_s.arg(i);
        return n;
    }();
    const RecordImage& image = sheet.image;
    FloorFill fill;
    fill.reserve(31);
    fill.emplace_back(u"qrToday"_s, kToday.toString(u"dd/MM/yyyy"_s));
    fill.emplace_back(u"qrCalcDate"_s, SwapDate(kCalcDate));
    fill.emplace_back(names[0], GreekUpper(FyaaKindNames[1]));
    for (int i = 1; i <= 5; ++i)
        fill.emplace_back(names[i], image.Get(PlaceName(i)));
    fill.emplace_back(names[6], image.Get(Odos1) + u' ' + image.Get(Number));
    for (int i = 2; i <= 5; ++i)
        fill.emplace_back(names[5 + i], image.Get(Odos(i)));
    fill.emplace_back(names[11], image.Get(Fyaa1::edTZ) + u"€"_s);
    fill.emplace_back(names[12], image.Get(Fyaa1::ed107));
    fill.emplace_back(names[13], image.Get(Fyaa1::edOrofos) + u"ος"_s);
    fill.emplace_back(names[14], image.Get(AdeiaDate));
    fill.emplace_back(names[15], u"Διατηρητέο"_s);
    fill.emplace_back(names[16], image.Get(Fyaa1::ed128) + u"€"_s);
    for (int n = 0; n < PersonCount; ++n) {
        const int slot = Persons + SheetPerson::Size * n;
        fill.emplace_back(names[17 + 3 * n], image.Get(At(slot, SheetPerson::BigName)) + u' ' +
                                                 image.Get(At(slot, SheetPerson::Name)) +
                                                 u" (του) "_s +
                                                 image.Get(At(slot, SheetPerson::FName)));
        fill.emplace_back(names[18 + 3 * n],
                          image.Get(At(slot, SheetPerson::Pososto)) + u"% "_s +
                              KyriotitaSuffixOf(image.Get(At(slot, SheetPerson::Kyriotita))));
        fill.emplace_back(names[19 + 3 * n],
                          image.Get(At(slot, SheetPerson::AxiaMeridioy)) + u"€"_s);
    }
    return fill;
}

void SummaryFill(benchmark::State& state) {
    const FyaaRecord record = SampleDwelling();
    if (!SameFill(FillSummaryFyaa(record, kCalcDate, kToday), FloorFillDwelling(record)))
        return state.SkipWithError("the floor fills other texts");
    Alternate(
        state, [&] { return FillSummaryFyaa(record, kCalcDate, kToday).TextCount() > 0; },
        [&] { return !FloorFillDwelling(record).empty(); });
}

// A page read, filled and laid out, written to its file as the summary print writes it.
bool ProgramPdf(const QString& page, const std::function<PageFill()>& fill, const QString& path) {
    const std::optional<PageDef> def = LoadPage(SummaryPagePath(page));
    if (!def)
        return false;
    PdfDocument pdf(path);
    PageJob job;
    job.pages << LayoutPage(*def, fill());
    QString error;
    return pdf.Send(job, &error) && pdf.Finish(&error);
}

void PageToPdf(benchmark::State& state, const QString& page, const QString& pdfName,
               const std::function<PageFill()>& fill) {
    const QList<DrawnPage> laidOut{LayoutPage(LoadPage(SummaryPagePath(page)).value(), fill())};
    ComparePdfs(state, pdfName, laidOut,
                [&](const QString& path) { return ProgramPdf(page, fill, path); });
}

void SummaryToPdf(benchmark::State& state) {
    const FyaaRecord record = SampleDwelling();
    PageToPdf(state, u"SummaryFyaa"_s, u"Report_K.Pdf"_s,
              [&] { return FillSummaryFyaa(record, kCalcDate, kToday); });
}

// Ten cases of each list, of the length the land-zone tables word them.
void DetailsPageToPdf(benchmark::State& state) {
    AghsPrintLists lists{
        u"Π.Ε. ΔΟΚΙΜΗΣ"_s, u"ΔΗΜΟΣ ΔΟΚΙΜΗΣ"_s, u"Δ.Κ. ΔΟΚΙΜΗΣ"_s, {}, {}, {}, true};
    for (int i = 1; i <= 10; ++i) {
        lists.aba << u"Εντός ζώνης οικισμού %1 της δημοτικής κοινότητας, πλην της παραλιακής"_s.arg(
            i);
        lists.eba1 << u"Με πρόσωπο σε επαρχιακή οδό %1 ή σε εθνική οδό του οικισμού"_s.arg(i);
        lists.eba2 << u"Παραλία %1 της δημοτικής κοινότητας"_s.arg(i);
    }
    PageToPdf(state, u"SummaryGeo"_s, u"Report_AAGHS_Geo.Pdf"_s,
              [&] { return FillAaghsGeoDetails(lists, kCalcDate, kToday); });
}

} // namespace

BENCHMARK(SummaryFill)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(SummaryToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DetailsPageToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
