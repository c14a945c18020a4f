#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <functional>

#include "declarations/descriptions/SheetCheckList.h"
#include "declarations/fma/FMAPagesFixture.h"
#include "declarations/fma/FMAPrint.h"
#include "declarations/fma/FmaFixture.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageJson.h"

// The transfer's description on its page (page 3): a run of letters wider than its line even at
// the page's smallest size breaks at the line's end; every other description prints as it did.

using namespace Qt::StringLiterals;

namespace {

using FmaWideRun = FmaFixture;

const PageDef& DescriptionPage() {
    static const PageDef def = *LoadPage(FmaPages().pages[2].path);
    return def;
}

const LabelDef& Description() {
    return *DescriptionPage().Label(u"QRM"_s);
}

// The description's size as the page set it before a run could break: wrapped at its blanks, the
// largest from its own down to one pixel at which its lines lie between the box's sides and its
// last line's em box above the box's bottom.
int WordWrappedPixels(const QString& text) {
    const QRectF box = Description().rect;
    QFont font = PageFont(Description().style);
    const int designed = font.pixelSize();
    for (int pixels = designed; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font);
        const QRectF lines =
            metrics.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        constexpr double kSlack = 1e-6;
        if (lines.left() >= box.left() - kSlack && lines.right() <= box.right() + kSlack &&
            lines.bottom() - (metrics.height() - pixels) <= box.bottom() + kSlack)
            return pixels;
    }
    return 1;
}

// A page painted on white at twice its units; paint adds to it.
QImage Painted(const DrawnPage& page, const std::function<void(QPainter&)>& paint = {}) {
    QImage image((PaperSize(page.paper) * 2).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(2, 2);
    PaintPage(painter, page);
    if (paint)
        paint(painter);
    return image;
}

} // namespace

// A sheet's paragraph and then 2.890 «Α» with no blank, saved and written to the PDF: every
// letter of it lies on the page and inside the description's box.
TEST_F(FmaWideRun, ARunWiderThanItsLineAtTheSmallestSizeBreaksInsideThePageAndTheBox) {
    AddAaghs(u"ΑΓΡΟΣ ΣΤΗ ΒΡΥΣΗ"_s);
    auto form = NewForm();
    form->show();
    test::Find<SheetCheckList>(form.get(), u"clsFromFYAA"_s)->item(0)->setCheckState(Qt::Checked);
    test::Click(form.get(), u"btSelectedFYAA"_s);
    auto* memo = test::Find<QPlainTextEdit>(form.get(), u"mmDetails"_s);
    const QString paragraph = memo->toPlainText();
    ASSERT_FALSE(paragraph.isEmpty());
    ASSERT_LE(paragraph.size(), 3000 - 2891) << paragraph.toStdString() << " passes 3000 places";
    memo->setPlainText(paragraph + u'\n' + QString(2890, u'Α'));
    ASSERT_GT(Save(form.get()), 0);
    ExpectPdf(form.get(), u"Metavivaseis.Pdf"_s, 4);
    ASSERT_FALSE(shell.opened.isEmpty());

    const QList<test::PdfWord> words = test::PdfPageWords(shell.opened.last().toLocalFile(), 3);
    const QString letters = test::Letters(paragraph) + QString(2890, u'Α');
    const QString inside = test::LettersInside(words, Description().rect);
    EXPECT_TRUE(inside == letters)
        << inside.size() << " of its " << letters.size() << " letters lie inside the box";
    // ILVARO_PAGES_OUT keeps the file for looking it over.
    if (const QString kept = qEnvironmentVariable("ILVARO_PAGES_OUT"); !kept.isEmpty())
        QFile::copy(shell.opened.last().toLocalFile(), kept + u"/WideRun.pdf"_s);
}

// Descriptions that fit at some size print as they did, pixel for pixel: words of almost 3.000
// places; a run of 60 «Α», which fits its line at the page's own size; a run of 200 «Α», wider
// than its line at that size, which shrinks the text until it fits.
TEST(FMAWideRun, ADescriptionThatFitsAtSomeSizePrintsAsItDid) {
    const QString paragraph = FilledFma().image.Get(FmaLayout::Details);
    QString words;
    while (words.size() < 2950)
        words += u"ΟΙΚΟΠΕΔΟ ΕΚΤΑΣΗΣ 250 Τ.Μ. ΣΤΗ ΘΕΣΗ ΒΡΥΣΗ ΤΟΥ ΔΗΜΟΥ ΔΟΚΙΜΗΣ. "_s;
    const struct {
        const char* what;
        QString text;
        bool shrinks;
    } cases[] = {
        {"words", words.trimmed(), true},
        {"a run of 60", paragraph + u' ' + QString(60, u'Α'), false},
        {"a run of 200", paragraph + u' ' + QString(200, u'Α'), true},
    };
    const LabelDef& label = Description();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LE(c.text.size(), 3000);
        FmaRecord fma = FilledFma();
        fma.image.Set(FmaLayout::Details, c.text);
        DrawnPage page = LayoutPage(DescriptionPage(), FmaPages().pages[2].fill(fma));
        const DrawnText* drawn = page.Label(u"QRM"_s);
        ASSERT_NE(drawn, nullptr);
        const int pixels = WordWrappedPixels(c.text);
        EXPECT_EQ(pixels < PageFont(label.style).pixelSize(), c.shrinks) << pixels;
        EXPECT_EQ(PageFont(drawn->style).pixelSize(), pixels);
        EXPECT_TRUE(drawn->style.wrap);
        EXPECT_FALSE(drawn->style.breakRuns);
        EXPECT_EQ(drawn->rect, label.rect);

        const QImage printed = Painted(page);
        page.labels.removeIf([](const DrawnText& t) { return t.name == u"QRM"_s; });
        const QImage before = Painted(page, [&](QPainter& painter) {
            QFont font = PageFont(label.style);
            font.setPixelSize(pixels);
            painter.setFont(font);
            painter.setPen(label.style.colour);
            painter.drawText(label.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, c.text);
        });
        EXPECT_TRUE(printed == before) << "the page differs from the one printed before";
    }
}
