/*
 * Tests the zone coefficient calculation, first its small pure helpers (IndexOfMax3, SplitSE),
 * then CalcZoneCoefficients and ChooseFrontageZones run against the fixture's FakeHost. Each case
 * writes frontage rows into Work() with SetRows, ticks the side and position boxes with Tick,
 * queues the host's scripted position answers, and reads the outcome back through ReadZoneResults
 * or the work image. The calculation keeps state between runs: a position answer stays with its
 * row until that row's boxes are unticked. So table-driven cases call ResetRefData and replace the
 * host before each case, so that no answer, tick or flag carries over.
 */
#include <gtest/gtest.h>
#include <vector>

#include "refdata/zone/ZoneCalc.h"
#include "refdata/zone/ZoneTestHost.h"

using namespace Qt::StringLiterals;
using namespace zonetest;

namespace {

// Base zone used by most cases: price 3000 and SE 1.10, which is the value the cases expect
// whenever the SE falls back to the base zone.
const TZoneSlot kA = Zone(u"Α"_s, 3000, 1.10);

// Clears the work rows first so a longer row set from an earlier case leaves nothing behind; rows
// are numbered from 1, so rows[0] becomes side row 1.
void SetRows(const std::vector<TFrontageRow>& rows) {
    Work().ClearRows();
    for (int i = 0; i < int(rows.size()); ++i)
        Work().SetRow(i + 1, rows[i]);
}

// Builds one frontage lying on two zones, with the block zone in slot 0 and the two frontage zones
// in slots 1 and 2. The position cases read slot 1 as left of the axis and slot 2 as right of it;
// only slot 2 gets a Mark of 2.
TFrontageRow TwoZones(const TZoneSlot& block, const TZoneSlot& first, const TZoneSlot& second) {
    TFrontageRow r = Row(block);
    r.Slots[1] = first;
    r.Slots[2] = second;
    r.Slots[2].Mark = 2;
    return r;
}

// Builds one frontage with the block zone in slot 0, an optional side SE, and a single frontage
// zone in slot 1.
TFrontageRow WithFront(const TZoneSlot& block, const TZoneSlot& front, double se = 0) {
    TFrontageRow r = Row(block, se);
    r.Slots[1] = front;
    return r;
}

using ZoneCalc = ZoneTest;

} // namespace

