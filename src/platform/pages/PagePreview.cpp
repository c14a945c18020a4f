/*
 * Shows a job's pages in a modal preview dialog built on a Qt print preview widget, which draws
 * onto a PDF-format printer that is never printed. The widget asks for pages through
 * paintRequested, which PaintPages answers by painting the whole job. previewChanged and each
 * navigation button refresh the page counter. Print hands the whole job to the printer output, and
 * PreviewJob builds the dialog and runs it through the prompts service.
 */
#include "PagePreview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/pages/PrinterSink.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

PagePreview::PagePreview(PageJob job, QWidget* parent)
    : QDialog(parent), job_(std::move(job)),
      printer_(std::make_unique<QPrinter>(QPrinter::ScreenResolution)) {
    setObjectName(u"PagePreview"_s);
    setWindowTitle(u"Προεπισκόπηση εκτύπωσης"_s +
                   (job_.title.isEmpty() ? QString() : u" - "_s + job_.title));
    // The preview draws on a printer that never prints; a file format needs no system printer.
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setFullPage(true);
    // The printer takes the first page's paper; an empty job keeps the printer's default layout.
    if (!job_.pages.isEmpty())
        printer_->setPageLayout(PageLayoutOf(job_.pages.first().paper));

    view_ = new QPrintPreviewWidget(printer_.get());
    view_->setObjectName(u"pvPages"_s);
    // Connected before the updatePreview call at the end of the constructor, so the first render
    // already reaches PaintPages.
    connect(view_, &QPrintPreviewWidget::paintRequested, this, &PagePreview::PaintPages);
    connect(view_, &QPrintPreviewWidget::previewChanged, this, &PagePreview::ShowPageNumber);

    lbPage_ = new QLabel;
    lbPage_->setObjectName(u"lbPage"_s);
    auto* bar = new QHBoxLayout;
    // With autoDefault off, no button becomes the dialog's default, so Enter does not press Print
    // or whichever button has focus.
    const auto button = [&](const QString& name, const QString& text, auto slot) {
        auto* b = new QPushButton(text);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    button(u"btPrint"_s, u"Εκτύπωση…"_s, &PagePreview::PrintClick);
    button(u"btFirst"_s, u"Πρώτη"_s, [this] {
        view_->setCurrentPage(1);
        ShowPageNumber();
    });
    button(u"btPrior"_s, u"Προηγούμενη"_s, [this] {
        view_->setCurrentPage(view_->currentPage() - 1);
        ShowPageNumber();
    });
    button(u"btNext"_s, u"Επόμενη"_s, [this] {
        view_->setCurrentPage(view_->currentPage() + 1);
        ShowPageNumber();
    });
    button(u"btLast"_s, u"Τελευταία"_s, [this] {
        view_->setCurrentPage(view_->pageCount());
        ShowPageNumber();
    });
    button(u"btZoomIn"_s, u"Μεγέθυνση"_s, [this] { view_->zoomIn(); });
    button(u"btZoomOut"_s, u"Σμίκρυνση"_s, [this] { view_->zoomOut(); });
    button(u"btWholePage"_s, u"Ολόκληρη σελίδα"_s, [this] { view_->fitInView(); });
    bar->addWidget(lbPage_);
    bar->addStretch();
    button(u"btClose"_s, u"Κλείσιμο"_s, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(view_, 1);
    resize(900, 700);
    // Renders once now so that PageCount and the counter are right before the dialog is shown.
    view_->updatePreview();
    ShowPageNumber();
}

PagePreview::~PagePreview() = default;

int PagePreview::CurrentPage() const {
    return view_->currentPage();
}

int PagePreview::PageCount() const {
    return view_->pageCount();
}

void PagePreview::PaintPages(QPrinter* printer) {
    QPainter painter(printer);
    // The true flag tells PaintJobPages that a freshly begun painter already stands on an open
    // first page.
    PaintJobPages(painter, *printer, job_.pages, true);
}

void PagePreview::ShowPageNumber() {
    lbPage_->setText(u"Σελίδα %1 από %2"_s.arg(view_->currentPage()).arg(view_->pageCount()));
}

void PagePreview::PrintClick() {
    QString error;
    // Printing goes through PrintOutput, apart from the preview's own printer; a failure shows its
    // message as an error prompt.
    if (!PrintOutput().Send(job_, &error))
        ShowMessage(error, PromptKind::Error);
}

void PreviewJob(const PageJob& job) {
    PagePreview preview(job);
    Prompts().Exec(preview);
}
