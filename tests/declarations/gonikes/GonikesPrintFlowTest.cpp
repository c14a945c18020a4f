/*
 * Checks the gift declaration's print, PDF, statement and note commands end to end, through a
 * fixture that records printer jobs, files opened by the shell and prompts shown. Most tests add
 * assets under one declaration code, pick the paper, sides and what to do with a long list through
 * Settings, choose a page range, click print, and compare the jobs' page names, duplex modes and
 * drawn field texts. Facing pairs a page 2 with the page 3 beside it and checks them row by row.
 * The plan test calls GonikesPrintout and SendSheetRun directly, with no form, to watch the
 * progress percentages.
 */
#include "declarations/gonikes/GonikesPrintFlow.h"
#include "common/PdfTools.h"
#include "declarations/assets/AssetPrintRunFixture.h"
#include "declarations/assets/GiftAssets.h"
#include "declarations/gonikes/GonikesPagesFixture.h"
#include "platform/table/TableFixtures.h"

// The gift declaration's commands as its form calls them, over assets in the act's table: the
// pages and jobs on A4 with continuation sheets, one- and two-sided, the statement after the
// pages, A3, the PDF read back, the file held open, the statement button.

namespace {

// The declaration code that every added asset is filed under and that each print click is given,
// so the commands read exactly these assets.
constexpr qint32 kCode = 7;
const QString P1 = u"GONIKES_1"_s, P2 = u"GONIKES_2"_s, P3 = u"GONIKES_3"_s, P4 = u"GONIKES_4"_s;
// Title of the statement's job; a test tells whether the statement printed by comparing it with
// the title of the last job.
const QString kStatement = u"Δωρεές Ενεργητικό"_s;

class GonikesPrintFlow : public AssetPrintRunFixture {
protected:
    // Fixes the asset kind and declaration code so each test only gives how many assets to add and
    // how many description lines each one has.
    void AddAssets(int count, int lines) {
        AssetPrintRunFixture::AddAssets(AssetKind::Gift, kCode, count, lines);
    }
    // Every print in this fixture goes through the same filled record, so what gets printed
    // depends only on the assets, Settings and Range.
    void Print() { GonikesPrintClick(gift, kCode); }
    static QString PdfPath() { return ActPdf(u"Dorees-Gonikes.Pdf"_s); }
    void Keep(const QString& name) const { KeepPdf(PdfPath(), name); }

    // The one declaration that all of this fixture's print and PDF clicks use.
    GonikesRecord gift = FilledGonikes();
};

// A page 2 and the page 3 facing it: every row numbering an asset on page 2 has that asset's
// values on page 3, every other row none; the serials page 2 numbers.
QList<int> Facing(const DrawnPage& two, const DrawnPage& three) {
    // Collects the serials in row order; a continuation line has no serial and adds nothing, so an
    // asset split across two sheets is counted once.
    QList<int> serials;
    // A page 2 and a page 3 each hold 13 rows.
    for (int r = 1; r <= 13; ++r) {
        const QString aa = two.Text(u"qlPer%1_1"_s.arg(r));
        // An empty serial cell converts to 0, so k == 0 marks a row with no asset.
        const int k = aa.toInt();
        SCOPED_TRACE(testing::Message() << "row " << r << " asset " << k);
        // An asset's page 3 values come from its serial: asset 7 shows HundredsShown(70) in column
        // 5 and HundredsShown(77), read as 7.700,00, in column 6. An empty row must show nothing
        // in either column.
        EXPECT_EQ(three.Text(u"qlPer%1_5"_s.arg(r)), k ? HundredsShown(10 * k) : QString());
        EXPECT_EQ(three.Text(u"qlPer%1_6"_s.arg(r)), k ? HundredsShown(11 * k) : QString());
        if (k)
            serials << k;
    }
    return serials;
}

} // namespace

