#include <QRegularExpression>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "platform/base/NumberFormat.h"
#include "valuesheets/frame/FyaaTableCheck.h"
#include "valuesheets/fyaa4/FYAA4Lines.h"

// ΦΥΑΑ 4's box table against the check every sheet's table passes, what a reload fills, and the
// factors its captions write against the calculation's.

namespace {

using namespace Qt::StringLiterals;

TEST(Fyaa4Lines, PassTheSheetTableCheck) {
    const QStringList problems = CheckFyaaTable<Fyaa4Sheet>();
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

// A reload fills the 19 check boxes, the area, the age, the damage factor and the permit date;
// the calculation rebuilds the rest.
TEST(Fyaa4Lines, AReloadFillsTheInputsOnly) {
    QStringList loaded;
    int checks = 0;
    for (const SheetBox& box : Fyaa4Sheet::Boxes()) {
        if (box.kind == BoxKind::Check)
            ++checks;
        else if (box.load)
            loaded << QString::fromLatin1(box.name);
    }
    EXPECT_EQ(checks, 19);
    loaded.sort();
    EXPECT_EQ(loaded, (QStringList{u"ed407"_s, u"ed412"_s, u"edAdeiaDate"_s, u"edPalaiotita"_s}));
}

// The factors the captions write are the ones the calculation applies: the position's shares
// of the SE, and the age table.
TEST(Fyaa4Lines, CaptionsWriteTheCalculationsFactors) {
    QStringList captions;
    for (const SheetBox& box : Fyaa4Sheet::Boxes())
        captions << QString::fromUtf16(box.caption);
    const QString all = captions.join(u'\n');
    for (double share :
         {Fyaa4::kGroundFloor, Fyaa4::kFromStreet, Fyaa4::kFromYard, Fyaa4::kFromShop})
        EXPECT_TRUE(all.contains(FormatNumber(share, 2) + u" ×"_s)) << share;

    static const QRegularExpression band(u"(\\d+)(?: - (\\d+))? χρόνια(?: και άνω)?: (\\S+)"_s);
    int bands = 0;
    for (auto m = band.globalMatch(all); m.hasNext(); ++bands) {
        const QRegularExpressionMatch one = m.next();
        const int from = one.captured(1).toInt();
        const int to = one.captured(2).isEmpty() ? from + 10 : one.captured(2).toInt();
        for (int years = from; years <= to; ++years)
            EXPECT_EQ(FormatNumber(Fyaa4::AgeCoefficient(years), 2), one.captured(3))
                << one.captured(0).toStdString() << " at " << years;
    }
    EXPECT_EQ(bands, Fyaa4::AgeBandCount);
}

} // namespace
