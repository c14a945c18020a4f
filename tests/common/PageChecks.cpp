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
    EXPECT_EQ(fill.TextCount(), page.labels.size());
}

void ExpectTextInside(const DrawnText& drawn, const QRectF& box) {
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

void ExpectPagesInOrder(const QStringList& pages, const QStringList& marks) {
    ASSERT_EQ(pages.size(), marks.size());
    for (qsizetype p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(testing::Message() << "page " << p + 1);
        for (qsizetype q = 0; q < marks.size(); ++q)
            EXPECT_EQ(pages[p].contains(marks[q]), p == q) << marks[q].toStdString();
    }
}

} // namespace test
