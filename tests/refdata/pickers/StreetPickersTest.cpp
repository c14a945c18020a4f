#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "core/pickers/PickerWidgets.h"
#include "core/records/LocationLayout.h"
#include "refdata/pickers/DromOfDiam.h"
#include "refdata/pickers/Dromlist.h"
#include "refdata/pickers/SecRoad.h"
#include "refdata/store/RefFixture.h"

namespace {

using namespace Qt::StringLiterals;
using reftest::RefOffice;

class StreetList : public RefOffice {
protected:
    void SetUp() override {
        RefOffice::SetUp();
        Work().Image.Set(LocationLayout::DimosCode, 94);
        RefTable& t = Module().tblDromoi;
        t.SetTableName(u"DBCnst16\\0094\\Dromoi"_s);
        ASSERT_TRUE(t.Open()) << t.LastError().toStdString();
    }
    // The shown name of the current street of a list opened at the preset.
    QString OpenedAt(const QString& preset) {
        TfiDromList list;
        list.PresetName = preset;
        list.Activate();
        return list.ShownName(list.CurrentRow());
    }
};

TEST_F(StreetList, OpensAtThePresetOrTheStreetAfterIt) {
    struct Case {
        QString preset;
        QString shown;
    };
    const Case cases[] = {
        {u"ΓΑΡΔΕΝΙΑΣ"_s, u"ΓΑΡΔΕΝΙΑΣ"_s},
        {u"ΓΑΡ"_s, u"ΓΑΡΔΕΝΙΑΣ"_s},
        // The apostrophe sorts before the letters.
        {u"ΓΑΡΔΕΝΙΑΣ Α"_s, u"Δ' ΠΑΡΟΔΟΣ ΕΛΙΑΣ"_s},
        {QString(), u"12 (Ο.Τ.)"_s},
        {u"12"_s, u"12 (Ο.Τ.)"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset.toStdString());
        EXPECT_EQ(OpenedAt(c.preset), c.shown);
    }
}

TEST_F(StreetList, TypingInTheGridGrowsTheBoxAndBackspaceDoesNot) {
    TfiDromList list;
    list.show();
    auto* grid = test::Find<PickerGrid>(&list, u"grDromList"_s);
    auto* box = test::Find<QLineEdit>(&list, u"edFastEdit"_s);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_D); // Latin d types Δ
    EXPECT_EQ(box->text(), u"Δ"_s);
    EXPECT_EQ(list.ShownName(list.CurrentRow()), u"Δ' ΠΑΡΟΔΟΣ ΕΛΙΑΣ"_s);
    QTest::keyClick(grid, Qt::Key_A);
    EXPECT_EQ(box->text(), u"ΔΑ"_s);
    EXPECT_EQ(list.ShownName(list.CurrentRow()), u"ΔΑΦΝΗΣ"_s);
    QTest::keyClick(grid, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), u"ΔΑ"_s);
    QTest::keyClick(grid, Qt::Key_Down); // other keys move the grid as usual
    EXPECT_EQ(list.ShownName(list.CurrentRow()), u"ΕΛΙΑΣ"_s);
}

TEST_F(StreetList, ChoosingReadsTheStreetIntoBothStreetParts) {
    TfiDromList list;
    list.PresetName = u"ΛΕΩΦΟΡΟΣ"_s;
    list.show();
    test::Click(&list, u"btSelectDromo"_s);
    EXPECT_EQ(list.result(), QDialog::Accepted);
    const RecordImage& w = Work().Image;
    EXPECT_EQ(w.Get(LocationLayout::MainDistrict), 94);
    // Cut to the 30 characters of the record.
    EXPECT_EQ(w.Get(LocationLayout::MainName), u"ΛΕΩΦΟΡΟΣ ΑΓΩΝΙΣΤΩΝ ΕΘΝΙΚΗΣ ΑΝΤ"_s);
    EXPECT_EQ(w.Get(LocationLayout::MainCode), 8);
    EXPECT_EQ(w.Get(BytesField{444, 35}), w.Get(BytesField{263, 35}));
    // Only the streets of the municipality were read, through the filter.
    EXPECT_EQ(Module().tblDromoi.RecordCount(), 8);
}

