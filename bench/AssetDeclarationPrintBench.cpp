// The A4 prints of the declarations that list assets, each with four page-2 sheets of lines
// inside the declaration and the page 3 facing each (ten pages), to one PDF, from the record and
// the assets: the lines wrapped, every page read, filled and laid out, and the file written;
// beside its floor, the same laid-out pages painted straight onto a QPdfWriter, the two files
// read back alike. The gift prints 52 lines, the inheritance 60.

#include <benchmark/benchmark.h>

#include <functional>

#include "Floor.h"
#include "PageFloor.h"
#include "declarations/gonikes/GonikesPagesFixture.h"
#include "declarations/gonikes/GonikesPrintFlow.h"
#include "declarations/klir/KlirPagesFixture.h"
#include "declarations/klir/KlirPrintFlow.h"
#include "platform/pages/PdfDocument.h"

using namespace Qt::StringLiterals;

namespace {

std::vector<AssetRow> Assets(int count, const std::function<void(AssetRow&, int)>& fill) {
    std::vector<AssetRow> rows;
    for (int aa = 1; aa <= count; ++aa) {
        AssetRow row;
        row.AA = aa;
        row.Eidos = aa % 2 ? u"Α"_s : QString();
        row.Kategory = aa % 21;
        row.AntAxia = aa * 12345.67;
        fill(row, aa);
        rows.push_back(row);
    }
    return rows;
}

// The run of all four pages as planned by `printout`, timed beside its floor; `check` looks at
// the laid-out pages first.
void TimeToPdf(benchmark::State& state, const std::function<SheetPrintout()>& printout,
               const QString& pdfName,
               const std::function<bool(const QList<DrawnPage>&)>& check = {}) {
    const auto run = [&](IPageSink& sink) {
        const SheetPrintout planned = printout();
        return SendSheetRun(planned, ChosenSheetUnits(planned, SheetPaper::A4, 1, 4), false, false,
                            1, sink)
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
    if (check && !check(laidOut))
        return state.SkipWithError("the lines did not wrap as planned");
    ComparePdfs(state, pdfName, laidOut, [&](const QString& path) {
        PdfDocument pdf(path);
        QString error;
        return run(pdf) && pdf.Finish(&error);
    });
    state.counters["pages"] = double(laidOut.size());
}

// 26 assets of two lines each.
void GonikesFiftyTwoLinesToPdf(benchmark::State& state) {
    const GonikesRecord gift = FilledGonikes();
    const std::vector<AssetRow> assets = Assets(26, [](AssetRow& row, int aa) {
        row.DilAxia = aa * 15000;
        row.Details = u"ΔΙΑΜΕΡΙΣΜΑ %1ου ΟΡΟΦΟΥ ΠΟΛΥΚΑΤΟΙΚΙΑΣ ΕΠΙ ΤΗΣ ΟΔΟΥ ΑΘΗΝΩΝ %1\n"
                      u"ΕΜΒΑΔΟΥ %2 Τ.Μ. ΜΕ ΠΟΣΟΣΤΟ ΣΥΝΙΔΙΟΚΤΗΣΙΑΣ %1 ΧΙΛΙΟΣΤΑ"_s.arg(aa)
                          .arg(40 + aa);
    });
    TimeToPdf(
        state,
        [&] {
            return GonikesPrintout(gift, assets, AssetPrintMode::InsideDeclaration, SheetPaper::A4);
        },
        u"Dorees-Gonikes.Pdf"_s);
}

// 20 assets of three lines each at 275 pixels.
void KlirSixtyLinesToPdf(benchmark::State& state) {
    const KlirRecord klir = FilledKlir();
    const std::vector<AssetRow> assets = Assets(20, [](AssetRow& row, int aa) {
        row.AgorAxia = aa * 15000;
        row.TotalAxia = aa * 16000;
        row.Details =
            u"ΔΙΑΜΕΡΙΣΜΑ %1ου ΟΡΟΦΟΥ\nΟΔΟΣ ΑΘΗΝΩΝ %1\nΕΜΒΑΔΟΥ %2 Τ.Μ."_s.arg(aa).arg(40 + aa);
    });
    TimeToPdf(
        state,
        [&] {
            return KlirPrintout(klir, assets, AssetPrintMode::InsideDeclaration, SheetPaper::A4);
        },
        u"Klironomia.Pdf"_s,
        [](const QList<DrawnPage>& pages) {
            return pages[7].Text(u"qlEnerg3_2"_s) == u"ΕΜΒΑΔΟΥ 60 Τ.Μ."_s;
        });
}

} // namespace

BENCHMARK(GonikesFiftyTwoLinesToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(KlirSixtyLinesToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);
