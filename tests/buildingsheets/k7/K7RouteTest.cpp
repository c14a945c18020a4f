/*
 * The fixture sends printed pages into a RecordingSink, and a RecordingShell records which files
 * get opened. Print queues answers to the print settings dialog and the page range dialog in the
 * order they appear, then triggers miPrint. The test checks how ranges and sidedness split the
 * output into jobs, page 2's value on A3, and that miPDF writes and opens the PDF in the act's
 * PRINTS folder.
 */
#include <QAction>
#include <QSpinBox>

#include "buildingsheets/KapaFixture.h"
#include "buildingsheets/k7/K7.h"
#include "common/PdfTools.h"
#include "core/acts/Praxi.h"
#include "platform/base/Paths.h"
#include "platform/pages/PrintDialog.h"
#include "valuesheets/pages/PrintAnswers.h"

// The school sheet's pages through the building sheets' print route, from its window: it has
// no page 3, so A4 prints pages 1 and 2 and its A3 sheet 2+3 holds page 2 alone.

namespace {

class K7Route : public KapaFixture<TfiK7> {
protected:
    // The sink is unset in the destructor, so no later test prints into this fixture's destroyed
    // member.
    K7Route() { SetPrintOutput(&printer); }
    ~K7Route() override { SetPrintOutput(nullptr); }

    void Print(bool a3, bool twoSided, int from, int to) {
        prompts.OnDialog([=](QDialog& d) { return AnswerPrintSettings(d, a3, false, twoSided); });
        prompts.OnDialog([=](QDialog& d) { return AnswerPageRange(d, from, to); });
        test::Find<QAction>(form.get(), u"miPrint"_s)->trigger();
    }

    RecordingSink printer;
    test::RecordingShell shell;
    std::unique_ptr<TfiK7> form;
};

} // namespace

TEST_F(K7Route, PagesOneAndTwoPrintAndThereIsNoPageThree) {
    form = NewKapa();
    Type(form.get(), u"ed703"_s, u"200"_s);
    Box<QLineEdit>(form.get(), u"edEntypoDescr"_s)->setText(u"ΣΧΟΛΕΙΟ"_s);
    // Page 1 is the shared page named K_1; page 2 is this sheet's own page.
    const QString p1 = u"K_1"_s, p2 = u"K7_2"_s;
    const struct {
        bool twoSided;
        int from, to;
        QList<QStringList> jobs;
    } cases[] = {
        {false, 1, 4, {{p1}, {p2}}},
        {true, 1, 3, {{p1, p2}}},
        {false, 3, 4, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "-" << c.to << " two " << c.twoSided);
        printer.jobs.clear();
        Print(false, c.twoSided, c.from, c.to);
        EXPECT_EQ(JobPageNames(printer), c.jobs);
    }

    printer.jobs.clear();
    Print(true, true, 1, 2);
    ASSERT_EQ(printer.jobs.size(), 1u);
    ASSERT_EQ(printer.jobs[0].pages.size(), 2);
    // With only 200 m² of main areas typed, the value is 798 × 200 = 159.600,00.
    EXPECT_EQ(printer.jobs[0].pages[1].Text(u"ql21"_s), u"159.600,00"_s) << "page 2's half";
    // No message may have been shown along the way.
    EXPECT_TRUE(prompts.texts().isEmpty());

    const QString path = OfficePath(ActFolder(Core().CurPraxi.IlvaroID()) + u"PRINTS\\K7.Pdf"_s);
    test::Find<QAction>(form.get(), u"miPDF"_s)->trigger();
    ASSERT_EQ(shell.opened.size(), 1);
    EXPECT_EQ(shell.opened[0].toLocalFile(), path);
    const QStringList pages = test::PdfPageTexts(path);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains(u"159.600,00"_s));
}
