/*
 * Checks the shipped TO/K table in the generated sample data against its formulas, and the
 * run-wide TO/K file that is opened by folder name and then closed.
 */
#include <gtest/gtest.h>

#include "refdata/state/RefDataState.h"
#include "refdata/store/SampleSeed.h"
#include "refdata/store/Syn_TO_K.h"
#include "refdata/store/TOKFile.h"

// The shipped file: full geometry, T.O. = price x TSAO x 0,25 and K = 0,40 x SE + 0,05 x TSAO
// in every cell.
TEST(TOKSample, EveryCellFollowsItsFormula) {
    TOKFile file;
    ASSERT_TRUE(file.Open(reftest::SampleSeed() + QStringLiteral("/DBCnst16/TOK2002.TXT")))
        << file.Problem().toStdString();
    for (int r = 1; r <= 111; ++r) {
        for (int c = 1; c <= 29; ++c) {
            double to = 0;
            ASSERT_EQ(file.ReadTOCell(c, r, to), 0) << r << " " << c;
            // The TSAO axis holds thousandths (800 for 0,8), so price x TSAO x 0,25 becomes price
            // x axis value / 4000.
            ASSERT_NEAR(to, ZonePriceAxis()[r - 1] * SAOAxis()[c - 1] / 4000.0, 1e-9)
                << r << " " << c;
        }
    }
    for (int r = 1; r <= 43; ++r) {
        for (int c = 1; c <= 29; ++c) {
            qint32 k = 0;
            ASSERT_EQ(file.ReadKCell(c, r, k), 0) << r << " " << c;
            // K cells come back in hundredths, and the 0,5 tolerance allows for the rounding of
            // each cell.
            ASSERT_NEAR(k, 0.40 * SEAxis()[r - 1] + 0.05 * SAOAxis()[c - 1] / 10.0, 0.5)
                << r << " " << c;
        }
    }
    double to = 0;
    EXPECT_NE(file.ReadTOCell(1, 112, to), 0);
    qint32 value = 0;
    // The interpolated TO is scaled by 1000: 3600 x 1200 / 4000 = 1080, which gives 1080000.
    EXPECT_EQ(InterpolateTO(file, 1200, 3600, value), 0);
    EXPECT_EQ(value, 1080000);
    EXPECT_EQ(InterpolateK(file, 1200, 120, value), 0);
    EXPECT_EQ(value, 54);
}

TEST(TOKRun, TheRunsFileOpensFromTheOfficeFolder) {
    ResetRefData();
    test::TempOffice office;
    reftest::CopyTree(reftest::SampleSeed(), office.path());
    // The folder is passed in lower case with a trailing backslash and must still be found in the
    // office copy.
    ASSERT_TRUE(OpenTOK2002(QStringLiteral("dbcnst16\\")));
    qint32 value = 0;
    qint32 err = -1;
    InterpolateTO(1200, 2300, value, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(value, 690000);
    CloseTOK2002();
    // After CloseTOK2002, the run-wide look-ups report kTOKNoFile through err.
    InterpolateK(1200, 120, value, err);
    EXPECT_EQ(err, kTOKNoFile);
    ResetRefData();
}
