#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "platform/pages/FitLabel.h"

namespace {

// The measure the fitting promises: N points are N * 96 / 72 page units high.
int Height(double points) {
    return qRound(points * 96 / 72);
}

double Width(const QFont& font, double points, const QString& caption) {
    QFont f(font);
    f.setPixelSize(Height(points));
    return QFontMetricsF(f).horizontalAdvance(caption);
}

// The caption word-wrapped in the box at that size, as the page draws two lines.
QRectF Wrapped(const QFont& font, double points, const QString& caption, const QRectF& box) {
    QFont f(font);
    f.setPixelSize(Height(points));
    return QFontMetricsF(f).boundingRect(QRectF(QPointF(0, 0), box.size()),
                                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
}

class FitQRLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        font_ = QFont(QStringLiteral("Arial"));
        font_.setPointSize(10);
        if (QFontInfo(font_).family() != QStringLiteral("Liberation Sans"))
            GTEST_SKIP() << "Arial does not resolve to Liberation Sans here";
    }
    QFont font_;
};

} // namespace

TEST_F(FitQRLabelTest, ShortCaptionKeepsItsSizeCentredOnOneLine) {
    const QString caption = QStringLiteral("ΑΘΗΝΑ");
    const QRectF box(100, 200, 300, 40);
    const QRLabelFit fit = FitQRLabel(font_, caption, box, false);
    EXPECT_EQ(fit.PointSize, 10);
    EXPECT_FALSE(fit.TwoLines);
    EXPECT_DOUBLE_EQ(fit.Top, 200 + 20 - Height(10) / 2);
}

TEST_F(FitQRLabelTest, SelfSizingLabelIsLeftAlone) {
    const QRLabelFit fit =
        FitQRLabel(font_, QStringLiteral("ΠΟΛΥ ΜΕΓΑΛΟ ΚΕΙΜΕΝΟ"), QRectF(10, 20, 5, 5), true);
    EXPECT_EQ(fit.PointSize, 10);
    EXPECT_EQ(fit.Top, 20);
    EXPECT_FALSE(fit.TwoLines);
}

TEST_F(FitQRLabelTest, CaptionThatCanBreakWrapsIntoTwoLines) {
    struct Case {
        QString caption;
        QRectF box;
        double points; // the largest size whose two lines and 6 units fit the height and whose
                       // wrapped caption lies inside the box
    };
    const QString avenue = QStringLiteral("ΛΕΩΦΟΡΟΣ ΒΑΣΙΛΙΣΣΗΣ ΣΟΦΙΑΣ ΚΑΙ ΚΗΦΙΣΙΑΣ");
    const Case cases[] = {
        {avenue, QRectF(50, 70, 250, 40), 10},
        {avenue, QRectF(50, 70, 250, 30), 9},
        {QStringLiteral("ΒΑΣΙΛΙΣΣΗΣ-ΣΟΦΙΑΣ-ΚΑΙ-ΚΗΦΙΣΙΑΣ-ΑΜΠΕΛΟΚΗΠΟΙ"), QRectF(50, 70, 250, 30), 9},
        // At 10 points the caption would take three lines of this narrower box.
        {avenue, QRectF(50, 70, 150, 40), 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.caption.toStdString() << " " << c.box.width());
        ASSERT_GT(Width(font_, 10, c.caption), c.box.width()) << "the caption must not fit";
        const QRLabelFit fit = FitQRLabel(font_, c.caption, c.box, false);
        EXPECT_TRUE(fit.TwoLines);
        EXPECT_EQ(fit.PointSize, c.points);
        EXPECT_LE(2 * Height(fit.PointSize) + 6, c.box.height());
        EXPECT_TRUE(c.box.contains(
            Wrapped(font_, fit.PointSize, c.caption, c.box).translated(c.box.topLeft())));
        EXPECT_EQ(fit.Top, 70) << "two lines keep the label's top";
    }
}

TEST_F(FitQRLabelTest, CaptionShrinksOnOneLineWhenThatGivesTheLargerSize) {
    struct Case {
        const char* why;
        QString caption;
        QRectF box;
    };
    // A box as high as two lines need at 8 points and as wide as one line needs at 8 points.
    const QString tie = QStringLiteral("ΟΔΟΣ ΑΓΙΟΥ ΚΩΝΣΤΑΝΤΙΝΟΥ");
    const double tieWidth = (Width(font_, 8, tie) + Width(font_, 9, tie)) / 2;
    const Case cases[] = {
        {"no blank or dash to break at", QStringLiteral("ΑΓΙΟΣΚΩΝΣΤΑΝΤΙΝΟΣΚΑΙΕΛΕΝΗ"),
         QRectF(0, 100, 150, 40)},
        // Two lines would need 5 points in this low box; one line needs just a little less.
        {"two lines would be smaller", QStringLiteral("ΟΔΟΣ ΑΓΙΟΥ ΚΩΝΣΤΑΝΤΙΝΟΥ"),
         QRectF(0, 100, 150, 20)},
        {"a tie stays on one line", tie, QRectF(0, 100, tieWidth, 2 * Height(8) + 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_GT(Width(font_, 10, c.caption), c.box.width()) << "the caption must not fit";
        const QRLabelFit fit = FitQRLabel(font_, c.caption, c.box, false);
        EXPECT_FALSE(fit.TwoLines);
        EXPECT_LT(fit.PointSize, 10);
        EXPECT_LT(Width(font_, fit.PointSize, c.caption), c.box.width());
        EXPECT_GE(Width(font_, fit.PointSize + 1, c.caption), c.box.width())
            << "one point larger must not fit";
        EXPECT_DOUBLE_EQ(fit.Top, 100 + c.box.height() / 2 - Height(fit.PointSize) / 2);
    }
}

TEST_F(FitQRLabelTest, ALongCaptionShrinksPastSixPointsUntilItFits) {
    // 80 letters without a blank in a name's box: one line, as small as it takes.
    const QString caption(80, QChar(0x03A9));
    const QRectF box(0, 0, 212, 17);
    const QRLabelFit fit = FitQRLabel(font_, caption, box, false);
    EXPECT_FALSE(fit.TwoLines);
    EXPECT_LT(fit.PointSize, 6);
    EXPECT_LT(Width(font_, fit.PointSize, caption), box.width());
    EXPECT_GE(Width(font_, fit.PointSize + 1, caption), box.width());

    // A box too small for any size ends the search at the last size above nothing.
    EXPECT_EQ(FitQRLabel(font_, caption, QRectF(0, 0, 2, 5), false).PointSize, 1);
}
