/*
 * Checks how LayoutAssetStatement and PrintAssetStatement turn asset rows into drawn pages. It
 * covers which named label carries which value, how a long text wraps onto qrDescr2 continuation
 * lines, how entries flow over pages with a heading on each, how the gift layout differs from the
 * inheritance one, and whether every amount fits its cell. The helpers build rows (Asset, Worth)
 * and gather a label's texts across pages (Texts). Statement lays a list out and fails the test on
 * any error or page fault. PDF output is checked by reading the finished file's text back.
 */
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/PageChecks.h"
#include "common/PdfTools.h"
#include "common/TestSupport.h"
#include "declarations/assets/AssetStatement.h"
#include "platform/base/NumberFormat.h"
#include "platform/pages/PageFlow.h"
#include "platform/pages/PageJob.h"
#include "platform/pages/PdfDocument.h"

using namespace Qt::StringLiterals;

namespace {

// Only the serial, the text and the total are set. The other value columns keep their defaults,
// which print as empty cells (entry 2 of InheritanceEntriesAndTheirTotal).
AssetRow Asset(int aa, const QString& details, double total = 0) {
    AssetRow row;
    row.AA = aa;
    row.Details = details;
    row.TotalAxia = total;
    return row;
}

// A text of about 700 characters, in words.
QString LongText() {
    // The phrase is repeated 11 times and cut at 700 characters, which is long enough to need
    // continuation lines in both layouts. The cut can fall inside a word, so comparisons use the
    // trimmed text.
    return QString(u"ΔΙΑΜΕΡΙΣΜΑ ΤΟΥ ΠΡΩΤΟΥ ΟΡΟΦΟΥ ΠΟΛΥΚΑΤΟΙΚΙΑΣ ΕΠΙ ΤΗΣ ΟΔΟΥ ΑΘΗΝΩΝ "_s)
        .repeated(11)
        .left(700);
}

// Every text a label of that name prints, over all the pages, in order.
QStringList Texts(const QList<DrawnPage>& pages, const QString& name) {
    // Collects by page, then by label order within a page. For a label drawn once per entry, the
    // list lines up with the entries; a name never drawn gives an empty list.
    QStringList out;
    for (const DrawnPage& page : pages) {
        for (const DrawnText& label : page.labels) {
            if (label.name == name)
                out << label.text;
        }
    }
    return out;
}

QList<DrawnPage> Statement(AssetKind kind, const std::vector<AssetRow>& rows) {
    QString error;
    // Uses EXPECT rather than ASSERT, so the pages come back for further checks even when the
    // layout reports an error or a page fault.
    const QList<DrawnPage> pages = LayoutAssetStatement(kind, rows, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    for (const DrawnPage& page : pages)
        EXPECT_TRUE(page.faults.isEmpty()) << page.faults.join(u", "_s).toStdString();
    return pages;
}

// An asset worth the amount in every value column.
AssetRow Worth(int aa, double amount) {
    // The same amount goes in all four value columns, so one expected string per entry serves
    // every qrAxia cell.
    AssetRow row = Asset(aa, u"ΑΚΙΝΗΤΟ"_s, amount);
    row.AntAxia = amount;
    row.AgorAxia = amount;
    row.DilAxia = amount;
    return row;
}

// The caption's text where the painter sets it, cut at its box as the painter cuts it.
QRectF CaptionExtent(const DrawnText& caption) {
    // Measures the caption with its font, aligned as its style says but from the top, then clipped
    // to its label rect. The total's ink must start at or right of this extent's right edge.
    return QFontMetricsF(PageFont(caption.style))
        .boundingRect(caption.rect, int(caption.style.align) | Qt::AlignTop, caption.text)
        .intersected(caption.rect);
}

} // namespace

// Entry 1 is full, entry 2 has only a zero total and entry 3 has an empty text. The total must be
// 100000 + 0 + 50000.5 = 150000.5, printed as 150.000,50.
TEST(AssetStatement, InheritanceEntriesAndTheirTotal) {
    std::vector<AssetRow> rows = {Asset(1, u"ΟΙΚΟΠΕΔΟ"_s, 100000), Asset(2, u"ΚΑΤΑΘΕΣΗ"_s, 0),
                                  Asset(3, u""_s, 50000.5)};
    rows[0].Eidos = u"Α"_s;
    rows[0].Kategory = 4;
    rows[0].AntAxia = 80000;
    rows[0].AgorAxia = 100000;
    // Category 0 prints as an empty cell, like the zero values of this entry.
    rows[1].Kategory = 0;
    rows[2].AntAxia = 50000.5;
    const QList<DrawnPage> pages = Statement(AssetKind::Inheritance, rows);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(Texts(pages, u"qrAA"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(Texts(pages, u"qrDescr"_s), (QStringList{u"ΟΙΚΟΠΕΔΟ"_s, u"ΚΑΤΑΘΕΣΗ"_s, u""_s}))
        << "an empty text prints its entry with an empty description";
    EXPECT_EQ(Texts(pages, u"qrEidos"_s), (QStringList{u"Α"_s, u""_s, u""_s}));
    EXPECT_EQ(Texts(pages, u"qrKategory"_s), (QStringList{u"4"_s, u""_s, u""_s}));
    EXPECT_EQ(Texts(pages, u"qrAxia1"_s), (QStringList{u"80.000,00"_s, u""_s, u"50.000,50"_s}));
    EXPECT_EQ(Texts(pages, u"qrAxia2"_s), (QStringList{u"100.000,00"_s, u""_s, u""_s}));
    // qrAxia3 shows TotalAxia, so entry 2's zero total is blank and entry 3 shows its 50000.5.
    EXPECT_EQ(Texts(pages, u"qrAxia3"_s), (QStringList{u"100.000,00"_s, u""_s, u"50.000,50"_s}));
    // Short texts need no continuation line, so no qrDescr2 label is drawn at all.
    EXPECT_TRUE(Texts(pages, u"qrDescr2"_s).isEmpty());
    EXPECT_EQ(pages[0].Text(u"qrTotalAxia"_s), u"150.000,50"_s)
        << "the entry without text counts in the total";
}

// The same two rows go through both layouts. The long text must split into a qrDescr line and at
// least one qrDescr2 line, each within its label's width, and the gift layout must need fewer
// lines.
TEST(AssetStatement, ALongTextGoesOnContinuationLinesNarrowerInTheInheritanceLayout) {
    const std::vector<AssetRow> rows = {Asset(1, LongText(), 10), Asset(2, u"ΑΥΤΟΚΙΝΗΤΟ"_s, 5)};
    QList<int> lineCounts;
    for (AssetKind kind : {AssetKind::Inheritance, AssetKind::Gift}) {
        SCOPED_TRACE(int(kind));
        const QList<DrawnPage> pages = Statement(kind, rows);
        ASSERT_EQ(pages.size(), 1);
        EXPECT_EQ(Texts(pages, u"qrAA"_s), (QStringList{u"1"_s, u"2"_s}))
            << "the serial only on the first line";
        const QStringList more = Texts(pages, u"qrDescr2"_s);
        EXPECT_GE(more.size(), 1);
        // The rejoin with single blanks only matches if each line break falls at a blank that the
        // wrap drops.
        EXPECT_EQ((QStringList{Texts(pages, u"qrDescr"_s).first()} + more).join(u' '),
                  LongText().trimmed());
        lineCounts << int(more.size()) + 1;

        // Each line fits its label, and the continuation lines lie right under the entry.
        const QList<DrawnText>& labels = pages[0].labels;
        // lastTop starts at 0, so the first description line is compared with nothing. After it,
        // the 18-unit step is also required from the last continuation line to entry 2's qrDescr.
        double lastTop = 0;
        for (const DrawnText& label : labels) {
            if (label.name != "qrDescr"_L1 && label.name != "qrDescr2"_L1)
                continue;
            EXPECT_LE(QFontMetricsF(PageFont(label.style)).horizontalAdvance(label.text),
                      label.rect.width())
                << label.text.toStdString();
            if (lastTop > 0) {
                EXPECT_EQ(label.rect.top() - lastTop, 18);
            }
            lastTop = label.rect.top();
        }
    }
    // lineCounts holds the loop's order: index 0 is the inheritance layout and index 1 the gift
    // layout.
    EXPECT_LT(lineCounts[1], lineCounts[0]) << "the gift's column is wider";
}

TEST(AssetStatement, AnEmptyListPrintsTheHeadingAndTheSummary) {
    // With no rows there are still one page and a summary whose total reads 0,00.
    const QList<DrawnPage> inheritance = Statement(AssetKind::Inheritance, {});
    ASSERT_EQ(inheritance.size(), 1);
    EXPECT_TRUE(Texts(inheritance, u"qrAA"_s).isEmpty());
    EXPECT_EQ(inheritance[0].Text(u"qrTotalAxia"_s), u"0,00"_s);

    // The gift layout: its own title, no total and no third value column.
    const QList<DrawnPage> gift = Statement(AssetKind::Gift, {Asset(1, u"ΜΕΤΟΧΕΣ"_s, 900)});
    ASSERT_EQ(gift.size(), 1);
    QStringList captions;
    for (const DrawnText& caption : gift[0].captions)
        captions << caption.text;
    EXPECT_TRUE(captions.contains(u"9.ΠΕΡΙΟΥΣΙΑΚΗ ΚΑΤΑΣΤΑΣΗ"_s));
    EXPECT_TRUE(captions.contains(u"Δηλωθείσα Αξία"_s));
    for (const QString& gone : {u"10. ΕΝΕΡΓΗΤΙΚΟ"_s, u"Συνολική Αξία"_s,
                                u"ΣΥΝΟΛΙΚΗ ΑΞΙΑ ΕΝΕΡΓΗΤΙΚΟΥ :"_s, u"Αγοραία  Αξία"_s})
        EXPECT_FALSE(captions.contains(gone)) << gone.toStdString();
    // Label returns a pointer, so false here means the gift page draws no such label at all.
    EXPECT_FALSE(gift[0].Label(u"qrTotalAxia"_s));
    EXPECT_FALSE(gift[0].Label(u"qrAxia3"_s));
}

// Sixty entries with every tenth text long. Each total of 1.25 sums to 60 × 1.25 = 75, printed
// once as 75,00 on the last page.
TEST(AssetStatement, FlowsOverPagesWithTheHeadingOnEachAndTheTotalAtTheEnd) {
    std::vector<AssetRow> rows;
    for (int aa = 1; aa <= 60; ++aa)
        rows.push_back(Asset(aa, aa % 10 == 0 ? LongText() : u"ΚΙΝΗΤΟ %1"_s.arg(aa), 1.25));
    RecordingSink sink;
    QString error;
    // The copy count 2 given here must come back as the job's copies.
    ASSERT_TRUE(PrintAssetStatement(AssetKind::Inheritance, rows, sink, 2, &error))
        << error.toStdString();
    ASSERT_EQ(sink.jobs.size(), 1u);
    const PageJob& job = sink.jobs[0];
    EXPECT_EQ(job.title, u"Κληρονομιές Ενεργητικό"_s);
    EXPECT_EQ(job.copies, 2);
    ASSERT_GE(job.pages.size(), 2);

    QStringList serials = Texts(job.pages, u"qrAA"_s);
    QStringList expected;
    for (int aa = 1; aa <= 60; ++aa)
        expected << QString::number(aa);
    EXPECT_EQ(serials, expected);
    for (const DrawnPage& page : job.pages) {
        SCOPED_TRACE(page.name.toStdString());
        EXPECT_EQ(page.paper, Paper::A4Portrait);
        int headings = 0;
        for (const DrawnText& caption : page.captions)
            headings += caption.text == u"Περιγραφή περιουσιακού στοιχείου"_s;
        EXPECT_EQ(headings, 1);
        // No label may reach below 1123 - 38 = 1085 on any page.
        for (const DrawnText& label : page.labels)
            EXPECT_LE(label.rect.bottom(), 1123 - 38) << label.name.toStdString();
    }
    // Checks the whole job, so the total cannot also appear on an earlier page.
    EXPECT_EQ(Texts(job.pages, u"qrTotalAxia"_s), QStringList{u"75,00"_s});
    EXPECT_EQ(job.pages.last().Text(u"qrTotalAxia"_s), u"75,00"_s);
    // An entry's lines are never split, so every page starts with an entry's first line.
    for (qsizetype p = 1; p < job.pages.size(); ++p)
        EXPECT_EQ(job.pages[p].labels.first().name, u"qrAA"_s) << p;
}

TEST(AssetStatement, ThePdfReadsBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Klironomia.Pdf"_s);
    std::vector<AssetRow> rows = {Asset(1, u"ΟΙΚΟΠΕΔΟ ΣΤΗ ΘΕΣΗ ΛΑΚΚΑ"_s, 100000),
                                  Asset(2, LongText(), 50000.5)};
    PdfDocument pdf(path);
    QString error;
    ASSERT_TRUE(PrintAssetStatement(AssetKind::Inheritance, rows, pdf, 1, &error))
        << error.toStdString();
    // Finish must succeed before the file is read. The check reads the written PDF, not the drawn
    // pages.
    ASSERT_TRUE(pdf.Finish(&error)) << error.toStdString();
    const QStringList pages = test::PdfPageTexts(path);
    ASSERT_EQ(pages.size(), 1);
    for (const QString& text :
         {u"10. ΕΝΕΡΓΗΤΙΚΟ"_s, u"Κατάσταση περιουσιακών στοιχείων"_s, u"ΟΙΚΟΠΕΔΟ ΣΤΗ ΘΕΣΗ ΛΑΚΚΑ"_s,
          u"100.000,00"_s, u"50.000,50"_s, u"ΣΥΝΟΛΙΚΗ ΑΞΙΑ ΕΝΕΡΓΗΤΙΚΟΥ :"_s, u"150.000,50"_s})
        EXPECT_TRUE(pages[0].contains(text)) << text.toStdString();
}

TEST(AssetStatement, EveryAmountPrintsWholeInItsColumnAndTheTotalClearOfItsCaption) {
    const QString kept = qEnvironmentVariable("ILVARO_PAGES_OUT");
    for (AssetKind kind : {AssetKind::Inheritance, AssetKind::Gift}) {
        SCOPED_TRACE(int(kind));
        const std::vector<AssetRow> rows = {Worth(1, 80000), Worth(2, 2000000),
                                            Worth(3, 999999999999.99)};
        const QList<DrawnPage> pages = Statement(kind, rows);
        ASSERT_EQ(pages.size(), 1);
        // Each entry's cells, as the list's file places them, on the entry's own line.
        const FlowDef def = *LoadFlow(AssetStatementPath(kind));
        const PageDef& band = def.Detail(u"DetailBand1"_s)->content;
        QList<double> lineTops;
        for (const DrawnText& label : pages[0].labels) {
            if (label.name == "qrAA"_L1)
                lineTops << label.rect.top() - band.Label(u"qrAA"_s)->rect.top();
        }
        ASSERT_EQ(lineTops.size(), 3);
        int entry = -1;
        for (const DrawnText& label : pages[0].labels) {
            // entry counts the qrAA labels seen so far: -1 before the first, then 0, 1 and 2. This
            // relies on each entry's serial being drawn before its value labels.
            entry += label.name == "qrAA"_L1;
            if (!label.name.startsWith("qrAxia"_L1))
                continue;
            SCOPED_TRACE(label.name.toStdString());
            const QRectF cell =
                band.Label(label.name)->rect.translated(def.area.left(), lineTops[entry]);
            EXPECT_EQ(label.text, (QStringList{u"80.000,00"_s, u"2.000.000,00"_s,
                                               u"999.999.999.999,99"_s}[entry]));
            test::ExpectValueWhole(label, cell);
            // Only the first and smallest amount must keep both its 10-point size and its cell
            // rect unchanged. The larger two only have to print whole.
            if (entry == 0) {
                EXPECT_EQ(label.style.pointSize, 10) << "an amount that fits keeps its size";
                EXPECT_EQ(label.rect, cell);
            }
        }
        // With ILVARO_PAGES_OUT set, each kind's statement is also written as a PDF there, for
        // looking it over.
        if (!kept.isEmpty()) {
            PdfDocument pdf(kept + u"/AssetStatement%1.pdf"_s.arg(int(kind)));
            QString error;
            EXPECT_TRUE(PrintAssetStatement(kind, rows, pdf, 1, &error) && pdf.Finish(&error))
                << error.toStdString();
        }
    }

    // The total beside its caption, in the summary band's room.
    const double totals[] = {150000.5, 10000000000, 999999999999.99};
    const FlowDef def = *LoadFlow(AssetStatementPath(AssetKind::Inheritance));
    // The right edge of the summary's total label on the page, as the layout file places it.
    const double bandRight =
        def.area.left() + def.summary->content.Label(u"qrTotalAxia"_s)->rect.right();
    for (double amount : totals) {
        SCOPED_TRACE(amount);
        const QList<DrawnPage> pages =
            Statement(AssetKind::Inheritance, {Asset(1, u"Α"_s, amount)});
        ASSERT_EQ(pages.size(), 1);
        const DrawnText* total = pages[0].Label(u"qrTotalAxia"_s);
        ASSERT_NE(total, nullptr);
        // FormatNumber with 2 decimals gives, for example, 150000.5 as 150.000,50, matching the
        // total line.
        EXPECT_EQ(total->text, FormatNumber(amount, 2));
        const DrawnText* caption = nullptr;
        for (const DrawnText& c : pages[0].captions) {
            if (c.text == u"ΣΥΝΟΛΙΚΗ ΑΞΙΑ ΕΝΕΡΓΗΤΙΚΟΥ :"_s)
                caption = &c;
        }
        ASSERT_NE(caption, nullptr);
        const QRectF ink = test::ValueInk(*total);
        // The caption is found by its text, and the loop keeps the last match.
        EXPECT_GE(ink.left(), CaptionExtent(*caption).right()) << "the total runs over its caption";
        EXPECT_LE(ink.right(), bandRight) << "the total keeps its right edge";
        // Only 150000.5 must keep 10 points. The 10000000000 and 999999999999.99 totals only need
        // to stay within their bounds.
        if (amount < 1000000) {
            EXPECT_EQ(total->style.pointSize, 10) << "a total that fits keeps its size";
        }
    }
}
