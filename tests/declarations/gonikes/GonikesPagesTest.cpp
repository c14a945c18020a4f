/*
 * Drives the page fillers with the FilledGonikes fixture and checks the results at three depths:
 * the texts a PageFill holds per label name, the geometry of a DrawnPage after layout, and the
 * page texts read back from a written PDF. Def and Laid are the shared helpers: one loads a page
 * definition, the other fills and lays out a page from the GonikesPages list. Pages 2 and 3 read
 * their asset rows from the record image. So a test writes those rows with FillGonikesAssetRows
 * before filling those pages, and writes them again whenever the sheet of lines changes. The
 * PDF-writing tests use a temporary folder, or ILVARO_PAGES_OUT when that variable is set.
 */
#include <QDialog>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/PageChecks.h"
#include "common/PdfTools.h"
#include "common/SheetPdf.h"
#include "common/TestSupport.h"
#include "declarations/assets/AssetLines.h"
#include "declarations/gonikes/GonikesFill.h"
#include "declarations/gonikes/GonikesPagesFixture.h"
#include "declarations/gonikes/GonikesPrint.h"
#include "declarations/gonikes/GonikesTax.h"
#include "declarations/pages/DeclarationPages.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageJson.h"
#include "platform/pages/PdfDocument.h"

// The gift declaration's pages: what each filler writes from the record, page 4's texts turned
// at their places, the facing pages 2 and 3, the page list, the pages as they reach a PDF, and
// the assessment note.

using namespace Qt::StringLiterals;

namespace {

PageDef Def(const QString& path) {
    return test::LoadedPage(path);
}

// page is 1-based and indexes GonikesPages().pages at page - 1. The record is passed through that
// page's own fill function, and the fill is then laid out on the page's definition.
DrawnPage Laid(int page, const GonikesRecord& gift) {
    const auto& p = GonikesPages().pages[page - 1];
    return test::LaidPage(p.path, p.fill(gift));
}

// Offsets typed here apart from the layout: the printed asset rows start at 1585, 173 bytes
// apiece; AntAxia at 111, DilAxia at 142 within a row.
QString AssetValue(const GonikesRecord& gift, int row, int offset) {
    // Worked example: row 1 with offset 111 reads the field at 1585 + 0 + 111 = 1696, and row 3
    // reads it at 1585 + 346 + 111 = 2042, each 30 bytes wide.
    return gift.image.Get(TextField{1585 + 173 * (row - 1) + offset, 30});
}

} // namespace

