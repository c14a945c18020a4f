#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>

#include "app/mainwindow/DockedFormFixture.h"
#include "refdata/pickers/Dromlist.h"
#include "refdata/zone/Sqrs.h"

// The block button «Βρες το Ο.Τ.» of a ΦΥΑΑ sheet docked in the main window, the sheet reopened
// from the act's list: saved with its street but no block, the roads show and the button waits
// until the street is chosen again; saved with its block, all four groups show and the button
// is ready.

using namespace Qt::StringLiterals;

namespace {

class BlockButton : public DockedFormFixture {
protected:
    // What the location tab shows of the docked sheet.
    struct Shown {
        bool mainOdos, loipesOdoi, curSynts, syntAPAA, getOT;
        bool operator==(const Shown&) const = default;
    };
    static Shown Location() {
        const auto visible = [](const char* name) { return Box(name)->isVisible(); };
        return {visible("gbMainOdos"), visible("gbLoipesOdoi"), visible("gbCurSynts"),
                visible("gbSyntAPAA"), Box("btGetOT")->isEnabled()};
    }

    // The button pressed from the keyboard, as a clerk does: focused, then Enter.
    static void Press(const char* name) {
        QWidget* button = Box(name);
        ASSERT_TRUE(button->isEnabled()) << name;
        button->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Return);
        Settle();
    }

    // The street list answered with the street it offers (its preset, the sheet's street) or
    // the one typed.
    void ChooseStreet(const QString& typed = {}) {
        prompts.OnDialog([typed](QDialog& d) {
            auto& list = dynamic_cast<TfiDromList&>(d);
            list.Activate();
            if (!typed.isEmpty())
                test::Find<QLineEdit>(&d, u"edFastEdit"_s)->setText(typed);
            test::Click(&d, u"btSelectDromo"_s);
            return d.result();
        });
    }
    // The block dialog answered with block 101, ΑΝΘΕΩΝ's.
    void ChooseBlock101() {
        prompts.OnDialog([](QDialog& d) {
            auto& sqr = dynamic_cast<TfiSqr&>(d);
            auto* grid = test::Find<QTableView>(&sqr, u"grSqr"_s);
            for (int r = 0; r < sqr.ListedCount(); ++r) {
                grid->setCurrentIndex(grid->model()->index(r, 0));
                if (sqr.CurrentRow()->Code2 == 101)
                    break;
            }
            return int(QDialog::Accepted);
        });
    }

    void SaveAndClose(const QString& descr) {
        Box<QLineEdit>("edEntypoDescr")->setText(descr);
        Box<QAction>("miSave")->trigger();
        ASSERT_FALSE(Docked()->Modified());
        Trigger("acClose");
        ASSERT_EQ(Docked(), nullptr);
    }
    // The act's saved sheet of that row of the list reopened, its location tab shown.
    void Reopen(int row) {
        prompts.OnDialog([row](QDialog& d) {
            test::Find<QTableWidget>(&d, u"sgEntypa"_s)->selectRow(row);
            test::Click(&d, u"btOpen"_s);
            return d.result();
        });
        Trigger("acFYAAList");
        Settle();
        ASSERT_NE(Docked(), nullptr);
        ShowTabOf(Box("btGetOT"));
    }
};

TEST_F(BlockButton, AReopenedSheetLooksUpItsBlockOnlyOnceItsStreetIsChosenAgain) {
    ASSERT_NE(Dock("acFyaa1"), nullptr);
    ShowTabOf(Box("btGetDimo"));
    AnswerPicker(u"94"_s);
    Press("btGetDimo");
    EXPECT_FALSE(Box("btGetOT")->isEnabled()) << "a municipality alone has no block";
    ChooseStreet(u"ΑΝΘ"_s);
    Press("btGetMainOdo");
    EXPECT_EQ(Box<QLineEdit>("edOdos1")->text(), u"ΑΝΘΕΩΝ"_s);
    EXPECT_TRUE(Box("btGetOT")->isEnabled()) << "the street just chosen goes on to its block";
    SaveAndClose(u"ΜΕ ΔΡΟΜΟ"_s);

    // Its street without a block: the roads, and the button faded.
    Reopen(0);
    EXPECT_EQ(Box<QLineEdit>("edOdos1")->text(), u"ΑΝΘΕΩΝ"_s);
    EXPECT_EQ(Location(), (Shown{true, true, false, false, false}));
    EXPECT_FALSE(Docked()->Modified());
    // The street chosen again (the list offers the sheet's), and the block follows.
    ChooseStreet();
    Press("btGetMainOdo");
    EXPECT_EQ(Box<QLineEdit>("edOdos1")->text(), u"ΑΝΘΕΩΝ"_s);
    EXPECT_TRUE(Box("btGetOT")->isEnabled());
    ChooseBlock101();
    Press("btGetOT");
    EXPECT_EQ(Box<QLineEdit>("edOTCode")->text(), u"101"_s);
    EXPECT_EQ(Location(), (Shown{true, true, true, true, true}));
    EXPECT_EQ(QApplication::focusWidget(), Box("btGetOT")) << "the keyboard back after the gauge";
    SaveAndClose(u"ΜΕ Ο.Τ."_s);

    // Its block: all four groups, and the button ready for another.
    Reopen(0);
    EXPECT_EQ(Box<QLineEdit>("edOTCode")->text(), u"101"_s);
    EXPECT_EQ(Location(), (Shown{true, true, true, true, true}));
    ChooseBlock101();
    Press("btGetOT");
    EXPECT_EQ(prompts.dialogsShown().count(u"fiSqr"_s), 2);
    EXPECT_EQ(prompts.texts(), QStringList());
}

} // namespace
