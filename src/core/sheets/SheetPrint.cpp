/*
 * Turns a sheet's pages into print jobs and sends them. The unit numbers come from
 * SheetPrintUnits, which counts A4 pages or A3 sheets. ChosenSheetUnits picks those in the
 * dialog's range, and PlanSheetJobs groups them into one-sided or duplex jobs. SendSheetJobs lays
 * each unit out from the record and hands it to the sink, recording failures without stopping.
 * SendSheetRun chains planning and sending, then adds the appendix.
 */
#include "SheetPrint.h"

#include <exception>

#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageHalves.h"
#include "platform/pages/PageJson.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {

// A folded A3 sheet holds four A4 pages.
constexpr int kFoldedPages = 4;

// The unit facing n in a two-sided pair, or 0 when it has none.
int Facing(int n, int count) {
    // Odd units pair forward and even ones back: 3 faces 4, and 4 faces 3; with count 3, unit 3
    // gets 0.
    const int other = n % 2 == 1 ? n + 1 : n - 1;
    return other >= 1 && other <= count ? other : 0;
}

// On A3 without sheet titles, a sheet takes its right half's title, or its left half's when the
// right is blank. For example, sheet 1 of a four-page sheet has halves (4, 1), so it takes page
// 1's title.
QString UnitTitle(const SheetPrintout& sheet, int n, SheetPaper paper) {
    if (paper == SheetPaper::A4)
        return sheet.titles.value(n - 1);
    if (n <= sheet.sheetTitles.size())
        return sheet.sheetTitles[n - 1];
    const auto [left, right] = SheetHalves(n, sheet.PageCount());
    return sheet.titles.value((right ? right : left) - 1);
}

} // namespace

int SheetPrintUnits(const SheetPrintout& sheet, SheetPaper paper) {
    if (paper == SheetPaper::A4)
        return sheet.PageCount();
    // A3 always uses two sheets once there is a second page, even when sheet 2's halves fall
    // beyond the page count.
    return sheet.PageCount() > 1 ? 2 : 1;
}

// Pages beyond pageCount become 0, a blank half. For example, with three pages sheet 1 is (0, 1)
// and sheet 2 is (2, 3).
std::pair<int, int> SheetHalves(int sheet, int pageCount) {
    const auto page = [pageCount](int n) { return n <= pageCount ? n : 0; };
    if (sheet == 1)
        return {page(kFoldedPages), page(1)};
    return {page(2), page(3)};
}

QList<int> ChosenSheetUnits(const SheetPrintout& sheet, SheetPaper paper, int from, int to) {
    QList<int> chosen;
    for (int n = 1; n <= SheetPrintUnits(sheet, paper); ++n) {
        // On A4 the range is matched against the sheet page each printing counts as; A3 sheets are
        // matched by their own number.
        const int page = paper == SheetPaper::A4 ? sheet.RangePage(n) : n;
        if (sheet.wholeRange || (from <= page && page <= to))
            chosen << n;
    }
    return chosen;
}

void ReportPrintFailures(const QList<SheetPrintFailure>& failures, const QString& headline) {
    for (const SheetPrintFailure& failure : failures) {
        ShowMessage(
            headline.isEmpty()
                ? u"Η εκτύπωση «%1» δεν ολοκληρώθηκε.\n%2"_s.arg(failure.what, failure.cause)
                : u"%1\n«%2»: %3"_s.arg(headline, failure.what, failure.cause),
            PromptKind::Error);
    }
}

QList<SheetJob> PlanSheetJobs(const SheetPrintout& sheet, const QList<int>& chosen, bool twoSided,
                              bool reverse, SheetPaper paper) {
    QList<SheetJob> jobs;
    const Duplex duplex = reverse ? Duplex::ShortSide : Duplex::LongSide;
    const int count = SheetPrintUnits(sheet, paper);
    for (int n = 1; n <= count; ++n) {
        if (!chosen.contains(n))
            continue;
        const QString title = UnitTitle(sheet, n, paper);
        const int facing = twoSided ? Facing(n, count) : 0;
        // Only a pair whose earlier unit was the last job alone joins it. With chosen {2, 3} of
        // four pages, 2's partner 1 is absent, so 2 and 3 each become a duplex job of their own.
        if (facing == 0) {
            jobs << SheetJob{{n}, Duplex::None, title};
        } else if (facing < n && !jobs.isEmpty() && jobs.last().pages == QList<int>{facing}) {
            jobs.last().pages << n;
            jobs.last().title = u"Εκτύπωση Εντύπων"_s;
        } else {
            jobs << SheetJob{{n}, duplex, title};
        }
    }
    return jobs;
}

