#include <gtest/gtest.h>

#include "buildingsheets/k2/K2Lines.h"
#include "core/records/EntypaRecords.h"
#include "core/records/KapaLayout.h"
#include "core/sheets/BoxTableCheck.h"
#include "core/sheets/RecordBoxes.h"

// The detached house sheet's box table, and its calculation run on a record as the act's
// recalculation runs it.

using namespace Qt::StringLiterals;

namespace {

namespace L = KapaLayout;
namespace F = KapaLayout::K2;

// The house of the calculation's example, as a saved sheet holds it.
KapaRecord Saved() {
    KapaRecord sheet;
    sheet.image.Set(F::ed203, u"150,00"_s);
    sheet.image.Set(F::ed204, u"20,00"_s);
    sheet.image.Set(F::ed206, u"30,00"_s);
    sheet.image.Set(F::ed208, u"40,00"_s);
    sheet.image.Set(F::cb207, true);
    sheet.image.Set(L::AdeiaDate, u"  /  /    "_s);
    return sheet;
}

double Recalculate(KapaRecord& sheet) {
    RecordBoxes boxes(K2Sheet::Boxes(), sheet.image);
    const double value = RunSheet<K2Sheet>(boxes, KapaCommon{1000, u"2021/03/01"_s});
    boxes.ShowValue(K2Sheet::ValueBox, value);
    return value;
}

} // namespace

TEST(K2Sheet, TheBoxTableHolds) {
    const BytesField blocks[] = {{407, 20}, {507, 32 * 16}, {1499, 16}, {2699, 11}};
    const QStringList problems = CheckBoxTable<K2::Input, K2::Result>(
        K2Sheet::Boxes(), blocks, K2Sheet::Inputs(), K2Sheet::Results(), {},
        std::array<const char*, 1>{K2Sheet::ValueBox});
    EXPECT_EQ(problems, QStringList());
}

// From the saved record to its value box's bytes, touching nothing outside the block.
TEST(K2Sheet, TheRecordsRecalculationWritesItsBoxes) {
    KapaRecord sheet = Saved();
    EXPECT_EQ(Recalculate(sheet), 233730.00);
    const QByteArray& bytes = sheet.image.bytes();
    EXPECT_EQ(bytes.mid(1003, 11), QByteArray("\x0a"
                                              "233.730,00"));
    EXPECT_EQ(sheet.image.Get(F::ed201), u"1.000,00"_s);
    EXPECT_EQ(sheet.image.Get(F::ed211), u"185,50"_s);
    EXPECT_EQ(sheet.image.Get(F::ed213), u"1,05"_s);
    EXPECT_EQ(sheet.image.Get(F::ed214), QString()) << "unticked: empty";
    EXPECT_EQ(sheet.image.Get(F::ed226), QString()) << "no permit: no age";
    EXPECT_TRUE(sheet.image.Get(F::cb201));
    EXPECT_EQ(bytes.mid(427, 507 - 427), QByteArray(507 - 427, '\0'));
    EXPECT_EQ(bytes.mid(1019, 1499 - 1019), QByteArray(1499 - 1019, '\0'));

    // The whole buildings' area kept with the sheet chooses the band again on reopening.
    sheet.image.Set(L::TotalSurf, u"650,000"_s);
    EXPECT_NEAR(Recalculate(sheet), 1200.00 * 185.50 * 1.50 * 1.05, 0.005);
    EXPECT_TRUE(sheet.image.Get(F::cb206));
    EXPECT_FALSE(sheet.image.Get(F::cb201));
    EXPECT_EQ(sheet.image.Get(F::ed212), u"1,50"_s);
}
