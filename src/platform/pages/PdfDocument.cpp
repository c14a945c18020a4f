/*
 * Gathers pages from any number of Send calls into one PDF held in memory and writes it to disk
 * once, in Finish. The first Send creates the writer on the buffer and begins the painter, and
 * later calls keep painting onto it. Finish ends the painter to complete the document, refuses a
 * read-only target, and hands the bytes to WriteFileSafely.
 */
#include "PdfDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <unistd.h>

#include "platform/base/SafeWrite.h"
#include "platform/pages/PrinterSink.h"
#include "platform/services/Prompts.h"
#include "platform/services/Shell.h"

using namespace Qt::StringLiterals;

namespace {

// Fine enough for print, small enough for a quick file: texts and rules stay vectors.
constexpr int kPdfResolution = 600;

} // namespace

QString ReadOnlyFileText(const QString& path) {
    // Empty when the file is absent or access() reports it writable; only an existing file that
    // cannot be written yields the message.
    if (!QFileInfo::exists(path) || access(QFile::encodeName(path).constData(), W_OK) == 0)
        return {};
    return u"Το αρχείο %1 είναι μόνο για ανάγνωση και δεν αντικαταστάθηκε. Επιτρέψτε την εγγραφή "
           u"του ή μετακινήστε το και δοκιμάστε ξανά."_s.arg(QDir::toNativeSeparators(path));
}

PdfDocument::PdfDocument(QString path) : path_(std::move(path)) {
    buffer_.open(QIODevice::WriteOnly);
}

PdfDocument::~PdfDocument() {
    if (painter_.isActive())
        painter_.end();
}

bool PdfDocument::Send(const PageJob& job, QString* error) {
    // An empty job opens no writer, so a document that was sent only empty jobs fails in Finish.
    if (job.pages.isEmpty())
        return true;
    bool firstPageOpen = false;
    if (!writer_) {
        writer_ = std::make_unique<QPdfWriter>(&buffer_);
        writer_->setResolution(kPdfResolution);
        writer_->setCreator(QString());
        writer_->setTitle(job.title);
        // The title and paper come from the first job that has pages.
        writer_->setPageLayout(PageLayoutOf(job.pages.first().paper));
        if (!painter_.begin(writer_.get())) {
            if (error)
                *error = FileNotWrittenText(path_, u"PDF"_s);
            writer_.reset();
            return false;
        }
        firstPageOpen = true;
    }
    // Only right after begin does the painter stand on an open page; later jobs start on a new
    // one.
    PaintJobPages(painter_, *writer_, job.pages, firstPageOpen);
    pageCount_ += int(job.pages.size());
    return true;
}

bool PdfDocument::Finish(QString* error) {
    // An inactive painter means no page was ever sent, or begin failed.
    if (!painter_.isActive()) {
        if (error)
            *error = FileNotWrittenText(path_, u"καμία σελίδα"_s);
        return false;
    }
    // Ending the painter completes the PDF in the buffer. The read-only check comes after it, so
    // the disk is untouched when that check fails.
    painter_.end();
    writer_.reset();
    // A file made read-only is kept as it is, even where its folder would let it be replaced.
    if (const QString readOnly = ReadOnlyFileText(path_); !readOnly.isEmpty()) {
        if (error)
            *error = readOnly;
        return false;
    }
    return WriteFileSafely(path_, buffer_.data(), error);
}

void OpenWrittenPdf(const QString& path) {
    if (OpenFile(path))
        return;
    ShowMessage(u"Το αρχείο PDF αποθηκεύτηκε στο\n%1\nαλλά δεν ήταν δυνατό να ανοίξει με "
                u"πρόγραμμα προβολής PDF. Ανοίξτε το από αυτόν τον φάκελο."_s.arg(
                    QDir::toNativeSeparators(path)),
                PromptKind::Warning);
}
