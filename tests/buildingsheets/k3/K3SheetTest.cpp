#include <QCheckBox>
#include <QWidget>
#include <gtest/gtest.h>

#include "buildingsheets/k3/K3Lines.h"
#include "core/records/EntypaRecords.h"
#include "core/records/KapaLayout.h"
#include "core/sheets/BoxTableCheck.h"
#include "core/sheets/RecordBoxes.h"
#include "core/sheets/SheetBoxes.h"

// The professional premises sheet's box table, and its calculation run on a record as the act's
// recalculation runs it.

using namespace Qt::StringLiterals;

namespace {

namespace L = KapaLayout;
namespace F = KapaLayout::K3;

// The unit of the calculation's example, as a saved sheet holds it.
KapaRecord Saved() {
    KapaRecord sheet;
    sheet.image.Set(F::ed303, u"80,00"_s);
    sheet.image.Set(F::cb304, true);
    sheet.image.Set(L::TotalSurf, u"250,000"_s);
    sheet.image.Set(L::AdeiaDate, u"  /  /    "_s);
    return sheet;
}

double Recalculate(KapaRecord& sheet, QString* notice = nullptr) {
    RecordBoxes boxes(K3Sheet::Boxes(), sheet.image);
    const double value = RunSheet<K3Sheet>(boxes, KapaCommon{1000, u"2021/03/01"_s}, notice);
    boxes.ShowValue(K3Sheet::ValueBox, value);
    return value;
}

} // namespace

TEST(K3Sheet, TheBoxTableHolds) {
    const BytesField blocks[] = {{407, 24}, {507, 40 * 16}, {1147, 16}, {1499, 16}, {2699, 11}};
    const QStringList problems = CheckBoxTable<K3::Input, K3::Result>(
        K3Sheet::Boxes(), blocks, K3Sheet::Inputs(), K3Sheet::Results(), {},
        std::array<const char*, 1>{K3Sheet::ValueBox});
    EXPECT_EQ(problems, QStringList());
}

// From the saved record to its value box's bytes, touching nothing outside the block.
TEST(K3Sheet, TheRecordsRecalculationWritesItsBoxes) {
    KapaRecord sheet = Saved();
    EXPECT_EQ(Recalculate(sheet), 95200.00);
    const QByteArray& bytes = sheet.image.bytes();
    EXPECT_EQ(bytes.mid(1131, 10), QByteArray("\x09"
                                              "95.200,00"));
    EXPECT_EQ(sheet.image.Get(F::ed305), u"80,00"_s);
    EXPECT_EQ(sheet.image.Get(F::ed319), u"0,85"_s);
    EXPECT_TRUE(sheet.image.Get(F::cb306a));
    EXPECT_EQ(quint8(bytes[429]), 1);
    EXPECT_EQ(sheet.image.Get(F::ed320a), QString());
    for (int slot : {587, 603, 699, 715})
        EXPECT_EQ(bytes.mid(slot, 16), QByteArray(16, '\0')) << "no box at " << slot;
    EXPECT_EQ(bytes.mid(431, 507 - 431), QByteArray(507 - 431, '\0'));
    EXPECT_EQ(bytes.mid(1163, 1499 - 1163), QByteArray(1499 - 1163, '\0'));

    // A record holding two boxes of the area's group keeps both; the last one's factor holds.
    sheet.image.Set(F::cb304, false);
    sheet.image.Set(F::cb301, true);
    sheet.image.Set(F::cb303, true);
    Recalculate(sheet);
    EXPECT_TRUE(sheet.image.Get(F::cb301) && sheet.image.Get(F::cb303));
    EXPECT_EQ(sheet.image.Get(F::ed304), u"1,05"_s);

    // Both cases: both multiply, and the frame is told.
    sheet.image.Set(F::ed312, u"100,00"_s);
    sheet.image.Set(F::cb308a, true);
    QString notice;
    EXPECT_NEAR(Recalculate(sheet, &notice), 1400.00 * 84.00 * 0.85 * 100.00 * 1.20, 0.005);
    EXPECT_EQ(notice, QString::fromUtf16(K1::kBothCasesNotice));
    EXPECT_EQ(sheet.image.Get(F::ed320a), u"1,20"_s);
    EXPECT_EQ(sheet.image.Get(F::ed318), u"100,00"_s);
}

// The area's group on screen: the box just clicked stays alone and gives its factor; a record
// holding two keeps both until the user clicks.
TEST(K3Sheet, TheAreaKindKeepsTheBoxJustClicked) {
    QWidget owner;
    SheetBoxes boxes(K3Sheet::Boxes(), &owner);
    boxes.BuildTabs(&owner);
    KapaRecord sheet = Saved();
    sheet.image.Set(F::cb304, false);
    sheet.image.Set(F::cb301, true);
    sheet.image.Set(F::cb303, true);
    boxes.FromRecord(sheet.image);
    RunSheet<K3Sheet>(boxes, KapaCommon{1000, u"2021/03/01"_s});
    EXPECT_TRUE(boxes.Checked(u"cb301"_s) && boxes.Checked(u"cb303"_s));
    EXPECT_EQ(boxes.Text(u"ed304"_s), u"1,05"_s);

    qobject_cast<QCheckBox*>(boxes.Box(u"cb302"_s))->click();
    RunSheet<K3Sheet>(boxes, KapaCommon{1000, u"2021/03/01"_s});
    for (const char* other : {"cb301", "cb303", "cb304"})
        EXPECT_FALSE(boxes.Checked(QString::fromLatin1(other))) << other;
    EXPECT_TRUE(boxes.Checked(u"cb302"_s));
    EXPECT_EQ(boxes.Text(u"ed304"_s), u"1,10"_s);
    EXPECT_EQ(boxes.Text(u"ed305"_s), u"88,00"_s);
}