TEST_F(GonikesPrintFlow, TwentyLinesInsideOneSidedPrintEachSheetFacedByItsValues) {
    // 10 assets of 2 lines each make 20 lines. The first page 2 takes 13 of them and a second page
    // 2/3 pair takes the other 7.
    AddAssets(10, 2);
    Settings(false, false, false, true);
    Range(1, 1); // inside the declaration every page prints, whatever the range
    Print();
    // One-sided printing sends each page as its own job: pages 1, 2 and 3, then the continuation
    // pages 2 and 3, then page 4.
    EXPECT_EQ(JobPageNames(printer), (QList<QStringList>{{P1}, {P2}, {P3}, {P2}, {P3}, {P4}}));
    EXPECT_EQ(JobDuplexes(printer), QList<Duplex>(6, Duplex::None));
    const QList<DrawnPage> pages = Pages();
    ASSERT_EQ(pages.size(), 6);
    EXPECT_EQ(printer.jobs[2].title, u"Δωρεές Σελ.3"_s);
    // Lines 1 to 13 (assets 1 to 7, the second line of 7 on the next sheet), then 14 to 20.
    EXPECT_EQ(Facing(pages[1], pages[2]), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    // The first line of asset 7 fills row 13, so row 1 of the continuation sheet is its second
    // line, with no serial. Rows 2 to 7 hold assets 8 to 10 and row 8 is empty, as the checks
    // below confirm.
    EXPECT_EQ(Facing(pages[3], pages[4]), (QList<int>{8, 9, 10}));
    EXPECT_EQ(pages[1].Text(u"qlPer13_2"_s), u"ΑΚΙΝΗΤΟ7 ΔΙΑΜΕΡΙΣΜΑ"_s);
    EXPECT_EQ(pages[3].Text(u"qlPer1_2"_s), u"ΓΡΑΜΜΗ2-7"_s);
    EXPECT_EQ(pages[3].Text(u"qlPer7_2"_s), u"ΓΡΑΜΜΗ2-10"_s);
    EXPECT_EQ(pages[3].Text(u"qlPer8_2"_s), QString());
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(GonikesPrintFlow, TwoSidedPairsFollowThePrintedPages) {
    const QString both = u"Εκτύπωση Εντύπων"_s;
    const Duplex L = Duplex::LongSide, S = Duplex::ShortSide;
    // Each case gives the assets to add, whether lines print inside and whether the binding is
    // reversed, the page range, and the jobs and duplex modes expected.
    const struct {
        int count, lines;
        bool inside, reverse;
        int from, to;
        QList<QStringList> jobs;
        QList<Duplex> duplex;
    } cases[] = {
        {10, 2, true, false, 1, 4, {{P1, P2}, {P3, P2}, {P3, P4}}, {L, L, L}},
        {10, 2, true, true, 2, 3, {{P1, P2}, {P3, P2}, {P3, P4}}, {S, S, S}},
        {3, 1, false, false, 1, 4, {{P1, P2}, {P3, P4}}, {L, L}},
        {3, 1, false, false, 2, 3, {{P2}, {P3}}, {L, L}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " assets " << c.from << "-" << c.to);
        QString error;
        // Starts each case from an empty table. Serials that do not exist are deleted without any
        // check, which is why the error is ignored.
        for (qint32 aa = 10; aa >= 1; --aa)
            DeleteAsset(AssetKind::Gift, kCode, aa, &error);
        AddAssets(c.count, c.lines);
        // Clears the jobs left by the previous case, so each case compares only its own.
        printer.jobs.clear();
        // The last two arguments are the case's inside and reverse flags. Reverse switches every
        // job from long-side to short-side duplex.
        Settings(false, false, true, c.inside, c.reverse);
        Range(c.from, c.to);
        Print();
        EXPECT_EQ(JobPageNames(printer), c.jobs);
        EXPECT_EQ(JobDuplexes(printer), c.duplex);
        // Only the two cases with lines inside give three jobs. In them, the second page of the
        // middle job is the continuation page 2, and the first page of the last job is the page 3
        // that faces it.
        if (c.jobs.size() == 3) {
            for (const PageJob& job : printer.jobs)
                EXPECT_EQ(job.title, both);
            EXPECT_EQ(Facing(printer.jobs[1].pages[1], printer.jobs[2].pages[0]),
                      (QList<int>{8, 9, 10}));
        }
    }
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(GonikesPrintFlow, FourteenAssetsWithTheStatementChosenPrintEveryLineOnTheSheets) {
    // 14 one-line assets make 14 lines, one more than a page holds.
    AddAssets(14, 1);
    Settings(false, false); // the statement, as the dialog offers it for a long list
    Range(1, 4);
    Print();
    // Even with the statement chosen, the 14th line goes to a continuation sheet and no statement
    // job follows.
    EXPECT_EQ(JobPageNames(printer), (QList<QStringList>{{P1}, {P2}, {P3}, {P2}, {P3}, {P4}}));
    const QList<DrawnPage> pages = Pages();
    ASSERT_EQ(pages.size(), 6);
    EXPECT_EQ(Facing(pages[1], pages[2]), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(Facing(pages[3], pages[4]), QList<int>{14});
    EXPECT_EQ(pages[3].Text(u"qlPer1_2"_s), u"ΑΚΙΝΗΤΟ14 ΔΙΑΜΕΡΙΣΜΑ"_s);
}

TEST_F(GonikesPrintFlow, TheStatementFollowsTheFourPagesOfALongListOfFewAssets) {
    // 3 assets of 5 lines each give 15 lines but only 3 assets. Page 2 then shows one row per
    // asset that refers to the statement.
    AddAssets(3, 5); // 15 lines
    const struct {
        bool a3;
        int from, to;
        QList<QStringList> declaration; // the jobs before the statement's
        bool statement;
    } cases[] = {
        {false, 1, 4, {{P1}, {P2}, {P3}, {P4}}, true},
        {false, 1, 3, {{P1}, {P2}, {P3}}, false},
        {true, 1, 2, {{P4 + u'+' + P1}, {P2 + u'+' + P3}}, true},
        {true, 2, 2, {{P2 + u'+' + P3}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "A3 " << c.a3 << " " << c.from << "-" << c.to);
        printer.jobs.clear();
        Settings(c.a3, false);
        Range(c.from, c.to);
        Print();
        // The statement job comes after the declaration's jobs only when the range reaches page 4.
        // On A3 that means the sheet of pages 4 and 1.
        ASSERT_EQ(printer.jobs.size(), c.declaration.size() + (c.statement ? 1 : 0));
        const QList<QStringList> names = JobPageNames(printer);
        EXPECT_EQ(names.mid(0, c.declaration.size()), c.declaration);
        EXPECT_EQ(printer.jobs.back().title == kStatement, c.statement);
        // Page 2, alone or in its sheet, has a row per asset pointing to the statement.
        const DrawnPage& two = printer.jobs[c.a3 ? c.declaration.size() - 1 : 1].pages[0];
        EXPECT_EQ(two.Text(u"qlPer1_2"_s),
                  u"1ο περιουσιακό στοιχείο ( ως συνημμένη κατάσταση ...)"_s);
        EXPECT_EQ(two.Text(u"qlPer3_1"_s), u"3"_s);
        EXPECT_EQ(two.Text(u"qlPer4_2"_s), QString());
        if (c.a3) {
            // On an A3 sheet, page 3's values print beside page 2: asset 3's column 6 is
            // HundredsShown(33).
            EXPECT_EQ(two.Text(u"qlPer3_6"_s), HundredsShown(33)) << "the facing half's values";
        }
    }
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(GonikesPrintFlow, AThreePrintsTheFirstThirteenLinesOnTheSheetOfPagesTwoAndThree) {
    AddAssets(14, 1);
    // A3, two-sided, with the statement chosen. The range 1 to 2 covers both A3 sheets.
    Settings(true, false, true);
    Range(1, 2);
    Print();
    // Both sheets go in one job; the continuation sheet is not printed.
    ASSERT_EQ(JobPageNames(printer), (QList<QStringList>{{P4 + u'+' + P1, P2 + u'+' + P3}}));
    EXPECT_EQ(printer.jobs[0].duplex, Duplex::LongSide);
    const DrawnPage& sheet = printer.jobs[0].pages[1];
    EXPECT_EQ(sheet.paper, Paper::A3Landscape);
    // Pages 2 and 3 are drawn as one landscape page, so that page is given for both sides.
    EXPECT_EQ(Facing(sheet, sheet), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

TEST_F(GonikesPrintFlow, ThePdfHoldsThePagesInOrderAndTheStatementAfterThem) {
    AddAssets(10, 2);
    // The PDF command: A4, a long list of few assets on the statement, appended.
    EXPECT_EQ(GonikesPdfClick(gift, kCode), PdfPath());
    ASSERT_EQ(shell.opened.size(), 1);
    Keep(u"Dorees-Gonikes-statement.pdf"_s);
    QStringList pages = test::PdfPageTexts(PdfPath());
    // 20 lines with the statement make four declaration pages plus the statement. The statement
    // holds both asset 1's first line and asset 10's second line.
    ASSERT_EQ(pages.size(), 5);
    EXPECT_TRUE(pages[0].contains(u"Δ2-13"_s));
    EXPECT_TRUE(pages[1].contains(u"10ο περιουσιακό στοιχείο"_s));
    EXPECT_TRUE(pages[2].contains(u"11.000,00"_s));
    EXPECT_TRUE(pages[3].contains(u"ΤΟΠΟΓΡΑΦΙΚΟ"_s));
    EXPECT_TRUE(pages[4].contains(u"ΑΚΙΝΗΤΟ1 "_s) && pages[4].contains(u"ΓΡΑΜΜΗ2-10"_s));

    // From the settings, the lines inside: 1, 2, 3, 2', 3, 4.
    Settings(false, true, false, true);
    // The settings from the line above send the print to the PDF file, not the printer. Lines
    // inside give six pages split after asset 7's first line.
    Print();
    Keep(u"Dorees-Gonikes-inside.pdf"_s);
    pages = test::PdfPageTexts(PdfPath());
    ASSERT_EQ(pages.size(), 6);
    const struct {
        int page;
        QString has, lacks;
    } cases[] = {
        {1, u"ΑΚΙΝΗΤΟ7 "_s, u"ΓΡΑΜΜΗ2-7"_s}, {2, u"7.700,00"_s, u"8.800,00"_s},
        {3, u"ΓΡΑΜΜΗ2-7"_s, u"ΑΚΙΝΗΤΟ7 "_s}, {4, u"8.800,00"_s, u"7.700,00"_s},
        {5, u"ΤΟΠΟΓΡΑΦΙΚΟ"_s, u"ΑΚΙΝΗΤΟ"_s},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(pages[c.page].contains(c.has)) << c.page;
        EXPECT_FALSE(pages[c.page].contains(c.lacks)) << c.page;
    }

    // A3 from the settings: the two sheets and the statement the sheet of page 2 points to.
    Settings(true, true);
    Print();
    Keep(u"Dorees-Gonikes-A3.pdf"_s);
    // A3 gives the two sheets and the statement, three pages in all.
    EXPECT_EQ(test::PdfPageCount(PdfPath()), 3);
    EXPECT_TRUE(test::RunTool(u"pdfinfo"_s, {PdfPath()}).contains(u"(A3)"_s));
    // Each of the three PDF runs opened its file, and none reached the printer.
    EXPECT_EQ(shell.opened.size(), 3);
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(GonikesPrintFlow, AFileHeldOpenIsToldAndLeftAsItWas) {
    AddAssets(10, 2);
    // The click is passed as a function so the helper can run it while the file is held open.
    ExpectHeldPdfLeftAsItWas(
        u"Dorees-Gonikes.Pdf"_s, [&] { return GonikesPdfClick(gift, kCode); },
        u"Υπάρχει ανοιχτό έντυπο Δωρεάς/Γονικής παροχής."_s);
}

TEST_F(GonikesPrintFlow, TheStatementButtonPrintsEveryAssetWithTheDialogsCopies) {
    AddAssets(3, 1);
    prompts.OnDialog([](QDialog& d) {
        // The copies typed in the dialog become the job's copies.
        test::Find<QSpinBox>(&d, u"edCopies"_s)->setValue(2);
        return int(QDialog::Accepted);
    });
    GonikesStatementClick(kCode);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].title, kStatement);
    EXPECT_EQ(printer.jobs[0].copies, 2);
    // Makes the next job fail. The message shown joins a general failure notice, the job's title
    // and the printer's own text.
    printer.failWith = u"Ο εκτυπωτής δεν απαντά."_s;
    prompts.OnDialog([](QDialog&) { return int(QDialog::Accepted); });
    GonikesStatementClick(kCode);
    EXPECT_EQ(prompts.texts(),
              QStringList{u"Η εκτύπωση απέτυχε.\n«Δωρεές Ενεργητικό»: Ο εκτυπωτής δεν απαντά."_s});
}

// The assessment note goes through the print dialog: to the printer chosen there, or to a file
// of the act named after the note, opened once written.
TEST_F(GonikesPrintFlow, TheNoteGoesToThePrinterOrAPdfFileChosenInThePrintDialog) {
    prompts.OnDialog([](QDialog& d) {
        // Picking the first printer in the dialog sends the note to the recording printer.
        test::Find<QComboBox>(&d, u"cbPrinter"_s)->setCurrentIndex(0);
        return int(QDialog::Accepted);
    });
    GonikesNoteClick(gift);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].pages[0].Text(u"qrDN1"_s), u"Δ2-2"_s);

    printer.jobs.clear();
    // Answering the dialog with a PDF file writes a one-page file in the act's folder, named after
    // the note, and opens it. Nothing goes to the printer.
    prompts.OnDialog(AnswerPdfFile);
    GonikesNoteClick(gift);
    EXPECT_TRUE(printer.jobs.empty());
    const QString path = ActPdf(u"Εκκαθαριστικό σημείωμα Φόρου Δωρεάς - Γονικής Παροχής.Pdf"_s);
    EXPECT_EQ(test::PdfPageCount(path), 1);
    ASSERT_EQ(shell.opened.size(), 1);
    EXPECT_EQ(shell.opened[0].toLocalFile(), path);
    EXPECT_EQ(prompts.dialogsShown().size(), 2);
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// The gauge steps once per printed page: a continuation sheet adds two steps, page 3 and page 2.
TEST(GonikesPrintPlan, TheGaugeStepsOncePerPrintedPage) {
    const struct {
        int assets;
        QList<int> gauge;
    } cases[] = {{3, {25, 50, 75, 100}}, {10, {17, 33, 50, 67, 83, 100}}};
    for (const auto& c : cases) {
        // Rows are default-built apart from a two-line description, so each asset takes two lines.
        std::vector<AssetRow> assets(size_t(c.assets));
        for (AssetRow& row : assets)
            row.Details = u"ΔΙΑΜΕΡΙΣΜΑ\nΔΕΥΤΕΡΗ ΓΡΑΜΜΗ"_s;
        // 3 assets take 6 lines, so there are four pages and steps of 25. 10 assets take 20 lines,
        // so there are six pages, rounded to 17, 33, 50, 67, 83 and 100.
        const SheetPrintout printout = GonikesPrintout(
            FilledGonikes(), assets, AssetPrintMode::InsideDeclaration, SheetPaper::A4);
        RecordingSink sink;
        QList<int> gauge;
        // An empty return means the run sent every page without error.
        EXPECT_TRUE(SendSheetRun(printout, ChosenSheetUnits(printout, SheetPaper::A4, 1, 4), false,
                                 false, 1, sink, [&](int percent) { gauge << percent; })
                        .isEmpty());
        EXPECT_EQ(gauge, c.gauge) << c.assets;
    }
}

// Page 2 holds amounts of 30 places and serials of 3: an amount from 1.000.000.000,00 prints
// whole, and a thousandth asset, whose serial would print cut, stops the print and the PDF.
TEST_F(GonikesPrintFlow, PageTwoPrintsWhatItsFieldsHoldAndStopsAtAThousandthAsset) {
    AddDeclarationAsset(AssetKind::Gift, kCode, u"ΜΕΓΑΛΟ"_s, 1234567890.12);
    Settings(false, false);
    Range(1, 4);
    Print();
    ASSERT_EQ(JobPageNames(printer), (QList<QStringList>{{P1}, {P2}, {P3}, {P4}}));
    EXPECT_EQ(printer.jobs[1].pages[0].Text(u"qlPer1_1"_s), u"1"_s);
    EXPECT_EQ(printer.jobs[2].pages[0].Text(u"qlPer1_5"_s), u"1.234.567.890,12"_s);
    EXPECT_TRUE(prompts.texts().isEmpty());

    {
        // Writes serials 2 to 1000 straight into the asset table, each with value 1000. The raw
        // file is closed at the end of the block, before printing reads the table.
        tables::RawFile raw(OfficePath(AssetTableName(AssetKind::Gift)));
        ASSERT_TRUE(raw.Exec(u"INSERT INTO GonikDet (InCode, AA, AntAxia, Details) "
                             u"WITH RECURSIVE n(k) AS (SELECT 2 UNION ALL SELECT k + 1 FROM n "
                             u"WHERE k < 1000) SELECT %1, k, 1000, 'Α' FROM n"_s.arg(kCode)));
    }
    printer.jobs.clear();
    Print();
    // The PDF command stops too and returns no path.
    EXPECT_EQ(GonikesPdfClick(gift, kCode), QString());
    const QString said = u"Η δήλωση έχει 1000 περιουσιακά στοιχεία, ενώ η σελίδα 2 τα αριθμεί "
                         u"έως το 999. Τυπώστε τα με την «Εκτύπωση κατάστασης»."_s;
    // The same message is shown twice, once for the print and once for the PDF.
    EXPECT_EQ(prompts.texts(), (QStringList{said, said}));
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_FALSE(QFileInfo::exists(PdfPath()));
}
