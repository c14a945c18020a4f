#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/common/CodePage.h"
#include "core/pickers/PickerWidgets.h"
#include "core/records/LocationLayout.h"
#include "core/widgets/CodePageGuard.h"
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
        // After every street: the last one.
        {u"ΩΡΩΠΟΥ"_s, u"ΛΕΩΦΟΡΟΣ ΑΓΩΝΙΣΤΩΝ ΕΘΝΙΚΗΣ ΑΝΤΙΣΤΑΣΕΩΣ"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset.toStdString());
        EXPECT_EQ(OpenedAt(c.preset), c.shown);
    }
}

TEST_F(StreetList, TypingInTheGridGrowsTheBoxAndBackspaceShortensIt) {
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
    EXPECT_EQ(box->text(), u"Δ"_s);
    EXPECT_EQ(list.ShownName(list.CurrentRow()), u"Δ' ΠΑΡΟΔΟΣ ΕΛΙΑΣ"_s);
    QTest::keyClick(grid, Qt::Key_Down); // other keys move the grid as usual
    EXPECT_EQ(list.ShownName(list.CurrentRow()), u"ΔΑΦΝΗΣ"_s);
    QTest::keyClick(grid, Qt::Key_Backspace);
    QTest::keyClick(grid, Qt::Key_Backspace); // an empty box stays empty
    EXPECT_EQ(box->text(), QString());
}

// A text no street begins with: the grid stays on the nearest street, the box and a note say
// that nothing matches, and Enter picks nothing until the user moves to a street or mends the
// text.
TEST_F(StreetList, ATextNoStreetBeginsWithIsShownAndEnterPicksNothing) {
    TfiDromList list;
    ASSERT_TRUE(test::ShowActive(&list));
    auto* grid = test::Find<PickerGrid>(&list, u"grDromList"_s);
    auto* box = test::Find<QLineEdit>(&list, u"edFastEdit"_s);
    auto* note = test::Find<QLabel>(&list, u"lbNotFound"_s);
    EXPECT_EQ(QApplication::focusWidget(), grid); // the first keys typed count
    const QColor white = box->palette().color(QPalette::Base);
    struct Case {
        QString typed;
        QString shown;
        bool noMatch;
    };
    const Case cases[] = {
        {u"ΓΑΡ"_s, u"ΓΑΡΔΕΝΙΑΣ"_s, false},
        {u"ΓΑΡΧ"_s, u"Δ' ΠΑΡΟΔΟΣ ΕΛΙΑΣ"_s, true}, // the nearest, after it
        {u"ΔΑ"_s, u"ΔΑΦΝΗΣ"_s, false},
        {u"ΔΑΦΝΗΣΑ"_s, u"ΕΛΙΑΣ"_s, true},
        {QString(), u"ΕΛΙΑΣ"_s, false}, // emptied: no search, the grid stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        box->setText(c.typed);
        EXPECT_EQ(list.ShownName(list.CurrentRow()), c.shown);
        EXPECT_EQ(list.NoMatch(), c.noMatch);
        EXPECT_EQ(note->isVisible(), c.noMatch);
        const QColor ground = box->palette().color(QPalette::Base);
        EXPECT_EQ(ground != white, c.noMatch);
        EXPECT_GE(test::ContrastRatio(box->palette().color(QPalette::Text), ground), 4.5);
    }
    EXPECT_GE(test::ContrastRatio(note->palette().color(QPalette::WindowText),
                                  note->palette().color(QPalette::Window)),
              4.5);

    box->setText(u"ΓΑΡΧ"_s);
    EXPECT_EQ(note->text(), u"Δεν βρέθηκε δρόμος που να αρχίζει από «ΓΑΡΧ»."_s);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(list.result(), 0);
    // Backspace in the box mends the text: a street begins with it again.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_FALSE(list.NoMatch());
    EXPECT_EQ(list.ShownName(list.CurrentRow()), u"ΓΑΡΔΕΝΙΑΣ"_s);
    box->setText(u"ΓΑΡΧ"_s);
    // Down in the box moves the grid: the street reached is the user's choice.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(list.ShownName(list.CurrentRow()), u"ΔΑΦΝΗΣ"_s);
    EXPECT_FALSE(list.NoMatch());
    EXPECT_EQ(box->text(), u"ΓΑΡΧ"_s);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(list.result(), QDialog::Accepted);
    EXPECT_EQ(Work().Image.Get(LocationLayout::MainName), u"ΔΑΦΝΗΣ"_s);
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
    ASSERT_TRUE(test::ShowActive(&dialog));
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

// A road dropped (a move proposed) or pasted, by a key, the menu or a middle click, that the
// box's 30 places would cut is refused whole, told once, and the box keeps its text; a shorter
// one goes in, a drop of it as a copy.
TEST(SecRoad, ARoadTheBoxWouldCutIsRefusedWhole) {
    test::ScriptedPrompts prompts;
    TfiSecRoad dialog;
    ASSERT_TRUE(test::ShowActive(&dialog));
    auto* box = test::Find<QLineEdit>(&dialog, u"edSecRoad"_s);
    box->setFocus();
    const QString held = u"ΟΔΟΣ "_s;
    const auto dropped = [box](const QString& text) {
        QMimeData data;
        data.setText(text);
        return test::DropFrom(box, data, Qt::ShiftModifier).drop;
    };
    const auto pasted = [box](const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    };
    const auto pastedFromMenu = [box](const QString& text) {
        QApplication::clipboard()->setText(text);
        test::PasteFromMenu(box);
    };
    const auto pastedFromSelection = [box](const QString& text) {
        const bool given = !QApplication::clipboard()->supportsSelection();
        if (given)
            SetGivenSelection(text);
        else
            QApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, {}, box->rect().center());
        if (given)
            SetGivenSelection(std::nullopt);
    };
    for (const QString& road : {QString(40, u'Α'), QString(20, u'Β')}) {
        const bool fits = held.size() + road.size() <= 30;
        SCOPED_TRACE(road.size());
        for (int way = 0; way < 4; ++way) {
            SCOPED_TRACE(way);
            box->setText(held);
            box->end(false);
            const size_t told = prompts.asked().size();
            switch (way) {
            case 0:
                EXPECT_EQ(dropped(road), fits ? Qt::CopyAction : Qt::IgnoreAction);
                break;
            case 1:
                pasted(road);
                break;
            case 2:
                pastedFromMenu(road);
                break;
            default:
                pastedFromSelection(road);
                break;
            }
            QCoreApplication::processEvents();
            QStringList said;
            for (size_t i = told; i < prompts.asked().size(); ++i)
                said << prompts.asked()[i].text;
            EXPECT_EQ(said, fits ? QStringList() : QStringList{UnfitTextMessage(road, 30)});
            if (!fits) {
                EXPECT_EQ(dialog.Road(), held);
            } else if (way < 3) { // a middle click pastes what the platform's selection holds
                EXPECT_EQ(dialog.Road(), way == 0 ? road + held : held + road);
            }
        }
    }
}

} // namespace