TEST(GonikesPages, EachLabelPrintsItsOwnField) {
    const GonikesRecord gift = FilledGonikes();
    // Column 1 of the Bari and Prog rows is expected to print "Β1" and "Π1", not the fixture's
    // "Β1-1" and "Π1-1". Prog columns 1 to 4 are on page 2 and columns 5 to 10 on page 3.
    // qlPlirex2_2 and qlDik4 expect "" because the fixture leaves those fields unset.
    const test::LabelText cases[] = {
        {1, "qlDOY", u"Α' ΑΘΗΝΩΝ"_s},
        {1, "qlDilType", u"Αρχική"_s},
        {1, "qlDor1Fld1", u"Δ1-1"_s},
        {1, "qlDor1Fld8", u"Δ1-8"_s},
        {1, "qlDor1Fld20", u"Δ1-20"_s},
        {1, "qlDor2Fld2", u"Δ2-2"_s},
        {1, "qlDor2Fld13", u"Δ2-13"_s},
        {2, "qlSymbAFM", u"111111111"_s},
        {2, "qlSymbBigName", u"ΣΥΜΒΟΛΑΙΟΓΡΑΦΟΥ"_s},
        {2, "qlAntikAFM", u"222222222"_s},
        {2, "qlAntikBigName", u"ΑΝΤΙΚΛΗΤΟΣ"_s},
        {2, "qlAntikName", u"ΝΙΚΟΣ"_s},
        {2, "qlAitia", u"ΓΟΝΙΚΗ ΠΑΡΟΧΗ ΔΙΑΜΕΡΙΣΜΑΤΟΣ"_s},
        {2, "qlFyllo", u"1"_s},
        {2, "qlBari1_1", u"Β1"_s},
        {2, "qlBari1_2", u"Β1-2"_s},
        {2, "qlBari2_3", u"Β2-3"_s},
        {2, "qlBari2_4", u"Β2-4"_s},
        {2, "qlProg1_1", u"Π1"_s},
        {2, "qlProg1_2", u"Π1-2"_s},
        {2, "qlProg4_3", u"Π4-3"_s},
        {2, "qlProg4_4", u"Π4-4"_s},
        {3, "qlSymbName", u"ΜΑΡΙΑ"_s},
        {3, "qlSymbEdra", u"ΑΘΗΝΑ"_s},
        {3, "qlAntikOdos", u"ΣΤΑΔΙΟΥ"_s},
        {3, "qlAntikNum", u"10"_s},
        {3, "qlAntikTK", u"10564"_s},
        {3, "qlAntikDimos", u"ΑΘΗΝΑΙΩΝ"_s},
        {3, "qlAntikDimDiam", u"ΚΕΝΤΡΟ"_s},
        {3, "qlAntikPhone", u"2101234567"_s},
        {3, "qlDeathDate", u"01/02/2003"_s},
        {3, "qlAllosAFM", u"333333333"_s},
        {3, "qlAllosStoixeia", u"ΑΛΛΟΣ ΓΟΝΕΑΣ"_s},
        {3, "qlProg1_5", u"Π1-5"_s},
        {3, "qlProg2_7", u"Π2-7"_s},
        {3, "qlProg3_9", u"Π3-9"_s},
        {3, "qlProg4_10", u"Π4-10"_s},
        {3, "qlSynolo1DRX", u"1.000,00"_s},
        {3, "qlSynolo1EURO", u"2.000,00"_s},
        {3, "qlSynolo2DRX", u"3.000,00"_s},
        {3, "qlSynolo2EURO", u"4.000,00"_s},
        {4, "qlPlirex1_1", u"ΠΛ-1"_s},
        {4, "qlPlirex1_6", u"ΠΛ-6"_s},
        {4, "qlPlirex1_10", u"ΠΛ-10"_s},
        {4, "qlPlirex2_2", u""_s},
        {4, "qlDik1", u"ΠΙΣΤΟΠΟΙΗΤΙΚΟ ΟΙΚΟΓΕΝΕΙΑΚΗΣ ΚΑΤΑΣΤΑΣΗΣ"_s},
        {4, "qlDik3", u"ΤΟΠΟΓΡΑΦΙΚΟ"_s},
        {4, "qlDik4", u""_s},
    };
    const PageFill fills[] = {FillGonikesPage1(gift), FillGonikesPage2(gift),
                              FillGonikesPage3(gift), FillGonikesPage4(gift)};
    test::ExpectLabelTexts(fills, cases);
    // Every label of every page is the filler's: no designed text ever prints.
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        // fills[page - 1] lines up with the page's definition, because the fills array above is
        // built in page order.
        test::ExpectEveryLabelFilled(Def(GonikesPages().pages[page - 1].path), fills[page - 1]);
    }
}

