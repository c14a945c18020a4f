#include "FyaaPrint.h"

#include "core/records/EntypaRecords.h"
#include "core/state/CoreState.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageJson.h"
#include "platform/services/Prompts.h"
#include "valuesheets/pages/SheetPages.h"

using namespace Qt::StringLiterals;

namespace {

// The two sides of a two-sided sheet.
constexpr int kFront = 1;
constexpr int kBack = 2;

} // namespace

void ReportPrintFailure(const QString& title, const QString& cause) {
    ShowMessage(u"Η εκτύπωση «%1» δεν ολοκληρώθηκε.\n%2"_s.arg(title, cause), PromptKind::Error);
}

QList<FyaaJob> PlanFyaaJobs(const FyaaSheetPages& sheet, const QList<int>& chosen, bool twoSided,
                            bool reverse) {
    QList<FyaaJob> jobs;
    const Duplex duplex = reverse ? Duplex::ShortSide : Duplex::LongSide;
    for (int n = 1; n <= sheet.pages.size(); ++n) {
        if (!chosen.contains(n))
            continue;
        const QString& title = sheet.pages[n - 1].title;
        if (twoSided && n == kBack && !jobs.isEmpty() && jobs.last().pages == QList<int>{kFront}) {
            jobs.last().pages << n;
            jobs.last().title = u"Εκτύπωση Εντύπων"_s;
        } else if (twoSided && (n == kFront || n == kBack)) {
            jobs << FyaaJob{{n}, duplex, title};
        } else {
            jobs << FyaaJob{{n}, Duplex::None, title};
        }
    }
    return jobs;
}

int SendFyaaJobs(const FyaaSheetPages& sheet, const FyaaRecord& record, const QList<FyaaJob>& jobs,
                 int copies, IPageSink& sink, const std::function<void(int)>& progress) {
    int failed = 0;
    int done = 0;
    int total = 0;
    for (const FyaaJob& job : jobs)
        total += int(job.pages.size());
    for (const FyaaJob& planned : jobs) {
        PageJob job{planned.title, copies, planned.duplex, {}};
        QString error;
        for (int n : planned.pages) {
            const FyaaPrintPage& page = sheet.pages[n - 1];
            std::optional<PageDef> def = LoadPage(SheetPagePath(page.page), &error);
            if (!def)
                break;
            ApplyParamsLabelFont(Core().AAParams, *def);
            job.pages << LayoutPage(*def, page.fill(record));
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
