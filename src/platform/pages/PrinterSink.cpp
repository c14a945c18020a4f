/*
 * Turns a job of drawn pages into one native print job. Send sets up a QPrinter from the print
 * dialog's printer name and from the job's title, copies, duplex and first paper. PaintJobPages
 * then draws each page, scaled from 96-per-inch page units to the device, and starts a new page
 * between pages, changing the layout when the paper changes. PageLayoutOf is the one mapping from
 * a page's paper to a margin-free Qt layout, used for the first page and for every change.
 */
#include "PrinterSink.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <optional>

#include "platform/pages/PrintDialog.h"

using namespace Qt::StringLiterals;

// A3Landscape gives A3 landscape, A4Portrait gives A4 portrait, and any other paper gives A4
// landscape; zero margins with setFullPage(true) put page point 0,0 at the paper's corner.
QPageLayout PageLayoutOf(Paper paper) {
    const bool a3 = paper == Paper::A3Landscape;
    const auto orientation =
        paper == Paper::A4Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
    return QPageLayout(QPageSize(a3 ? QPageSize::A3 : QPageSize::A4), orientation,
                       QMarginsF(0, 0, 0, 0));
}

void PaintJobPages(QPainter& painter, QPagedPaintDevice& device, const QList<DrawnPage>& pages,
                   bool firstPageOpen) {
    // With firstPageOpen the device already has its first page (painter.begin opened it), so the
    // loop skips newPage once; without it, paper starts empty and the first page sets its layout
    // before its own newPage.
    bool open = firstPageOpen;
    std::optional<Paper> paper;
    if (open && !pages.isEmpty())
        paper = pages.first().paper;
    for (const DrawnPage& page : pages) {
        if (!open) {
            // A printer takes one paper per job (its layout is fixed once it prints); only a
            // file changes paper between pages.
            if (paper != page.paper)
                device.setPageLayout(PageLayoutOf(page.paper));
            device.newPage();
        }
        open = false;
        paper = page.paper;
        // save/restore keeps each page's scale from stacking: at 1200 dpi the factor is 12.5, so
        // 96 page units span one inch on every page, not 12.5 times more on the second.
        painter.save();
        // Page units are 1/96 inch.
        painter.scale(device.logicalDpiX() / 96.0, device.logicalDpiY() / 96.0);
        PaintPage(painter, page);
        painter.restore();
    }
}

bool PrinterSink::Send(const PageJob& job, QString* error) {
    // An empty job succeeds without opening any printer.
    if (job.pages.isEmpty())
        return true;
    QPrinter printer(QPrinter::HighResolution);
    const QString name = PrintDialog().PrinterName;
    if (!name.isEmpty())
        printer.setPrinterName(name);
    printer.setFullPage(true);
    printer.setDocName(job.title);
    // A job asking for zero or fewer copies prints one.
    printer.setCopyCount(qMax(1, job.copies));
    printer.setDuplex(job.duplex == Duplex::LongSide    ? QPrinter::DuplexLongSide
                      : job.duplex == Duplex::ShortSide ? QPrinter::DuplexShortSide
                                                        : QPrinter::DuplexNone);
    printer.setPageLayout(PageLayoutOf(job.pages.first().paper));
    // Taken before the checks so every message can name the printer, with a dash when Qt reports
    // no name.
    const QString shownName = printer.printerName().isEmpty() ? u"—"_s : printer.printerName();
    // Only a real printer passes: an invalid one, or one whose output would go to a file (a
    // non-native format), is reported as not found.
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat) {
        if (error)
            *error = u"Δεν βρέθηκε εκτυπωτής για την εκτύπωση «%1». Ελέγξτε ότι ο εκτυπωτής "
                     u"είναι εγκατεστημένος."_s.arg(job.title);
        return false;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = u"Ο εκτυπωτής %1 δεν δέχτηκε την εκτύπωση «%2»."_s.arg(shownName, job.title);
        return false;
    }
    PaintJobPages(painter, printer, job.pages, true);
    const bool ended = painter.end();
    // end() can succeed even though the spooler has already failed or cancelled, so the printer
    // state is checked as well.
    if (!ended || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted) {
        if (error)
            *error = u"Η εκτύπωση «%1» στον εκτυπωτή %2 απέτυχε."_s.arg(job.title, shownName);
        return false;
    }
    return true;
}
