#pragma once

#include <QBuffer>
#include <QPainter>
#include <QString>
#include <memory>

#include "platform/pages/PageJob.h"

class QPdfWriter;

// The Greek message for a file at path that exists but may not be written (read-only, or on a
// read-only disk), or empty. Such a file is never replaced.
QString ReadOnlyFileText(const QString& path);

// One PDF file gathering every job sent to it, page after page in the order sent (copies and
// duplex mean nothing in a file). Nothing reaches the disk until Finish, which writes the whole
// document to a temporary file beside the target and moves it into place (SafeWrite.h): a
// failed or abandoned export leaves the old file as it was.
class PdfDocument : public IPageSink {
public:
    explicit PdfDocument(QString path);
    ~PdfDocument() override;
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    bool Send(const PageJob& job, QString* error) override;
    // Writes the file; false, with the Greek message in *error, when it was not written, no
    // page was sent or the file there is read-only.
    bool Finish(QString* error);

    int PageCount() const { return pageCount_; }

private:
    QString path_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    int pageCount_ = 0;
};

// Shows a written PDF file with the desktop's viewer. Where none opens it, the user is told
// where the file is, so that a file written is never lost from sight.
void OpenWrittenPdf(const QString& path);
