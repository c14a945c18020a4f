#pragma once

#include <QDialog>
#include <memory>

#include "platform/pages/PageJob.h"

class QLabel;
class QPrinter;
class QPrintPreviewWidget;

// The preview of a job of pages, in Greek: page by page, zoom, and printing on the printer
// output (PageJob.h). Shown through the prompts service like every modal dialog.
class PagePreview : public QDialog {
    Q_OBJECT
public:
    explicit PagePreview(PageJob job, QWidget* parent = nullptr);
    ~PagePreview() override;

    int CurrentPage() const;
    int PageCount() const;
    const PageJob& Job() const { return job_; }

private:
    PageJob job_;
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* view_ = nullptr;
    QLabel* lbPage_ = nullptr;

    void PaintPages(QPrinter* printer);
    void ShowPageNumber();
    void PrintClick();
};

// Shows the preview of a job and returns when it closes.
void PreviewJob(const PageJob& job);
