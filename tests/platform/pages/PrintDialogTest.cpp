#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "platform/pages/PageJson.h"
#include "platform/pages/PagePreview.h"
#include "platform/pages/PrintDialog.h"

using namespace Qt::StringLiterals;

namespace {

// Every text a window shows the user (its title, labels, buttons, group titles), for the
// check that none is English. Printer names are the system's and not ours.
QStringList ShownTexts(const QWidget& window) {
    QStringList texts{window.windowTitle()};
    for (const QLabel* l : window.findChildren<QLabel*>())
        texts << l->text();
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
        texts << b->text() << b->toolTip();
    for (const QGroupBox* g : window.findChildren<QGroupBox*>())
        texts << g->title();
    texts.removeAll(QString());
    return texts;
}

void ExpectNoEnglish(const QWidget& window) {
    static const QRegularExpression latin(u"[A-Za-z]"_s);
    for (const QString& text : ShownTexts(window))
        EXPECT_FALSE(text.contains(latin)) << text.toStdString();
}

struct Shown {
    bool all = false;
    int from = 0, to = 0, max = 0;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
    *os << (s.all ? "all, " : "pages, ") << s.from << " to " << s.to << " of " << s.max;
}

// Reads what the dialog shows, then answers as the user: pages from..to (0: all) and copies.
test::ScriptedPrompts::DialogScript Choose(Shown* shown, int from, int to, int copies, int result) {
    return [=](QDialog& d) {
        if (shown)
            *shown = {test::Find<QRadioButton>(&d, u"rbAllPages"_s)->isChecked(),
                      test::Find<QSpinBox>(&d, u"edFromPage"_s)->value(),
                      test::Find<QSpinBox>(&d, u"edToPage"_s)->value(),
                      test::Find<QSpinBox>(&d, u"edToPage"_s)->maximum()};
        ExpectNoEnglish(d);
        if (from > 0) {
            test::Find<QSpinBox>(&d, u"edToPage"_s)->setValue(to);
            test::Find<QSpinBox>(&d, u"edFromPage"_s)->setValue(from);
        }
        test::Find<QSpinBox>(&d, u"edCopies"_s)->setValue(copies);
        return result;
    };
}

} // namespace

TEST(PrintDialog, KeepsTheChosenRangeAndCopiesAndShowsAllPagesEachTime) {
    test::ScriptedPrompts prompts;
    PrintSettings& dialog = PrintDialog();
    dialog.MaxPage = 4;
    dialog.ToPage = 4;

    Shown shown;
    prompts.OnDialog(Choose(&shown, 2, 3, 2, QDialog::Accepted));
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(shown, (Shown{true, 1, 4, 4}));
    EXPECT_EQ(dialog.FromPage, 2);
    EXPECT_EQ(dialog.ToPage, 3);
    EXPECT_EQ(dialog.Copies, 2);
    EXPECT_FALSE(dialog.HasPage(1));
    EXPECT_TRUE(dialog.HasPage(2));
    EXPECT_TRUE(dialog.HasPage(3));
    EXPECT_FALSE(dialog.HasPage(4));
    EXPECT_EQ(dialog.PrintRange, PrintSettings::AllPages)
        << "the close handler puts the range back";

    // The next showing starts again from all pages; Άκυρο keeps the copies chosen before.
    prompts.OnDialog(Choose(&shown, 3, 3, 5, QDialog::Rejected));
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(shown, (Shown{true, 1, 4, 4}));
    EXPECT_EQ(dialog.Copies, 2);

    // All pages of an A3 route: the highest page is 2, and "all" reads as 1 to 2.
    dialog.MaxPage = 2;
    dialog.ToPage = 2;
    prompts.OnDialog(Choose(&shown, 0, 0, 1, QDialog::Accepted));
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(shown, (Shown{true, 1, 2, 2}));
    EXPECT_EQ(dialog.FromPage, 1);
    EXPECT_EQ(dialog.ToPage, 2);
}

TEST(PrintDialog, RangeNeverRunsBackwards) {
    PrintSettings state;
    PrintDialogWindow window(state);
    auto* from = test::Find<QSpinBox>(&window, u"edFromPage"_s);
    auto* to = test::Find<QSpinBox>(&window, u"edToPage"_s);
    from->setValue(3);
    to->setValue(2);
    EXPECT_EQ(from->value(), 2);
    EXPECT_TRUE(test::Find<QRadioButton>(&window, u"rbPages"_s)->isChecked())
        << "typing a page chooses pages";
    window.Store(state);
    EXPECT_EQ(state.FromPage, 2);
    EXPECT_EQ(state.ToPage, 2);
}

// «Αρχείο PDF» ends the printers, once; chosen, the printer last chosen stays for the prints that
// ask no dialog, and the next showing starts from it until a printer is chosen again.
TEST(PrintDialog, AfterThePrintersOffersAPdfFile) {
    PrintSettings state;
    state.PrinterName = u"Γραφείο"_s; // no longer installed
    for (const bool toPdf : {true, false}) {
        SCOPED_TRACE(toPdf);
        PrintDialogWindow window(state);
        auto* printers = test::Find<QComboBox>(&window, u"cbPrinter"_s);
        const int last = printers->count() - 1;
        EXPECT_EQ(printers->findText(u"Αρχείο PDF"_s), last);
        EXPECT_EQ(printers->currentIndex(), state.ToPdf ? last : 0);
        printers->setCurrentIndex(toPdf ? last : 0);
        window.Store(state);
        EXPECT_EQ(state.ToPdf, toPdf);
        EXPECT_EQ(state.PrinterName, toPdf ? u"Γραφείο"_s : QString());
    }
}

TEST(PagePreview, ShowsEveryPageInGreekAndPrintsTheJob) {
    const std::optional<PageDef> def =
        ParsePage(R"({"name": "P", "labels": [{"name": "a", "rect": [10, 10, 100, 20]}]})");
    ASSERT_TRUE(def);
    PageJob job;
    job.title = u"Φ.Υ.Α.Α.(1)"_s;
    for (int i = 0; i < 3; ++i)
        job.pages << LayoutPage(*def, PageFill());

    RecordingSink printer;
    SetPrintOutput(&printer);
    PagePreview preview(job);
    EXPECT_EQ(preview.PageCount(), 3);
    EXPECT_EQ(test::Find<QLabel>(&preview, u"lbPage"_s)->text(), u"Σελίδα 1 από 3"_s);
    test::Click(&preview, u"btNext"_s);
    EXPECT_EQ(preview.CurrentPage(), 2);
    ExpectNoEnglish(preview);
    test::Click(&preview, u"btPrint"_s);
    SetPrintOutput(nullptr);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].pages.size(), 3);
}