TEST(GonikesPages, EachBoxOfAYesNoPairIsMarkedByItsOwnFlag) {
    namespace L = GonikesLayout;
    const struct {
        const char* pair;
        BoolField yes, no;
    } pairs[] = {{"qlGoneas", L::GoneasYes, L::GoneasNo},
                 {"qlApalFirst", L::ApalFirstYes, L::ApalFirstNo},
                 {"qlForolPsili", L::ForolPsiliYes, L::ForolPsiliNo}};
    for (const auto& p : pairs) {
        // All four combinations are tried, including both flags set. This shows each box follows
        // its own flag, and that neither flag decides the other box.
        for (const auto& [yes, no] :
             {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
            SCOPED_TRACE(testing::Message() << p.pair << " " << yes << no);
            // Each combination starts from a fresh fixture, so flags set for an earlier pair or
            // combination cannot leak in.
            GonikesRecord gift = FilledGonikes();
            gift.image.Set(p.yes, yes);
            gift.image.Set(p.no, no);
            const PageFill fill = FillGonikesPage2(gift);
            const QString name = QString::fromLatin1(p.pair);
            // A set flag prints "X". A clear flag must give a null QString, so an empty but
            // non-null text would also fail here.
            EXPECT_EQ(fill.Text(name + u"Yes"_s), yes ? u"X"_s : QString());
            EXPECT_EQ(fill.Text(name + u"No"_s), no ? u"X"_s : QString());
        }
    }
}

TEST(GonikesPages, PageFourTurnsItsTextsAtTheirPlacesAndDrawsNothingForAnEmptyField) {
    // Across the page image, which sits 40 pixels in from the paper's corner: the proxies'
    // columns and the four documents.
    const struct {
        const char* label;
        double x, y;
    } places[] = {
        {"qlPlirex1_1", 202, 949}, {"qlPlirex1_2", 202, 773}, {"qlPlirex1_3", 202, 705},
        {"qlPlirex1_4", 202, 573}, {"qlPlirex1_5", 202, 539}, {"qlPlirex1_6", 202, 488},
        {"qlPlirex1_7", 202, 393}, {"qlPlirex1_8", 202, 290}, {"qlPlirex1_9", 202, 214},
        {"qlPlirex1_10", 202, 5},  {"qlPlirex2_1", 223, 949}, {"qlPlirex2_8", 223, 290},
        {"qlPlirex2_10", 223, 5},  {"qlDik1", 280, 625},      {"qlDik2", 307, 625},
        {"qlDik3", 334, 625},      {"qlDik4", 361, 625},
    };
    GonikesRecord gift = FilledGonikes();
    // A proxy's document longer than its column shrinks until it fits along it.
    gift.image.Set(At(GonikesLayout::Plirex(1), PlirexRow::Plirexousio),
                   u"ΠΛΗΡΕΞΟΥΣΙΟ ΥΠ' ΑΡΙΘΜ. 12345/2024 ΣΥΜΒΟΛΑΙΟΓΡΑΦΟΥ"_s);
    const DrawnPage page = Laid(4, gift);
    for (const auto& p : places) {
        SCOPED_TRACE(p.label);
        const DrawnText* label = page.Label(QString::fromLatin1(p.label));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->style.rotation, 90);
        // The listed places are relative to the page image, so 40 is added to each. For example,
        // qlDik1 must start at (320, 665).
        EXPECT_EQ(label->rect.topLeft(), QPointF(40 + p.x, 40 + p.y));
        // With a rotation of 90 the text runs along the rect's height, so a turned label must be
        // taller than it is wide.
        EXPECT_GT(label->rect.height(), label->rect.width()) << "its line runs up the page";
        EXPECT_FALSE(label->style.background.isValid()) << "transparent";
        // Only the fields the fixture leaves unset may draw an empty text: every qlPlirex2 column
        // and qlDik4.
        if (QString(p.label).startsWith(u"qlPlirex2"_s) || QString(p.label) == u"qlDik4"_s)
            EXPECT_TRUE(label->text.isEmpty()) << "an empty field draws nothing";
        else
            EXPECT_FALSE(label->text.isEmpty());
    }
    // Two things show that the long document text shrank. Its point size falls below the one in
    // the page definition. Measured in the drawn font, its width is also less than the rect's
    // height, which is the length available along the turned line.
    const DrawnText* document = page.Label(u"qlPlirex1_10"_s);
    EXPECT_LT(document->style.pointSize,
              Def(GonikesPages().pages[3].path).Label(u"qlPlirex1_10"_s)->style.pointSize);
    EXPECT_LT(QFontMetricsF(PageFont(document->style)).horizontalAdvance(document->text),
              document->rect.height());
    // The proxies' columns do not run into one another along the line.
    for (int col = 2; col <= 10; ++col) {
        const QRectF before = page.Label(u"qlPlirex1_%1"_s.arg(col - 1))->rect;
        EXPECT_LT(page.Label(u"qlPlirex1_%1"_s.arg(col))->rect.bottom(), before.top()) << col;
    }
}

