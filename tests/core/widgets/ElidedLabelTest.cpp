#include <QTest>
#include <gtest/gtest.h>

#include "core/widgets/ElidedLabel.h"

using namespace Qt::StringLiterals;

// A long value ends in "…" with the whole value as its tooltip; text() keeps it whole.
TEST(ElidedLabel, ALongValueEndsInAnEllipsisWithTheWholeValueAsTooltip) {
    const QString value = u"ΣΥΣΤΑΣΗ ΟΡΙΖΟΝΤΙΑΣ ΙΔΙΟΚΤΗΣΙΑΣ ΚΑΙ ΠΩΛΗΣΗ ΔΙΑΜΕΡΙΣΜΑΤΟΣ"_s;
    ElidedLabel label;
    label.setText(value);
    label.resize(120, label.sizeHint().height());
    label.grab(); // paints, as the screen would
    EXPECT_TRUE(label.ShownText().endsWith(u'…')) << label.ShownText().toStdString();
    EXPECT_EQ(label.toolTip(), value);
    EXPECT_EQ(label.text(), value);
    EXPECT_LT(label.minimumSizeHint().width(), 120); // a layout may make it narrow

    label.resize(label.fontMetrics().horizontalAdvance(value) + 10, label.height());
    label.grab();
    EXPECT_EQ(label.ShownText(), value);
    EXPECT_TRUE(label.toolTip().isEmpty());
}
