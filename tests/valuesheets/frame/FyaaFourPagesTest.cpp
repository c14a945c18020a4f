/*
 * Drives the shared sheet print route with the two four-page sheets, ΦΥΑΑ 2 and ΦΥΑΑ 3.
 * PlanSheetJobs turns a chosen page list into printer jobs. SendSheetJobs sends them to a page
 * sink, reports a gauge percentage and returns one failure per job or page that could not go. A
 * fixture fills one record of each kind and routes printing to a watched recording printer. Its
 * tests check that the wait form and cursor are gone before any message, and that the PDF export
 * holds all four pages.
 */
#include <QApplication>
#include <QFile>
#include <QSpinBox>
#include <stdexcept>

#include "common/PdfTools.h"
#include "core/acts/Praxi.h"
#include "core/office/Params.h"
#include "core/sheets/SheetPrintRoute.h"
#include "platform/base/Paths.h"
#include "platform/pages/PrintDialog.h"
#include "valuesheets/fyaa1/Fyaa1Fixture.h"
#include "valuesheets/fyaa2/FYAA2Print.h"
#include "valuesheets/fyaa3/FYAA3Print.h"

// The print route on the four-page sheets (ΦΥΑΑ 2 and 3): the jobs planned, the gauge, pages
// that fail, the wait form and the cursor, and the PDF of every page.

namespace {

namespace F2 = FyaaLayout::Fyaa2;
namespace F3 = FyaaLayout::Fyaa3;

// One kind of four-page sheet: a label for traces and the function that returns its page set.
struct FourPages {
    const char* name;
    const SheetPages<FyaaRecord>& (*pages)();
};
const FourPages kFourPages[] = {{"ΦΥΑΑ 2", &Fyaa2Pages}, {"ΦΥΑΑ 3", &Fyaa3Pages}};

// A default-built record held in a function-local static, so every printout in the planning tests
// shares one empty record.
const FyaaRecord& Empty() {
    static const FyaaRecord sheet;
    return sheet;
}

// Reduces the jobs to their page lists so a whole plan compares with one EXPECT_EQ.
QList<QList<int>> PagesOf(const QList<SheetJob>& jobs) {
    QList<QList<int>> pages;
    for (const SheetJob& job : jobs)
        pages << job.pages;
    return pages;
}

// The gauge's steps while the jobs go to a recording.
QList<int> Gauge(const SheetPrintout& sheet, const QList<SheetJob>& jobs, IPageSink& sink,
                 QList<SheetPrintFailure>* failures = nullptr) {
    // Collects each percent the progress callback receives, in order, while the jobs go to the
    // sink; the copies argument is 1.
    QList<int> steps;
    const QList<SheetPrintFailure> failed =
        SendSheetJobs(sheet, jobs, 1, sink, [&steps](int percent) { steps << percent; });
    // Failures are handed back only when the caller asks; the gauge steps are the result either
    // way.
    if (failures)
        *failures = failed;
    return steps;
}

} // namespace

