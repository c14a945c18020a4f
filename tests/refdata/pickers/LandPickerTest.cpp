/*
 * Tests the land-price rules of an area and the area picker built on them. BuildArea turns an
 * area's cases into choice lists, a preset and visibility flags, and ComputeValues turns a choice
 * into the Α.Β.Α. and special values. The helpers make cases of record types 1 (Α.Β.Α.), 2 (road)
 * and 3 (sea, with four prices). The LandPicker fixture fills a TfiDimoiList_G from the sample
 * office's master and detail tables. Its tests drive the picker's boxes, radio groups, keys and
 * buttons as a user would.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/pickers/PickerWidgets.h"
#include "core/pickers/StringRows.h"
#include "platform/base/NumberFormat.h"
#include "refdata/pickers/DimList_G.h"
#include "refdata/pickers/DimList_GRules.h"
#include "refdata/store/RefFixture.h"

namespace {

using namespace Qt::StringLiterals;
using reftest::RefOffice;

AghsCase Aba(double price, const QString& text = u"Α"_s) {
    // The fields of an AghsChoice are the Α.Β.Α. case, the road case, the sea case and the sea
    // distance, in that order; -1 means none.
    return {1, text, {price, 0, 0, 0}};
}
AghsCase Road(double price) {
    return {2, u"Οδός"_s, {price, 0, 0, 0}};
}
AghsCase Sea(std::array<double, 4> prices, const QString& text = u"Ακτή"_s) {
    return {3, text, prices};
}

TEST(LandArea, CasesChooseThemselvesByTheirNumber) {
    struct Case {
        const char* name;
        std::vector<AghsCase> cases;
        AghsChoice preset;
        bool abaShrunk, eba2Shrunk, seaShown;
    };
    const Case cases[] = {
        {"no cases", {}, {}, true, true, false},
        {"one Α.Β.Α. case is chosen", {Aba(1)}, {0, -1, -1, -1}, true, true, false},
        {"two Α.Β.Α. cases: none", {Aba(1), Aba(2)}, {}, false, true, false},
        {"one sea case with text", {Sea({1, 2, 3, 4})}, {}, true, false, true},
        {"one sea case without text is chosen",
         {Sea({1, 2, 3, 4}, u"  "_s)},
         {-1, -1, 0, -1},
         true,
         true,
         true},
        {"the last empty one of several is chosen",
         {Sea({1, 1, 1, 1}, QString()), Sea({2, 2, 2, 2}), Sea({3, 3, 3, 3}, QString())},
         {-1, -1, 2, -1},
         true,
         false,
         true},
        {"other record types are skipped", {{7, u"Χ"_s, {}}, Road(5)}, {}, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AghsArea a = BuildArea(c.cases);
        EXPECT_EQ(a.preset.aba, c.preset.aba);
        EXPECT_EQ(a.preset.eba2, c.preset.eba2);
        EXPECT_EQ(a.abaShrunk, c.abaShrunk);
        EXPECT_EQ(a.eba2Shrunk, c.eba2Shrunk);
        EXPECT_EQ(a.seaShown, c.seaShown);
    }
    // A sea case without text is listed as the rest of the community, while one with text keeps
    // its text.
    const AghsArea several =
        BuildArea({Sea({1, 1, 1, 1}, QString()), Sea({2, 2, 2, 2}), Sea({3, 3, 3, 3}, QString())});
    EXPECT_EQ(several.eba2, QStringList({u"Για το υπόλοιπο του Δ.Δ."_s, u"Ακτή"_s,
                                         u"Για το υπόλοιπο του Δ.Δ."_s}));
}

TEST(LandArea, TheSpecialValueIsTheLargerOfRoadAndSea) {
    // This area has Α.Β.Α. prices 1234.5 and 0, road prices 2 and 5, and sea prices 4, 3, 2.5 and
    // 2 by distance.
    const AghsArea a = BuildArea({Aba(1234.5), Aba(0), Road(2), Road(5), Sea({4, 3, 2.5, 2})});
    struct Case {
        const char* name;
        AghsChoice choice;
        QString aba, eba;
    };
    // In the sea-larger case, road 2 is compared with the sea price at distance 1, which is 3, so
    // 3,00 is shown. In the road-larger case, road 5 beats the sea price at distance 3, which is
    // 2. A sea case without a distance, or a distance without a sea case, adds nothing.
    const Case cases[] = {
        {"nothing chosen", {}, u""_s, u""_s},
        {"thousands and two decimals", {0, -1, -1, -1}, u"1.234,50"_s, u""_s},
        {"a price of 0 leaves the box empty", {1, -1, -1, -1}, u""_s, u""_s},
        {"road alone", {-1, 0, -1, -1}, u""_s, u"2,00"_s},
        {"sea case without a distance", {-1, 0, 0, -1}, u""_s, u"2,00"_s},
        {"sea larger", {-1, 0, 0, 1}, u""_s, u"3,00"_s},
        {"road larger", {-1, 1, 0, 3}, u""_s, u"5,00"_s},
        {"distance without a sea case", {-1, -1, -1, 0}, u""_s, u""_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AghsValues v = ComputeValues(a, c.choice);
        EXPECT_EQ(FormatAmountCell(v.aba), c.aba);
        EXPECT_EQ(FormatAmountCell(v.eba), c.eba);
    }
}

TEST(LandArea, HasNoFixedLimitOnTheNumberOfCases) {
    std::vector<AghsCase> many;
    for (int i = 1; i <= 60; ++i)
        many.push_back(Road(i));
    const AghsArea a = BuildArea(many);
    EXPECT_EQ(a.eba1.size(), 60);
    // Choosing road index 59 gives the sixtieth case, priced 60, which shows that no fixed list
    // size cuts the cases short.
    EXPECT_EQ(FormatAmountCell(ComputeValues(a, {-1, 59, -1, -1}).eba), u"60,00"_s);
}

class LandPicker : public RefOffice {
protected:
    void SetUp() override {
        RefOffice::SetUp();
        // Both tables are opened before the picker is built, and every master row is added to it
        // before sorting by column 1.
        ASSERT_TRUE(Module().tblGhsM.Open());
        ASSERT_TRUE(Module().tblGhsD.Open());
        list = std::make_unique<TfiDimoiList_G>(Module().tblGhsM, Module().tblGhsD);
        RefTable& m = Module().tblGhsM;
        for (m.First(); !m.Eof(); m.Next())
            list->AddTableRow(m);
        list->FitColumns();
        list->SortByColumn(1);
    }
    void TearDown() override {
        list.reset();
        RefOffice::TearDown();
    }
    void ShowArea(const QString& aa) {
        // ShowArea makes the row whose first cell matches the current one. If several rows match,
        // the last of them is used.
        for (int r = 0; r < list->Rows().rowCount(); ++r) {
            if (list->Cell(r, 0) == aa)
                list->SetCurrentRow(r);
        }
    }
    QString Box(const char* name) {
        return test::Find<QLineEdit>(list.get(), QLatin1String(name))->text();
    }
    RadioGroup* Group(const char* name) {
        return test::Find<RadioGroup>(list.get(), QLatin1String(name));
    }
    std::unique_ptr<TfiDimoiList_G> list;
};

TEST_F(LandPicker, AnAreaWithOneStartingCaseOpensWithItAndNoSea) {
    ShowArea(u"2"_s);
    EXPECT_EQ(Box("edDimEnotita"), u"Δ.Κ. ΔΕΥΤΕΡΗ"_s);
    EXPECT_EQ(Box("edTOArx"), u"8,00"_s);
    EXPECT_EQ(Group("rgABA")->ItemIndex(), 0);
    EXPECT_EQ(Box("edABA"), u"0,80"_s);
    EXPECT_EQ(Box("edEBA"), u""_s);
    EXPECT_TRUE(Group("rgSea")->isHidden());
}

TEST_F(LandPicker, TheSeaPriceNeedsACaseAndADistance) {
    ShowArea(u"1"_s);
    EXPECT_EQ(Group("rgABA")->Items(),
              QStringList({u"Εντός ζώνης οικισμού ΔΟΚΙΜΗΣ"_s, u"Εκτός ζώνης οικισμού"_s}));
    EXPECT_EQ(Group("rgABA")->ItemIndex(), -1);
    EXPECT_FALSE(Group("rgSea")->isHidden());
    // The sea case without a text reads as the rest of the community and is chosen.
    EXPECT_EQ(Group("rgEBA2")->Items().last(), u"Για το υπόλοιπο του Δ.Δ."_s);
    // The text-less sea case is second in the list and is preset.
    EXPECT_EQ(Group("rgEBA2")->ItemIndex(), 1);
    Group("rgEBA1")->Item(1)->click();
    // With road case 1 and no sea distance, the value is the road price of 1,50. Choosing a sea
    // case alone does not change it.
    EXPECT_EQ(Box("edEBA"), u"1,50"_s);
    Group("rgEBA2")->Item(0)->click();
    EXPECT_EQ(Box("edEBA"), u"1,50"_s);
    Group("rgSea")->Item(0)->click();
    // With sea distance 0 the sea price is 4,00, above the road's 1,50. At distance 3 the sea
    // price falls to 2,00, which is still the larger.
    EXPECT_EQ(Box("edEBA"), u"4,00"_s);
    Group("rgSea")->Item(3)->click();
    EXPECT_EQ(Box("edEBA"), u"2,00"_s);
    Group("rgABA")->Item(0)->click();
    EXPECT_EQ(Box("edABA"), u"1,20"_s);

    const AghsChoice c = list->Choice();
    EXPECT_EQ(c.aba, 0);
    EXPECT_EQ(c.eba1, 1);
    EXPECT_EQ(c.eba2, 0);
    EXPECT_EQ(c.sea, 3);
    test::Click(list.get(), u"btSelectDimo"_s);
    EXPECT_EQ(list->result(), QDialog::Accepted);
    // Accepting leaves the master table on the chosen area's row.
    EXPECT_EQ(Module().tblGhsM.FieldByName(u"AA"_s).AsInteger(), 1);
}

TEST_F(LandPicker, ThePrintLabelWaitsForItsHook) {
    ShowArea(u"1"_s);
    auto* label = test::Find<QLabel>(list.get(), u"lbPrintEpiloges"_s);
    // The print label stays disabled until a print hook is set. A click then hands the hook the
    // current lists.
    EXPECT_FALSE(label->isEnabled());
    std::optional<AghsPrintLists> printed;
    list->SetPrintHook([&](const AghsPrintLists& p) { printed = p; });
    list->show();
    QTest::mouseClick(label, Qt::LeftButton);
    ASSERT_TRUE(printed);
    EXPECT_EQ(printed->dimEnotita, u"Δ.Κ. ΔΟΚΙΜΗΣ"_s);
    EXPECT_EQ(printed->eba1.size(), 2);
    EXPECT_TRUE(printed->seaShown);
}

// An area of many cases of every kind: the picker, with its window manager's frame, still fits
// a 1366 × 768 screen and shows «Επιλογή» whole.
TEST_F(LandPicker, ManyCasesStillFitTheScreenWithTheChoiceInSight) {
    QList<QVariantList> rows;
    // Eight cases of each of the three record types are added, all to area 1.
    for (int type = 1; type <= 3; ++type) {
        for (int i = 0; i < 8; ++i)
            rows << QVariantList{100 + 10 * type + i, 1, type, 1.0 + i, u"Περίπτωση"_s};
    }
    reftest::AddRows(refnames::GhsD, reftables::GhsD(),
                     {u"AA"_s, u"DimCode"_s, u"RecType"_s, u"Timi1"_s, u"Lektiko1"_s}, rows);
    // The detail table is closed and reopened so it reads the new rows.
    Module().tblGhsD.Close(); // read afresh
    ASSERT_TRUE(Module().tblGhsD.Open());
    // Showing area 2 first means area 1 is shown afresh with its new cases.
    ShowArea(u"2"_s);
    ShowArea(u"1"_s);
    ASSERT_GE(Group("rgEBA2")->Count(), 8);
    ASSERT_TRUE(test::ShowActive(list.get()));
    constexpr int kFrame = 34, kPanel = 32; // a title bar and border, a desktop's panel
    // A 1366 × 768 screen less an assumed 34-pixel frame and 32-pixel panel leaves 702 pixels for
    // the picker's height.
    EXPECT_LE(list->height() + kFrame + kPanel, 768);
    const auto* select = test::Find<QWidget>(list.get(), u"btSelectDimo"_s);
    EXPECT_TRUE(select->isVisible());
    // The select button must lie wholly inside the dialog, not only be visible.
    EXPECT_TRUE(list->rect().contains(QRect(select->mapTo(list.get(), QPoint()), select->size())));
}

} // namespace

// Enter on the chosen row takes it as «Επιλογή» does.
TEST_F(LandPicker, EnterOnTheChosenRowTakesIt) {
    ASSERT_TRUE(test::ShowActive(list.get()));
    ShowArea(u"2"_s);
    auto* grid = test::Find<QWidget>(list.get(), u"sgDimoi_G"_s);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(list->result(), QDialog::Accepted);
    EXPECT_FALSE(list->isVisible());
    // Enter on the grid accepts the dialog and leaves the master table on area 2.
    EXPECT_EQ(Module().tblGhsM.FieldByName(u"AA"_s).AsInteger(), 2);
}

// The sea cases, their last one chosen by the area: Tab and Shift+Tab enter the group on it, the
// arrows choose, and Enter moves on to the next control, the picker staying open.
TEST_F(LandPicker, TabEntersTheCasesOnTheChosenOneAndEnterMovesOn) {
    ShowArea(u"1"_s);
    ASSERT_TRUE(test::ShowActive(list.get()));
    QCoreApplication::processEvents();
    RadioGroup* sea = Group("rgEBA2");
    ASSERT_GE(sea->Count(), 2);
    // The chosen item is the last sea case, preset by the area.
    QRadioButton* chosen = sea->Item(sea->Count() - 1);
    ASSERT_TRUE(chosen->isChecked());
    // stopBeside finds the nearest control outside the group that takes Tab focus and is visible
    // and enabled. With before set it walks back from the first item; otherwise it walks forward
    // from the chosen one.
    const auto stopBeside = [&](bool before) {
        QWidget* w = before ? sea->Item(0) : chosen;
        do {
            w = before ? w->previousInFocusChain() : w->nextInFocusChain();
        } while (sea->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() ||
                 !w->isEnabled());
        return w;
    };
    // Tab from the control before the group, and Shift+Tab from the control after it, must both
    // land on the chosen item, not on the first or last.
    for (bool forward : {true, false}) {
        QWidget* from = stopBeside(forward);
        from->setFocus();
        QTest::keyClick(from, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), chosen) << (forward ? "Tab" : "Shift+Tab");
    }
    chosen->setFocus();
    // Left moves the choice to the previous case, and Right brings both the choice and the focus
    // back.
    QTest::keyClick(chosen, Qt::Key_Left);
    EXPECT_EQ(sea->ItemIndex(), sea->Count() - 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), chosen);
    QTest::keyClick(chosen, Qt::Key_Return);
    const QWidget* now = QApplication::focusWidget();
    // Enter moves focus out of the group to another control of the same dialog. The dialog stays
    // open and the choice is kept.
    EXPECT_TRUE(now && now != chosen && !sea->isAncestorOf(now) && now->window() == list.get())
        << (now ? now->objectName().toStdString() : "nothing");
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(sea->ItemIndex(), sea->Count() - 1);
}
