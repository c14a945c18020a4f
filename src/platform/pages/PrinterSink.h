#pragma once

#include "platform/pages/PageJob.h"

class QPageLayout;
class QPainter;
class QPagedPaintDevice;

// The real printer: each job is one print job on the printer the print dialog chose (the
// system's default when none was), with its title, copies and duplex.
class PrinterSink : public IPageSink {
public:
    bool Send(const PageJob& job, QString* error) override;
};

// The paper of a page, without margins, as Qt's page layout.
QPageLayout PageLayoutOf(Paper paper);

// Paints the pages of a job one after the other on a paged device (a printer, a PDF writer)
// whose painter is active; each page scaled from page units to the device. The first page's
// layout must already be the device's; the others are set as they come.
void PaintJobPages(QPainter& painter, QPagedPaintDevice& device, const QList<DrawnPage>& pages,
                   bool firstPageOpen);
