/*
 * Checks that ChooseSAO, run after Tick and CollectProsops, picks the result SAO label and TSAO
 * from the ticked frontage rows. SetSAOs rewrites the working rows for each case, and every row
 * sits in the same zone, so only the SAO fields tell the rows apart. Each case resets the
 * reference data and sets the municipality before it fills rows, so nothing carries over from the
 * case before. The second test shows which municipality and code pairs keep a code's label when
 * its value is 0; the others fall back to ΠΟΛΕΟΔΟΜΙΑ and 0.
 */
#include <gtest/gtest.h>
#include <vector>

#include "refdata/zone/ZoneCalc.h"
#include "refdata/zone/ZoneTestHost.h"

using namespace Qt::StringLiterals;
using namespace zonetest;

namespace {

// One frontage's SAO code and value, with a second code and value that default to empty and 0.
struct SAOs {
    QString sao;
    double tsao;
    QString sao2 = {};
    double tsao2 = 0;
};

// Clears first so rows from a longer earlier case cannot stay; rows[0] becomes working row 1,
// since rows are numbered from 1.
void SetSAOs(const std::vector<SAOs>& rows) {
    Work().ClearRows();
    for (int i = 0; i < int(rows.size()); ++i) {
        TFrontageRow r = Row(Zone(u"Α"_s, 3000, 1.0), 0, rows[i].sao, rows[i].tsao);
        r.SAO2 = rows[i].sao2;
        r.TSAO2 = rows[i].tsao2;
        Work().SetRow(i + 1, r);
    }
}

using ChooseSAOTest = ZoneTest;

} // namespace

TEST_F(ChooseSAOTest, TheFrontagesGiveTheCodeAndValue) {
    struct Case {
        const char* what;
        std::vector<SAOs> rows;
        // The row numbers to tick, passed to Tick as given.
        std::vector<int> d;
        QString sao;
        double tsao;
    };
    const SAOs viii{u"VIII"_s, 0.8};
    const SAOs xii{u"XII"_s, 1.2};
    const SAOs withSecond{u"XII"_s, 1.2, u"VIII"_s, 0.8};
    // One ticked frontage gives the smaller of its two values and ignores a second value of 0.
    // Rows 1 and 2 ticked make a corner: the larger TSAO's code with " Γωνιακό" appended, the
    // first row on a tie, cut to 10 characters, so "VIII Γωνιακό" (12) becomes "VIII Γωνια". Rows
    // 1 and 3, or three rows, give ΠΟΛΕΟΔΟΜΙΑ and 0.
    const Case cases[] = {
        {"a ticked frontage without a code", {viii, {QString(), 0}}, {1, 2}, u"ΠΟΛΕΟΔΟΜΙΑ"_s, 0},
        {"no second code anywhere: row 1's, whichever is ticked", {viii, xii}, {2}, u"VIII"_s, 0.8},
        {"one frontage, a smaller second value", {withSecond, xii}, {1}, u"VIII"_s, 0.8},
        {"one frontage, a larger second value",
         {{u"VIII"_s, 0.8, u"XII"_s, 1.2}, xii},
         {1},
         u"VIII"_s,
         0.8},
        {"one frontage, a second code of 0",
         {{u"XII"_s, 1.2, u"D1"_s, 0}, xii},
         {1},
         u"XII"_s,
         1.2},
        {"a corner", {{u"V"_s, 0.8}, {u"X"_s, 1.2}, withSecond}, {1, 2}, u"X Γωνιακό"_s, 1.2},
        {"a corner, equal values: the first",
         {{u"V"_s, 1.2}, {u"X"_s, 1.2}, withSecond},
         {1, 2},
         u"V Γωνιακό"_s,
         1.2},
        {"a corner, the label cut to 10", {viii, withSecond}, {1, 2}, u"VIII Γωνια"_s, 0.8},
        {"two frontages that make no corner", {viii, xii, withSecond}, {1, 3}, u"ΠΟΛΕΟΔΟΜΙΑ"_s, 0},
        {"three frontages", {viii, xii, withSecond}, {1, 2, 3}, u"ΠΟΛΕΟΔΟΜΙΑ"_s, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // ResetRefData comes before SetMunicipality and SetSAOs, the order both tests keep.
        ResetRefData();
        SetMunicipality(94);
        SetSAOs(c.rows);
        Tick(c.d, {});
        CollectProsops();
        ChooseSAO();
        EXPECT_EQ(ReadZoneResults().SAO, c.sao);
        EXPECT_NEAR(ReadZoneResults().TSAO, c.tsao, 1e-9);
    }
}

TEST_F(ChooseSAOTest, ACodeWithoutValueKeepsItsLabelOnlyForTheSpecialRules) {
    struct Case {
        int municipality;
        QString code;
        QString sao;
        double tsao;
    };
    const QString none = u"ΠΟΛΕΟΔΟΜΙΑ"_s;
    // Each case ticks one row whose value is 0. Only 58 keeps XXIIα and also gets 0.185. 16200 and
    // 16399 keep XXXV while 16199 and 16400 do not, and XII at 94 falls back.
    const Case cases[] = {
        {58, u"XXIIα"_s, u"XXIIα"_s, 0.185},
        {59, u"XXIIα"_s, none, 0},
        {94, u"D1"_s, u"D1"_s, 0},
        {187, u"XXXV"_s, u"XXXV"_s, 0},
        {188, u"XXXV"_s, none, 0},
        {190, u"XXXII"_s, u"XXXII"_s, 0},
        {190, u"XXXIV"_s, u"XXXIV"_s, 0},
        {190, u"XXXVI"_s, u"XXXVI"_s, 0},
        {190, u"XXXV"_s, none, 0},
        {41, u"XXXV*"_s, u"XXXV*"_s, 0},
        {41, u"XXXV"_s, none, 0},
        {189, u"XXXII"_s, u"XXXII"_s, 0},
        {16200, u"XXXV"_s, u"XXXV"_s, 0},
        {16399, u"XXXV"_s, u"XXXV"_s, 0},
        {16400, u"XXXV"_s, none, 0},
        {16199, u"XXXV"_s, none, 0},
        {94, u"XII"_s, none, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.municipality << " " << c.code.toStdString());
        ResetRefData();
        SetMunicipality(c.municipality);
        SetSAOs({{c.code, 0}});
        Tick({1}, {});
        CollectProsops();
        ChooseSAO();
        EXPECT_EQ(ReadZoneResults().SAO, c.sao);
        EXPECT_NEAR(ReadZoneResults().TSAO, c.tsao, 1e-9);
    }
}
