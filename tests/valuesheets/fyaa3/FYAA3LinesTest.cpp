#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "valuesheets/frame/FyaaTableCheck.h"
#include "valuesheets/fyaa3/FYAA3Lines.h"

// ΦΥΑΑ 3's box table against the check every sheet's table passes: names, fields and the
// calculation's bindings.

namespace {

TEST(Fyaa3Lines, PassTheSheetTableCheck) {
    const QStringList problems = CheckFyaaTable<Fyaa3Sheet>();
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

} // namespace
