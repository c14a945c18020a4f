#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "app/mainwindow/DockedFormFixture.h"
#include "core/widgets/KVEditsRules.h"
#include "refdata/zone/RefusedBoxes.h"

// The dialogs that a docked sheet opens to take a value from: a box of theirs left holding a
// text that is no number stops each way to accept them, with the box's message, the keyboard in
// the box and the dialog open, and the sheet takes nothing from them.

using namespace Qt::StringLiterals;
using refusal::By;

namespace {

class RefusedInDialogs : public DockedFormFixture {
protected:
    // What the docked sheet shows: every box's text, every check box's tick.
    static QStringList SheetShows() {
        QStringList shown;
        for (const QLineEdit* box : Docked()->findChildren<QLineEdit*>())
            shown << box->objectName() + u'=' + box->text();
        for (const QAbstractButton* box : Docked()->findChildren<QAbstractButton*>()) {
            if (box->isCheckable())
                shown << box->objectName() + (box->isChecked() ? u"+"_s : u"-"_s);
        }
        return shown;
    }
};

TEST_F(RefusedInDialogs, ABoxThatIsNoNumberStopsEveryWayToAcceptAndTheSheetTakesNothing) {
    struct Row {
        const char* form;
        bool placed;        // its municipality and street chosen first
        const char* opener; // the sheet's box, link or button that opens the dialog
        const char* dialog;
        std::vector<const char*> boxes;
        const char* text;
        std::vector<refusal::Command> commands;
    };
    const Row rows[] = {
        {"acFyaa1",
         false,
         "cb118",
         "fiSES",
         {"edDapani", "edAxia"},
         "1-2",
         {{By::Click, "BitBtn1"}, {By::Enter, "BitBtn1"}}},
        {"acFyaa3",
         false,
         "lbSAO3",
         "fiEidikoSAO",
         {"edEidSAO", "edEpif1", "edEidEpifania", "edEidSAO1", "edEpif2", "edEpif3",
          "edEidEpifania1"},
         "5-0",
         {{By::Click, "btOK"}, {By::Enter, "btOK"}}},
        {"acFyaa3",
         false,
         "lbK3",
         "fiEidikoK",
         {"edEpifania1", "edEpifania2"},
         "8-0",
         {{By::Click, "BitBtn1"}, {By::Enter, "BitBtn1"}}},
        {"acAAGHS",
         false,
         "btGetDimo",
         "fiDimoiList_G",
         {"edABA", "edEBA", "edTOArx"},
         "3-4",
         {{By::Click, "btSelectDimo"}, {By::Enter, "sgDimoi_G"}}},
        {"acFyaa1",
         true,
         "btGetOT",
         "fiSqr",
         {"edTZ", "edSE", "edTSAO", "edSO", "edTO", "edK"},
         "1-2",
         {{By::Click, "btSelectSynts"}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dialog);
        ASSERT_NE(Dock(r.form), nullptr);
        if (r.placed)
            PlaceTheSheet();
        ShowTabOf(Box(r.opener));
        Docked()->Calculate(); // computed, as a dialog given up leaves it
        const QStringList before = SheetShows();
        const qsizetype shown = prompts.dialogsShown().size();
        prompts.OnDialog([&](QDialog& d) {
            return refusal::RefusedInEachBox(d, r.boxes, QString::fromUtf8(r.text), r.commands,
                                             prompts);
        });
        test::Click(Docked(), QLatin1String(r.opener));
        Settle();
        EXPECT_EQ(prompts.dialogsShown().mid(shown), QStringList{QString::fromLatin1(r.dialog)});
        QStringList changed = SheetShows();
        changed.removeIf([&before](const QString& s) { return before.contains(s); });
        EXPECT_EQ(changed, QStringList());
    }
}

// In «Υπολογισμός Ειδικού ΣΑΟ» two boxes refuse: a click on «Αποδοχή» from the second tells its
// refusal as it leaves it, and the command the click gives tells the first one's. That click's
// telling counts for its own command only: once the first box is mended, the next click tells
// the second's again and puts the keyboard in it.
TEST_F(RefusedInDialogs, ARefusalAClickToldIsToldAgainByTheNextCommand) {
    ASSERT_NE(Dock("acFyaa3"), nullptr);
    ShowTabOf(Box("lbSAO3"));
    const QString first = KVEditsRules::NotANumberText(u"100,00-5"_s);
    const QString second = KVEditsRules::NotANumberText(u"3-"_s);
    bool opened = false;
    prompts.OnDialog([&](QDialog& d) {
        opened = true;
        EXPECT_TRUE(test::ShowActive(&d));
        auto* edEpif1 = test::Find<QLineEdit>(&d, u"edEpif1"_s);
        auto* edEidEpifania = test::Find<QLineEdit>(&d, u"edEidEpifania"_s);
        auto* btOK = test::Find<QAbstractButton>(&d, u"btOK"_s);
        const auto typeOver = [](QLineEdit* box, const QString& text) {
            box->selectAll();
            test::TypeText(box, text);
        };
        edEpif1->setFocus(Qt::MouseFocusReason);
        Settle();
        typeOver(edEpif1, u"100,00-5"_s);
        QTest::keyClick(edEpif1, Qt::Key_Tab);
        Settle();
        EXPECT_EQ(prompts.texts(), QStringList{first});
        EXPECT_EQ(QApplication::focusWidget(), edEidEpifania);
        typeOver(edEidEpifania, u"3-"_s);
        QTest::mouseClick(btOK, Qt::LeftButton);
        Settle();
        EXPECT_EQ(prompts.texts().mid(1), (QStringList{second, first}));
        EXPECT_EQ(QApplication::focusWidget(), edEpif1);
        typeOver(edEpif1, u"100"_s);
        QTest::mouseClick(btOK, Qt::LeftButton);
        Settle();
        EXPECT_EQ(prompts.texts().mid(3), QStringList{second});
        EXPECT_EQ(QApplication::focusWidget(), edEidEpifania);
        EXPECT_TRUE(d.isVisible());
        edEidEpifania->clear();
        d.reject();
        return d.result();
    });
    test::Click(Docked(), u"lbSAO3"_s);
    Settle();
    EXPECT_TRUE(opened);
}

} // namespace
