/*
 * Checks page layouts for tests. It loads pages and lays them out, reporting failures through
 * gtest, compares the texts filled into labels, and measures drawn text with QFontMetricsF in the
 * page's own font to see whether it fits its box. Turned texts are measured in a frame centred on
 * the origin, as the painter sets them after turning about the box's centre; ValueInk and
 * ExpectValueWhole both go through Frame, so ink and box are compared in the same frame.
 */
#include "PageChecks.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

#include "platform/pages/PageJson.h"

using namespace Qt::StringLiterals;

namespace test {

PageDef LoadedPage(const QString& path) {
    QString error;
    std::optional<PageDef> def = LoadPage(path, &error);
    EXPECT_TRUE(def) << error.toStdString();
    // On failure the test carries on with an empty page, the failure already recorded.
    return def.value_or(PageDef{});
}

DrawnPage LaidPage(const QString& path, const PageFill& fill) {
    DrawnPage drawn = LayoutPage(LoadedPage(path), fill);
    EXPECT_TRUE(drawn.faults.isEmpty()) << drawn.faults.join(u", "_s).toStdString();
    return drawn;
}

void ExpectLabelTexts(std::span<const PageFill> fills, std::span<const LabelText> cases) {
    for (const LabelText& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " " << c.label);
        // Pages count from 1: page 1 reads fills[0].
        EXPECT_EQ(fills[size_t(c.page - 1)].FindText(QString::fromLatin1(c.label)), c.text);
    }
}

void ExpectEveryLabelFilled(const PageDef& page, const PageFill& fill) {
    QStringList unfilled;
    for (const LabelDef& label : page.labels) {
        if (!fill.HasText(label.name))
            unfilled << label.name;
    }
    EXPECT_TRUE(unfilled.isEmpty()) << unfilled.join(u", "_s).toStdString();
    // Matching the count catches texts with no label: a fill holding every label plus one extra
    // text has one text too many.
    EXPECT_EQ(fill.TextCount(), page.labels.size());
}

void ExpectTextInside(const DrawnText& drawn, const QRectF& box) {
    // AlignTop makes the measure start at the rect's top. Words wrap only when the style asks for
    // it.
    const int flags =
        int(drawn.style.align) | Qt::AlignTop | (drawn.style.wrap ? Qt::TextWordWrap : 0);
    const QRectF inked =
        QFontMetricsF(PageFont(drawn.style)).boundingRect(drawn.rect, flags, drawn.text);
    EXPECT_TRUE(box.contains(inked))
        << drawn.text.toStdString() << " at " << drawn.style.pointSize << " points takes "
        << inked.width() << "x" << inked.height() << " at (" << inked.left() << ", " << inked.top()
        << "), the box " << box.width() << "x" << box.height() << " at (" << box.left() << ", "
        << box.top() << ")";
}

namespace {

bool QuarterTurn(const TextStyle& style) {
    // Brings negative turns into range: -90 gives (-90 + 180) % 180 = 90, so it is a quarter turn,
    // as is 270; 180 gives 0.
    return ((style.rotation % 180) + 180) % 180 == 90;
}

// The box a turned text is set in by the painter: turned about the box's centre.
QRectF Frame(const TextStyle& style, const QRectF& box) {
    // Any multiple of 360, negative ones included, leaves the box where it is.
    if (style.rotation % 360 == 0)
        return box;
    const QSizeF size = QuarterTurn(style) ? box.size().transposed() : box.size();
    // A 200x40 box turned by 90 becomes a 40x200 frame at (-20, -100).
    return QRectF(QPointF(-size.width() / 2, -size.height() / 2), size);
}

} // namespace

QRectF ValueInk(const DrawnText& drawn) {
    const QFontMetricsF metrics(PageFont(drawn.style));
    const int flags =
        int(drawn.style.align) | Qt::AlignTop | (drawn.style.wrap ? Qt::TextWordWrap : 0);
    const QRectF line = metrics.boundingRect(Frame(drawn.style, drawn.rect), flags, drawn.text);
    // Left, top and width come from the measured line. The height is the font's pixel size rather
    // than the line's height, so the spacing around the line is not counted.
    return QRectF(line.left(), line.top(), line.width(), PageFont(drawn.style).pixelSize());
}

void ExpectValueWhole(const DrawnText& drawn, const QRectF& box) {
    const QFontMetricsF metrics(PageFont(drawn.style));
    const int flags =
        int(drawn.style.align) | Qt::AlignTop | (drawn.style.wrap ? Qt::TextWordWrap : 0);
    const QRectF line = metrics.boundingRect(Frame(drawn.style, drawn.rect), flags, drawn.text);
    // A line taller than one line of the font (plus a hair of slack) means the text was wrapped.
    EXPECT_LE(line.height(), metrics.height() + 1e-6)
        << drawn.text.toStdString() << " is broken into lines in " << drawn.name.toStdString();
    const QRectF ink = ValueInk(drawn);
    // When turned, only the box's size counts, since Frame centres it on the origin just like the
    // ink.
    const QRectF inside = Frame(drawn.style, box);
    constexpr double kSlack = 1e-6;
    EXPECT_TRUE(ink.left() >= inside.left() - kSlack && ink.right() <= inside.right() + kSlack &&
                ink.top() >= inside.top() - kSlack && ink.bottom() <= inside.bottom() + kSlack)
        << drawn.name.toStdString() << ": " << drawn.text.toStdString() << " at "
        << drawn.style.pointSize << " points takes " << ink.width() << "x" << ink.height()
        << " at (" << ink.left() << ", " << ink.top() << "), the box " << inside.width() << "x"
        << inside.height() << " at (" << inside.left() << ", " << inside.top() << ")";
}

void ExpectPagesInOrder(const QStringList& pages, const QStringList& marks) {
    // With counts that differ, the pairwise checks below would index past the end, so the test
    // stops here.
    ASSERT_EQ(pages.size(), marks.size());
    for (qsizetype p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(testing::Message() << "page " << p + 1);
        for (qsizetype q = 0; q < marks.size(); ++q)
            EXPECT_EQ(pages[p].contains(marks[q]), p == q) << marks[q].toStdString();
    }
}

} // namespace test
