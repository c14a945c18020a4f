#pragma once

#include <deque>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "refdata/state/RefDataState.h"
#include "refdata/zone/ZoneHost.h"

namespace zonetest {

// The block dialog as the engine sees it: the position answers are given beforehand, every
// question and untick is recorded; a question without an answer fails the test.
class FakeHost : public IZoneHost {
public:
    bool gridFocus = false;
    std::deque<int> answers;
    std::vector<std::pair<int, int>> asked; // side, choice count
    std::vector<int> unticked;
    int shown = 0;

    bool BlockGridHasFocus() override { return gridFocus; }
    void UntickRowBoxes(int row) override { unticked.push_back(row); }
    void ShowResultBoxes() override { ++shown; }
    int AskPosition(int side, int choiceCount) override {
        asked.emplace_back(side, choiceCount);
        if (answers.empty()) {
            ADD_FAILURE() << "an unexpected position question about side " << side;
            return 1;
        }
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
};

inline TZoneSlot Zone(const QString& name, qint32 price, double se, double so = 1.0,
                      bool linear = false) {
    TZoneSlot s;
    s.Name = name;
    s.Price = price;
    s.SE = se;
    s.SO = so;
    s.Linear = linear ? 1 : 0;
    return s;
}

// A frontage row: the block's zone, the frontage's zones (the second marked as filled), side SE.
inline TFrontageRow Row(const TZoneSlot& block, double se = 0, const QString& sao = {},
                        double tsao = 0) {
    TFrontageRow r;
    r.Slots[0] = block;
    r.SE = se;
    r.SAO = sao;
    r.TSAO = tsao;
    return r;
}

inline TZoneWorkRec& Work() {
    return RefData().ZoneWork;
}

// The seventeen flags: property frontages D, plot frontages O (index 1 to 7), position T.
inline void Tick(const std::vector<int>& d, const std::vector<int>& o,
                 const std::vector<int>& t = {}) {
    for (int i = 1; i <= 7; ++i) {
        Work().Image.Set(LocationLayout::PropFront(i), false);
        Work().Image.Set(LocationLayout::PlotFront(i), false);
    }
    for (int i = 1; i <= 3; ++i)
        Work().Image.Set(LocationLayout::Position(i), false);
    for (const int i : d)
        Work().Image.Set(LocationLayout::PropFront(i), true);
    for (const int i : o)
        Work().Image.Set(LocationLayout::PlotFront(i), true);
    for (const int i : t)
        Work().Image.Set(LocationLayout::Position(i), true);
}

inline void SetMunicipality(int code) {
    Work().Image.Set(LocationLayout::DimosCode, code);
    SAOKeyFields key = Work().SAOKey();
    key.DimCode = qint16(code);
    Work().SetSAOKey(key);
}

// A fresh reference-data state for each test, left clean behind it.
class ZoneTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRefData(); }
    void TearDown() override { ResetRefData(); }
    FakeHost host;
};

} // namespace zonetest
