// The gift declaration's A4 print of 52 asset lines inside the declaration (four page-2 sheets,
// each with the page 3 facing it: ten pages) to one PDF, from the record and the assets: the
// lines wrapped, every page read, filled and laid out, and the file written; beside its floor,
// the same laid-out pages painted straight onto a QPdfWriter, the two files read back alike.

#include <benchmark/benchmark.h>

#include "Floor.h"
#include "PageFloor.h"
#include "declarations/gonikes/GonikesPagesFixture.h"
#include "declarations/gonikes/GonikesPrintFlow.h"
#include "platform/pages/PdfDocument.h"

using namespace Qt::StringLiterals;

namespace {

// 26 assets of two lines each.
std::vector<AssetRow> Assets() {
    std::vector<AssetRow> rows;
    for (int aa = 1; aa <= 26; ++aa) {
        AssetRow row;
        row.AA = aa;
        row.Eidos = aa % 2 ? u"Α"_s : QString();
        row.Kategory = aa % 21;
        row.AntAxia = aa * 12345.67;
        row.DilAxia = aa * 15000;
        row.Details = u"ΔΙΑΜΕΡΙΣΜΑ %1ου ΟΡΟΦΟΥ ΠΟΛΥΚΑΤΟΙΚΙΑΣ ΕΠΙ ΤΗΣ ΟΔΟΥ ΑΘΗΝΩΝ %1\n"
                      u"ΕΜΒΑΔΟΥ %2 Τ.Μ. ΜΕ ΠΟΣΟΣΤΟ ΣΥΝΙΔΙΟΚΤΗΣΙΑΣ %1 ΧΙΛΙΟΣΤΑ"_s.arg(aa)
                          .arg(40 + aa);
        rows.push_back(row);
    }
    return rows;
}

void GonikesFiftyTwoLinesToPdf(benchmark::State& state) {
    const GonikesRecord gift = FilledGonikes();
    const std::vector<AssetRow> assets = Assets();
    const auto run = [&](IPageSink& sink) {
        const SheetPrintout printout =
            GonikesPrintout(gift, assets, AssetPrintMode::InsideDeclaration, SheetPaper::A4);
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
    ComparePdfs(state, u"Dorees-Gonikes.Pdf"_s, laidOut, [&](const QString& path) {
        PdfDocument pdf(path);
        QString error;
        return run(pdf) && pdf.Finish(&error);
    });
    state.counters["pages"] = double(laidOut.size());
}

} // namespace

BENCHMARK(GonikesFiftyTwoLinesToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
