#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/pages/PageDef.h"
#include "platform/pages/PageFill.h"
#include "platform/pages/PageJob.h"

// How a sheet's pages become jobs, for every family: a family gives its pages as data (a page
// file's whole path, the job's title, a pure filler) and its PDF's name; the route
// (SheetPrintRoute.h) asks the user and sends the jobs planned here. Nothing here knows a
// sheet's boxes or shows a window.
//
// Two-sided, any two facing pages (1+2, 3+4 …) are one duplex job; a range holding only one
// of a pair prints that one as a duplex job of its own; a page without a facing page prints
// one-sided. On A3, every sheet is two A4 halves, a folded sheet of four pages: the first
// sheet holds pages 4 and 1, the second pages 2 and 3; the sheets are what the range counts
// and what pairs two-sided.

// The pages of a family's sheet, with fillers of its record type.
template <class Record> struct SheetPages {
    struct Page {
        QString path;  // the page's definition: ":/pages/FYAA1_21.json"
        QString title; // the printer job's title: "Φ.Υ.Α.Α.(1) Σελ.2"
        PageFill (*fill)(const Record&);
        // The page as the half of an A3 sheet, where it prints otherwise; none prints it as on
        // A4.
        PageFill (*half)(const Record&) = nullptr;
    };
    QString pdfName;  // in the act's "PRINTS\": "FYAA1.Pdf"
    QString pdfInUse; // what the user is told when that file is open elsewhere
    QList<Page> pages;
    // A family's setting of every page it prints, once loaded (the labels' font from the
    // program's parameters); none leaves the pages as they are written.
    void (*pageSetting)(PageDef&) = nullptr;
    // The A3 sheets' job titles, first sheet first; none titles a sheet after its right half.
    QStringList sheetTitles = {};
    // What a failed page is told under, above its title and cause; none: the kit's wording.
    QString failureText = {};
};

enum class SheetPaper { A4, A3 };

// A sheet's pages bound to the record they print.
struct SheetPrintout {
    QStringList paths;
    QStringList titles;
    std::function<PageFill(int page)> fill; // page from 1
    std::function<PageFill(int page)> half; // as an A3 half; none: fill
    QString pdfName;
    QString pdfInUse;
    void (*pageSetting)(PageDef&) = nullptr;
    QStringList sheetTitles = {};
    QString failureText = {};
    // A run that prints a page more than once (a continuation sheet of page 2 and the page 3
    // facing it) lists every printing as a page of its own; per such page, the page of the
    // sheet the range dialog counts it as. None: page n is page n.
    QList<int> rangePages = {};
    // Every page prints whatever range the dialog gives; its copies still count.
    bool wholeRange = false;
    // Pages of their own that follow the sheet's when all of them went to the printer or the
    // file (a statement the pages refer to): one job to the sink, false with the cause in
    // *error. The job's title names it in a failure.
    std::function<bool(IPageSink& sink, int copies, QString* error)> appendix = {};
    QString appendixTitle = {};

    int PageCount() const { return int(paths.size()); }
    // The page of the sheet that the range dialog counts page n as.
    int RangePage(int n) const { return rangePages.value(n - 1, n); }
};

template <class Record>
SheetPrintout Printout(const SheetPages<Record>& sheet, const Record& record) {
    SheetPrintout out;
    for (const auto& page : sheet.pages) {
        out.paths << page.path;
        out.titles << page.title;
    }
    const SheetPages<Record>* pages = &sheet;
    out.fill = [pages, &record](int n) { return pages->pages[n - 1].fill(record); };
    out.half = [pages, &record](int n) {
        const auto& page = pages->pages[n - 1];
        return (page.half ? page.half : page.fill)(record);
    };
    out.pdfName = sheet.pdfName;
    out.pdfInUse = sheet.pdfInUse;
    out.pageSetting = sheet.pageSetting;
    out.sheetTitles = sheet.sheetTitles;
    out.failureText = sheet.failureText;
    return out;
}