TEST(GonikesPages, PageThreeCarriesTheValuesOfTheRowsItsFacingPageTwoPrints) {
    GonikesRecord gift = FilledGonikes();
    // gift is captured by reference. Each call overwrites the record's asset rows and then fills
    // pages 2 and 3 from the same image, so both pages always show the same sheet.
    const auto sheet = [&](const QList<AssetPrintRow>& rows) {
        FillGonikesAssetRows(gift.image, rows);
        return std::pair{FillGonikesPage2(gift), FillGonikesPage3(gift)};
    };
    // The second row has text only in its description. It stands for a continuation line of the
    // first asset, with no number, category or values.
    const QList<AssetPrintRow> first = {
        {u"1"_s, u"ΔΙΑΜΕΡΙΣΜΑ Α' ΟΡΟΦΟΥ"_s, u"Α"_s, u"1"_s, {u"100.000,00"_s, u"120.000,00"_s}},
        {QString(), u"ΕΠΙ ΤΗΣ ΟΔΟΥ ΔΟΚΙΜΗΣ 12"_s, QString(), QString(), {QString(), QString()}},
        {u"2"_s, u"ΑΠΟΘΗΚΗ"_s, u"Α"_s, u"7"_s, {u"5.000,50"_s, QString()}},
    };
    auto [two, three] = sheet(first);
    const struct {
        const char* label;
        QString onTwo; // qlPer<r>_<c> of page 2, or of page 3 for columns 5 and 6
    } cases[] = {
        {"qlPer1_1", u"1"_s},          {"qlPer1_2", u"ΔΙΑΜΕΡΙΣΜΑ Α' ΟΡΟΦΟΥ"_s},
        {"qlPer1_3", u"Α"_s},          {"qlPer1_4", u"1"_s},
        {"qlPer1_5", u"100.000,00"_s}, {"qlPer1_6", u"120.000,00"_s},
        {"qlPer2_1", u""_s},           {"qlPer2_2", u"ΕΠΙ ΤΗΣ ΟΔΟΥ ΔΟΚΙΜΗΣ 12"_s},
        {"qlPer2_5", u""_s},           {"qlPer3_4", u"7"_s},
        {"qlPer3_5", u"5.000,50"_s},   {"qlPer3_6", u""_s},
        {"qlPer4_2", u""_s},           {"qlPer13_5", u""_s},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.label);
        // Columns 5 and 6 hold the values, so those labels are looked up on page 3 and every other
        // column on page 2.
        const bool value = name.endsWith(u"_5"_s) || name.endsWith(u"_6"_s);
        EXPECT_EQ((value ? three : two).FindText(name), c.onTwo) << c.label;
    }
    // This reads the raw image at byte 1696, where row 1's AntAxia sits. It checks that
    // FillGonikesAssetRows wrote the value at the offset the layout uses.
    EXPECT_EQ(AssetValue(gift, 1, 111), u"100.000,00"_s);

    // The next sheet's rows leave nothing of the first on either page.
    std::tie(two, three) =
        sheet({{u"3"_s, u"ΟΙΚΟΠΕΔΟ"_s, QString(), u"2"_s, {u"7,00"_s, u"8,00"_s}}});
    // The one-row sheet replaced rows 1 to 3 of the first call. Row 3's description, its value on
    // page 3 and its AntAxia bytes in the image must all come back empty rather than keep the
    // earlier sheet's data.
    EXPECT_EQ(two.Text(u"qlPer1_2"_s), u"ΟΙΚΟΠΕΔΟ"_s);
    EXPECT_EQ(three.Text(u"qlPer1_5"_s), u"7,00"_s);
    EXPECT_EQ(three.Text(u"qlPer1_6"_s), u"8,00"_s);
    EXPECT_EQ(two.Text(u"qlPer3_2"_s), QString());
    EXPECT_EQ(three.Text(u"qlPer3_5"_s), QString());
    EXPECT_EQ(AssetValue(gift, 3, 111), QString());
}

TEST(GonikesPages, ThePageListTitlesAndFile) {
    const SheetPages<GonikesRecord>& pages = GonikesPages();
    ASSERT_EQ(pages.pages.size(), 4);
    const QString titles[] = {u"Δωρεές Σελ.1"_s, u"Δωρεές Σελ.2"_s, u"Δωρεές Σελ.3"_s,
                              u"Δωρεές Σελ.4"_s};
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(pages.pages[p].title, titles[p]);
        EXPECT_EQ(Def(pages.pages[p].path).paper, Paper::A4Portrait);
    }
    // There are two sheet titles. The PDF test shows their pairing on A3: page 4 with page 1, and
    // page 2 with page 3.
    EXPECT_EQ(pages.sheetTitles, (QStringList{u"Δωρεές Σελ.1-4"_s, u"Δωρεές Σελ.2-3"_s}));
    EXPECT_EQ(pages.pdfName, u"Dorees-Gonikes.Pdf"_s);
    EXPECT_EQ(pages.pdfInUse, u"Υπάρχει ανοιχτό έντυπο Δωρεάς/Γονικής παροχής."_s);
    EXPECT_EQ(pages.failureText, u"Η εκτύπωση απέτυχε."_s);
}

