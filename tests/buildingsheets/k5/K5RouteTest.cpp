/*
 * Drives K5 printing from the window's menu. The fixture installs a RecordingSink as the print
 * output for its whole lifetime, so each triggered print is recorded as jobs of named pages
 * instead of being printed. Print queues answers for the settings dialog and then the page range
 * dialog, in the order the dialogs open.
 */
#include <QAction>
#include <QSpinBox>

#include "buildingsheets/KapaFixture.h"
#include "buildingsheets/k5/K5.h"
#include "platform/pages/PrintDialog.h"
#include "valuesheets/pages/PrintAnswers.h"

// The farm building and warehouse sheet has pages 1 and 2 only: from its window, the jobs a
// page range gives on A4, the A3 sheets, and the PDF.

namespace {

class K5Route : public KapaFixture<TfiK5> {
protected:
    K5Route() { SetPrintOutput(&printer); }
    // Removes the sink so that later fixtures do not print into a destroyed object.
    ~K5Route() override { SetPrintOutput(nullptr); }

    void Print(bool a3, bool twoSided, int from, int to) {
        prompts.OnDialog([=](QDialog& d) { return AnswerPrintSettings(d, a3, false, twoSided); });
        prompts.OnDialog([=](QDialog& d) { return AnswerPageRange(d, from, to); });
        test::Find<QAction>(form.get(), u"miPrint"_s)->trigger();
    }

    RecordingSink printer;
    // Declared after printer, so the sink already exists when the form is built.
    std::unique_ptr<TfiK5> form = NewKapa(); // 182,00
};

} // namespace

TEST_F(K5Route, PagesThreeAndFourPrintNothing) {
    const QString p1 = u"K_1"_s, p2 = u"K5_2"_s;
    const Duplex L = Duplex::LongSide, N = Duplex::None;
    const struct {
        bool twoSided;
        int from, to;
        QList<QStringList> jobs;
        QList<Duplex> duplex;
    } cases[] = {
        {false, 1, 4, {{p1}, {p2}}, {N, N}},
        {true, 1, 4, {{p1, p2}}, {L}},
        {true, 3, 4, {}, {}},
    };
    // Each case prints single or two-sided on A4 and compares the recorded job pages and duplex
    // modes; a range of 3 to 4 yields no job at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "-" << c.to << " two " << c.twoSided);
        // Jobs accumulate in the sink, so it is emptied before every print.
        printer.jobs.clear();
        Print(false, c.twoSided, c.from, c.to);
        EXPECT_EQ(JobPageNames(printer), c.jobs);
        EXPECT_EQ(JobDuplexes(printer), c.duplex);
    }

    printer.jobs.clear();
    // A3, two-sided, pages 1 to 2.
    Print(true, true, 1, 2);
    ASSERT_EQ(printer.jobs.size(), 1u);
    ASSERT_EQ(printer.jobs[0].pages.size(), 2) << "sheets 4+1 and 2+3";
    // The second A3 sheet carries page 2, which prints the new sheet's 182,00.
    EXPECT_EQ(printer.jobs[0].pages[1].Text(u"ql526"_s), u"182,00"_s);
}

// From the window, and once saved from the act's list without one.
TEST_F(K5Route, ThePdfHoldsItsTwoPages) {
    const QStringList fromWindow = ExportedPdf(form.get(), u"K5.Pdf"_s);
    test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
    form.reset();
    // The export from the window and the list's export after saving must hold the same two pages.
    for (const QStringList& pages : {fromWindow, ListExportedPdf()}) {
        ASSERT_EQ(pages.size(), 2);
        EXPECT_TRUE(pages[1].contains(u"260,00"_s));
        EXPECT_TRUE(pages[1].contains(u"182,00"_s));
    }
}