// Pages pair as 1 with 2 and 3 with 4. A chosen page whose partner is not chosen goes alone, yet
// keeps the two-sided duplex.
TEST(FyaaFourPagePlan, FacingPairsAreOneAndTwoThenThreeAndFour) {
    struct Case {
        QList<int> chosen;
        bool twoSided, reverse;
        QList<QList<int>> jobs;
        QList<Duplex> duplex;
    };
    const Duplex L = Duplex::LongSide, S = Duplex::ShortSide, N = Duplex::None;
    // Each case lists the chosen pages, two-sided and reverse, then the expected jobs and duplex.
    // For example {2, 3} two-sided gives {{2}, {3}}, because 2 and 3 belong to different pairs.
    const Case cases[] = {
        {{1, 2, 3, 4}, false, false, {{1}, {2}, {3}, {4}}, {N, N, N, N}},
        {{1, 2, 3, 4}, true, false, {{1, 2}, {3, 4}}, {L, L}},
        {{1, 2, 3, 4}, true, true, {{1, 2}, {3, 4}}, {S, S}},
        // One side of a pair in the range: that page alone, still two-sided.
        {{1}, true, false, {{1}}, {L}},
        {{3}, true, true, {{3}}, {S}},
        {{4}, true, false, {{4}}, {L}},
        {{2, 3}, true, false, {{2}, {3}}, {L, L}},
        {{1, 2, 3}, true, false, {{1, 2}, {3}}, {L, L}},
        {{2, 3, 4}, true, false, {{2}, {3, 4}}, {L, L}},
    };
    for (const FourPages& kind : kFourPages) {
        // Both kinds must have four pages, or the pairing cases above would not apply.
        const SheetPrintout sheet = Printout(kind.pages(), Empty());
        ASSERT_EQ(sheet.PageCount(), 4) << kind.name;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << kind.name << " " << c.chosen.size() << " from "
                                            << c.chosen.value(0) << " two " << c.twoSided);
            // Reverse switches the duplex from LongSide to ShortSide; without two-sided every page
            // is its own job with Duplex::None.
            const QList<SheetJob> jobs = PlanSheetJobs(sheet, c.chosen, c.twoSided, c.reverse);
            EXPECT_EQ(PagesOf(jobs), c.jobs);
            QList<Duplex> duplex;
            for (const SheetJob& job : jobs)
                duplex << job.duplex;
            EXPECT_EQ(duplex, c.duplex);
        }
    }
    // A job holding one page takes that page's title, while a paired job gets the general title
    // "Εκτύπωση Εντύπων".
    const QList<SheetJob> jobs =
        PlanSheetJobs(Printout(Fyaa3Pages(), Empty()), {2, 3, 4}, true, false);
    EXPECT_EQ(jobs[0].title, u"Φ.Υ.Α.Α.(3) Σελ.2"_s);
    EXPECT_EQ(jobs[1].title, u"Εκτύπωση Εντύπων"_s);
}

// The gauge counts pages, not jobs. Four pages give 25, 50, 75, 100 whether they go as four jobs
// or two pairs, and {2, 3} gives 50 then 100.
TEST(FyaaFourPagePlan, TheGaugeStepsPageByPageHoweverThePagesPair) {
    struct Case {
        QList<int> chosen;
        bool twoSided;
        QList<int> gauge;
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, false, {25, 50, 75, 100}},
        {{1, 2, 3, 4}, true, {25, 50, 75, 100}},
        {{2, 3}, true, {50, 100}},
        {{4}, false, {100}},
    };
    for (const FourPages& kind : kFourPages) {
        const SheetPrintout sheet = Printout(kind.pages(), Empty());
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << kind.name << " " << c.chosen.size() << " two " << c.twoSided);
            RecordingSink printer;
            // The recording sink notes every job it receives, so the page total below can be
            // checked against the chosen count.
            EXPECT_EQ(Gauge(sheet, PlanSheetJobs(sheet, c.chosen, c.twoSided, false), printer),
                      c.gauge);
            int pages = 0;
            for (const PageJob& job : printer.jobs)
                pages += int(job.pages.size());
            EXPECT_EQ(pages, c.chosen.size());
        }
    }
}