TEST(GonikesPages, ThePdfHoldsTheFourPagesOrTheTwoSheetsInOrder) {
    GonikesRecord gift = FilledGonikes();
    FillGonikesAssetRows(
        gift.image,
        {{u"1"_s, u"ΔΙΑΜΕΡΙΣΜΑ ΔΟΚΙΜΗΣ"_s, u"Α"_s, u"1"_s, {u"100.000,00"_s, u"120.000,00"_s}}});
    QTemporaryDir dir;
    // ILVARO_PAGES_OUT keeps the files for looking them over.
    const QString kept = qEnvironmentVariable("ILVARO_PAGES_OUT");
    // QTemporaryDir deletes its folder when dir goes out of scope. Only the ILVARO_PAGES_OUT path
    // keeps the written files.
    const QString folder = kept.isEmpty() ? dir.path() : kept;
    const auto write = [&](SheetPaper paper, const QString& name) {
        return test::WrittenSheetPages(GonikesPages(), gift, paper, folder + u'/' + name);
    };
    // A text of each page that no other page prints.
    const QString one = u"Δ2-13"_s, two = u"ΔΙΑΜΕΡΙΣΜΑ ΔΟΚΙΜΗΣ"_s, three = u"120.000,00"_s,
                  four = u"ΤΟΠΟΓΡΑΦΙΚΟ"_s;
    // On A4 each page becomes one PDF page, so each page's text, one to four, must appear in page
    // order.
    const QStringList a4 = write(SheetPaper::A4, u"Dorees-Gonikes_A4.pdf"_s);
    test::ExpectPagesInOrder(a4, {one, two, three, four});
    const QStringList a3 = write(SheetPaper::A3, u"Dorees-Gonikes_A3.pdf"_s);
    ASSERT_EQ(a3.size(), 2);
    // The second half of each check makes sure no page lands on both A3 sheets. Sheet 1 holds
    // pages 4 and 1, and sheet 2 holds pages 2 and 3.
    EXPECT_TRUE(a3[0].contains(four) && a3[0].contains(one) && !a3[0].contains(two));
    EXPECT_TRUE(a3[1].contains(two) && a3[1].contains(three) && !a3[1].contains(one));
}

