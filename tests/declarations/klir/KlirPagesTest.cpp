/*
 * Builds inheritance-declaration records, mostly from FilledKlir, runs them through the page
 * fillers, layouts, sheet writer and assessment printer reached from KlirPages(), and compares
 * what comes out label by label. The helpers take a 1-based page number and read entry page-1 of
 * KlirPages().pages, so page 1 is pages[0]. Def gives the page's loaded definition, Filled only
 * the texts its fill function produces, and Laid those texts placed on the page with positions and
 * styles. Printing goes through a global output that the assessment test sets to a local sink
 * before PrintKlirAssessment and sets back to null afterwards.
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
#include "declarations/klir/KlirFill.h"
#include "declarations/klir/KlirPagesFixture.h"
#include "declarations/klir/KlirPrint.h"
#include "declarations/klir/KlirTax.h"
#include "declarations/pages/DeclarationPages.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PdfDocument.h"

// The inheritance declaration's pages: what each filler writes from the record, the heirs'
// numbers, the totals, page 4's texts turned at their places, the page list, the pages as they
// reach a PDF, and the assessment note.

using namespace Qt::StringLiterals;

namespace {

// Loads the page's definition from the path stored for it in the page list; used for label
// geometry, fonts and paper.
PageDef Def(int page) {
    return test::LoadedPage(KlirPages().pages[page - 1].path);
}

// Runs the page's own fill function on the record and lays its texts on the loaded page, so each
// drawn label carries the rectangle, rotation and font it will print with.
DrawnPage Laid(int page, const KlirRecord& klir) {
    const auto& p = KlirPages().pages[page - 1];
    return test::LaidPage(p.path, p.fill(klir));
}

// Returns only the label texts the page's fill function writes, with no layout.
PageFill Filled(int page, const KlirRecord& klir) {
    return KlirPages().pages[page - 1].fill(klir);
}

// Where the kept files go: ILVARO_PAGES_OUT, for looking them over, or a folder of the test's.
QString OutFolder(const QTemporaryDir& dir) {
    // qEnvironmentVariable returns an empty string when the variable is unset, so unset and
    // set-to-empty both fall back to the temporary folder.
    const QString kept = qEnvironmentVariable("ILVARO_PAGES_OUT");
    return kept.isEmpty() ? dir.path() : kept;
}

} // namespace

// Each field of the fixture holds its own text, so a label wired to the wrong field shows up as a
// mismatch here; every label of every page must also receive a value from its fill.
TEST(KlirPages, EachLabelPrintsItsOwnField) {
    const KlirRecord klir = FilledKlir();
    // Each case is page, label, expected text. The deceased's fields count from 1 in Texts order,
    // so qlDor1Fld7 reads Κ-7. Heir boxes count from 2, so qlKlir4_9 reads Η4-9. Slot 3 has no tax
    // number, so it gets no number, and slot 5 is never filled. Only documents 1 to 7 are set, so
    // qlDik8 is empty. The total 250000.0 prints as 250.000,00.
    const test::LabelText cases[] = {
        {1, "qlDOY", u"Α' ΑΘΗΝΩΝ"_s},
        {1, "qlDilType", u"Αρχική"_s},
        {1, "qlDor1Fld1", u"Κ-1"_s},
        {1, "qlDor1Fld7", u"Κ-7"_s},
        {1, "qlDor1Fld12", u"Κ-12"_s},
        {1, "qlDor1Fld19", u"Κ-19"_s},
        {1, "qlPubDate", u"03/04/2023"_s},
        {1, "qlArxi", u"ΕΙΡΗΝΟΔΙΚΕΙΟ ΑΘΗΝΩΝ"_s},
        {1, "qlBebai1", u"ώνω"_s},
        {1, "qlBebai5", u"μου"_s},
        {1, "qlDik1", u"ΕΓΓΡΑΦΟ 1"_s},
        {1, "qlDik7", u"ΕΓΓΡΑΦΟ 7"_s},
        {1, "qlDik8", u""_s},
        // An heir is numbered by its slot when it has a tax number.
        {2, "qlKlir1_1", u"1"_s},
        {2, "qlKlir2_1", u"2"_s},
        {2, "qlKlir3_1", u""_s},
        {2, "qlKlir4_1", u"4"_s},
        {2, "qlKlir5_1", u""_s},
        {2, "qlKlir1_2", u"Η1-2"_s},
        {2, "qlKlir2_3", u"Η2-3"_s},
        {2, "qlKlir3_3", u"ΧΩΡΙΣ ΑΦΜ"_s},
        {2, "qlKlir4_9", u"Η4-9"_s},
        {2, "qlKlir5_2", u""_s},
        {2, "qlAntikAFM", u"222222222"_s},
        {2, "qlAntikBigName", u"ΑΝΤΙΚΛΗΤΟΣ"_s},
        {2, "qlAntikName", u"ΝΙΚΟΣ"_s},
        {2, "qlForolPsiliYes", u"X"_s},
        {2, "qlForolPsiliNo", u""_s},
        {2, "qlTotalEnergitiko", u"250.000,00"_s},
        {2, "qlProg1_1", u"Δ1"_s},
        {2, "qlProg4_4", u"Δ4-4"_s},
        {3, "qlKlir1_10", u"Η1-10"_s},
        {3, "qlKlir2_13", u"Η2-13"_s},
        {3, "qlKlir4_16", u"Η4-16"_s},
        // The capacity as its item's number; none chosen prints nothing.
        {3, "qlKlir1_17", u"1"_s},
        {3, "qlKlir2_17", u"3"_s},
        {3, "qlKlir4_17", u""_s},
        {3, "qlAntikOdos", u"ΣΤΑΔΙΟΥ"_s},
        {3, "qlAntikTK", u"10564"_s},
        {3, "qlAntikPhone", u"2101234567"_s},
        {3, "qlApalFirstYes", u"X"_s},
        {3, "qlApalFirstNo", u"X"_s},
        {3, "qlFyllo", u"2"_s},
        {3, "qlPath1_1", u"Π1"_s},
        {3, "qlPath1_2", u"Π1-2"_s},
        {3, "qlPath5_3", u"Π5-3"_s},
        {3, "qlPath8_4", u"Π8-4"_s},
        {3, "qlTotalPathitiko", u"1.234.567,50"_s},
        {3, "qlProg1_5", u"Δ1-5"_s},
        {3, "qlProg4_9", u"Δ4-9"_s},
        {3, "qlSynolo1DRX", u"1.000,00"_s},
        {3, "qlSynolo2EURO", u"4.000,00"_s},
        {4, "qlPlirex1_1", u"ΠΛ1-1"_s},
        {4, "qlPlirex2_10", u"ΠΛ2-10"_s},
    };
    // Kept in page order so that fills[page - 1] pairs with Def(page) in the loop below.
    const PageFill fills[] = {Filled(1, klir), Filled(2, klir), Filled(3, klir), Filled(4, klir)};
    test::ExpectLabelTexts(fills, cases);
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        test::ExpectEveryLabelFilled(Def(page), fills[page - 1]);
    }
}

TEST(KlirPages, PageTwoPrintsTheSheetsAssetRowsAndTheTotalOnlyWhereTheRunLeavesIt) {
    KlirRecord klir = FilledKlir();
    // The second asset row is a continuation line carrying only text, so its number and value
    // cells stay empty; rows after the second get nothing.
    FillKlirAssetRows(klir.image, {{u"1"_s,
                                    u"ΔΙΑΜΕΡΙΣΜΑ Α' ΟΡΟΦΟΥ"_s,
                                    u"Α"_s,
                                    u"1"_s,
                                    {u"100.000,00"_s, u"120.000,00"_s, u"120.000,00"_s}},
                                   {QString(),
                                    u"ΕΠΙ ΤΗΣ ΟΔΟΥ ΔΟΚΙΜΗΣ 12"_s,
                                    QString(),
                                    QString(),
                                    {QString(), QString(), QString()}}});
    const PageFill page = FillKlirPage2(klir);
    const std::pair<const char*, QString> cells[] = {
        {"qlEnerg1_1", u"1"_s},          {"qlEnerg1_2", u"ΔΙΑΜΕΡΙΣΜΑ Α' ΟΡΟΦΟΥ"_s},
        {"qlEnerg1_3", u"Α"_s},          {"qlEnerg1_4", u"1"_s},
        {"qlEnerg1_5", u"100.000,00"_s}, {"qlEnerg1_6", u"120.000,00"_s},
        {"qlEnerg1_7", u"120.000,00"_s}, {"qlEnerg2_2", u"ΕΠΙ ΤΗΣ ΟΔΟΥ ΔΟΚΙΜΗΣ 12"_s},
        {"qlEnerg2_5", u""_s},           {"qlEnerg20_2", u""_s},
    };
    for (const auto& [label, text] : cells)
        EXPECT_EQ(page.FindText(QString::fromLatin1(label)), text) << label;
    // The texts were wrapped for the column they print in: its font and at least its width.
    const PageDef def = Def(2);
    // The asset texts are wrapped with the KlirAssetLines metrics, so every row's text label must
    // use that same font and be at least that wide.
    for (int r = 1; r <= KlirLayout::EnergRows; ++r) {
        const LabelDef* text = def.Label(u"qlEnerg%1_2"_s.arg(r));
        ASSERT_NE(text, nullptr) << r;
        EXPECT_GE(text->rect.width(), KlirAssetLines().width) << r;
        EXPECT_EQ(text->style.family, KlirAssetLines().font.family) << r;
        EXPECT_DOUBLE_EQ(text->style.pointSize, KlirAssetLines().font.pointSize) << r;
        EXPECT_EQ(text->style.bold, KlirAssetLines().font.bold) << r;
    }

    // The totals: two decimals, thousands dots; nothing when not above 0.
    for (const auto& [value, shown] : {std::pair{1234567.5, u"1.234.567,50"_s},
                                       {0.0, QString()},
                                       {-5.0, QString()},
                                       {0.5, u"0,50"_s}}) {
        // Both totals get the same value. For example, 1234567.5 prints as 1.234.567,50 and 0.5 as
        // 0,50, while 0 and -5 both print as an empty string.
        klir.image.Set(KlirLayout::EnergSynolo, value);
        klir.image.Set(KlirLayout::PathSynolo, value);
        EXPECT_EQ(FillKlirPage2(klir).Text(u"qlTotalEnergitiko"_s), shown) << value;
        EXPECT_EQ(FillKlirPage3(klir).Text(u"qlTotalPathitiko"_s), shown) << value;
    }
    // A positive total is set back first, so the empty text checked next can only come from
    // OmitKlirAssetTotal, not from a value at or below 0; row 1's value cell is still printed.
    klir.image.Set(KlirLayout::EnergSynolo, 250000.0);
    OmitKlirAssetTotal(klir);
    EXPECT_EQ(FillKlirPage2(klir).FindText(u"qlTotalEnergitiko"_s), QString());
    EXPECT_EQ(FillKlirPage2(klir).Text(u"qlEnerg1_7"_s), u"120.000,00"_s);
}

TEST(KlirPages, PageFourTurnsTheProxiesAtTheirPlacesAndDrawsNothingForAnEmptyField) {
    // Picture pixels X for proxies 1 and 2, Y by column; the picture sits at (44, 36).
    const double ys[] = {952, 774, 708, 576, 542, 491, 396, 291, 216, 6};
    KlirRecord klir = FilledKlir();
    // Clearing proxy 2's name leaves exactly one empty field, which the loop expects at proxy 2,
    // column 3.
    klir.image.Set(At(KlirLayout::Plirex(2), PlirexRow::Name), QString());
    // A long document shrinks until it fits along its column.
    klir.image.Set(At(KlirLayout::Plirex(1), PlirexRow::Plirexousio),
                   u"ΠΛΗΡΕΞΟΥΣΙΟ ΥΠ' ΑΡΙΘΜ. 12345/2024 ΣΥΜΒΟΛΑΙΟΓΡΑΦΟΥ"_s);
    const DrawnPage page = Laid(4, klir);
    for (int p = 1; p <= 2; ++p) {
        for (int c = 1; c <= 10; ++c) {
            SCOPED_TRACE(testing::Message() << "proxy " << p << " column " << c);
            const DrawnText* label = page.Label(u"qlPlirex%1_%2"_s.arg(p).arg(c));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->style.rotation, 90);
            EXPECT_EQ(label->rect.topLeft(), QPointF(44 + (p == 1 ? 402 : 422), 36 + ys[c - 1]));
            // At a rotation of 90 the text runs along the rectangle's height, so the height is the
            // line's length.
            EXPECT_GT(label->rect.height(), label->rect.width()) << "its line runs up the page";
            EXPECT_FALSE(label->style.background.isValid()) << "transparent";
            EXPECT_EQ(label->text.isEmpty(), p == 2 && c == 3) << "an empty field draws nothing";
        }
    }
    // The long document in proxy 1's column 10 must draw at a smaller size than the definition
    // gives and still fit: its advance width at that size is below the rectangle's height.
    const DrawnText* document = page.Label(u"qlPlirex1_10"_s);
    EXPECT_LT(document->style.pointSize, Def(4).Label(u"qlPlirex1_10"_s)->style.pointSize);
    EXPECT_LT(QFontMetricsF(PageFont(document->style)).horizontalAdvance(document->text),
              document->rect.height());
}

TEST(KlirPages, ThePageListTitlesAndFile) {
    const SheetPages<KlirRecord>& pages = KlirPages();
    ASSERT_EQ(pages.pages.size(), 4);
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(pages.pages[p].title, u"Κληρονομιές Σελ.%1"_s.arg(p + 1));
        EXPECT_EQ(Def(p + 1).paper, Paper::A4Portrait);
    }
    // One A3 sheet carries pages 1 and 4, the other carries pages 2 and 3; the A3 test below
    // checks the sheets in this order.
    EXPECT_EQ(pages.sheetTitles, (QStringList{u"Κληρονομιές Σελ.1-4"_s, u"Κληρονομιές Σελ.2-3"_s}));
    EXPECT_EQ(pages.pdfName, u"Klironomia.Pdf"_s);
    EXPECT_EQ(pages.pdfInUse, u"Υπάρχει ανοιχτή δήλωση φόρου κληρονομιάς."_s);
    EXPECT_EQ(pages.failureText, u"Η εκτύπωση απέτυχε."_s);
}

// Three heirs, nineteen asset lines, eight liabilities, two proxies: the four A4 pages in order
// and the two A3 sheets, the heirs numbered on both.
TEST(KlirPages, ThePdfHoldsTheFourPagesOrTheTwoSheetsInOrder) {
    // Of the nine looped assets, k%3 is nonzero for k = 1, 2, 4, 5, 7 and 8, so those six carry
    // the real-estate mark. Each detail holds a newline, and the tenth asset adds a one-line
    // deposit; the total must come to 19 lines.
    KlirRecord klir = FilledKlir();
    QList<AssetRow> assets;
    for (int k = 1; k <= 9; ++k) {
        AssetRow row;
        row.AA = k;
        row.Eidos = k % 3 ? RealEstateMark() : QString();
        row.Kategory = k;
        row.AntAxia = 10000.0 * k;
        row.AgorAxia = 12000.0 * k;
        // Asset 9 totals 12500.5 × 9 = 112504.5, which page 2 must show as 112.504,50 beside
        // ΓΡΑΜΜΗ ΔΕΥΤΕΡΗ9.
        row.TotalAxia = 12500.5 * k;
        row.Details = u"ΑΚΙΝΗΤΟ%1 ΔΙΑΜΕΡΙΣΜΑ ΣΤΗΝ ΟΔΟ ΔΟΚΙΜΗΣ\nΓΡΑΜΜΗ ΔΕΥΤΕΡΗ%1"_s.arg(k);
        assets << row;
    }
    AssetRow last;
    last.AA = 10;
    last.Details = u"ΚΑΤΑΘΕΣΗ ΣΕ ΤΡΑΠΕΖΑ"_s;
    last.TotalAxia = 1000;
    assets << last;
    const AssetLines lines(KlirAssetLines(), assets);
    ASSERT_EQ(lines.LineCount(), 19);
    FillKlirAssetRows(klir.image, lines.SheetRows(AssetPrintMode::InsideDeclaration, 1));

    QTemporaryDir dir;
    // Writes all the pages on the given paper into a file in OutFolder and returns the text of
    // each output page in order.
    const auto write = [&](SheetPaper paper, const QString& name) {
        return test::WrittenSheetPages(KlirPages(), klir, paper, OutFolder(dir) + u'/' + name);
    };
    // A text of each page that no other page prints.
    const QString one = u"ΕΙΡΗΝΟΔΙΚΕΙΟ ΑΘΗΝΩΝ"_s, two = u"ΚΑΤΑΘΕΣΗ ΣΕ ΤΡΑΠΕΖΑ"_s,
                  three = u"1.234.567,50"_s, four = u"ΠΛ2-10"_s;
    const QStringList a4 = write(SheetPaper::A4, u"Klironomia_A4.pdf"_s);
    test::ExpectPagesInOrder(a4, {one, two, three, four});
    EXPECT_TRUE(a4[1].contains(u"ΓΡΑΜΜΗ ΔΕΥΤΕΡΗ9"_s) && a4[1].contains(u"112.504,50"_s));
    // The first sheet holds page 4's proxy text and page 1's court but no asset; the second holds
    // the asset and page 3's total but not page 1.
    const QStringList a3 = write(SheetPaper::A3, u"Klironomia_A3.pdf"_s);
    ASSERT_EQ(a3.size(), 2);
    EXPECT_TRUE(a3[0].contains(four) && a3[0].contains(one) && !a3[0].contains(two));
    EXPECT_TRUE(a3[1].contains(two) && a3[1].contains(three) && !a3[1].contains(one));
    // Η4-2 is heir 4's box-2 text, and it must appear on the second sheet exactly once.
    EXPECT_EQ(a3[1].count(u"Η4-2"_s), 1) << "heir 4 once, beside its number";
}

TEST(KlirPages, TheAssessmentNoteNamesTheChosenHeirWithTheTaxComputedAfresh) {
    namespace L = KlirLayout;
    KlirRecord klir = FilledKlir();
    // Β, 150.000,00, a disabled heir.
    const std::pair<TextField, QString> tax[] = {{L::KlirNum, u"1"_s},      {L::Katigoria, u"1"_s},
                                                 {L::Axia, u"150000,00"_s}, {L::Anapiros, u"1"_s},
                                                 {L::Anilikos, u"0"_s},     {L::Eggamos, u"0"_s}};
    for (const auto& [field, text] : tax)
        klir.image.Set(field, text);
    klir.image.Set(L::ApalFirstYes, false);
    // Builds the note for heir slot 4. Its amounts must match a fresh computation from the record,
    // and row 6 must come to 7.650,00.
    const DrNoteGrid grid = KlirAssessmentGrid(klir, 4);
    EXPECT_EQ(grid.amounts, KlirTax::ShowGrid(KlirTax::CalcTax(KlirTax::FromRecord(klir))));
    EXPECT_EQ(grid.amounts[6], u"7.650,00"_s);
    const PageFill fill = FillEkaDr(grid);
    const std::pair<const char*, QString> cases[] = {
        {"qrTitle", u"Εκκαθαριστικό σημείωμα Φόρου Κληρονομιάς"_s},
        {"qrDN1", u"Η4-3"_s},
        {"qrDN2", u"Η4-4"_s},
        {"qrDN3", u"Η4-2"_s},
        {"qrT1", KlirTax::kRowTitles[0].leftJustified(30)},
        {"qrP7", u"7.650,00"_s},
    };
    for (const auto& [label, text] : cases)
        EXPECT_EQ(fill.FindText(QString::fromLatin1(label)), text) << label;
    // The name in the note follows the chosen slot: heir 2's surname is its box-3 text, Η2-3.
    EXPECT_EQ(KlirAssessmentGrid(klir, 2).surname, u"Η2-3"_s);

    // Printed on the current printer once the page dialog is answered.
    test::ScriptedPrompts prompts;
    RecordingSink printer;
    // Every print job goes to the recording sink until the output is set back to null. That
    // happens before the sink, a local object, goes out of scope.
    SetPrintOutput(&printer);
    // Accepting the page dialog lets the print job go ahead.
    prompts.OnDialog([](QDialog&) { return int(QDialog::Accepted); });
    PrintKlirAssessment(klir, 1);
    SetPrintOutput(nullptr);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].title, u"Εκκαθαριστικό σημείωμα Φόρου Κληρονομιάς"_s);
    EXPECT_EQ(printer.jobs[0].pages[0].Text(u"qrTitle"_s),
              u"Εκκαθαριστικό σημείωμα Φόρου Κληρονομιάς"_s);
    EXPECT_EQ(printer.jobs[0].pages[0].Text(u"qrDN1"_s), u"Η1-3"_s);
    // Printing must raise no message prompt.
    EXPECT_TRUE(prompts.texts().isEmpty());
    // Only when ILVARO_PAGES_OUT is set, the recorded job is also written to a PDF so it can be
    // looked over; Send must succeed before Finish is called.
    if (const QString kept = qEnvironmentVariable("ILVARO_PAGES_OUT"); !kept.isEmpty()) {
        PdfDocument pdf(kept + u"/EKADR-Klir.pdf"_s);
        QString error;
        EXPECT_TRUE(pdf.Send(printer.jobs[0], &error) && pdf.Finish(&error));
    }
}
