/*
 * Drives the ΦΥΑΑ print route with the three-page ΦΥΑΑ 1. Planning is checked on an empty record.
 * The fixture's tests run the form's print and PDF actions with scripted answers for the settings
 * dialog and the page-range dialog, in that order. Jobs go to a recording printer and opened files
 * to a recording shell, so the tests see the pages filled, the duplex, the copies, the failure
 * messages and the exported file.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSpinBox>

#include "common/PdfTools.h"
#include "core/acts/Praxi.h"
#include "core/sheets/SheetPrintRoute.h"
#include "platform/base/Paths.h"
#include "platform/pages/PrintDialog.h"
#include "valuesheets/fyaa1/FYAA1Print.h"
#include "valuesheets/fyaa1/Fyaa1Fixture.h"
#include <unistd.h>

// The ΦΥΑΑ print route on ΦΥΑΑ 1: the jobs the printer gets, their failures, and the PDF file.

namespace {

// Maps each one-based page number of the job to the base name of that page's layout file.
QStringList PageNames(const SheetJob& job) {
    QStringList names;
    for (int n : job.pages)
        names << QFileInfo(Fyaa1Pages().pages[n - 1].path).baseName();
    return names;
}

// Planning needs only the page list, so one static empty record serves every call.
QList<SheetJob> PlanFyaa1Jobs(const QList<int>& chosen, bool twoSided, bool reverse) {
    static const FyaaRecord sheet;
    return PlanSheetJobs(Printout(Fyaa1Pages(), sheet), chosen, twoSided, reverse);
}

class FyaaPrint : public Fyaa1Fixture {
protected:
    // Print output goes to the recording printer and is cleared on teardown.
    FyaaPrint() { SetPrintOutput(&printer); }
    ~FyaaPrint() override { SetPrintOutput(nullptr); }

    // The print settings answered: the printer (one or two sides) or the PDF.
    void Settings(bool toPdf, bool twoSided = false, bool reverse = false) {
        // The settings dialog: PDF or printer, then optionally two sides and the reverse box;
        // returning 1 accepts the dialog.
        prompts.OnDialog([=](QDialog& d) {
            test::Click(&d, toPdf ? u"rbPdf"_s : u"rbPrint"_s);
            if (twoSided)
                test::Click(&d, u"rbTwoSides"_s);
            if (reverse)
                test::Click(&d, u"cbDupVer"_s);
            return 1;
        });
    }
    // The page range answered; from 0 is Άκυρο.
    void Range(int from, int to, int copies = 1) {
        // A start of 0 rejects the dialog, which the tests use as cancelling the range.
        prompts.OnDialog([=](QDialog& d) {
            if (from == 0)
                return int(QDialog::Rejected);
            test::Click(&d, u"rbPages"_s);
            test::Find<QSpinBox>(&d, u"edToPage"_s)->setValue(to);
            test::Find<QSpinBox>(&d, u"edFromPage"_s)->setValue(from);
            test::Find<QSpinBox>(&d, u"edCopies"_s)->setValue(copies);
            return int(QDialog::Accepted);
        });
    }
    // The worked example, described, its print command run.
    std::unique_ptr<TfiFYAA1> Example() {
        // The fixture's worked sheet with the description ΔΙΑΜΕΡΙΣΜΑ, which the pages print before
        // "/page".
        auto form = NewSheet();
        TypeExample(form.get());
        Box<QLineEdit>(form.get(), u"edEntypoDescr"_s)->setText(u"ΔΙΑΜΕΡΙΣΜΑ"_s);
        return form;
    }
    static void Run(QWidget* form, const QString& item) {
        test::Find<QAction>(form, item)->trigger();
    }
    QString PdfPath() const {
        return OfficePath(ActFolder(Core().CurPraxi.IlvaroID()) + u"PRINTS\\FYAA1.Pdf"_s);
    }

    RecordingSink printer;
    test::RecordingShell shell;
};

} // namespace

// Only pages 1 and 2 pair. Page 3 has no partner, so it goes with Duplex::None even when
// two-sided, unlike a lone page of a pair, which keeps the duplex. No chosen pages give no jobs.
TEST(FyaaPrintPlan, PairsTheFrontAndBackAsOneDuplexJob) {
    struct Case {
        QList<int> chosen;
        bool twoSided, reverse;
        QList<QList<int>> jobs;
        QList<Duplex> duplex;
    };
    const Case cases[] = {
        {{1, 2, 3}, false, false, {{1}, {2}, {3}}, {Duplex::None, Duplex::None, Duplex::None}},
        {{1, 2, 3}, true, false, {{1, 2}, {3}}, {Duplex::LongSide, Duplex::None}},
        {{1, 2, 3}, true, true, {{1, 2}, {3}}, {Duplex::ShortSide, Duplex::None}},
        // A range holding one side of the pair prints it alone, still two-sided.
        {{2, 3}, true, false, {{2}, {3}}, {Duplex::LongSide, Duplex::None}},
        {{1}, true, true, {{1}}, {Duplex::ShortSide}},
        {{3}, true, false, {{3}}, {Duplex::None}},
        {{}, true, false, {}, {}},
    };
    for (const Case& c : cases) {
        const QList<SheetJob> jobs = PlanFyaa1Jobs(c.chosen, c.twoSided, c.reverse);
        QList<QList<int>> pages;
        QList<Duplex> duplex;
        for (const SheetJob& job : jobs) {
            pages << job.pages;
            duplex << job.duplex;
        }
        EXPECT_EQ(pages, c.jobs) << c.chosen.size() << c.twoSided;
        EXPECT_EQ(duplex, c.duplex) << c.chosen.size() << c.twoSided;
    }
    const QList<SheetJob> paired = PlanFyaa1Jobs({1, 2, 3}, true, false);
    EXPECT_EQ(paired[0].title, u"Εκτύπωση Εντύπων"_s);
    EXPECT_EQ(paired[1].title, u"Φ.Υ.Α.Α.(1) Σελ.3"_s);
    // The pair is made of the FYAA1_1 and FYAA1_21 layouts.
    EXPECT_EQ(PageNames(paired[0]), (QStringList{u"FYAA1_1"_s, u"FYAA1_21"_s}));
}

TEST_F(FyaaPrint, TwoSidedPrintSendsTheFilledPairThenPageThree) {
    auto form = Example();
    Settings(false, true, true);
    // Range 1 to 3 with 2 copies. The reverse box set just above gives ShortSide on the pair, and
    // the copies carry into the job.
    Range(1, 3, 2);
    Run(form.get(), u"miPrint"_s);
    EXPECT_EQ(prompts.dialogsShown(), (QStringList{u"fiPrnSettings"_s, u"PrintDialog"_s}));
    ASSERT_EQ(printer.jobs.size(), 2u);
    const PageJob& pair = printer.jobs[0];
    EXPECT_EQ(pair.duplex, Duplex::ShortSide);
    EXPECT_EQ(pair.copies, 2);
    ASSERT_EQ(pair.pages.size(), 2);
    EXPECT_EQ(pair.pages[0].Text(u"qlCode"_s), u"ΔΙΑΜΕΡΙΣΜΑ/1"_s);
    EXPECT_EQ(pair.pages[0].Text(u"qlDimos"_s), u"ΔΟΚΙΜΗΣ"_s);
    EXPECT_EQ(pair.pages[1].Text(u"ql102B"_s), u"NAI"_s) << "one-street frontage ticked";
    const DrawnMark* circle = pair.pages[1].Mark(u"floorCircle"_s);
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->column, 4) << "2nd floor";
    EXPECT_EQ(circle->row, 2) << "SE 2";
    EXPECT_EQ(printer.jobs[1].duplex, Duplex::None);
    EXPECT_EQ(printer.jobs[1].title, u"Φ.Υ.Α.Α.(1) Σελ.3"_s);
    EXPECT_EQ(printer.jobs[1].pages[0].Text(u"ql128"_s), Shown(form.get(), u"ed128"_s));
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_TRUE(shell.opened.isEmpty());
}

// Cancelling either dialog stops the print, with no job and no message.
TEST_F(FyaaPrint, CancelledRangePrintsNothing) {
    auto form = Example();
    Settings(false);
    Range(0, 0);
    Run(form.get(), u"miPrint"_s);
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(prompts.texts().isEmpty());

    // Rejecting the settings dialog means the range dialog is never reached.
    prompts.OnDialog([](QDialog&) { return int(QDialog::Rejected); }); // the settings closed
    Run(form.get(), u"miPrint"_s);
    EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(FyaaPrint, AFailedJobIsToldWithItsCauseAndTheNextStillGo) {
    auto form = Example();
    printer.failWith = u"Ο εκτυπωτής «Γραφείο» δεν είναι διαθέσιμος."_s;
    Settings(false);
    Range(2, 4);
    Run(form.get(), u"miPrint"_s);
    // The sheet has three pages, so a range ending at 4 still gives only pages 2 and 3. Each page
    // is tried and refused and reported on its own, and neither message holds "πολύ μεγάλο".
    ASSERT_EQ(prompts.texts().size(), 2) << "pages 2 and 3, each tried";
    EXPECT_TRUE(prompts.texts()[0].contains(u"Σελ.2"_s));
    EXPECT_TRUE(prompts.texts()[1].contains(u"Σελ.3"_s));
    for (const QString& text : prompts.texts()) {
        EXPECT_TRUE(text.contains(printer.failWith)) << text.toStdString();
        EXPECT_FALSE(text.contains(u"πολύ μεγάλο"_s));
    }
}

// The PDF holds all three pages in order and is opened once. It is written again by miPDF, which
// asks nothing, and when no viewer opens it the user is told its folder.
TEST_F(FyaaPrint, PdfHoldsTheThreePagesInOrderAndIsOpened) {
    auto form = Example();
    QFile::remove(PdfPath());
    Settings(true);
    Run(form.get(), u"miPrint"_s); // the PDF asks no page range: every page goes
    EXPECT_EQ(prompts.dialogsShown(), QStringList{u"fiPrnSettings"_s});
    EXPECT_TRUE(printer.jobs.empty());
    const QString path = PdfPath();
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    // OfficePath gives the backslash folder back with forward slashes, under DATA and the act's
    // id.
    EXPECT_TRUE(path.endsWith(u"/DATA/%1/PRINTS/FYAA1.Pdf"_s.arg(Core().CurPraxi.IlvaroID())));
    ASSERT_EQ(shell.opened.size(), 1);
    EXPECT_EQ(shell.opened[0].toLocalFile(), path);

    EXPECT_EQ(test::PdfPageCount(path), 3);
    const QStringList pages = test::PdfPageTexts(path);
    ASSERT_EQ(pages.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(pages[i].contains(u"ΔΙΑΜΕΡΙΣΜΑ/%1"_s.arg(i + 1))) << "page " << i + 1;
    EXPECT_TRUE(pages[0].contains(u"ΟΔΟΣ ΔΟΚΙΜΗΣ 12"_s));
    EXPECT_TRUE(pages[1].contains(u"NAI"_s));
    EXPECT_TRUE(pages[2].contains(Shown(form.get(), u"ed128"_s)));

    // miPDF goes straight to the file, and replaces it.
    shell.opened.clear();
    Run(form.get(), u"miPDF"_s);
    // The dialog count stays at the one from the first run, so miPDF showed no dialog.
    EXPECT_EQ(prompts.dialogsShown().size(), 1);
    EXPECT_EQ(shell.opened.size(), 1);
    EXPECT_EQ(test::PdfPageCount(path), 3);
    EXPECT_TRUE(prompts.texts().isEmpty());

    // No program opens it: the user learns where it is.
    shell.opens = false;
    Run(form.get(), u"miPDF"_s);
    // The path in the message uses native separators.
    EXPECT_EQ(prompts.texts(),
              QStringList{u"Το αρχείο PDF αποθηκεύτηκε στο\n%1\nαλλά δεν ήταν δυνατό να ανοίξει "
                          u"με πρόγραμμα προβολής PDF. Ανοίξτε το από αυτόν τον φάκελο."_s.arg(
                              QDir::toNativeSeparators(path))});
    EXPECT_EQ(test::PdfPageCount(path), 3);
}

// A read-only file in place of the export is left as it is, and the user is told to allow writing
// or move it.
TEST_F(FyaaPrint, AReadOnlyPdfIsNotTouchedAndSaysSo) {
    auto form = Example();
    const QString path =
        OfficePathForWrite(ActFolder(Core().CurPraxi.IlvaroID()) + u"PRINTS\\FYAA1.Pdf"_s);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    QFile::setPermissions(path, QFile::ReadOwner);
    // Some users, such as root, can write a read-only file, so the check would prove nothing for
    // them.
    if (access(QFile::encodeName(path).constData(), W_OK) == 0)
        GTEST_SKIP() << "this user writes a read-only file";
    Run(form.get(), u"miPDF"_s);
    EXPECT_EQ(prompts.texts(),
              QStringList{u"Το αρχείο %1 είναι μόνο για ανάγνωση και δεν αντικαταστάθηκε. "
                          u"Επιτρέψτε την εγγραφή του ή μετακινήστε το και δοκιμάστε ξανά."_s.arg(
                              QDir::toNativeSeparators(path))});
    EXPECT_TRUE(shell.opened.isEmpty());
    // Write permission is given back before the old contents are read, which must still be "old".
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old");
}