TEST(GonikesPages, TheAssessmentNoteShowsTheDoneeAndTheTaxComputedAfresh) {
    namespace L = GonikesLayout;
    GonikesRecord gift = FilledGonikes();
    const std::pair<TextField, QString> tax[] = {{L::Type, u"0"_s},          {L::Katigoria, u"0"_s},
                                                 {L::Axia, u"400.000,00"_s}, {L::Eggamos, u"1"_s},
                                                 {L::Tekna, u"1"_s},         {L::Nisia, u"0"_s},
                                                 {L::Anapiros, u"0"_s}};
    for (const auto& [field, text] : tax)
        gift.image.Set(field, text);
    // The fixture sets both ApalFirst flags. Clearing No leaves only ApalFirstYes set before the
    // tax is computed.
    gift.image.Set(L::ApalFirstNo, false);
    const DrNoteGrid grid = GonikesAssessmentGrid(gift);
    EXPECT_EQ(grid.amounts[0], u"234.000,00"_s);
    EXPECT_EQ(grid.amounts[6], u"840,00"_s);
    const PageFill fill = FillEkaDr(grid);
    // The grid from GonikesAssessmentGrid sets no title, so the fill leaves qrTitle alone and the
    // page definition's own heading prints. Setting named.title below makes the fill carry that
    // text instead.
    EXPECT_FALSE(fill.HasText(u"qrTitle"_s)) << "the gift keeps the page's own heading";
    // qrDN1 to qrDN3 show party 2's fields 2, 3 and 1, in that order, taken from the fixture's
    // "Δ2-k" texts. Row titles are padded to 30 characters. Row 3 has neither a title nor an
    // amount, so qrT3 is 30 spaces and qrP3 is empty.
    const struct {
        const char* label;
        QString text;
    } cases[] = {
        {"qrDN1", u"Δ2-2"_s},        {"qrDN2", u"Δ2-3"_s},
        {"qrDN3", u"Δ2-1"_s},        {"qrT1", GonikesTax::kRowTitles[0].leftJustified(30)},
        {"qrT3", QString(30, u' ')}, {"qrT7", GonikesTax::kRowTitles[6].leftJustified(30)},
        {"qrP1", u"234.000,00"_s},   {"qrP3", u""_s},
        {"qrP7", u"840,00"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fill.FindText(QString::fromLatin1(c.label)), c.text) << c.label;
    const DrawnPage note = LayoutPage(Def(DeclarationPagePath(u"EKADR"_s)), fill);
    EXPECT_TRUE(note.faults.isEmpty());
    EXPECT_EQ(note.Text(u"qrTitle"_s), u"Εκκαθαριστικό σημείωμα Φόρου Δωρεάς - Γονικής Παροχής"_s);
    DrNoteGrid named = grid;
    named.title = u"Εκκαθαριστικό σημείωμα Φόρου Κληρονομίας"_s;
    EXPECT_EQ(LayoutPage(Def(DeclarationPagePath(u"EKADR"_s)), FillEkaDr(named)).Text(u"qrTitle"_s),
              named.title);

    // Printed on the printer the print dialog keeps.
    test::ScriptedPrompts prompts;
    // Every dialog is accepted. The test then expects exactly one dialog, the print dialog, and no
    // message texts.
    prompts.OnDialog([](QDialog&) { return int(QDialog::Accepted); });
    RecordingSink printer;
    // The printer is a local, so the output is reset to nullptr right after printing. Otherwise
    // later code would print into an object that no longer exists.
    SetPrintOutput(&printer);
    PrintGonikesAssessment(gift);
    SetPrintOutput(nullptr);
    EXPECT_EQ(prompts.dialogsShown().size(), 1);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].title, u"Εκκαθαριστικό σημείωμα Φόρου Δωρεάς - Γονικής Παροχής"_s);
    EXPECT_EQ(printer.jobs[0].pages[0].Text(u"qrP7"_s), u"840,00"_s);
    EXPECT_TRUE(prompts.texts().isEmpty());
    // ILVARO_PAGES_OUT keeps the note as a PDF for looking it over.
    if (const QString kept = qEnvironmentVariable("ILVARO_PAGES_OUT"); !kept.isEmpty()) {
        PdfDocument pdf(kept + u"/EKADR.pdf"_s);
        QString error;
        EXPECT_TRUE(pdf.Send(printer.jobs[0], &error) && pdf.Finish(&error));
    }
}

