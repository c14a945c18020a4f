// The inheritance declaration's A4 print of 60 asset lines inside the declaration (four page-2
// sheets, each with the page 3 facing it: ten pages) to one PDF, from the record and the assets:
// the lines wrapped, every page read, filled and laid out, and the file written; beside its
// floor, the same laid-out pages painted straight onto a QPdfWriter, the two files read back
// alike.

#include <benchmark/benchmark.h>

#include "Floor.h"
#include "PageFloor.h"
#include "declarations/klir/KlirPagesFixture.h"
#include "declarations/klir/KlirPrintFlow.h"
#include "platform/pages/PdfDocument.h"

using namespace Qt::StringLiterals;

namespace {

// 20 assets of three lines each at 275 pixels.
std::vector<AssetRow> Assets() {
    std::vector<AssetRow> rows;
    for (int aa = 1; aa <= 20; ++aa) {
        AssetRow row;
        row.AA = aa;
        row.Eidos = aa % 2 ? u"Α"_s : QString();
        row.Kategory = aa % 21;
        row.AntAxia = aa * 12345.67;
        row.AgorAxia = aa * 15000;
        row.TotalAxia = aa * 16000;
        row.Details =
            u"ΔΙΑΜΕΡΙΣΜΑ %1ου ΟΡΟΦΟΥ\nΟΔΟΣ ΑΘΗΝΩΝ %1\nΕΜΒΑΔΟΥ %2 Τ.Μ."_s.arg(aa).arg(40 + aa);
        rows.push_back(row);
    }
    return rows;
}

void KlirSixtyLinesToPdf(benchmark::State& state) {
    const KlirRecord klir = FilledKlir();
    const std::vector<AssetRow> assets = Assets();
    const auto run = [&](IPageSink& sink) {
        const SheetPrintout printout =
            KlirPrintout(klir, assets, AssetPrintMode::InsideDeclaration, SheetPaper::A4);
        return SendSheetRun(printout, ChosenSheetUnits(printout, SheetPaper::A4, 1, 4), false,
                            false, 1, sink)
            .isEmpty();
    };
    RecordingSink caught;
    if (!run(caught))
        return state.SkipWithError("a page could not be laid out");
    QList<DrawnPage> laidOut;
    for (const PageJob& job : caught.jobs)
        laidOut << job.pages;
    if (laidOut.size() != 10)
        return state.SkipWithError("the print is not ten pages");
    if (laidOut[7].Text(u"qlEnerg3_2"_s) != u"ΕΜΒΑΔΟΥ 60 Τ.Μ."_s)
        return state.SkipWithError("the lines did not wrap to 60");
    ComparePdfs(state, u"Klironomia.Pdf"_s, laidOut, [&](const QString& path) {
        PdfDocument pdf(path);
        QString error;
        return run(pdf) && pdf.Finish(&error);
    });
    state.counters["pages"] = double(laidOut.size());
}

} // namespace

BENCHMARK(KlirSixtyLinesToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
