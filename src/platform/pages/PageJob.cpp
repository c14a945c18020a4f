/*
 * Holds the process-wide page sink and a sink that records jobs for tests. The sink is a
 * PrinterSink built on first use unless a replacement is installed.
 */
#include "PageJob.h"

#include "platform/pages/PrinterSink.h"

namespace {

IPageSink* replaced = nullptr;

} // namespace

IPageSink& PrintOutput() {
    static PrinterSink real;
    return replaced ? *replaced : real;
}

void SetPrintOutput(IPageSink* sink) {
    replaced = sink;
}

bool RecordingSink::Send(const PageJob& job, QString* error) {
    // A set failWith fails each job before anything is recorded.
    if (!failWith.isEmpty()) {
        if (error)
            *error = failWith;
        return false;
    }
    jobs.push_back(job);
    return true;
}

QStringList RecordingSink::PageNames() const {
    QStringList names;
    for (const PageJob& job : jobs) {
        for (const DrawnPage& page : job.pages)
            names << page.name;
    }
    return names;
}