// A run printing some pages more than once, each printing from a record of its own (page 2 with
// the next rows of a list, and the page 3 facing it): per printed page in order, the sheet's
// page (from 1) and the record it prints. Two-sided, the printed pages pair in order, 1+2,
// 3+4 …, as on the paper.
template <class Record>
SheetPrintout SequencePrintout(const SheetPages<Record>& sheet, const QList<int>& sequence,
                               std::function<Record(int printed)> recordOf) {
    SheetPrintout out;
    for (int page : sequence) {
        out.paths << sheet.pages[page - 1].path;
        out.titles << sheet.pages[page - 1].title;
    }
    const SheetPages<Record>* pages = &sheet;
    out.fill = [pages, sequence, recordOf](int n) {
        return pages->pages[sequence[n - 1] - 1].fill(recordOf(n));
    };
    out.half = [pages, sequence, recordOf](int n) {
        const auto& page = pages->pages[sequence[n - 1] - 1];
        return (page.half ? page.half : page.fill)(recordOf(n));
    };
    out.pdfName = sheet.pdfName;
    out.pdfInUse = sheet.pdfInUse;
    out.pageSetting = sheet.pageSetting;
    out.sheetTitles = sheet.sheetTitles;
    out.failureText = sheet.failureText;
    out.rangePages = sequence;
    return out;
}

// One job of the route: its pages (A4 pages, or A3 sheets, numbered from 1), its duplex and
// its title.
struct SheetJob {
    QList<int> pages;
    Duplex duplex = Duplex::None;
    QString title;
};

// How many pages the range dialog counts: the pages on A4, the sheets on A3.
int SheetPrintUnits(const SheetPrintout& sheet, SheetPaper paper);
// The pages of A3 sheet n (1 or 2), left half first; 0 for a blank half.
std::pair<int, int> SheetHalves(int sheet, int pageCount);

// The jobs for the chosen pages or sheets, in order.
QList<SheetJob> PlanSheetJobs(const SheetPrintout& sheet, const QList<int>& chosen, bool twoSided,
                              bool reverse, SheetPaper paper = SheetPaper::A4);

// The pages or sheets the range dialog's pages from to to take: those whose page of the sheet
// is in the range, or all of them when the sheet prints whole.
QList<int> ChosenSheetUnits(const SheetPrintout& sheet, SheetPaper paper, int from, int to);

// A page, or a job of pages, that did not print or reach the file: what it was (the pages'
// titles) and its real cause.
struct SheetPrintFailure {
    QString what;
    QString cause;
};
// Tells each failure, one message apiece: under headline when one is given ("Η εκτύπωση
// απέτυχε."), the page and its cause.
void ReportPrintFailures(const QList<SheetPrintFailure>& failures, const QString& headline = {});

// Lays the jobs' pages out from the record and sends them. A page that cannot be laid out is
// left out of its job and the job's other pages still go; a job the sink refuses fails alone
// and the following jobs still go. Progress receives 0 to 100, rounded, as each page (A3: each
// sheet) is done, so four pages step 25, 50, 75, 100 however they are paired. The failures, in
// order, for the caller to tell once its wait form and cursor are gone.
QList<SheetPrintFailure> SendSheetJobs(const SheetPrintout& sheet, const QList<SheetJob>& jobs,
                                       int copies, IPageSink& sink,
                                       const std::function<void(int)>& progress = {},
                                       SheetPaper paper = SheetPaper::A4);

// The chosen pages or sheets planned and sent (SendSheetJobs), then the sheet's appendix when
// every one of them was chosen. The failures in order, the appendix's last.
QList<SheetPrintFailure> SendSheetRun(const SheetPrintout& sheet, const QList<int>& chosen,
                                      bool twoSided, bool reverse, int copies, IPageSink& sink,
                                      const std::function<void(int)>& progress = {},
                                      SheetPaper paper = SheetPaper::A4);
