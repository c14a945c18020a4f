#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <tuple>
#include <vector>

#include "app/mainwindow/DockedFormFixture.h"
#include "core/widgets/KVEditsRules.h"
#include "refdata/zone/RefusedBoxes.h"

// The dialogs that a docked sheet opens to take a value from: a box of theirs left holding a
// text that is no number, or a figure the sheet's box cannot hold, stops each way to accept
// them, with a message, the keyboard in the box and the dialog open, and the sheet takes nothing
// from them.

using namespace Qt::StringLiterals;
using refusal::By;

namespace {

class RefusedInDialogs : public DockedFormFixture {
protected:
    // The dialog opened from the docked form (its municipality and street chosen first where
    // placed) and worked by script: the one dialog shown, and the sheet as it was.
    void SheetTakesNothing(const char* form, bool placed, const char* opener, const char* dialog,
                           const std::function<int(QDialog&)>& script) {
        ASSERT_NE(Dock(form), nullptr);
        if (placed)
            PlaceTheSheet();
        ShowTabOf(Box(opener));
        Docked()->Calculate(); // computed, as a dialog given up leaves it
        const QStringList before = SheetShows();
        const qsizetype shown = prompts.dialogsShown().size();
        prompts.OnDialog(script);
        test::Click(Docked(), QLatin1String(opener));
        Settle();
        EXPECT_EQ(prompts.dialogsShown().mid(shown), QStringList{QString::fromLatin1(dialog)});
        QStringList changed = SheetShows();
        changed.removeIf([&before](const QString& s) { return before.contains(s); });
        EXPECT_EQ(changed, QStringList());
    }
    // Typed into the dialog's box and left with Tab, as a clerk does.
    static void TypeLeft(QDialog& d, const char* name, const char* text) {
        auto* box = test::Find<QLineEdit>(&d, QLatin1String(name));
        box->setFocus(Qt::TabFocusReason);
        Settle();
        box->selectAll();
        test::TypeText(box, QString::fromUtf8(text));
        QTest::keyClick(box, Qt::Key_Tab);
        Settle();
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
        SheetTakesNothing(r.form, r.placed, r.opener, r.dialog, [&](QDialog& d) {
            return refusal::RefusedInEachBox(d, r.boxes, QString::fromUtf8(r.text), r.commands,
                                             prompts);
        });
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

// A figure a dialog hands the sheet that the sheet's box cannot hold stops the dialog's own
// command with a message naming that box and the largest figure it takes, the keyboard in the
// dialog's box that holds it and the dialog open; the sheet keeps what it had.
TEST_F(RefusedInDialogs, AFigureTheSheetCannotHoldStopsTheDialogsCommand) {
    struct Typing {
        const char* box;
        const char* text;
    };
    struct Row {
        const char* form;
        bool placed;
        const char* opener;
        const char* dialog;
        Typing before; // typed first, where it names a box
        Typing typed;  // the figure, in the box that holds it
        const char* command;
        const char* caption; // the sheet's box the message names
        const char* largest;
    };
    const Row rows[] = {
        {"acAAGHS",
         false,
         "btGetDimo",
         "fiDimoiList_G",
         {},
         {"edTOArx", "9999999999,99"},
         "btSelectDimo",
         "ΤΟ' Αρχ",
         "999.999.999,99"},
        {"acAAGHS",
         false,
         "btGetDimo",
         "fiDimoiList_G",
         {},
         {"edABA", "9999999999,99"},
         "btSelectDimo",
         "Α.Β.Α.",
         "999.999.999,99"},
        {"acAAGHS",
         false,
         "btGetDimo",
         "fiDimoiList_G",
         {},
         {"edEBA", "9999999999,99"},
         "btSelectDimo",
         "Ε.Β.Α.",
         "999.999.999,99"},
        {"acFyaa3",
         false,
         "lbK3",
         "fiEidikoK",
         {"edEpifania2", "1"},
         {"edEpifania1", "999999999999"},
         "BitBtn1",
         "Κ1",
         "999.999.999,999"},
        {"acFyaa3",
         false,
         "lbSAO3",
         "fiEidikoSAO",
         {"edEidEpifania", "1"},
         {"edEidSAO", "99999999999999"},
         "btOK",
         "Σ.Α.Ο.",
         "99.999.999,9999"},
        {"acFyaa1",
         true,
         "btGetOT",
         "fiSqr",
         {},
         {"edSE", "999999999999"},
         "btSelectSynts",
         "Σ.Ε.",
         "999.999.999,999"},
        {"acFyaa1",
         true,
         "btGetOT",
         "fiSqr",
         {},
         {"edSO", "99999999999"},
         "btSelectSynts",
         "Σ.Ο",
         "999.999.999,999"},
        {"acFyaa1",
         true,
         "btGetOT",
         "fiSqr",
         {},
         {"edTSAO", "99999999999"},
         "btSelectSynts",
         "Τ. Σ.Α.Ο",
         "99.999.999,9999"},
    };
    std::vector<Row> all(std::begin(rows), std::end(rows));
    // The particular-conditions factor 1 − cost / value, 100.000.000.001,00, for each sheet's line.
    for (const auto& [form, check, line] : {std::tuple{"acFyaa1", "cb118", "118"},
                                            {"acFyaa2", "cb225", "225"},
                                            {"acFyaa4", "cb412", "412"},
                                            {"acFyaa5", "cb509", "509"}})
        all.push_back({form,
                       false,
                       check,
                       "fiSES",
                       {"edAxia", "1000"},
                       {"edDapani", "-99999999999999"},
                       "BitBtn1",
                       line,
                       "999.999.999,99"});
    for (const Row& r : all) {
        SCOPED_TRACE(testing::Message() << r.form << ", " << r.dialog << ", " << r.typed.box);
        SheetTakesNothing(r.form, r.placed, r.opener, r.dialog, [&](QDialog& d) {
            EXPECT_TRUE(test::ShowActive(&d));
            if (r.before.box)
                TypeLeft(d, r.before.box, r.before.text);
            TypeLeft(d, r.typed.box, r.typed.text);
            const qsizetype told = prompts.texts().size();
            test::Click(&d, QLatin1String(r.command));
            Settle();
            const QStringList said = prompts.texts().mid(told);
            EXPECT_EQ(said.size(), 1) << said.join(u'|').toStdString();
            const QString text = said.value(0);
            EXPECT_TRUE(text.startsWith(
                u"Το «%1» του φύλλου δεν χωράει τον αριθμό "_s.arg(QString::fromUtf8(r.caption))))
                << text.toStdString();
            EXPECT_TRUE(text.contains(
                u": ο μεγαλύτερος που παίρνει είναι %1."_s.arg(QString::fromUtf8(r.largest))))
                << text.toStdString();
            EXPECT_EQ(QApplication::focusWidget(), test::Find(&d, QLatin1String(r.typed.box)));
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.result(), 0) << "accepted";
            d.reject();
            return d.result();
        });
    }
}

// The largest figure the land sheet's boxes take goes in whole from each of the picker's boxes.
TEST_F(RefusedInDialogs, TheLargestFigureTheLandSheetTakesArrivesWhole) {
    ASSERT_NE(Dock("acAAGHS"), nullptr);
    ShowTabOf(Box("btGetDimo"));
    prompts.OnDialog([&](QDialog& d) {
        EXPECT_TRUE(test::ShowActive(&d));
        for (const char* box : {"edABA", "edEBA", "edTOArx"})
            TypeLeft(d, box, "999999999,99");
        test::Click(&d, u"btSelectDimo"_s);
        Settle();
        return d.result();
    });
    test::Click(Docked(), u"btGetDimo"_s);
    Settle();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    for (const char* box : {"edEBA", "edTOarx", "ed203", "ed301", "ed401"})
        EXPECT_EQ(Box<QLineEdit>(box)->text(), u"999.999.999,99"_s) << box;
}
} // namespace
