/*
 * Checks the transfer declaration's printed pages at four stages. Each page filler's texts are
 * read from the record through PageFill. Label rectangles are read from the loaded page
 * definitions. LayoutPage produces a DrawnPage, where fonts, wrapping and fitting show. Finally,
 * PDFs are written for A4 and A3 paper. The Def and Laid helpers report load or layout faults as
 * non-fatal failures and still return a value, so a test keeps going and fails later at its own
 * assertions.
 */
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/PageChecks.h"
#include "common/SheetPdf.h"
#include "declarations/fma/FMAFill.h"
#include "declarations/fma/FMAPagesFixture.h"
#include "declarations/fma/FMAPrint.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageJson.h"
#include "platform/pages/PdfDocument.h"

// The transfer declaration's pages: what each filler writes from the record, where the labels
// sit on the pages we draw, and the pages as they reach a PDF.

using namespace Qt::StringLiterals;

namespace {

// Pages are numbered from 1 and index FmaPages().pages from 0. If loading fails, the error is
// reported and an empty PageDef is returned, so the label lookups after it return null and trip
// their ASSERT_NE.
PageDef Def(int page) {
    QString error;
    std::optional<PageDef> def = LoadPage(FmaPages().pages[page - 1].path, &error);
    EXPECT_TRUE(def) << error.toStdString();
    return def.value_or(PageDef{});
}

// Any layout fault, such as a filled label with no place on its page, is recorded as a failure
// here. Calling Laid alone is therefore a check.
DrawnPage Laid(int page, const FmaRecord& fma) {
    const DrawnPage drawn = LayoutPage(Def(page), FmaPages().pages[page - 1].fill(fma));
    EXPECT_TRUE(drawn.faults.isEmpty()) << drawn.faults.join(u", "_s).toStdString();
    return drawn;
}

} // namespace

