#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "valuesheets/frame/FyaaTableCheck.h"
#include "valuesheets/fyaa2/FYAA2Lines.h"

// ΦΥΑΑ 2's box table against the check every sheet's table passes, and what a reload fills.

namespace {

using namespace Qt::StringLiterals;

TEST(Fyaa2Lines, PassTheSheetTableCheck) {
    const QStringList problems = CheckFyaaTable<Fyaa2Sheet>();
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

// A reload fills the check boxes and these typed or kept boxes; the calculation rebuilds the
// rest.
TEST(Fyaa2Lines, AReloadFillsTheInputsOnly) {
    QStringList loaded;
    int checks = 0;
    for (const SheetBox& box : Fyaa2Sheet::Boxes()) {
        if (box.kind == BoxKind::Check)
            ++checks;
        else if (box.load)
            loaded << QString::fromLatin1(box.name);
    }
    EXPECT_EQ(checks, 43);
    loaded.sort();
    EXPECT_EQ(loaded,
              (QStringList{u"ed225"_s, u"edAdeiaDate"_s, u"edEpifania"_s, u"edKB"_s, u"edMikti"_s,
                           u"edOrofos"_s, u"edPalaiotita"_s, u"edPatari"_s, u"edTotalSurf"_s}));
}

} // namespace
