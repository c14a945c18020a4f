#pragma once

#include <QComboBox>
#include <QDialog>
#include <QSpinBox>

#include "common/TestSupport.h"
#include "platform/pages/PageJob.h"

// The print dialog answered with a range of pages, from to to (Εκτύπωση); its highest page
// noted when asked.
inline int AnswerPageRange(QDialog& d, int from, int to, int* highest = nullptr) {
    using namespace Qt::StringLiterals;
    test::Click(&d, u"rbPages"_s);
    auto* toPage = test::Find<QSpinBox>(&d, u"edToPage"_s);
    if (highest)
        *highest = toPage->maximum();
    toPage->setValue(to);
    test::Find<QSpinBox>(&d, u"edFromPage"_s)->setValue(from);
    return int(QDialog::Accepted);
}

// The print dialog answered with «Αρχείο PDF», which ends its list of printers, once.
inline int AnswerPdfFile(QDialog& d) {
    using namespace Qt::StringLiterals;
    auto* printers = test::Find<QComboBox>(&d, u"cbPrinter"_s);
    EXPECT_EQ(printers->findText(u"Αρχείο PDF"_s), printers->count() - 1);
    printers->setCurrentIndex(printers->count() - 1);
    return int(QDialog::Accepted);
}

// The print settings answered: A3 or A4, the PDF or the printer, one or two sides.
inline int AnswerPrintSettings(QDialog& d, bool a3, bool toPdf, bool twoSided = false) {
    using namespace Qt::StringLiterals;
    test::Click(&d, a3 ? u"rbA3"_s : u"rbA4"_s);
    test::Click(&d, toPdf ? u"rbPdf"_s : u"rbPrint"_s);
    if (twoSided)
        test::Click(&d, u"rbTwoSides"_s);
    return 1;
}

// Each job's pages by their design's name, job by job.
inline QList<QStringList> JobPageNames(const RecordingSink& sink) {
    QList<QStringList> jobs;
    for (const PageJob& job : sink.jobs) {
        QStringList names;
        for (const DrawnPage& page : job.pages)
            names << page.name;
        jobs << names;
    }
    return jobs;
}

// Each job's two-sidedness, job by job.
inline QList<Duplex> JobDuplexes(const RecordingSink& sink) {
    QList<Duplex> duplex;
    for (const PageJob& job : sink.jobs)
        duplex << job.duplex;
    return duplex;
}