TEST(FMAPages, EachLabelPrintsItsOwnField) {
    const FmaRecord fma = FilledFma();
    const struct {
        int page;
        const char* label;
        QString text;
    } cases[] = {
        {1, "qrDOY1", u"Α' ΑΘΗΝΩΝ"_s},
        {1, "qrDilType1", u"X"_s},
        {1, "qrDilType2", u""_s},
        {1, "qrYpoboli1", u""_s},
        {1, "qrYpoboli2", u"X"_s},
        {1, "qrStoixeia1BigName", u"ΕΠΩΝΥΜΟ1 ΟΝΟΜΑ1"_s},
        {1, "qrStoixeia1AFM", u"000000001"_s},
        {1, "qrStoixeia1Address", u"ΟΔΟΣ ΕΠΑΦΗΣ 1"_s},
        {1, "qrStoixeia1Phone", u"210000001"_s},
        {1, "qrYpot", u"ΥΠΟΘΗΚΟΦΥΛΑΚΕΙΟ ΑΘΗΝΩΝ"_s},
        {1, "qrAdeia", u"123/2001"_s},
        {1, "qrPoleodomia", u"ΠΟΛΕΟΔΟΜΙΑ ΑΘΗΝΩΝ"_s},
        {1, "qrYpoxreos", u"ΥΠΟΧΡΕΟΣ ΔΟΚΙΜΗΣ"_s},
        {1, "qrAFMYpoxreoy", u"999999999"_s},
        {1, "qrDOYEdras", u"Β' ΑΘΗΝΩΝ"_s},
        {1, "qrAAYpokat", u"7"_s},
        // Rows 1 to 5 the buyers, 6 to 10 the sellers; the spouse's name before the father's.
        {2, "ql1_1", u"100000001"_s},
        {2, "ql1_2", u"ΕΠΩΝΥΜΟ1"_s},
        {2, "ql1_3", u"ΟΝΟΜΑ1"_s},
        {2, "ql1_4", u"ΣΥΖΥΓΟΣ1 ΓΕΝΟΣ1"_s},
        {2, "ql2_4", u"ΠΑΤΕΡΑΣ2 ΓΕΝΟΣ2"_s},
        {2, "ql3_4", u" "_s},
        {2, "ql6_2", u"ΕΠΩΝΥΜΟ6"_s},
        {2, "ql7_4", u"ΣΥΖΥΓΟΣ7 ΓΕΝΟΣ7"_s},
        {2, "ql10_1", u""_s},
        {2, "qrStoixeia3AFM", u"000000003"_s},
        {2, "qrStoixeia3BigName", u"ΕΠΩΝΥΜΟ3"_s},
        {2, "qrStoixeia3Name", u"ΟΝΟΜΑ3"_s},
        {2, "qrStoixeia3FName", u"ΠΑΤΕΡΑΣ3"_s},
        {2, "qrStoixeia4BigName", u"ΕΠΩΝΥΜΟ4"_s},
        {2, "qrStoixeia4FName", u"ΠΑΤΕΡΑΣ4"_s},
        {2, "qrEpikDiarkeia", u"ΙΣΟΒΙΑ"_s},
        {2, "qrEpikHmerominia", u"02/02/1950"_s},
        {2, "qrEpikAFM", u"888888888"_s},
        {2, "qrEpikBigName", u"ΕΠΙΚΑΡΠΩΤΗΣ ΔΟΚΙΜΗΣ"_s},
        // Amounts above 0 only, two decimals and thousand dots.
        {2, "qrAntikAxia1", u"1.234,50"_s},
        {2, "qrDilAxia1", u""_s},
        {2, "qrTotalAxiaAC2", u"1.000.000,00"_s},
        {2, "qrTempAxia5", u""_s},
        {2, "qrApodoxiTempAxias", u"ΑΠΟΔΕΧΟΜΑΙ"_s},
        {2, "qrFullAxia", u"300.000,00"_s},
        {2, "qrAxiaPosost", u"150.000,00"_s},
        {2, "qrTimima", u"280.000,00"_s},
        {2, "qrTropos", u"ΑΓΟΡΑ 1990"_s},
        {2, "qrKostosProipol", u""_s},
        {2, "qrKostosApolog", u"1.500,00"_s},
        {2, "ql92", u"X"_s},
        {2, "ql93", u""_s},
        {2, "ql94", u"X"_s},
        {2, "ql95", u""_s},
        {2, "ql96", u""_s},
        {2, "ql97", u"2"_s},
        {2, "ql98", u""_s},
        // Page 3: the address always has its three blanks.
        {3, "ql1_3", u"ΟΔΟΣ1 11 11101 ΔΗΜΟΣ1"_s},
        {3, "ql3_3", u"   "_s},
        {3, "ql1_4", u"690000001"_s},
        {3, "ql1_5", u"01/01/1971"_s},
        {3, "ql1_6", u"ΕΠΑΓΓΕΛΜΑ1"_s},
        {3, "ql1_7", u"ΔΟΥ1"_s},
        {3, "ql1_8", u"1/2"_s},
        {3, "ql1_9", u"ΨΚ1"_s},
        {3, "ql1_10", u"ΕΠ1"_s},
        {3, "ql6_8", u"100"_s},
        {3, "qrStoixeia3Address", u"ΟΔΟΣ ΕΠΑΦΗΣ 3"_s},
        {3, "qrStoixeia4Phone", u"210000004"_s},
        {3, "QRM", u"ΔΙΑΜΕΡΙΣΜΑ Α' ΟΡΟΦΟΥ ΕΠΙ ΤΗΣ ΟΔΟΥ ΔΟΚΙΜΗΣ 12."_s},
    };
    // Indexed by page minus one. Page 4 has no entries in the table and is checked separately
    // below.
    PageFill fills[] = {FillFmaPage1(fma), FillFmaPage2(fma), FillFmaPage3(fma)};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " " << c.label);
        const std::optional<QString> text =
            fills[c.page - 1].FindText(QString::fromLatin1(c.label));
        // A fatal assertion returns from the test body, so a label missing from its filler ends
        // the whole test, not only this case.
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, c.text);
    }
    // Page 4 takes nothing from the record.
    EXPECT_EQ(FillFmaPage4(fma).TextCount(), 0);
}

