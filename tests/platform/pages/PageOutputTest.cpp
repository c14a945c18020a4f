/*
 * Tests the three places a PageJob can go: a RecordingSink that keeps jobs in memory, a
 * PdfDocument that gathers jobs and writes one file on Finish, and a PrinterSink that reads its
 * printer from the shared PrintDialog settings. NumberedPage builds each page from fixed JSON and
 * fills its one label with "ΣΕΛΙΔΑ " and the page's name. The tests can then match the pages the
 * pdfinfo and pdftotext tools read back against the order in which they were sent.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/PdfTools.h"
#include "common/TestSupport.h"
#include "platform/pages/PageJob.h"
#include "platform/pages/PageJson.h"
#include "platform/pages/PdfDocument.h"
#include "platform/pages/PrintDialog.h"
#include "platform/pages/PrinterSink.h"

using namespace Qt::StringLiterals;

namespace {

// A page whose only label names it, on the paper given.
DrawnPage NumberedPage(const QString& name, const QString& paper) {
    // Only the page name (%1) and the paper (%2) change; the label "qlTitle" is the one the fill
    // below writes to.
    const QByteArray json = uR"({"name": "%1", "paper": "%2",
        "background": [{"frame": [20, 20, 300, 60]}],
        "labels": [{"name": "qlTitle", "rect": [30, 30, 280, 40], "size": 14}]})"_s.arg(name, paper)
                                .toUtf8();
    const std::optional<PageDef> def = ParsePage(json);
    PageFill fill;
    fill.SetText(u"qlTitle"_s, u"ΣΕΛΙΔΑ "_s + name);
    return LayoutPage(*def, fill);
}

PageJob Job(const QString& title, const QList<DrawnPage>& pages) {
    PageJob job;
    job.title = title;
    job.pages = pages;
    return job;
}

// "FYAA1.Pdf" in the folder, holding "old".
QString OldFile(const QTemporaryDir& dir) {
    // The "old" content tells the tests whether Finish replaced the file or left it as it was.
    const QString path = dir.filePath(u"FYAA1.Pdf"_s);
    QFile old(path);
    EXPECT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    return path;
}

} // namespace

TEST(RecordingSink, KeepsJobsAsSentAndFailsWhenTold) {
    RecordingSink sink;
    // PrintOutput() sends to the sink until it is reset to nullptr, which happens before the
    // checks, so no later send reaches this stack object.
    SetPrintOutput(&sink);
    PageJob duplex =
        Job(u"Εκτύπωση Εντύπων"_s, {NumberedPage(u"1"_s, u"A4"_s), NumberedPage(u"2"_s, u"A4"_s)});
    duplex.duplex = Duplex::ShortSide;
    duplex.copies = 2;
    QString error;
    EXPECT_TRUE(PrintOutput().Send(duplex, &error));
    EXPECT_TRUE(PrintOutput().Send(Job(u"Σελ.3"_s, {NumberedPage(u"3"_s, u"A4"_s)}), &error));
    SetPrintOutput(nullptr);

    ASSERT_EQ(sink.jobs.size(), 2u);
    EXPECT_EQ(sink.jobs[0].duplex, Duplex::ShortSide);
    EXPECT_EQ(sink.jobs[0].copies, 2);
    EXPECT_EQ(sink.jobs[1].pages.size(), 1);
    // PageNames runs over all jobs in the order they were sent: "1" and "2" from the first job,
    // then "3".
    EXPECT_EQ(sink.PageNames(), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    // "qltitle" still finds the label "qlTitle", so label lookup ignores case.
    EXPECT_EQ(sink.jobs[1].pages[0].Text(u"qltitle"_s), u"ΣΕΛΙΔΑ 3"_s);

    sink.failWith = u"Ο εκτυπωτής δεν απαντά."_s;
    // The sink is called directly because the global output is already reset; with failWith set,
    // the job is refused, the error is that text, and nothing is recorded.
    EXPECT_FALSE(sink.Send(duplex, &error));
    EXPECT_EQ(error, sink.failWith);
    EXPECT_EQ(sink.jobs.size(), 2u);
}

TEST(PdfDocument, GathersJobsIntoOneFileInOrder) {
    QTemporaryDir dir;
    const QString path = OldFile(dir);
    PdfDocument pdf(path);
    QString error;
    ASSERT_TRUE(pdf.Send(
        Job(u"Φ.Υ.Α.Α.(1) Σελ.1"_s, {NumberedPage(u"1"_s, u"A4"_s), NumberedPage(u"2"_s, u"A4"_s)}),
        &error));
    ASSERT_TRUE(pdf.Send(Job(u"Κ9 Σελ.2-3"_s, {NumberedPage(u"3"_s, u"A3"_s)}), &error));
    ASSERT_TRUE(pdf.Send(Job(u"Χάρτης"_s, {NumberedPage(u"4"_s, u"A4 landscape"_s)}), &error));
    // PageCount sums the pages of all jobs sent so far: 2 + 1 + 1 = 4.
    EXPECT_EQ(pdf.PageCount(), 4);
    {
        QFile before(path);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        EXPECT_EQ(before.readAll(), "old") << "nothing reaches the file before Finish";
    }
    ASSERT_TRUE(pdf.Finish(&error)) << error.toStdString();

    // With -f and -l, pdfinfo prints a size line for each page from 1 to 4.
    const QString info = test::RunTool(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"4"_s, path});
    SCOPED_TRACE(info.toStdString());
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+4\\n"_s))) << info.toStdString();
    // A4 portrait, A3 landscape and A4 landscape, in points.
    EXPECT_TRUE(info.contains(QRegularExpression(u"Page +1 size: +595 x 842 "_s)));
    // 1191 x 842 is wider than it is high, so page 3 is checked as A3 landscape.
    EXPECT_TRUE(info.contains(QRegularExpression(u"Page +3 size: +1191 x 842 "_s)));
    EXPECT_TRUE(info.contains(QRegularExpression(u"Page +4 size: +842 x 595 "_s)));

    // With "-" pdftotext writes to its output and ends each page with a form feed, so the split
    // can yield a trailing piece past page 4; hence ASSERT_GE.
    const QStringList pages = test::RunTool(u"pdftotext"_s, {path, u"-"_s}).split(u'\f');
    ASSERT_GE(pages.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pages[i].trimmed(), u"ΣΕΛΙΔΑ %1"_s.arg(i + 1)) << "page " << i + 1;
}

TEST(PdfDocument, NoPageOrAnAbandonedExportLeavesTheFileAlone) {
    QTemporaryDir dir;
    const QString empty = dir.filePath(u"empty.Pdf"_s);
    QString error;
    {
        PdfDocument pdf(empty);
        // Finishing with no pages fails, names the path in native separators and creates no file.
        EXPECT_FALSE(pdf.Finish(&error));
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(empty))) << error.toStdString();
    }
    EXPECT_FALSE(QFile::exists(empty));

    const QString abandoned = dir.filePath(u"abandoned.Pdf"_s);
    {
        // Destroyed without Finish, the document writes nothing and leaves no temporary file in
        // the folder.
        PdfDocument pdf(abandoned);
        ASSERT_TRUE(pdf.Send(Job(u"x"_s, {NumberedPage(u"1"_s, u"A4"_s)}), &error));
    }
    EXPECT_FALSE(QFile::exists(abandoned));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList()) << "no temporary file left";

    const QString unwritable = dir.filePath(u"no/such/folder/x.Pdf"_s);
    PdfDocument pdf(unwritable);
    // Send succeeds even though the folder is missing, because only Finish touches the disk and
    // reports the path.
    ASSERT_TRUE(pdf.Send(Job(u"x"_s, {NumberedPage(u"1"_s, u"A4"_s)}), &error));
    EXPECT_FALSE(pdf.Finish(&error));
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(unwritable))) << error.toStdString();
}

TEST(PdfDocument, AReadOnlyFileIsKeptAndNamedAsReadOnly) {
    QTemporaryDir dir;
    const QString path = OldFile(dir);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    // A user who can still write to the file, such as an administrator, could not see the refusal,
    // so the test skips.
    if (access(QFile::encodeName(path).constData(), W_OK) == 0)
        GTEST_SKIP() << "this user writes a read-only file";
    PdfDocument pdf(path);
    QString error;
    ASSERT_TRUE(pdf.Send(Job(u"x"_s, {NumberedPage(u"1"_s, u"A4"_s)}), &error));
    EXPECT_FALSE(pdf.Finish(&error));
    EXPECT_EQ(error, ReadOnlyFileText(path));
    EXPECT_TRUE(error.contains(u"μόνο για ανάγνωση"_s)) << error.toStdString();
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old");
}

TEST(PrinterSink, AMissingPrinterIsNamedAsTheCauseNotAField) {
    // PrintDialog() is the shared settings object; a printer name that is not installed must give
    // an error about the printer ("εκτυπωτή") and not one about a size ("πολύ μεγάλο").
    PrintDialog().PrinterName = u"Εκτυπωτής που δεν υπάρχει"_s;
    PrinterSink printer;
    QString error;
    EXPECT_FALSE(
        printer.Send(Job(u"Φ.Υ.Α.Α.(1) Σελ.1"_s, {NumberedPage(u"1"_s, u"A4"_s)}), &error));
    EXPECT_TRUE(error.contains(u"εκτυπωτή"_s)) << error.toStdString();
    EXPECT_FALSE(error.contains(u"πολύ μεγάλο"_s));
}
