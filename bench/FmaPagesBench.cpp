// The transfer declaration's four A4 pages of a filled declaration, read, filled and laid out,
// written to one PDF (what the user waits for after the PDF command), beside its floor: the same
// laid-out pages painted straight onto a QPdfWriter, the two files read back alike. Page 2's
// fill (the fullest page: 87 labels from the record) beside its floor, the same texts set from
// a ready list.

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Floor.h"
#include "PageFloor.h"
#include "core/sheets/SheetPrint.h"
#include "declarations/fma/FMAFill.h"
#include "declarations/fma/FMAPagesFixture.h"
#include "declarations/fma/FMAPrint.h"
#include "platform/pages/PageJson.h"
#include "platform/pages/PdfDocument.h"

using namespace Qt::StringLiterals;

namespace {

void FmaFourPagesToPdf(benchmark::State& state) {
    const FmaRecord fma = FilledFma();
    const SheetPrintout printout = Printout(FmaPages(), fma);
    const QList<SheetJob> jobs = PlanSheetJobs(printout, {1, 2, 3, 4}, false, false);
    RecordingSink caught;
    if (!SendSheetJobs(printout, jobs, 1, caught).isEmpty())
        return state.SkipWithError("a page could not be laid out");
    QList<DrawnPage> laidOut;
    for (const PageJob& job : caught.jobs)
        laidOut << job.pages;
    ComparePdfs(state, u"Metavivaseis.Pdf"_s, laidOut, [&](const QString& path) {
        PdfDocument pdf(path);
        QString error;
        return SendSheetJobs(printout, jobs, 1, pdf).isEmpty() && pdf.Finish(&error);
    });
}

void FmaPage2Fill(benchmark::State& state) {
    const FmaRecord fma = FilledFma();
    const PageFill reference = FillFmaPage2(fma);
    FloorFill ready;
    for (const QString& name : reference.TextNames())
        ready.push_back({name, reference.Text(name)});
    const auto floor = [&] {
        PageFill fill;
        for (const auto& [name, text] : ready)
            fill.SetText(name, text);
        return fill;
    };
    if (!SameFill(FillFmaPage2(fma), ready) || !SameFill(floor(), ready))
        return state.SkipWithError("the floor does not fill the same texts");
    Alternate(
        state, [&] { return FillFmaPage2(fma).TextCount() > 0; },
        [&] { return floor().TextCount() > 0; });
    state.counters["labels"] = double(reference.TextCount());
}

} // namespace

BENCHMARK(FmaFourPagesToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FmaPage2Fill)->UseManualTime()->Unit(benchmark::kMicrosecond);
