#include "SheetPrint.h"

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
    const int other = n % 2 == 1 ? n + 1 : n - 1;
    return other >= 1 && other <= count ? other : 0;
}

QString UnitTitle(const SheetPrintout& sheet, int n, SheetPaper paper) {
    if (paper == SheetPaper::A4)
        return sheet.titles.value(n - 1);
    const auto [left, right] = SheetHalves(n, sheet.PageCount());
    return sheet.titles.value((right ? right : left) - 1);
}

} // namespace

int SheetPrintUnits(const SheetPrintout& sheet, SheetPaper paper) {
    if (paper == SheetPaper::A4)
        return sheet.PageCount();
    return sheet.PageCount() > 1 ? 2 : 1;
}

std::pair<int, int> SheetHalves(int sheet, int pageCount) {
    const auto page = [pageCount](int n) { return n <= pageCount ? n : 0; };
    if (sheet == 1)
        return {page(kFoldedPages), page(1)};
    return {page(2), page(3)};
}

void ReportPrintFailure(const QString& title, const QString& cause) {
    ShowMessage(u"Η εκτύπωση «%1» δεν ολοκληρώθηκε.\n%2"_s.arg(title, cause), PromptKind::Error);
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

int SendSheetJobs(const SheetPrintout& sheet, const QList<SheetJob>& jobs, int copies,
                  IPageSink& sink, const std::function<void(int)>& progress, SheetPaper paper) {
    int failed = 0;
    int done = 0;
    int total = 0;
    for (const SheetJob& job : jobs)
        total += int(job.pages.size());
    QString error;
    const auto layout = [&](int n) -> std::optional<DrawnPage> {
        std::optional<PageDef> def = LoadPage(sheet.paths.value(n - 1), &error);
        if (!def)
            return std::nullopt;
        if (sheet.pageSetting)
            sheet.pageSetting(*def);
        return LayoutPage(*def, sheet.fill(n));
    };
    for (const SheetJob& planned : jobs) {
        PageJob job{planned.title, copies, planned.duplex, {}};
        error.clear();
        for (int n : planned.pages) {
            if (paper == SheetPaper::A4) {
                const std::optional<DrawnPage> page = layout(n);
                if (!page)
                    break;
                job.pages << *page;
                continue;
            }
            const auto [left, right] = SheetHalves(n, sheet.PageCount());
            std::optional<DrawnPage> halves[2];
            if ((left && !(halves[0] = layout(left))) || (right && !(halves[1] = layout(right))))
                break;
            job.pages << JoinHalves(halves[0] ? &*halves[0] : nullptr,
                                    halves[1] ? &*halves[1] : nullptr);
        }
        if (job.pages.size() != planned.pages.size() || !sink.Send(job, &error)) {
            ReportPrintFailure(planned.title, error);
            ++failed;
        }
        done += int(planned.pages.size());
        if (progress && total > 0)
            progress(100 * done / total);
    }
    return failed;
}