TEST_F(StreetList, NamesAreShownDecoded) {
    // A codec that swaps Α and Ω: the stored "ΑΝΘΕΩΝ" reads "ΩΝΘΕΑΝ", and typing "ΩΝΘ"
    // seeks the stored "ΑΝΘ".
    RefData().OdosCodec = std::make_shared<AlphabetOdosCodec>(u"ΑΩ"_s, u"ΩΑ"_s, QChar(u'\''));
    TfiDromList list;
    list.PresetName = u"ΒΙΟ"_s;
    list.Activate();
    EXPECT_EQ(list.ShownName(list.CurrentRow()), u"ΒΙΟΛΕΤΩΣ"_s);
    test::Find<QLineEdit>(&list, u"edFastEdit"_s)->setText(u"ΩΝΘ"_s);
    EXPECT_EQ(list.ShownName(list.CurrentRow()), u"ΩΝΘΕΑΝ"_s);
}

class DistrictStreets : public ::testing::Test {
protected:
    void SetUp() override {
        for (const QStringList& r :
             QList<QStringList>{{"1", "ΑΝΘΕΩΝ", "1ο ΔΙΑΜΕΡΙΣΜΑ", "1"},
                                {"2", "ΕΛΙΑΣ", "7ο ΔΙΑΜΕΡΙΣΜΑ", "7"},
                                {"3", "ΠΑΡΟΔΟΣ ΕΛΙΑΣ", "3ο ΔΙΑΜΕΡΙΣΜΑ", "124"}})
            list.AddRow(r);
        list.FitColumns();
        list.SortByColumn(1);
    }
    TfiDromOfDiam list;
};

TEST_F(DistrictStreets, SearchesTheStreetNameOnlyAndStopsAtTheLastMatch) {
    auto* search = test::Find<QLineEdit>(&list, u"edSearchStr"_s);
    search->setText(u"ΕΛΙΑΣ"_s);
    EXPECT_EQ(list.Cell(list.CurrentRow(), 3), u"7"_s);
    test::Click(&list, u"btSearchNext"_s);
    EXPECT_EQ(list.Cell(list.CurrentRow(), 3), u"124"_s);
    test::Click(&list, u"btSearchNext"_s);
    EXPECT_EQ(list.Cell(list.CurrentRow(), 3), u"124"_s);
    search->setText(u"ΔΙΑΜΕΡΙΣΜΑ"_s); // the district column is not searched
    EXPECT_EQ(list.Cell(list.CurrentRow(), 3), u"124"_s);
    test::Click(&list, u"btSelectDimo"_s);
    EXPECT_EQ(list.result(), QDialog::Accepted);
    const auto* grid = test::Find<PickerGrid>(&list, u"sgDromOfDiam"_s);
    for (int col : {0, 3, 4, 5, 6})
        EXPECT_TRUE(grid->isColumnHidden(col)) << col;
}

TEST(SecRoad, TypesGreekCapitalsUpToThirtyCharacters) {
    TfiSecRoad dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* box = test::Find<QLineEdit>(&dialog, u"edSecRoad"_s);
    box->setFocus();
    QTest::keyClicks(box, u"odos "_s);
    EXPECT_EQ(dialog.Road(), u"ΟΔΟΣ "_s);
    QTest::keyClicks(box, QString(40, u'a'));
    EXPECT_EQ(dialog.Road().size(), 30);
    QTest::keyClick(box, Qt::Key_Return); // moves on, accepts nothing
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"btOK"_s);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"btCancel"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"btOK"_s);
    test::Click(&dialog, u"btOK"_s);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