QList<SheetPrintFailure> SendSheetJobs(const SheetPrintout& sheet, const QList<SheetJob>& jobs,
                                       int copies, IPageSink& sink,
                                       const std::function<void(int)>& progress, SheetPaper paper) {
    QList<SheetPrintFailure> failures;
    int total = 0;
    // Progress counts units, not jobs: each unit adds exactly one step, whether the unit was sent
    // or failed.
    for (const SheetJob& job : jobs)
        total += int(job.pages.size());
    int done = 0;
    const auto step = [&] {
        ++done;
        if (progress && total > 0)
            progress((100 * done + total / 2) / total);
    };
    // A4 page n laid out, alone or as a half; a page that cannot be is told and left out.
    const auto layout = [&](int n, bool half = false) -> std::optional<DrawnPage> {
        QString error;
        try {
            // A missing definition leaves the loader's error; an exception while filling is caught
            // and reported the same way, under the page's title.
            if (std::optional<PageDef> def = LoadPage(sheet.paths.value(n - 1), &error)) {
                if (sheet.pageSetting)
                    sheet.pageSetting(*def);
                return LayoutPage(*def, half && sheet.half ? sheet.half(n) : sheet.fill(n));
            }
        } catch (const std::exception& e) {
            error = u"Τα στοιχεία της σελίδας δεν συμπληρώθηκαν: %1"_s.arg(
                QString::fromLocal8Bit(e.what()));
        }
        failures << SheetPrintFailure{sheet.titles.value(n - 1), error};
        return std::nullopt;
    };
    // Unit n: the A4 page, or the A3 sheet with a failed half left blank.
    const auto unit = [&](int n) -> std::optional<DrawnPage> {
        if (paper == SheetPaper::A4)
            return layout(n);
        const auto [left, right] = SheetHalves(n, sheet.PageCount());
        const std::optional<DrawnPage> halves[2] = {left ? layout(left, true) : std::nullopt,
                                                    right ? layout(right, true) : std::nullopt};
        // An A3 sheet fails only when both halves fail; if one half fails, that half is left
        // empty.
        if (!halves[0] && !halves[1])
            return std::nullopt;
        return JoinHalves(halves[0] ? &*halves[0] : nullptr, halves[1] ? &*halves[1] : nullptr);
    };
    for (const SheetJob& planned : jobs) {
        PageJob job{planned.title, copies, planned.duplex, {}};
        QStringList sent;
        for (int i = 0; i < planned.pages.size(); ++i) {
            const int n = planned.pages[i];
            if (std::optional<DrawnPage> page = unit(n)) {
                job.pages << *page;
                sent << UnitTitle(sheet, n, paper);
            }
            // The step for the job's last unit comes after the send, so the progress reaches 100
            // only once the sink has taken the job.
            if (i + 1 < planned.pages.size())
                step();
        }
        // A duplex pair that lost a page keeps its planned duplex but takes the surviving page's
        // title.
        if (sent.size() == 1)
            job.title = sent[0]; // the pair lost a page: the job is that page alone
        QString error;
        // A job whose every unit failed is not sent; its failures were already recorded during
        // layout.
        if (!job.pages.isEmpty() && !sink.Send(job, &error))
            failures << SheetPrintFailure{sent.join(u", "_s), error};
        step();
    }
    return failures;
}

QList<SheetPrintFailure> SendSheetRun(const SheetPrintout& sheet, const QList<int>& chosen,
                                      bool twoSided, bool reverse, int copies, IPageSink& sink,
                                      const std::function<void(int)>& progress, SheetPaper paper) {
    QList<SheetPrintFailure> failures =
        SendSheetJobs(sheet, PlanSheetJobs(sheet, chosen, twoSided, reverse, paper), copies, sink,
                      progress, paper);
    // The appendix goes only when as many units were chosen as the sheet has, and its failure
    // comes after those of the pages.
    if (sheet.appendix && chosen.size() == SheetPrintUnits(sheet, paper)) {
        QString error;
        if (!sheet.appendix(sink, copies, &error))
            failures << SheetPrintFailure{sheet.appendixTitle, error};
    }
    return failures;
}
