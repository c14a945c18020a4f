/*
 * Drives the sheet's print and PDF actions through the shared print route, using a recording
 * printer sink and scripted dialogs. The fixture installs the sink as the print output for its
 * lifetime and removes it in its destructor. PrintRange queues two dialog answers in order, the
 * print settings first and then the page range, so it is called before each triggered print. The
 * planning test calls PlanSheetJobs and SendSheetJobs directly on an empty record, without a form.
 */
#include <QAction>

#include "common/PdfTools.h"
#include "core/acts/Praxi.h"
#include "core/sheets/SheetPrintRoute.h"
#include "platform/base/Paths.h"
#include "platform/pages/PrintDialog.h"
#include "valuesheets/fyaa4/FYAA4Print.h"
#include "valuesheets/fyaa4/Fyaa4Fixture.h"
#include "valuesheets/pages/PrintAnswers.h"

// ΦΥΑΑ 4's two pages through the print route: the jobs the printer gets, the gauge, the range
// dialog and the PDF.

namespace {

// Reduces the jobs to their page lists, so one comparison checks both how the pages are split into
// jobs and their order.
QList<QList<int>> PagesOf(const QList<SheetJob>& jobs) {
    QList<QList<int>> pages;
    for (const SheetJob& job : jobs)
        pages << job.pages;
    return pages;
}

class Fyaa4Route : public Fyaa4Fixture {
protected:
    Fyaa4Route() { SetPrintOutput(&printer); }
    ~Fyaa4Route() override { SetPrintOutput(nullptr); }

    // The print settings answered (the printer, one or two sides), then the page range.
    void PrintRange(bool twoSided, int from, int to, int* highest = nullptr) {
        // Answers the settings dialog with rbPrint, adding rbTwoSides when two-sided; returning 1
        // accepts the dialog.
        prompts.OnDialog([=](QDialog& d) {
            test::Click(&d, u"rbPrint"_s);
            if (twoSided)
                test::Click(&d, u"rbTwoSides"_s);
            return 1;
        });
        // When given, highest receives the top page number the range dialog offers.
        prompts.OnDialog([=](QDialog& d) { return AnswerPageRange(d, from, to, highest); });
    }
    std::unique_ptr<TfiFYAA4> Example() {
        auto form = NewSheet();
        TypeExample(form.get());
        Box<QLineEdit>(form.get(), u"edEntypoDescr"_s)->setText(u"ΑΠΟΘΗΚΗ Υ1"_s);
        return form;
    }

    RecordingSink printer;
    test::RecordingShell shell;
};

} // namespace

TEST(Fyaa4RoutePlan, TheTwoPagesPairAsFrontAndBack) {
    static const FyaaRecord empty;
    const SheetPrintout sheet = Printout(Fyaa4Pages(), empty);
    ASSERT_EQ(sheet.PageCount(), 2);
    const struct {
        QList<int> chosen;
        bool twoSided;
        QList<QList<int>> jobs;
        Duplex duplex;
        QList<int> gauge;
    } cases[] = {
        {{1, 2}, false, {{1}, {2}}, Duplex::None, {50, 100}},
        {{1, 2}, true, {{1, 2}}, Duplex::LongSide, {50, 100}},
        // One side of the pair in the range: that page alone, still a duplex job of its own.
        {{2}, true, {{2}}, Duplex::LongSide, {100}},
        {{1}, true, {{1}}, Duplex::LongSide, {100}},
        {{2}, false, {{2}}, Duplex::None, {100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.chosen.size() << " from " << c.chosen.value(0) << " two " << c.twoSided);
        const QList<SheetJob> jobs = PlanSheetJobs(sheet, c.chosen, c.twoSided, false);
        EXPECT_EQ(PagesOf(jobs), c.jobs);
        for (const SheetJob& job : jobs)
            EXPECT_EQ(job.duplex, c.duplex);
        RecordingSink sink;
        QList<int> gauge;
        // The gauge gets a running percentage per page across all jobs: two pages give 50 then
        // 100, and one page gives 100.
        SendSheetJobs(sheet, jobs, 1, sink, [&gauge](int percent) { gauge << percent; });
        EXPECT_EQ(gauge, c.gauge);
    }
    // The last argument turns a two-sided job into a short-side duplex job.
    EXPECT_EQ(PlanSheetJobs(sheet, {1, 2}, true, true)[0].duplex, Duplex::ShortSide);
}

TEST_F(Fyaa4Route, TheRangeOffersFourPagesAndTwoToTwoPrintsPageTwoAlone) {
    auto form = Example();
    int highest = 0;
    PrintRange(false, 2, 2, &highest);
    test::Find<QAction>(form.get(), u"miPrint"_s)->trigger();
    // The range dialog offers 4 pages though the sheet has 2; asking for 2 to 2 yields one job
    // that holds only page 2.
    EXPECT_EQ(highest, 4) << "as every A4 route";
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].title, u"Φ.Υ.Α.Α.(4) Σελ.2"_s);
    ASSERT_EQ(printer.jobs[0].pages.size(), 1);
    EXPECT_EQ(printer.jobs[0].pages[0].Text(u"ql423"_s), u"7.650,00"_s);
    EXPECT_TRUE(prompts.texts().isEmpty());

    printer.jobs.clear();
    // A two-sided range of 1 to 4 still prints the two existing pages, as one long-side duplex
    // job.
    PrintRange(true, 1, 4);
    test::Find<QAction>(form.get(), u"miPrint"_s)->trigger();
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].duplex, Duplex::LongSide);
    ASSERT_EQ(printer.jobs[0].pages.size(), 2);
    EXPECT_EQ(printer.jobs[0].pages[0].Text(u"qlSheetName"_s), u"Φ.Υ.Α.Α. 4"_s);
}

TEST_F(Fyaa4Route, ThePdfHoldsBothPages) {
    auto form = Example();
    test::Find<QAction>(form.get(), u"miPDF"_s)->trigger();
    // The PDF is written under the act's PRINTS folder and opened once through the shell, and
    // nothing reaches the printer sink.
    const QString path = OfficePath(ActFolder(Core().CurPraxi.IlvaroID()) + u"PRINTS\\FYAA4.Pdf"_s);
    ASSERT_EQ(shell.opened.size(), 1);
    EXPECT_EQ(shell.opened[0].toLocalFile(), path);
    EXPECT_EQ(test::PdfPageCount(path), 2);
    const QStringList pages = test::PdfPageTexts(path);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(u"ΟΔΟΣ ΔΟΚΙΜΗΣ 12"_s));
    EXPECT_TRUE(pages[1].contains(u"7.650,00"_s));
    EXPECT_TRUE(pages[1].contains(u"0,60"_s));
    EXPECT_TRUE(printer.jobs.empty());
}
