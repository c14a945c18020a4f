#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>

#include "app/mainwindow/DockedFormFixture.h"
#include "refdata/pickers/Dromlist.h"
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

    // The sheet's municipality (94) and street (ΑΝΘΕΩΝ) chosen, so that its block can be sought.
    void PlaceTheSheet() {
        ShowTabOf(Box("btGetDimo"));
        AnswerPicker(u"94"_s);
        test::Click(Docked(), u"btGetDimo"_s);
        prompts.OnDialog([](QDialog& d) {
            dynamic_cast<TfiDromList&>(d).Activate();
            test::Find<QLineEdit>(&d, u"edFastEdit"_s)->setText(u"ΑΝΘ"_s);
            test::Click(&d, u"btSelectDromo"_s);
            return d.result();
        });
        test::Click(Docked(), u"btGetMainOdo"_s);
        Settle();
        EXPECT_EQ(Box<QLineEdit>("edOdos1")->text(), u"ΑΝΘΕΩΝ"_s);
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

} // namespace
