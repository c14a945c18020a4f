#pragma once

#include <QList>
#include <QString>
#include <vector>

#include "platform/pages/PageDrawing.h"

// Two-sided printing turns the sheet on its long side, or (the reverse choice) its short side.
enum class Duplex { None, LongSide, ShortSide };

// One job of pages: what a printer receives at once (one spool entry, its copies and its
// duplex), or what a PDF document appends.
struct PageJob {
    QString title;
    int copies = 1;
    Duplex duplex = Duplex::None;
    QList<DrawnPage> pages;
};

// Where jobs go: the printer, one PDF file, or a test's recording.
class IPageSink {
public:
    virtual ~IPageSink() = default;
    // False, with a Greek message giving the real cause in *error, when the job failed.
    virtual bool Send(const PageJob& job, QString* error) = 0;
};

// The printer the print dialog chose (PrintDialog.h). Tests replace it with a recording.
IPageSink& PrintOutput();
// Replaces the service (tests); nullptr puts the real one back. The caller keeps ownership.
void SetPrintOutput(IPageSink* sink);

// Keeps every job as sent, for tests to read: texts, fonts, boxes, marks, page order and how
// the pages were split into jobs. With failWith set, every job fails with that message.
class RecordingSink : public IPageSink {
public:
    bool Send(const PageJob& job, QString* error) override;

    // The names of all pages sent, job after job.
    QStringList PageNames() const;

    std::vector<PageJob> jobs;
    QString failWith;
};