// Twenty asset lines inside the declaration, two proxies: page 1, then per sheet of lines its
// page 2 and the page 3 facing it, then page 4; and the same on the two A3 sheets of the first.
TEST(GonikesPages, TwentyLinesPrintOnTwoSheetsEachFacedByItsValues) {
    GonikesRecord gift = FilledGonikes();
    // The second proxy gets its own "ΔΕΥΤΕΡΟΣ-c" texts, so page 4 shows two filled proxy columns.
    int c = 1;
    for (const TextField& field : PlirexRow::Columns)
        gift.image.Set(At(GonikesLayout::Plirex(2), field), u"ΔΕΥΤΕΡΟΣ-%1"_s.arg(c++));
    QList<AssetRow> assets;
    // Ten assets each have a two-line Details text, which gives the 20 lines asserted below.
    // AntAxia is 1000·k and DilAxia is 1100·k, so asset 7's DilAxia prints as "7.700,00".
    for (int k = 1; k <= 10; ++k) {
        AssetRow row;
        row.AA = k;
        row.Eidos = RealEstateMark();
        row.Kategory = k;
        row.AntAxia = 1000.0 * k;
        row.DilAxia = 1100.0 * k;
        row.Details = u"ΑΚΙΝΗΤΟ%1 ΔΙΑΜΕΡΙΣΜΑ ΣΤΗΝ ΟΔΟ ΔΟΚΙΜΗΣ\nΓΡΑΜΜΗ ΔΕΥΤΕΡΗ%1"_s.arg(k);
        assets << row;
    }
    const AssetLines lines(GiftAssetLines(), assets);
    ASSERT_EQ(lines.LineCount(), 20);
    const AssetPrintMode inside = AssetPrintMode::InsideDeclaration;
    ASSERT_EQ(lines.Page2SheetCount(inside), 2);

    const QString kept = qEnvironmentVariable("ILVARO_PAGES_OUT");
    QTemporaryDir dir;
    const QString path = (kept.isEmpty() ? dir.path() : kept) + u"/Dorees-Gonikes-20.pdf"_s;
    PdfDocument pdf(path);
    QString error;
    // Each call appends one job to the same PdfDocument. Page order in the file therefore follows
    // the order of the calls.
    const auto send = [&](QList<DrawnPage> pages) {
        EXPECT_TRUE(pdf.Send(PageJob{u"Δωρεές"_s, 1, Duplex::None, pages}, &error))
            << error.toStdString();
    };
    // The jobs are page 1, pages 2 and 3 of sheet 1, pages 2 and 3 of sheet 2, and page 4. That
    // makes six A4 pages before the two A3 sheets bring the total to eight.
    send({Laid(1, gift)});
    for (int s = 1; s <= 2; ++s) {
        // Pages 2 and 3 read their rows from the image, so each sheet's rows are written in before
        // those two pages are laid out.
        FillGonikesAssetRows(gift.image, lines.SheetRows(inside, s));
        send({Laid(2, gift), Laid(3, gift)});
    }
    send({Laid(4, gift)});
    // The A3 sheets of the first sheet of lines.
    FillGonikesAssetRows(gift.image, lines.SheetRows(inside, 1));
    const SheetPrintout printout = Printout(GonikesPages(), gift);
    // Sheets 1 and 2 are planned on A3 and sent into the same PDF. The returned list is expected
    // to be empty.
    EXPECT_TRUE(SendSheetJobs(printout,
                              PlanSheetJobs(printout, {1, 2}, false, false, SheetPaper::A3), 1, pdf,
                              {}, SheetPaper::A3)
                    .isEmpty());
    ASSERT_TRUE(pdf.Finish(&error)) << error.toStdString();

    const QStringList pages = test::PdfPageTexts(path);
    ASSERT_EQ(pages.size(), 8);
    // Sheet 1: assets 1 to 7 (lines 1 to 13, asset 7's second line on sheet 2); sheet 2 the rest.
    EXPECT_TRUE(pages[1].contains(u"ΑΚΙΝΗΤΟ1 "_s) && pages[1].contains(u"ΑΚΙΝΗΤΟ7 "_s));
    EXPECT_FALSE(pages[1].contains(u"ΑΚΙΝΗΤΟ8 "_s));
    // pages[2] is the page 3 facing sheet 1. It carries asset 7's DilAxia (1100·7 = 7.700,00) but
    // not asset 8's (8.800,00).
    EXPECT_TRUE(pages[2].contains(u"7.700,00"_s) && !pages[2].contains(u"8.800,00"_s));
    EXPECT_TRUE(pages[3].contains(u"ΓΡΑΜΜΗ ΔΕΥΤΕΡΗ7"_s) && pages[3].contains(u"ΑΚΙΝΗΤΟ10 "_s));
    EXPECT_FALSE(pages[3].contains(u"ΑΚΙΝΗΤΟ1 "_s));
    // pages[4] is the page 3 facing sheet 2. It holds assets 8 to 10, whose DilAxia runs from
    // 8.800,00 to 11.000,00.
    EXPECT_TRUE(pages[4].contains(u"8.800,00"_s) && pages[4].contains(u"11.000,00"_s));
    EXPECT_FALSE(pages[4].contains(u"7.700,00"_s)) << "the facing page 2's values only";
    // pages[5] is page 4 with both proxies. pages[6] is the A3 sheet pairing page 4 with page 1,
    // which holds "Δ2-13". pages[7] pairs pages 2 and 3 of sheet 1.
    EXPECT_TRUE(pages[5].contains(u"ΔΕΥΤΕΡΟΣ-2"_s) && pages[5].contains(u"ΠΛ-2"_s));
    EXPECT_TRUE(pages[6].contains(u"ΔΕΥΤΕΡΟΣ-2"_s) && pages[6].contains(u"Δ2-13"_s));
    EXPECT_TRUE(pages[7].contains(u"ΑΚΙΝΗΤΟ1 "_s) && pages[7].contains(u"7.700,00"_s));
}
