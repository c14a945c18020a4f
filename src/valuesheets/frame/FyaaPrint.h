#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "platform/pages/PageFill.h"
#include "platform/pages/PageJob.h"

struct FyaaRecord;

// How a ΦΥΑΑ sheet's pages become jobs: a sheet gives its pages as data (page, title, filler);
// the route (FyaaPrintRoute.h) asks the user and sends the jobs planned here. Nothing here
// knows a sheet's boxes or shows a window.

struct FyaaPrintPage {
    QString page;  // the page's definition (SheetPages.h)
    QString title; // the printer job's title: "Φ.Υ.Α.Α.(1) Σελ.1"
    PageFill (*fill)(const FyaaRecord&);
};

struct FyaaSheetPages {
    QString pdfName; // in the act's "PRINTS\": "FYAA1.Pdf"
    QList<FyaaPrintPage> pages;
};

// One job of the route: the pages (numbered from 1) and the duplex they print with.
struct FyaaJob {
    QList<int> pages;
    Duplex duplex = Duplex::None;
    QString title;
};

// The jobs for the chosen pages (in page order). Two-sided, pages 1 and 2 are one duplex job
// (the reverse choice turns the sheet on its short side); a range holding only one of them
// prints that one as a duplex job of its own. Every other page is a job of its own.
QList<FyaaJob> PlanFyaaJobs(const FyaaSheetPages& sheet, const QList<int>& chosen, bool twoSided,
                            bool reverse);

// A job that did not print or reach the file, told with its real cause.
void ReportPrintFailure(const QString& title, const QString& cause);

// Lays the jobs' pages out from the record and sends them. A job that fails is reported with
// its real cause and the following jobs still go; progress receives 0 to 100 as pages are
// done. The number of jobs that failed.
int SendFyaaJobs(const FyaaSheetPages& sheet, const FyaaRecord& record, const QList<FyaaJob>& jobs,
                 int copies, IPageSink& sink, const std::function<void(int)>& progress = {});