// IndexOfMax3 returns a 1-based index, and on a tie the earlier value wins: {2, 1, 2} gives 1, not
// 3. The case {-1, -2, 0} gives 3, which shows that negative inputs need no special handling.
TEST(ZoneCalcPieces, IndexOfMax3TiesGoToTheEarlier) {
    struct Case {
        double a, b, c;
        int index;
    };
    const Case cases[] = {{3, 2, 1, 1}, {1, 3, 2, 2}, {1, 2, 3, 3}, {2, 2, 1, 1},
                          {1, 2, 2, 2}, {2, 1, 2, 1}, {1, 1, 1, 1}, {-1, -2, 0, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(IndexOfMax3(c.a, c.b, c.c), c.index) << c.a << " " << c.b << " " << c.c;
}

// A negative SE packs the values of both sides of an axis. The digits of the whole part give the
// first value and the fraction gives the second: -15.20 splits into 1.5 and 2.0, and -19.99 into
// 1.9 and 9.9.
TEST(ZoneCalcPieces, SplitSEHoldsTheValuesOfBothSides) {
    struct Case {
        double se, first, second;
    };
    const Case cases[] = {
        {-15.20, 1.5, 2.0}, {-12.15, 1.2, 1.5}, {-10.10, 1.0, 1.0}, {-19.99, 1.9, 9.9}};
    for (const Case& c : cases) {
        double first = 0, second = 0;
        SplitSE(c.se, first, second);
        EXPECT_DOUBLE_EQ(first, c.first) << c.se;
        EXPECT_DOUBLE_EQ(second, c.second) << c.se;
    }
}

// Each case gives a sheet kind (1 dwelling, 2 premises, 4 storage, 5 parking, as the labels say),
// the rows, the D, O and T boxes to tick, the scripted answers, and the SE expected. For a split
// SE the answer 1 means left, 2 means right and 3 means on the axis. On the axis a dwelling takes
// the larger value and storage the smaller one.
TEST_F(ZoneCalc, SEOfEachKind) {
    struct Case {
        const char* what;
        int kind;
        std::vector<TFrontageRow> rows;
        std::vector<int> d, o, t;
        std::deque<int> answers;
        double se;
    };
    // The split frontage, whose -15.20 holds 1.5 on the left and 2.0 on the right.
    const TFrontageRow split = Row(kA, -15.20);
    const Case cases[] = {
        {"dwelling, the side's SE", 1, {Row(kA, 1.30)}, {1}, {1}, {}, {}, 1.30},
        {"dwelling, blind plot too", 1, {Row(kA, 1.30)}, {1}, {1, 7}, {}, {}, 1.10},
        {"dwelling, the largest plot frontage",
         1,
         {Row(kA, 1.30), Row(kA, 1.50)},
         {1},
         {1, 2},
         {},
         {},
         1.50},
        {"dwelling, no side SE: the chosen zone's",
         1,
         {WithFront(kA, Zone(u"Β"_s, 3500, 1.40))},
         {1},
         {1},
         {},
         {},
         1.40},
        {"dwelling, no SE at all: the base zone's", 1, {Row(kA)}, {1}, {1}, {}, {}, 1.10},
        {"dwelling, split, on the axis: the larger", 1, {split}, {1}, {1}, {}, {3}, 2.0},
        {"dwelling, split, left", 1, {split}, {1}, {1}, {}, {1}, 1.5},
        {"dwelling, split, right", 1, {split}, {1}, {1}, {}, {2}, 2.0},
        {"storage, split, on the axis: the smaller", 4, {split}, {1}, {1}, {}, {3}, 1.5},
        {"storage, the smallest plot frontage",
         4,
         {Row(kA, 1.30), Row(kA, 1.50)},
         {1},
         {1, 2},
         {},
         {},
         1.30},
        {"storage, no plot frontage", 4, {Row(kA, 1.30)}, {1}, {}, {}, {}, 0},
        {"storage, blind plot", 4, {Row(kA, 1.30)}, {1}, {7}, {}, {}, 1.10},
        {"parking, the smallest plot frontage",
         5,
         {Row(kA, 1.30), Row(kA, 1.50)},
         {1},
         {1, 2},
         {},
         {},
         1.30},
        {"premises, blind plot", 2, {Row(kA, 1.30)}, {1}, {7}, {1}, {}, 1.0},
        {"premises, ground floor: the largest property frontage",
         2,
         {Row(kA, 1.30), Row(kA, 1.50), Row(kA, 1.90)},
         {1, 2},
         {3},
         {1},
         {},
         1.50},
        {"premises, ground floor with an arcade: the average",
         2,
         {Row(kA, 1.20), Row(kA, 1.60)},
         {1, 7},
         {1, 2},
         {1},
         {},
         1.40},
        {"premises, arcade, a split value counts as it is",
         2,
         {Row(kA, 1.20), split},
         {1, 7},
         {1, 2},
         {1},
         {},
         (1.20 - 15.20) / 2},
        {"premises, below ground: the base zone's", 2, {Row(kA, 1.50)}, {1}, {1}, {2}, {}, 1.10},
        {"premises, another floor: the largest plot frontage",
         2,
         {Row(kA, 1.30), Row(kA, 1.50)},
         {1},
         {1, 2},
         {3},
         {},
         1.50},
        {"premises, no position", 2, {Row(kA, 1.30)}, {1}, {1}, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetRefData();
        host = FakeHost{};
        RefData().ZoneSheetKind = c.kind;
        SetRows(c.rows);
        Tick(c.d, c.o, c.t);
        host.answers = c.answers;
        CalcZoneCoefficients(host);
        EXPECT_NEAR(ReadZoneResults().SE, c.se, 1e-9);
        // Every queued answer must be consumed. A case that queues an answer but is never asked
        // fails here, as does one that is asked more often than expected, since it would run out
        // of answers.
        EXPECT_TRUE(host.answers.empty());
    }
}

// The block zone costs 2200, and the frontage lies on zones of 2000 and 2500. Answer 1 (left)
// yields the block zone, because its 2200 beats the 2000 of the left zone. Answers 2 and 3 both
// reach the 2500 zone. Row 1 is asked exactly once, and the pair's second number is 3 here.
TEST_F(ZoneCalc, APositionAnswerChoosesAmongTheZonesOfAFrontage) {
    struct Case {
        int answer;
        QString zone;
        qint32 price;
    };
    // A frontage on zones of 2000 (left of the axis) and 2500 (right), in a block zone of 2200.
    const Case cases[] = {{1, u"Β"_s, 2200}, {2, u"Γ"_s, 2500}, {3, u"Γ"_s, 2500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        ResetRefData();
        host = FakeHost{};
        RefData().ZoneSheetKind = 2;
        SetRows(
            {TwoZones(Zone(u"Β"_s, 2200, 1.0), Zone(u"Α"_s, 2000, 1.0), Zone(u"Γ"_s, 2500, 1.0))});
        Tick({1}, {1}, {1});
        host.answers = {c.answer};
        CalcZoneCoefficients(host);
        const ZoneResults r = ReadZoneResults();
        EXPECT_EQ(r.Zone, c.zone);
        EXPECT_EQ(r.TZ, c.price);
        EXPECT_EQ(host.asked, (std::vector<std::pair<int, int>>{{1, 3}}));
    }
}

// All prices are equal, so the chosen slot is decided by SE and then by slot order. With the
// answer on the axis and SEs 1.5 and 1.5, slot 1 wins over slot 2. When all three SEs are 1.5, the
// block zone in slot 0 wins. ChosenSlot stores the slot plus one, so 0 means that no slot was
// chosen.
TEST_F(ZoneCalc, EqualPricesAreDecidedBySEThenByOrder) {
    struct Case {
        int answer;
        double seBlock, seLeft, seRight;
        int slot;
    };
    const Case cases[] = {
        {1, 1.0, 1.2, 1.5, 1}, {2, 1.3, 1.2, 1.1, 0}, {3, 1.0, 1.2, 1.5, 2},
        {3, 1.0, 1.5, 1.5, 1}, {3, 1.5, 1.5, 1.5, 0}, {4, 1.0, 1.5, 1.9, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answer << " " << c.seLeft << " " << c.seRight);
        ResetRefData();
        host = FakeHost{};
        RefData().ZoneSheetKind = 2;
        SetRows({TwoZones(Zone(u"Β"_s, 2000, c.seBlock), Zone(u"Α"_s, 2000, c.seLeft),
                          Zone(u"Γ"_s, 2000, c.seRight))});
        // Cleared beforehand so that an answer choosing nothing (answer 4, expected slot -1) reads
        // back as 0.
        Work().Image.Set(LocationLayout::ChosenSlot(1), 0);
        Tick({1}, {1}, {1});
        host.answers = {c.answer};
        ChooseFrontageZones(host);
        // An answer that chooses nothing leaves the row without a choice.
        EXPECT_EQ(Work().Image.Get(LocationLayout::ChosenSlot(1)), c.slot + 1);
    }
}

// A third frontage zone at 2600 raises the pair's second number to 4 and widens the answers to
// six. The zone at 2000 has the highest SE, 1.9, yet it never wins, because only price decides
// here. Answer 1 again yields the block zone's 2200.
TEST_F(ZoneCalc, AFrontageOnThreeZonesAsksWithSixButtonsByPriceOnly) {
    TFrontageRow r =
        TwoZones(Zone(u"Β"_s, 2200, 1.0), Zone(u"Α"_s, 2000, 1.9), Zone(u"Γ"_s, 2500, 1.0));
    r.Slots[3] = Zone(u"Δ"_s, 2600, 1.0);
    const struct {
        int answer;
        qint32 price;
    } cases[] = {{1, 2200}, {2, 2500}, {3, 2600}, {4, 2500}, {5, 2600}, {6, 2600}};
    for (const auto& c : cases) {
        ResetRefData();
        host = FakeHost{};
        RefData().ZoneSheetKind = 2;
        SetRows({r});
        Tick({1}, {1}, {1});
        host.answers = {c.answer};
        CalcZoneCoefficients(host);
        EXPECT_EQ(ReadZoneResults().TZ, c.price) << c.answer;
        EXPECT_EQ(host.asked, (std::vector<std::pair<int, int>>{{1, 4}}));
    }
}

TEST_F(ZoneCalc, ThePositionIsAskedOncePerTickedRow) {
    RefData().ZoneSheetKind = 2;
    SetRows({TwoZones(Zone(u"Β"_s, 2200, 1.0), Zone(u"Α"_s, 2000, 1.0), Zone(u"Γ"_s, 2500, 1.0)),
             Row(kA)});
    Tick({1}, {1}, {1});
    host.answers = {2};
    CalcZoneCoefficients(host);
    // A second run with the same host must not ask again: the answer given for row 1 is reused.
    CalcZoneCoefficients(host); // the answer is kept
    EXPECT_EQ(host.asked.size(), 1u);
    EXPECT_EQ(ReadZoneResults().TZ, 2500);

    // Unticking both boxes of row 1 drops its kept answer, so ticking it again asks anew; the new
    // answer 1 now yields the block zone's 2200.
    Tick({2}, {2}, {1}); // both boxes of row 1 unticked: the next tick asks again
    CalcZoneCoefficients(host);
    Tick({1}, {1}, {1});
    host.answers = {1};
    CalcZoneCoefficients(host);
    EXPECT_EQ(host.asked.size(), 2u);
    EXPECT_EQ(ReadZoneResults().TZ, 2200);
}

// While the grid has focus, the calculation asks nothing. Instead it unticks the row that would
// need an answer, clears that row's property frontage flag and records GridFocus in the work
// image.
TEST_F(ZoneCalc, MovingThroughTheListAsksNothing) {
    RefData().ZoneSheetKind = 2;
    host.gridFocus = true;
    SetRows({TwoZones(Zone(u"Β"_s, 2200, 1.0), Zone(u"Α"_s, 2000, 1.0), Zone(u"Γ"_s, 2500, 1.0))});
    Tick({1}, {1}, {1});
    CalcZoneCoefficients(host);
    EXPECT_TRUE(host.asked.empty());
    EXPECT_EQ(host.unticked, std::vector<int>{1});
    EXPECT_FALSE(Work().Image.Get(LocationLayout::PropFront(1)));
    EXPECT_TRUE(Work().Image.Get(ZoneWorkLayout::GridFocus));

    // A split SE before any answer of the run: unticked too.
    ResetRefData();
    host = FakeHost{};
    host.gridFocus = true;
    RefData().ZoneSheetKind = 1;
    SetRows({Row(kA, -15.20)});
    Tick({1}, {1});
    CalcZoneCoefficients(host);
    EXPECT_TRUE(host.asked.empty());
    EXPECT_EQ(host.unticked, std::vector<int>{1});
}

// Tick(c.d, {1}, {1}) varies only the D boxes. With D7 alone there is no property frontage, so no
// row wins (winRow 0) and the base zone supplies the result.
TEST_F(ZoneCalc, TheWinningFrontage) {
    struct Case {
        const char* what;
        std::vector<TFrontageRow> rows;
        std::vector<int> d;
        QString zone;
        qint32 price;
        int winRow;
    };
    const TZoneSlot b = Zone(u"Β"_s, 3000, 1.2);
    // The final true marks a linear zone. Its label gains the word for linear and is cut to 12
    // characters: "ΑΝΩΝ" plus a space plus 7 letters.
    const TZoneSlot linear = Zone(u"ΑΝΩΝ"_s, 0, 1.5, 1.2, true);
    const Case cases[] = {
        {"equal prices: the first in side order",
         {WithFront(kA, b), Row(kA)},
         {1, 2},
         u"Β"_s,
         3000,
         1},
        {"a higher price later",
         {Row(kA), WithFront(kA, Zone(u"Γ"_s, 3100, 1.0))},
         {1, 2},
         u"Γ"_s,
         3100,
         2},
        {"a linear zone's label, cut to 12",
         {WithFront(kA, Zone(u"ΑΝΩΝ"_s, 4000, 1.5, 1, true))},
         {1},
         u"ΑΝΩΝ Γραμμικ"_s,
         4000,
         1},
        {"no price: the last linear frontage",
         {WithFront(Zone(u"Α"_s, 0, 1), linear), WithFront(Zone(u"Α"_s, 0, 1), linear)},
         {1, 2},
         u"ΑΝΩΝ Γραμμικ"_s,
         0,
         2},
        {"no property frontage, an arcade: the base zone",
         {WithFront(kA, b)},
         {7},
         u"Α"_s,
         3000,
         0},
        {"a linear block zone: its frontage zone is the base",
         {WithFront(Zone(u"ΑΝ"_s, 3800, 1.5, 1, true), b)},
         {7},
         u"Β"_s,
         3000,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetRefData();
        host = FakeHost{};
        RefData().ZoneSheetKind = 2;
        SetRows(c.rows);
        Tick(c.d, {1}, {1});
        CalcZoneCoefficients(host);
        const ZoneResults r = ReadZoneResults();
        EXPECT_EQ(r.Zone, c.zone);
        EXPECT_EQ(r.TZ, c.price);
        EXPECT_EQ(r.WinRow, c.winRow);
    }
}

// With no D box ticked the property counts as interior. TZ becomes 0 and the Interior flag is set,
// unless the position is below ground, in which case the base zone is used.
TEST_F(ZoneCalc, AnInteriorPropertyHasNoResults) {
    RefData().ZoneSheetKind = 2;
    SetRows({Row(kA, 1.30)});
    Tick({1}, {1}, {1});
    CalcZoneCoefficients(host);
    EXPECT_EQ(ReadZoneResults().TZ, 3000);

    Tick({}, {1}, {1});
    CalcZoneCoefficients(host);
    EXPECT_EQ(ReadZoneResults().TZ, 0);
    EXPECT_TRUE(Work().Image.Get(LocationLayout::Interior));

    Tick({}, {1}, {2}); // premises below ground are computed: the base zone
    CalcZoneCoefficients(host);
    EXPECT_EQ(ReadZoneResults().Zone, u"Α"_s);
    EXPECT_NEAR(ReadZoneResults().SE, 1.10, 1e-9);
}

// The linear frontage zone costs 4000, above the block zone's 3000. The BelowGround flag alone
// decides which of the two a parking space takes.
TEST_F(ZoneCalc, ParkingAboveGroundTakesTheBlockZoneNotALinearOne) {
    for (const bool below : {false, true}) {
        ResetRefData();
        host = FakeHost{};
        RefData().ZoneSheetKind = 5;
        SetRows({WithFront(kA, Zone(u"ΑΝ"_s, 4000, 1.5, 1, true), 1.3)});
        Tick({1}, {1});
        Work().Image.Set(LocationLayout::BelowGround, below);
        CalcZoneCoefficients(host);
        EXPECT_EQ(ReadZoneResults().TZ, below ? 4000 : 3000) << below;
        // No SAO, TO or K for storage rooms and parking spaces.
        EXPECT_EQ(ReadZoneResults().SAO, QString());
    }
}

// For each kind 1 to 5, the stored box bytes must be identical before and after the calculation,
// whatever ticks it changes while it runs. ProsopsCount must read 1 with the single D box ticked.
TEST_F(ZoneCalc, TheFlagsComeBackAsTheyWere) {
    for (const int kind : {1, 2, 3, 4, 5}) {
        ResetRefData();
        host = FakeHost{};
        RefData().ZoneSheetKind = kind;
        SetRows({Row(kA, 1.3, u"XII"_s, 1.2), Row(kA, 1.4, u"XII"_s, 1.2)});
        Tick({2}, {1, 2}, {1});
        const QByteArray before = Work().Image.Get(BytesField{410, 17});
        CalcZoneCoefficients(host);
        EXPECT_EQ(Work().Image.Get(BytesField{410, 17}), before) << kind;
        EXPECT_EQ(RefData().ProsopsCount, 1) << kind;
    }
}