TEST(FMAPages, MarksFollowTheChoices) {
    // The kind, the filing, the family status and the children as each value marks them.
    const struct {
        qint32 dilType, ypoboli, katast, tekna;
        QStringList marked; // of the marks and the children's count
    } cases[] = {
        {0, 0, 0, 0, {u"qrDilType1"_s, u"qrYpoboli1"_s, u"ql93"_s}},
        {1, 1, 3, 3, {u"qrDilType2"_s, u"qrYpoboli2"_s, u"ql96"_s, u"ql97"_s}},
        {2, 1, -1, -1, {u"qrDilType2"_s, u"qrYpoboli2"_s}},
        {0, 1, 2, 1, {u"qrDilType1"_s, u"qrYpoboli2"_s, u"ql95"_s, u"ql97"_s}},
    };
    // Marks are collected in this order, so each expected list must follow it.
    const QStringList all = {u"qrDilType1"_s, u"qrDilType2"_s, u"qrYpoboli1"_s,
                             u"qrYpoboli2"_s, u"ql93"_s,       u"ql94"_s,
                             u"ql95"_s,       u"ql96"_s,       u"ql97"_s};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dilType << " " << c.ypoboli << " " << c.katast);
        FmaRecord fma = FilledFma();
        fma.image.Set(FmaLayout::DilType, c.dilType);
        fma.image.Set(FmaLayout::Ypoboli, c.ypoboli);
        fma.image.Set(FmaLayout::Katast, c.katast);
        fma.image.Set(FmaLayout::Tekna, c.tekna);
        const PageFill one = FillFmaPage1(fma), two = FillFmaPage2(fma);
        QStringList marked;
        for (const QString& name : all) {
            // A label is read from page 1 if page 1 fills it, otherwise from page 2. Any non-empty
            // text counts as marked. For example, {2, 1, -1, -1} marks only qrDilType2 and
            // qrYpoboli2, because Katast -1 selects none of ql93 to ql96 and Tekna -1 leaves ql97
            // empty.
            if (!(one.HasText(name) ? one : two).Text(name).isEmpty())
                marked << name;
        }
        EXPECT_EQ(marked, c.marked);
    }
}

TEST(FMAPages, LabelsSitInTheirBoxesAndFitThem) {
    // A few boxes of each page, (left, top, width, height) inside the band at (38, 38).
    const struct {
        int page;
        const char* label;
        QRectF box;
    } boxes[] = {
        {1, "qrDOY1", {108, 40, 207, 19}},
        {1, "qrDilType2", {274, 120, 42, 30}},
        {1, "qrStoixeia1BigName", {19, 343, 212, 17}},
        {1, "qrAAYpokat", {579, 423, 131, 17}},
        {2, "ql1_1", {26, 51, 102, 23}},
        {2, "ql5_2", {133, 159, 259, 23}},
        {2, "qrStoixeia3Name", {398, 189, 125, 23}},
        {2, "ql6_4", {529, 219, 193, 23}},
        {2, "ql10_3", {398, 327, 125, 23}},
        {2, "qrStoixeia4AFM", {26, 356, 102, 23}},
        {2, "qrTotalAxiaAC5", {610, 627, 102, 19}},
        {2, "qrTropos", {342, 750, 144, 33}},
        {2, "ql96", {159, 863, 18, 16}},
        {3, "ql1_3", {24, 62, 286, 23}},
        {3, "qrStoixeia3Phone", {314, 201, 71, 23}},
        {3, "ql6_5", {392, 230, 60, 23}},
        {3, "ql10_10", {693, 338, 26, 23}},
        {3, "qrStoixeia4Address", {24, 368, 286, 23}},
        {3, "QRM", {29, 448, 686, 495}},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(testing::Message() << "page " << b.page << " " << b.label);
        const PageDef def = Def(b.page);
        const LabelDef* label = def.Label(QString::fromLatin1(b.label));
        ASSERT_NE(label, nullptr);
        // Expected boxes are written relative to the band and shifted by (38, 38) to page
        // coordinates.
        EXPECT_EQ(label->rect, b.box.translated(38, 38));
    }
    // A 40-letter notary's name prints smaller, inside its box.
    FmaRecord fma = FilledFma();
    // A 40-character surname forces the one-line box to shrink its font.
    fma.image.Set(At(FmaLayout::Contact(1), FmaContact::BigName), QString(40, u'Ψ'));
    const DrawnPage one = Laid(1, fma);
    const DrawnText* name = one.Label(u"qrStoixeia1BigName"_s);
    ASSERT_NE(name, nullptr);
    EXPECT_LT(name->style.pointSize, 9);
    // The drawn text must stay within the defined box, not merely start there.
    EXPECT_TRUE(Def(1).Label(u"qrStoixeia1BigName"_s)->rect.contains(name->rect));
    // Every filled label is on its page, and page 4 prints the same whatever the record.
    for (int page = 1; page <= 4; ++page)
        Laid(page, fma);
    // Page 4 shows fixed captions only, so an empty record and a filled one give the same count.
    EXPECT_EQ(Laid(4, FmaRecord()).captions.size(), Laid(4, fma).captions.size());
    EXPECT_TRUE(Laid(4, fma).labels.isEmpty());
}