// Failures are per page when a page cannot be built, and per job when the printer refuses a job.
TEST(FyaaFourPagePlan, AFailingPageIsToldWithItsCauseAndTheOthersGo) {
    // Page 2's file is missing and page 3's filler throws; pages 1 and 4 still go, each as the
    // duplex job of its own that its pair became.
    SheetPrintout sheet = Printout(Fyaa2Pages(), Empty());
    // Points page 2 at a resource path the test expects to be missing, so building that page fails
    // and its cause names the file.
    sheet.paths[1] = u":/pages/FYAA2_29.json"_s;
    const auto fill = sheet.fill;
    // Wraps the sheet's own filler so page 3 throws while every other page is still filled the
    // usual way.
    sheet.fill = [fill](int n) {
        if (n == 3)
            throw std::runtime_error("no room for the terms");
        return fill(n);
    };
    RecordingSink printer;
    QList<SheetPrintFailure> failures;
    const QList<int> gauge =
        Gauge(sheet, PlanSheetJobs(sheet, {1, 2, 3, 4}, true, false), printer, &failures);
    // Failed pages still move the gauge, so it reaches 100.
    EXPECT_EQ(gauge, (QList<int>{25, 50, 75, 100}));
    // Each pair lost one page, so only pages 1 and 4 reach the printer, each as a one-page job.
    ASSERT_EQ(printer.jobs.size(), 2u);
    EXPECT_EQ(printer.jobs[0].title, u"Φ.Υ.Α.Α.(2) Σελ.1"_s);
    EXPECT_EQ(printer.jobs[0].duplex, Duplex::LongSide);
    EXPECT_EQ(printer.jobs[0].pages.size(), 1);
    EXPECT_EQ(printer.jobs[1].title, u"Φ.Υ.Α.Α.(2) Σελ.4"_s);
    // Failures come in page order, each with the page title and its cause text.
    ASSERT_EQ(failures.size(), 2);
    EXPECT_EQ(failures[0].what, u"Φ.Υ.Α.Α.(2) Σελ.2"_s);
    EXPECT_TRUE(failures[0].cause.contains(u"FYAA2_29.json"_s)) << failures[0].cause.toStdString();
    EXPECT_EQ(failures[1].what, u"Φ.Υ.Α.Α.(2) Σελ.3"_s);
    EXPECT_TRUE(failures[1].cause.contains(u"no room for the terms"_s));

    // A pair the printer refuses is told by both its pages, and the next pair still goes.
    RecordingSink refusing;
    refusing.failWith = u"Ο εκτυπωτής «Γραφείο» δεν είναι διαθέσιμος."_s;
    const SheetPrintout whole = Printout(Fyaa3Pages(), Empty());
    // Gauge overwrites failures, so the counts below belong to this run only.
    Gauge(whole, PlanSheetJobs(whole, {1, 2, 3, 4}, true, false), refusing, &failures);
    ASSERT_EQ(failures.size(), 2);
    // A refused pair is reported once, with the titles of both its pages joined by ", ".
    EXPECT_EQ(failures[0].what, u"Φ.Υ.Α.Α.(3) Σελ.1, Φ.Υ.Α.Α.(3) Σελ.2"_s);
    EXPECT_EQ(failures[1].what, u"Φ.Υ.Α.Α.(3) Σελ.3, Φ.Υ.Α.Α.(3) Σελ.4"_s);
    EXPECT_EQ(failures[1].cause, refusing.failWith);
}

namespace {

// Looks among the top-level widgets for a visible one named fiWait.
bool WaitFormShown() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == u"fiWait"_s && w->isVisible())
            return true;
    }
    return false;
}

// A printer that refuses every job, noting whether the wait form and the hourglass were up.
class WatchedPrinter : public RecordingSink {
public:
    bool Send(const PageJob& job, QString* error) override {
        // Sticky: once a job went with both the wait form visible and an override cursor set,
        // waited stays true.
        waited = waited || (WaitFormShown() && QApplication::overrideCursor());
        return RecordingSink::Send(job, error);
    }
    bool waited = false;
};

// Notes, for each message, whether the wait form or the hourglass were still up.
class WatchedPrompts : public test::ScriptedPrompts {
public:
    PromptResult Ask(PromptKind kind, const QString& text, PromptButtons buttons,
                     const QString& caption) override {
        // True if either the wait form or an override cursor was still up when the message was
        // asked.
        busy << (WaitFormShown() || QApplication::overrideCursor());
        return ScriptedPrompts::Ask(kind, text, buttons, caption);
    }
    QList<bool> busy;
};

// A ΦΥΑΑ 2 and a ΦΥΑΑ 3 record as their windows would save them: the sample place, two owners
// (one a usufructuary), every page's lines.
class FyaaFourPages : public Fyaa1Fixture {
protected:
    // The fixture's print output goes to the watched printer and is cleared again on teardown, so
    // no later test prints into a destroyed sink.
    FyaaFourPages() { SetPrintOutput(&printer); }
    ~FyaaFourPages() override { SetPrintOutput(nullptr); }

