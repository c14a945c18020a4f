/*
 * Drives the transfer declaration through the same print route its form uses and reads back what a
 * RecordingSink received. That covers the jobs, their pages, duplex and titles on A4 and A3, the
 * exported PDF, and the messages left in the scripted prompts. The fixture directs print output to
 * the sink for its lifetime. Settings and Range each answer one dialog and are called in the order
 * the dialogs appear, settings first; Range is left out where the PDF path shows no page dialog.
 * Print and SheetExportPdf both start from Printout(FmaPages(), fma).
 */
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QSpinBox>

#include "common/HeldFile.h"
#include "common/PdfTools.h"
#include "core/acts/ActFixture.h"
#include "core/acts/Praxi.h"
#include "core/sheets/SheetPrintRoute.h"
#include "declarations/fma/FMAPagesFixture.h"
#include "declarations/fma/FMAPrint.h"
#include "platform/base/Paths.h"
#include "platform/pages/PrintDialog.h"
#include "valuesheets/pages/PrintAnswers.h"

// The transfer declaration through the print route as its form sends it: the jobs the printer
// gets on A4 and A3, one- or two-sided, the PDF and its message when the file is held open,
// the failures; and the assessment note.

namespace {

class FMAPrintRoute : public ActFixture {
protected:
    FMAPrintRoute() { SetPrintOutput(&printer); }
    ~FMAPrintRoute() override { SetPrintOutput(nullptr); }

    // Returns 1 to accept the settings. The reverse flag clicks cbDupVer, which the cases show
    // turning long-side duplex into short-side.
    void Settings(bool a3, bool toPdf, bool twoSided = false, bool reverse = false) {
        prompts.OnDialog([=](QDialog& d) {
            AnswerPrintSettings(d, a3, toPdf, twoSided);
            if (reverse)
                test::Click(&d, u"cbDupVer"_s);
            return 1;
        });
    }
    // When highest is given it receives the page dialog's upper limit: 4 for the A4 pages, 2 for
    // the A3 sheets.
    void Range(int from, int to, int* highest = nullptr) {
        prompts.OnDialog([=](QDialog& d) { return AnswerPageRange(d, from, to, highest); });
    }
    void Print() { SheetPrintClick(Printout(FmaPages(), fma), true); }
    // This is the one file every export of this act writes to; the held-open test builds the same
    // path for writing.
    QString PdfPath() const {
        return OfficePath(ActFolder(Core().CurPraxi.IlvaroID()) + u"PRINTS\\Metavivaseis.Pdf"_s);
    }

    FmaRecord fma = FilledFma();
    RecordingSink printer;
    // Records the files the route asks to open, so a PDF is checked without being launched.
    test::RecordingShell shell;
};

QStringList Titles(const RecordingSink& sink) {
    QStringList titles;
    for (const PageJob& job : sink.jobs)
        titles << job.title;
    return titles;
}

} // namespace