TEST(FMAPages, PageTwosSmallCaptionsStayOffTheirCellsBorders) {
    // (left, top, width, height) inside the band at (38, 38); each caption keeps a unit clear
    // of the border's line. A caption printed twice is found by its order on the page.
    const struct {
        QString caption;
        int nth;
        QRectF cell;
    } cases[] = {
        {u"Απόδοχή προσωρινής"_s, 0, {13, 650, 144, 25}},
        {u"αξίας"_s, 0, {13, 650, 144, 25}},
        // Right of the first-residence box, above the marital state's boxes.
        {u"Διαγραμμίσατε αναλόγως"_s, 0, {318, 800, 102, 40}},
        {u"Διαγραμμίσατε αναλόγως"_s, 1, {420, 800, 309, 98}},
    };
    const DrawnPage page = Laid(2, FilledFma());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        QList<const DrawnText*> found;
        // Matches are kept in page order, so nth selects the first or second occurrence of a
        // repeated caption.
        for (const DrawnText& caption : page.captions) {
            if (caption.text == c.caption)
                found << &caption;
        }
        ASSERT_GT(found.size(), c.nth);
        // The cell is shrunk by 1 on each side, which is what keeps the caption one unit clear of
        // the border line.
        test::ExpectTextInside(*found[c.nth], c.cell.translated(38, 38).adjusted(1, 1, -1, -1));
    }
}