    // Writes each text into its field of the image.
    static void Fill(RecordImage& image,
                     std::initializer_list<std::pair<NumberTextField, const char16_t*>> texts) {
        for (const auto& [field, text] : texts)
            image.Set(field, QString::fromUtf16(text));
    }
    // The sample place, as the location tab writes it too, and the tax office.
    static void Place(RecordImage& image) {
        using namespace FyaaLayout;
        PlaceProperty(image);
        const char16_t* names[] = {u"ΑΤΤΙΚΗΣ", u"ΚΕΝΤΡΙΚΟΥ ΤΟΜΕΑ", u"ΔΟΚΙΜΗΣ", u"ΔΟΚΙΜΗΣ"};
        for (int i = 1; i <= 4; ++i)
            image.Set(LocationPlaceName(i), QString::fromUtf16(names[i - 1]));
        image.Set(LocationOdos1, u"ΟΔΟΣ ΔΟΚΙΜΗΣ"_s);
        image.Set(Odos(2), u"ΠΛΑΓΙΑ ΔΟΚΙΜΗΣ"_s);
        image.Set(DOY, u"Α' ΑΘΗΝΩΝ"_s);
        image.Set(Etos, u"2018"_s);
    }
    static void Owners(RecordImage& image, const QString& value, const QString& share) {
        using namespace SheetPerson;
        // Person blocks follow one another, each SheetPerson::Size long, so the second person
        // starts one block after FyaaLayout::Persons.
        const int second = FyaaLayout::Persons + Size;
        image.Set(At(FyaaLayout::Persons, BigName), u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s);
        image.Set(At(FyaaLayout::Persons, Name), u"ΓΕΩΡΓΙΟΣ"_s);
        image.Set(At(FyaaLayout::Persons, AFM), u"123456789"_s);
        image.Set(At(FyaaLayout::Persons, Pososto), u"50,00"_s);
        image.Set(At(FyaaLayout::Persons, Kyriotita), qint32(0));
        image.Set(At(FyaaLayout::Persons, Axia), value);
        image.Set(At(FyaaLayout::Persons, AxiaMeridioy), share);
        image.Set(At(second, BigName), u"ΙΩΑΝΝΙΔΟΥ"_s);
        image.Set(At(second, Name), u"ΜΑΡΙΑ"_s);
        image.Set(At(second, Pososto), u"50,00"_s);
        // The second owner has no AFM and ownership kind 2, where the first has kind 0; both hold
        // half.
        image.Set(At(second, Kyriotita), qint32(2));
        image.Set(At(second, Axia), value);
        image.Set(At(second, AxiaMeridioy), share);
    }
    // The filled lines agree: 1.500 × 1,30 × 100,00 × 0,75 = 146.250,00 in ed236. Half of it,
    // 73.125,00, is each owner's share.
    static FyaaRecord Fyaa2Sheet() {
        FyaaRecord sheet;
        sheet.EntType = 2;
        sheet.EntypoDescr = u"ΚΑΤΑΣΤΗΜΑ Γ' ΟΡΟΦΟΥ"_s;
        RecordImage& image = sheet.image;
        Place(image);
        Owners(image, u"146.250,00"_s, u"73.125,00"_s);
        for (BoolField box : {F2::cb202, F2::cbCOr, F2::cb218, F2::cb228})
            image.Set(box, true);
        Fill(image, {{F2::ed201, u"1.500"},        {F2::ed202, u"1,00"},
                     {F2::edSE5, u"2,400"},        {F2::ed213, u"1,30"},
                     {F2::edKB, u"5,00"},          {F2::edKBCopy2, u"5,00"},
                     {F2::edKB1, u"25,00"},        {F2::edTotalKB, u"50,00"},
                     {F2::edEpifania, u"150,00"},  {F2::edEpifaniaCopy2, u"150,00"},
                     {F2::edEpifania1, u"50,00"},  {F2::edKB2, u"50,00"},
                     {F2::edEpifania3, u"100,00"}, {F2::edEpifania4, u"50,00"},
                     {F2::edEpifania5, u"100,00"}, {F2::ed214, u"100,00"},
                     {F2::ed214Copy2, u"100,00"},  {F2::ed218, u"1,00"},
                     {F2::edPalaiotita, u"12"},    {F2::ed222, u"0,75"},
                     {F2::ed228, u"1,00"},         {F2::ed236, u"146.250,00"}});
        return sheet;
    }
    // The worked plot: SE 1,20, TO 1080, TSAO 1,20, K 0,54, SO 1,00, one street, frontage 10,
    // 250 m², a plot fraction of line 315, no vertical ownership.
    static FyaaRecord Fyaa3Sheet() {
        FyaaRecord sheet;
        sheet.EntType = 3;
        sheet.EntypoDescr = u"ΟΙΚΟΠΕΔΟ ΟΔΟΥ ΔΟΚΙΜΗΣ 12"_s;
        RecordImage& image = sheet.image;
        Place(image);
        Owners(image, u"220.725,00"_s, u"110.362,50"_s);
        // The filled lines agree: 1.177,20 in ed302 × 250,00 × 0,7500 = 220.725,00 in ed320, and
        // 1.080,000 + 97,200 = 1.177,200 in edDTO. Each owner's half is 110.362,50.
        for (BoolField box : {F3::cb303, F3::cb315})
            image.Set(box, true);
        Fill(image, {{F3::edTZ1, u"1.080"},         {F3::edSAO1, u"1,2000"},
                     {F3::edTO1, u"1.080,000"},     {F3::edSE1, u"1,200"},
                     {F3::edK1, u"0,54"},           {F3::ed301, u"1,000"},
                     {F3::edTO4, u"1.080,000"},     {F3::edK2, u"0,54"},
                     {F3::edSEMeionEna, u"0,200"},  {F3::edTO5, u"97,200"},
                     {F3::edSAO2, u"1,2000"},       {F3::edDTO, u"1.177,200"},
                     {F3::ed302, u"1.177,20"},      {F3::ed303, u"1,00"},
                     {F3::edKB, u"10,00"},          {F3::edKBCopy2, u"10,00"},
                     {F3::edKB1, u"100,00"},        {F3::edTotalKB, u"200,00"},
                     {F3::edEpifania, u"250,00"},   {F3::edEpifaniaCopy2, u"250,00"},
                     {F3::edEpifania1, u"200,00"},  {F3::edEpifania3, u"250,00"},
                     {F3::ed308, u"250,00"},        {F3::edTEp, u"60,00"},
                     {F3::edIsog, u"40,00"},        {F3::edSE3, u"1,200"},
                     {F3::edTE, u"0,00"},           {F3::edEpifania4, u"250,00"},
                     {F3::edSAO3, u"1,2000"},       {F3::edK3, u"0,54"},
                     {F3::edSEMeionEna1, u"0,200"}, {F3::ed315, u"0,7500"},
                     {F3::ed317, u"0,000"},         {F3::edEpifVertIdioktCopy2, u"60,00"},
                     {F3::ed320, u"220.725,00"}});
        return sheet;
    }
    // The export file in the act's PRINTS folder, named with a backslash and resolved through
    // OfficePath.
    QString PdfPath(const QString& name) const {
        return OfficePath(ActFolder(Core().CurPraxi.IlvaroID()) + u"PRINTS\\"_s + name);
    }

