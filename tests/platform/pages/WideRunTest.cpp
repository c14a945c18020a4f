#include <QFontInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/PdfTools.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageJson.h"
#include "platform/pages/PdfDocument.h"

// A wrapping label whose text holds a run of letters wider than its line even one pixel high.

using namespace Qt::StringLiterals;

namespace {

// The page written alone into a PDF: its words as the file's text reads them.
QList<test::PdfWord> Written(const DrawnPage& page) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"page.pdf"_s);
    PdfDocument pdf(path);
    QString error;
    EXPECT_TRUE(pdf.Send(PageJob{u"P"_s, 1, Duplex::None, {page}}, &error));
    EXPECT_TRUE(pdf.Finish(&error)) << error.toStdString();
    return test::PdfPageWords(path, 1);
}

} // namespace

// The run breaks at the line's end, the words after it at their blanks, at the largest size at
// which the whole text lies inside its box: one pixel larger, its last letters pass the box.
TEST(WideRun, BreaksAtTheLinesEndAtTheLargestSizeThatLiesInsideItsBox) {
    if (QFontInfo(PageFont(TextStyle{})).family() != u"Liberation Sans"_s)
        GTEST_SKIP() << "Arial does not resolve to Liberation Sans here";
    const QRectF box(100, 50, 200, 60);
    const QStringList words =
        u"ΑΓΡΟΣ ΕΚΤΟΣ ΣΧΕΔΙΟΥ ΠΟΛΕΩΣ ΣΤΗ ΘΕΣΗ ΒΡΥΣΗ ΤΟΥ ΔΗΜΟΥ ΔΟΚΙΜΗΣ"_s.split(u' ');
    // The run takes some 270 units one pixel high.
    const QString text = u"ΟΔΟΣ 12 "_s + QString(400, u'Α') + u' ' + words.join(u' ');
    for (const char* align : {"left", "right"}) {
        SCOPED_TRACE(align);
        const std::optional<PageDef> def = ParsePage(
            uR"({"name": "P", "labels": [{"name": "d", "rect": [100, 50, 200, 60], "size": 10,
                 "wrap": true, "align": "%1"}]})"_s.arg(QLatin1String(align))
                .toUtf8());
        ASSERT_TRUE(def);
        PageFill fill;
        fill.SetText(u"d"_s, text);
        DrawnPage page = LayoutPage(*def, fill);
        DrawnText& drawn = page.labels[0];
        EXPECT_TRUE(drawn.style.wrap);
        EXPECT_TRUE(drawn.style.breakRuns);
        EXPECT_EQ(drawn.rect, box);
        const int pixels = PageFont(drawn.style).pixelSize();
        EXPECT_GT(pixels, 3) << "far above the smallest size";
        EXPECT_LT(pixels, 13);
        const QList<test::PdfWord> written = Written(page);
        EXPECT_TRUE(test::LettersInside(written, box) == test::Letters(text));
        QStringList read;
        for (const test::PdfWord& word : written)
            read << word.text;
        for (const QString& word : words)
            EXPECT_TRUE(read.contains(word)) << word.toStdString() << " is broken";

        drawn.style.pointSize = (pixels + 1) * 72.0 / 96.0;
        EXPECT_NE(test::LettersInside(Written(page), box), test::Letters(text))
            << "one pixel larger";
    }
}