TEST(FMAPages, ALongTextLiesInsideItsFittedBox) {
    // The notary's name (surname of 40 letters at most, then the first name) in a box one line
    // high, the way of acquisition in a box two lines high.
    const QString widest = u"ΜΩ"_s.repeated(20);
    const QString words = u"ΑΝΑΣΤΑΣΟΠΟΥΛΟΥ ΧΑΤΖΗΓΕΩΡΓΙΟΥ ΠΑΠΑΚΩΝΣΤΑΝΤΙΝΟΥ ΜΩΥΣΕΩΣ ΣΩΤΗΡΟΠΟΥΛΟΥ "
                          u"ΨΩΜΑ ΓΕΩΡΓΙΟΥ"_s;
    // The case expectations depend on these lengths: 40 letters fill the surname field, and 80
    // letters exceed either box.
    ASSERT_EQ(widest.size(), 40);
    ASSERT_EQ(words.size(), 80);
    const struct {
        const char* why;
        QString surname; // the notary's, through the record; empty: `text` straight to the label
        int page;
        const char* label;
        QString text;
        bool twoLines;
    } cases[] = {
        {"a short name", u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s, 1, "qrStoixeia1BigName", {}, false},
        {"a surname of 40 letters", widest, 1, "qrStoixeia1BigName", {}, false},
        {"80 letters in one line's height", {}, 1, "qrStoixeia1BigName", words, true},
        {"80 letters without a blank", {}, 1, "qrStoixeia1BigName", QString(80, u'Ω'), false},
        {"a short way", {}, 2, "qrTropos", u"ΑΓΟΡΑ 1990"_s, false},
        {"40 letters on two lines", {}, 2, "qrTropos", words.left(40), true},
        {"80 letters on two lines", {}, 2, "qrTropos", words, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        FmaRecord fma = FilledFma();
        // When a surname is given, the text goes through the record together with a fixed first
        // name. The filler joins them with one blank, which the expected text below rebuilds.
        if (!c.surname.isEmpty()) {
            fma.image.Set(At(FmaLayout::Contact(1), FmaContact::BigName), c.surname);
            fma.image.Set(At(FmaLayout::Contact(1), FmaContact::Name), u"ΓΕΩΡΓΙΟΣ"_s);
        }
        PageFill fill = FmaPages().pages[c.page - 1].fill(fma);
        const QString label = QString::fromLatin1(c.label);
        // Otherwise the filler's own text for the label is replaced, which tests the layout alone.
        if (!c.text.isEmpty())
            fill.SetText(label, c.text);
        const DrawnPage page = LayoutPage(Def(c.page), fill);
        const DrawnText* drawn = page.Label(label);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->text, c.text.isEmpty() ? c.surname + u" ΓΕΩΡΓΙΟΣ"_s : c.text);
        // Wrapping is expected only for text with blanks that needs more than one line. Eighty
        // letters without a blank cannot wrap and must fit by shrinking.
        EXPECT_EQ(drawn->style.wrap, c.twoLines);
        test::ExpectTextInside(*drawn, Def(c.page).Label(label)->rect);
    }
}

TEST(FMAPages, ThePdfHoldsTheFourPagesOrTheTwoSheetsInOrder) {
    const FmaRecord fma = FilledFma();
    QTemporaryDir dir;
    // ILVARO_PAGES_OUT keeps the two files for looking them over.
    const QString kept = qEnvironmentVariable("ILVARO_PAGES_OUT");
    // QTemporaryDir removes its folder when the test ends, so setting the variable is the only way
    // to keep the files.
    const QString folder = kept.isEmpty() ? dir.path() : kept;
    // The result holds one string per PDF page, as the indexing below uses it.
    const auto write = [&](SheetPaper paper, const QString& name) {
        return test::WrittenSheetPages(FmaPages(), fma, paper, folder + u'/' + name);
    };
    // One marker per declaration page. The marker "two" is seller 1's surname from the filled
    // record, which the checks below expect only on the sheet that carries page 2.
    const QString one = u"ΔΗΛΩΣΗ ΜΕΤΑΒΙΒΑΣΗΣ ΑΚΙΝΗΤΟΥ"_s, two = u"ΕΠΩΝΥΜΟ6"_s,
                  three = u"ΠΕΡΙΓΡΑΦΗ ΑΚΙΝΗΤΟΥ"_s, four = u"ΠΙΝΑΚΑΣ ΥΠΟΛΟΓΙΣΜΟΥ ΦΠΑ"_s;
    const QStringList a4 = write(SheetPaper::A4, u"Metavivaseis_A4.pdf"_s);
    test::ExpectPagesInOrder(a4, {one, two, three, four});
    EXPECT_TRUE(a4[0].contains(u"25. Αυτοπαράδοση"_s));
    EXPECT_TRUE(a4[2].contains(u"ΔΙΑΜΕΡΙΣΜΑ Α' ΟΡΟΦΟΥ"_s));
    // On A3, the first sheet carries pages 4 and 1, and the second carries pages 2 and 3.
    const QStringList a3 = write(SheetPaper::A3, u"Metavivaseis_A3.pdf"_s);
    ASSERT_EQ(a3.size(), 2);
    EXPECT_TRUE(a3[0].contains(four) && a3[0].contains(one) && !a3[0].contains(two));
    EXPECT_TRUE(a3[1].contains(two) && a3[1].contains(three) && !a3[1].contains(one));
}