    // The printer records jobs and whether the wait state was up while they were sent; the shell
    // records each file it is asked to open.
    WatchedPrinter printer;
    test::RecordingShell shell;
};

} // namespace

// Sets the range 2 to 3, two-sided, on a printer that refuses everything. Pages 2 and 3 sit in
// different pairs, so two jobs go and two messages follow.
TEST_F(FyaaFourPages, TheWaitFormAndCursorAreGoneBeforeAFailureIsTold) {
    printer.failWith = u"Ο εκτυπωτής «Γραφείο» δεν είναι διαθέσιμος."_s;
    WatchedPrompts watched;
    // In the dialog the end page is set before the start page.
    watched.OnDialog([](QDialog& d) { // the page range: 2 to 3
        test::Click(&d, u"rbPages"_s);
        test::Find<QSpinBox>(&d, u"edToPage"_s)->setValue(3);
        test::Find<QSpinBox>(&d, u"edFromPage"_s)->setValue(2);
        return int(QDialog::Accepted);
    });
    const FyaaRecord sheet = Fyaa2Sheet();
    // The two booleans are passed as true, false.
    SheetPrintPages(Printout(Fyaa2Pages(), sheet), true, false);
    EXPECT_TRUE(printer.waited) << "the wait form and hourglass while the jobs go";
    ASSERT_EQ(watched.texts().size(), 2);
    EXPECT_TRUE(watched.texts()[0].contains(u"«Φ.Υ.Α.Α.(2) Σελ.2»"_s));
    EXPECT_TRUE(watched.texts()[1].contains(printer.failWith));
    // Neither message was asked while the wait form or hourglass were up.
    EXPECT_EQ(watched.busy, (QList<bool>{false, false}));
    EXPECT_FALSE(WaitFormShown());
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(FyaaFourPages, ThePdfHoldsEveryPageOfBothSheets) {
    // The print-code setting is on during this test and reset to a default record at its end, so
    // other tests start from defaults.
    Core().AAParams.image.Set(AAParamsLayout::PrintCode, true);
    struct Case {
        const SheetPages<FyaaRecord>& pages;
        FyaaRecord sheet;
        QString file;
        // Texts each page must hold; the first of each is the description with the page number
        // after a slash.
        QStringList shown[4]; // texts each page holds
    };
    const Case cases[] = {
        {Fyaa2Pages(),
         Fyaa2Sheet(),
         u"FYAA2.Pdf"_s,
         {{u"ΚΑΤΑΣΤΗΜΑ Γ' ΟΡΟΦΟΥ/1"_s, u"ΟΔΟΣ ΔΟΚΙΜΗΣ 12"_s, u"(Επικαρπία)"_s},
          {u"ΚΑΤΑΣΤΗΜΑ Γ' ΟΡΟΦΟΥ/2"_s, u"2,400"_s, u"1.500"_s},
          {u"ΚΑΤΑΣΤΗΜΑ Γ' ΟΡΟΦΟΥ/3"_s, u"150,00"_s},
          {u"ΚΑΤΑΣΤΗΜΑ Γ' ΟΡΟΦΟΥ/4"_s, u"146.250,00"_s}}},
        {Fyaa3Pages(),
         Fyaa3Sheet(),
         u"FYAA3.Pdf"_s,
         {{u"ΟΙΚΟΠΕΔΟ ΟΔΟΥ ΔΟΚΙΜΗΣ 12/1"_s, u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s},
          {u"ΟΙΚΟΠΕΔΟ ΟΔΟΥ ΔΟΚΙΜΗΣ 12/2"_s, u"1.177,20"_s},
          {u"ΟΙΚΟΠΕΔΟ ΟΔΟΥ ΔΟΚΙΜΗΣ 12/3"_s, u"0,7500"_s},
          {u"ΟΙΚΟΠΕΔΟ ΟΔΟΥ ΔΟΚΙΜΗΣ 12/4"_s, u"220.725,00"_s}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // Cleared for each sheet, so one open per export can be counted.
        shell.opened.clear();
        const QString path = SheetExportPdf(Printout(c.pages, c.sheet));
        EXPECT_EQ(path, PdfPath(c.file));
        // The exported file is opened exactly once.
        ASSERT_EQ(shell.opened.size(), 1);
        EXPECT_EQ(test::PdfPageCount(path), 4);
        const QStringList pages = test::PdfPageTexts(path);
        ASSERT_EQ(pages.size(), 4);
        for (int n = 0; n < 4; ++n) {
            for (const QString& text : c.shown[n])
                EXPECT_TRUE(pages[n].contains(text))
                    << "page " << n + 1 << ": " << text.toStdString();
        }
    }
    // The PDF route shows no message and sends nothing to the printer.
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_TRUE(printer.jobs.empty());
    Core().AAParams = TAAParamsRec();
}