TEST_F(FMAPrintRoute, A4PagesPairOnePlusTwoAndThreePlusFour) {
    const QString p1 = u"FMA_1"_s, p2 = u"FMA_2"_s, p3 = u"FMA_3"_s, p4 = u"FMA_4"_s;
    const QString both = u"Εκτύπωση Εντύπων"_s;
    const Duplex L = Duplex::LongSide, S = Duplex::ShortSide, N = Duplex::None;
    // One-sided pages go as one job each with their own page title. Two-sided pages pair as 1+2
    // and 3+4 under one shared title, on the short side when reversed. A range of 2-3 splits
    // across both pairs, so each page goes alone yet keeps long-side duplex and its page title.
    const struct {
        bool twoSided, reverse;
        int from, to;
        QList<QStringList> jobs;
        QList<Duplex> duplex;
        QStringList titles;
    } cases[] = {
        {false, false, 2, 3, {{p2}, {p3}}, {N, N}, {u"Φ.M.Α. Σελ.2"_s, u"Φ.M.Α. Σελ.3"_s}},
        {true, false, 1, 4, {{p1, p2}, {p3, p4}}, {L, L}, {both, both}},
        {true, true, 1, 4, {{p1, p2}, {p3, p4}}, {S, S}, {both, both}},
        {true, false, 2, 3, {{p2}, {p3}}, {L, L}, {u"Φ.M.Α. Σελ.2"_s, u"Φ.M.Α. Σελ.3"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.from << "-" << c.to << " two " << c.twoSided << " reverse " << c.reverse);
        // Each case starts from an empty sink so its jobs are compared alone.
        printer.jobs.clear();
        int highest = 0;
        Settings(false, false, c.twoSided, c.reverse);
        Range(c.from, c.to, &highest);
        Print();
        EXPECT_EQ(highest, 4);
        EXPECT_EQ(JobPageNames(printer), c.jobs);
        EXPECT_EQ(JobDuplexes(printer), c.duplex);
        EXPECT_EQ(Titles(printer), c.titles);
    }
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(FMAPrintRoute, A3SheetsFourOneAndTwoThreeGoAsOneTwoSidedJob) {
    int highest = 0;
    Settings(true, false, true);
    Range(1, 2, &highest);
    Print();
    EXPECT_EQ(highest, 2);
    // On A3 the first sheet carries pages 4 and 1 and the second carries pages 2 and 3, both in
    // one long-side job.
    ASSERT_EQ(JobPageNames(printer), (QList<QStringList>{{u"FMA_4+FMA_1"_s, u"FMA_2+FMA_3"_s}}));
    EXPECT_EQ(printer.jobs[0].duplex, Duplex::LongSide);
    EXPECT_EQ(printer.jobs[0].title, u"Εκτύπωση Εντύπων"_s);
    const DrawnPage& sheet23 = printer.jobs[0].pages[1];
    EXPECT_EQ(sheet23.paper, Paper::A3Landscape);
    EXPECT_EQ(sheet23.Text(u"qrKostosApolog"_s), u"1.500,00"_s);
    EXPECT_EQ(sheet23.Text(u"qrKostosProipol"_s), QString()) << "a cost of 0 prints empty";

    // One-sided A3 with sheet 2 alone gives one job, titled with both of its pages.
    printer.jobs.clear();
    Settings(true, false, false);
    Range(2, 2);
    Print();
    EXPECT_EQ(JobPageNames(printer), (QList<QStringList>{{u"FMA_2+FMA_3"_s}}));
    EXPECT_EQ(Titles(printer), QStringList{u"Φ.M.Α. Σελ.2-3"_s});
}

TEST_F(FMAPrintRoute, ThePdfHoldsTheFourPagesOrTheA3SheetsAndIsOpened) {
    // The declarations list's PDF: A4, no dialog, opened through the shell.
    EXPECT_EQ(SheetExportPdf(Printout(FmaPages(), fma)), PdfPath());
    // Exporting opens the PDF once through the shell, with no dialog answered.
    ASSERT_EQ(shell.opened.size(), 1);
    EXPECT_EQ(shell.opened[0].toLocalFile(), PdfPath());
    EXPECT_TRUE(PdfPath().endsWith(u"/PRINTS/Metavivaseis.Pdf"_s));
    EXPECT_EQ(test::PdfPageCount(PdfPath()), 4);
    EXPECT_TRUE(test::RunTool(u"pdfinfo"_s, {PdfPath()}).contains(u"(A4)"_s)) << "A4 portrait";

    // After choosing A3 with the PDF: the two landscape sheets, no page dialog.
    Settings(true, true, true);
    Print();
    EXPECT_EQ(test::PdfPageCount(PdfPath()), 2);
    const QString info = test::RunTool(u"pdfinfo"_s, {PdfPath()});
    EXPECT_TRUE(info.contains(u"1191 x 842 pts (A3)"_s)) << info.toStdString();
    const QStringList sheets = test::PdfPageTexts(PdfPath());
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_TRUE(sheets[0].contains(u"ΠΙΝΑΚΑΣ ΥΠΟΛΟΓΙΣΜΟΥ ΦΠΑ"_s));
    EXPECT_TRUE(sheets[1].contains(u"ΠΕΡΙΓΡΑΦΗ ΑΚΙΝΗΤΟΥ"_s));
    EXPECT_EQ(shell.opened.size(), 2);
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(FMAPrintRoute, AFileHeldOpenIsToldAndLeftAsItWas) {
    const QString path =
        OfficePathForWrite(ActFolder(Core().CurPraxi.IlvaroID()) + u"PRINTS\\Metavivaseis.Pdf"_s);
    qint64 before = 0;
    {
        // The file is held only inside this block. The export returns an empty path while the file
        // is held. After the hold is released, the test checks that one message was shown, the
        // size is unchanged and nothing was opened.
        const test::HeldFile holder(path);
        ASSERT_TRUE(holder.held());
        before = QFileInfo(path).size();
        EXPECT_EQ(SheetExportPdf(Printout(FmaPages(), fma)), QString());
    }
    EXPECT_EQ(prompts.texts(), QStringList{u"Υπάρχει ανοιχτό έντυπο δήλωσης μεταβίβασης."_s});
    EXPECT_EQ(QFileInfo(path).size(), before);
    EXPECT_TRUE(shell.opened.isEmpty());
}

TEST_F(FMAPrintRoute, EachFailedJobIsToldWithItsCauseAndTheOthersStillGo) {
    // Every job fails with this cause; both pages are still attempted and each gives its own
    // message naming the job title.
    printer.failWith = u"Ο εκτυπωτής δεν απαντά."_s;
    Settings(false, false, false);
    Range(1, 2);
    Print();
    EXPECT_EQ(prompts.texts(),
              (QStringList{u"Η εκτύπωση απέτυχε.\n«Φ.M.Α. Σελ.1»: Ο εκτυπωτής δεν απαντά."_s,
                           u"Η εκτύπωση απέτυχε.\n«Φ.M.Α. Σελ.2»: Ο εκτυπωτής δεν απαντά."_s}));
}
