#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "valuesheets/frame/FyaaTableCheck.h"
#include "valuesheets/fyaa1/FYAA1Lines.h"

// ΦΥΑΑ 1's box table against the check every sheet's table passes: names, fields and the
// calculation's bindings.

namespace {

TEST(Fyaa1Lines, PassTheSheetTableCheck) {
    const QStringList problems = CheckFyaaTable<Fyaa1Sheet>();
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

} // namespace
