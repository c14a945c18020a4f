/*
 * Prints the K8 window through its miPrint action into a RecordingSink, so each job's drawn pages
 * can be inspected. Print queues answers for the print-settings dialog, and for the page-range
 * dialog unless printing to PDF, before triggering the action. SetUp opens a form with 100 m²
 * typed and a description. The sink is installed in the constructor and removed in the destructor,
 * so no later test draws into it.
 */
#include <QAction>
#include <QSpinBox>

#include "buildingsheets/KapaFixture.h"
#include "buildingsheets/k8/K8.h"
#include "platform/pages/PrintDialog.h"
#include "valuesheets/pages/PrintAnswers.h"

// The sports facility sheet has no page 3: from its window, pages 3 and 4 print nothing on A4,
// and its A3 sheet of pages 2 and 3 carries page 2 beside a blank half, on paper and in K8.Pdf.

namespace {

class K8Route : public KapaFixture<TfiK8> {
protected:
    K8Route() { SetPrintOutput(&printer); }
    ~K8Route() override { SetPrintOutput(nullptr); }

    // The answers must be queued before the trigger because the dialogs they answer open during
    // the action. With toPdf no page-range dialog is expected, so no answer is queued for one.
    void Print(bool a3, bool toPdf, bool twoSided, int from = 1, int to = 4) {
        prompts.OnDialog([=](QDialog& d) { return AnswerPrintSettings(d, a3, toPdf, twoSided); });
        if (!toPdf)
            prompts.OnDialog([=](QDialog& d) { return AnswerPageRange(d, from, to); });
        test::Find<QAction>(form.get(), u"miPrint"_s)->trigger();
    }
    void SetUp() override {
        form = NewKapa();
        Type(form.get(), u"ed803"_s, u"100"_s);
        Box<QLineEdit>(form.get(), u"edEntypoDescr"_s)->setText(u"ΓΗΠΕΔΟ"_s);
    }

    std::unique_ptr<TfiK8> form;
    RecordingSink printer;
};

} // namespace

TEST_F(K8Route, PagesThreeAndFourPrintNothing) {
    // Jobs list page design names per job: one-sided A4 gives pages 1 and 2 as two jobs, two-sided
    // puts them in one job, and a range of 3 to 4 produces no job at all.
    const QString p1 = u"K_1"_s, p2 = u"K8_2"_s;
    const struct {
        bool twoSided;
        int from, to;
        QList<QStringList> jobs;
    } cases[] = {
        {false, 1, 4, {{p1}, {p2}}},
        {true, 1, 4, {{p1, p2}}},
        {false, 3, 4, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "-" << c.to << " two " << c.twoSided);
        printer.jobs.clear();
        Print(false, false, c.twoSided, c.from, c.to);
        EXPECT_EQ(JobPageNames(printer), c.jobs);
    }
    // Even the empty range must print silently, with no text ever prompted.
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(K8Route, TheA3SheetOfPagesTwoAndThreeHasPageTwoBesideABlankHalf) {
    Print(true, false, true, 1, 2);
    ASSERT_EQ(printer.jobs.size(), 1u);
    ASSERT_EQ(printer.jobs[0].pages.size(), 2);
    const DrawnPage& sheet23 = printer.jobs[0].pages[1];
    // With 100 m² at ed802's 638,40, page 2's value is 63.840,00.
    EXPECT_EQ(sheet23.Text(u"ql20"_s), u"63.840,00"_s) << "page 2's value on the left half";
    // Every drawn label and caption must end left of x = 794 for the right half of the sheet to
    // stay blank.
    for (const QList<DrawnText>& texts : {sheet23.labels, sheet23.captions}) {
        for (const DrawnText& text : texts)
            EXPECT_LT(text.rect.right(), 794) << text.text.toStdString() << ": a blank right half";
    }

    const QStringList pages = ExportedPdf(form.get(), u"K8.Pdf"_s);
    ASSERT_EQ(pages.size(), 2) << "pages 1 and 2 on A4";
    EXPECT_TRUE(pages[0].contains(u"ΑΘΛΗΤΙΚΩΝ"_s));
    EXPECT_TRUE(pages[1].contains(u"63.840,00"_s));
}
