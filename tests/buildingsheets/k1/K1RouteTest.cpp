/*
 * Drives the residence sheet's Print and PDF menu actions, then checks what a recording sink and a
 * recording shell received. The fixture routes printing into the sink for its lifetime. Each print
 * needs its dialog answers queued first: Settings answers the print settings dialog, then Range
 * answers the page range dialog that follows it. Printing A3 to PDF needs only Settings. Jobs are
 * compared by their pages' label codes or A3 sheet titles, their duplex mode and their copies, and
 * the PDF by the text of its pages.
 */
#include <QAction>
#include <QSpinBox>

#include "buildingsheets/KapaFixture.h"
#include "buildingsheets/k1/K1.h"
#include "common/PdfTools.h"
#include "core/acts/Praxi.h"
#include "platform/base/Paths.h"
#include "platform/pages/PrintDialog.h"
#include "valuesheets/pages/PrintAnswers.h"

// The residence sheet's pages through the building sheets' print route, from its window: the
// jobs the printer gets on A4 and A3, one- or two-sided, the copies, and the PDF.

namespace {

class K1Route : public KapaFixture<TfiK1> {
protected:
    // Printing goes to the recording sink while the fixture lives; the destructor sets the output
    // back to null so nothing is sent to the sink after it is gone.
    K1Route() { SetPrintOutput(&printer); }
    ~K1Route() override { SetPrintOutput(nullptr); }

    // Queues the print settings dialog's answer: A3 or A4 paper, printer or PDF, and one- or
    // two-sided.
    void Settings(bool a3, bool toPdf, bool twoSided = false) {
        prompts.OnDialog([=](QDialog& d) { return AnswerPrintSettings(d, a3, toPdf, twoSided); });
    }
    // Queues the page range dialog's answer and sets the copies spin box before the range is
    // answered; queue it after Settings, because this dialog comes second.
    void Range(int from, int to, int copies = 1) {
        prompts.OnDialog([=](QDialog& d) {
            test::Find<QSpinBox>(&d, u"edCopies"_s)->setValue(copies);
            return AnswerPageRange(d, from, to);
        });
    }
    // A sheet with starting price 1000, ed103 at 100, cb101 ticked and a description that the PDF
    // test finds on its first page.
    std::unique_ptr<TfiK1> Example() {
        auto form = NewKapa();
        Type(form.get(), u"edEkkinisi"_s, u"1000"_s);
        Type(form.get(), u"ed103"_s, u"100"_s);
        Tick(form.get(), u"cb101"_s);
        Box<QLineEdit>(form.get(), u"edEntypoDescr"_s)->setText(u"ΔΙΑΜΕΡΙΣΜΑ Α1"_s);
        return form;
    }
    // Each job's pages by their labels' page code or, on A3, the sheet's title.
    QList<QStringList> Jobs() const { return JobPageNames(printer); }

    // Holds each job sent to the printer, with its pages, duplex mode and copies; tests clear it
    // between prints so each check sees only the last print.
    RecordingSink printer;
    // Records each file opened after a PDF is written; the PDF test checks it.
    test::RecordingShell shell;
};

} // namespace

// One-sided, each page is its own job. Two-sided, pages 1 and 2 share one long-side job and page 3
// prints alone without duplex. For example, 1-3 two-sided gives {K_1, K1_2} on the long side, then
// {K1_3} with no duplex.
TEST_F(K1Route, PagesOneAndTwoPairAndPageThreeGoesAlone) {
    const QString p1 = u"K_1"_s, p2 = u"K1_2"_s, p3 = u"K1_3"_s;
    const Duplex L = Duplex::LongSide, N = Duplex::None;
    const struct {
        bool twoSided;
        int from, to;
        QList<QStringList> jobs;
        QList<Duplex> duplex;
    } cases[] = {
        {false, 2, 3, {{p2}, {p3}}, {N, N}},
        {true, 1, 3, {{p1, p2}, {p3}}, {L, N}},
        {true, 2, 2, {{p2}}, {L}},
        {true, 1, 4, {{p1, p2}, {p3}}, {L, N}}, // page 4 prints nothing
    };
    auto form = Example();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "-" << c.to << " two " << c.twoSided);
        // Clearing the jobs for each case keeps every comparison to that case's own print.
        printer.jobs.clear();
        Settings(false, false, c.twoSided);
        Range(c.from, c.to);
        test::Find<QAction>(form.get(), u"miPrint"_s)->trigger();
        EXPECT_EQ(Jobs(), c.jobs);
        EXPECT_EQ(JobDuplexes(printer), c.duplex);
    }
    // None of the four prints raised a message box.
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// On A3, sheets 1-2 go out as one long-side job. The first sheet carries pages 4 and 1, so it has
// no ql140 value, and the second sheet shows it.
TEST_F(K1Route, A3PrintsBothSheetsAsOneTwoSidedJobAndCopiesApplyOnA4) {
    auto form = Example();
    Settings(true, false, true);
    Range(1, 2);
    test::Find<QAction>(form.get(), u"miPrint"_s)->trigger();
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].duplex, Duplex::LongSide);
    ASSERT_EQ(printer.jobs[0].pages.size(), 2);
    EXPECT_EQ(printer.jobs[0].pages[0].Text(u"ql140"_s), QString()) << "sheet 4+1 first";
    EXPECT_EQ(printer.jobs[0].pages[1].Text(u"ql140"_s), u"161.000,00"_s);

    // Back on A4, page 3 with 2 copies is a single job whose copies field holds the 2.
    printer.jobs.clear();
    Settings(false, false, false);
    Range(3, 3, 2);
    test::Find<QAction>(form.get(), u"miPrint"_s)->trigger();
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].copies, 2);
}

// miPDF writes K1.Pdf into the act's PRINTS folder and opens it once through the shell; on A4 the
// file has three pages.
TEST_F(K1Route, ThePdfHoldsThePagesOrTheA3Sheets) {
    auto form = Example();
    const QString path = OfficePath(ActFolder(Core().CurPraxi.IlvaroID()) + u"PRINTS\\K1.Pdf"_s);
    test::Find<QAction>(form.get(), u"miPDF"_s)->trigger();
    ASSERT_EQ(shell.opened.size(), 1);
    EXPECT_EQ(shell.opened[0].toLocalFile(), path);
    QStringList pages = test::PdfPageTexts(path);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(u"ΚΑΤΟΙΚΙΑ"_s));
    EXPECT_TRUE(pages[1].contains(u"1.400,00"_s));
    EXPECT_TRUE(pages[2].contains(u"161.000,00"_s));

    // Printing A3 to PDF rewrites the same file as two sheets, takes no range answer and sends
    // nothing to the printer.
    Settings(true, true, false);
    test::Find<QAction>(form.get(), u"miPrint"_s)->trigger();
    pages = test::PdfPageTexts(path);
    ASSERT_EQ(pages.size(), 2) << "two landscape sheets, no page dialog";
    EXPECT_TRUE(pages[0].contains(u"ΚΑΤΟΙΚΙΑ"_s));
    EXPECT_TRUE(pages[1].contains(u"161.000,00"_s));
    EXPECT_TRUE(printer.jobs.empty());
}
