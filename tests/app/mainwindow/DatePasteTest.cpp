#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

#include "app/mainwindow/CodePageWalk.h"
#include "app/mainwindow/DockedFormFixture.h"
#include "core/office/Files.h"
#include "core/records/FyaaLayout.h"
#include "core/widgets/KVEditsRules.h"

// A text brought into a date box by any way follows the drop's rule in every window: a text that
// is no date written with digits is refused whole, said once, and the box keeps what it showed,
// so that a save stores the date it showed; the mask kept the digits alone («1η» at the start of
// «01/02/2020» made it «11/02/2020», «1.2.2020» made «12/20/20__»). Run offscreen and under
// tests/under-x (ctest's app_tests_x11), where the selection is X's own and Ctrl+Shift+Insert
// pastes it.

namespace {

using namespace Qt::StringLiterals;
using test::CodePageWalks::Bring;
using test::CodePageWalks::SelectionKeyPastes;
using test::CodePageWalks::Way;

// Every way a clerk brings a text whole: the selection by a middle click and, where it pastes
// it, by Ctrl+Shift+Insert.
QList<Way> WaysIn() {
    QList<Way> ways{Way::Pasted,  Way::PastedByShiftInsert, Way::PastedFromMenu,
                    Way::Dropped, Way::PastedFromSelection, Way::Composed};
    if (SelectionKeyPastes())
        ways << Way::PastedFromSelectionByKey;
    return ways;
}

const char* NameOf(Way way) {
    switch (way) {
    case Way::Pasted:
        return "Ctrl+V";
    case Way::PastedByShiftInsert:
        return "Shift+Insert";
    case Way::PastedFromSelectionByKey:
        return "Ctrl+Shift+Insert";
    case Way::PastedFromMenu:
        return "the menu's «Επικόλληση»";
    case Way::Dropped:
        return "a drop";
    case Way::PastedFromSelection:
        return "a middle click";
    case Way::Composed:
        return "an input method";
    case Way::Typed:
        break;
    }
    return "typed";
}

class DatePaste : public DockedFormFixture {
protected:
    // The box holding held, given the keyboard as a click gives it.
    static void Hold(QLineEdit* box, const QString& held) {
        ShowTabOf(box);
        box->setFocus(Qt::MouseFocusReason);
        box->setText(held);
        box->home(false);
        Settle();
    }

    // Each text that is no date, by each way, into the box holding held: refused whole, said once.
    void RefusedEveryWay(QLineEdit* box, const QString& held) {
        Hold(box, held);
        const QString shown = box->displayText();
        for (const QString& text : {u"1η"_s, u"1.2.2020"_s, u"abc"_s}) {
            for (const Way way : WaysIn()) {
                SCOPED_TRACE("«" + text.toStdString() + "» by " + NameOf(way) + " into «" +
                             shown.toStdString() + "»");
                const qsizetype told = prompts.texts().size();
                Bring(box, text, way);
                Settle();
                EXPECT_EQ(box->displayText(), shown);
                EXPECT_EQ(prompts.texts().mid(told),
                          QStringList{KVEditsRules::NotDateCharsText(text)});
            }
        }
    }

    // A date written with digits, pasted or dropped into the box, empty or holding another date,
    // goes in whole.
    void TakesWholeDates(QLineEdit* box) {
        for (const QString& held : {QString(), u"31/12/2019"_s}) {
            for (const QString& text : {u"01022020"_s, u"01/02/2020"_s, u"01.02.2020"_s}) {
                for (const Way way : {Way::Pasted, Way::Dropped}) {
                    SCOPED_TRACE("«" + text.toStdString() + "» by " + NameOf(way) + " into «" +
                                 held.toStdString() + "»");
                    Hold(box, held);
                    box->selectAll(); // a date typed over, as over any text chosen
                    const qsizetype told = prompts.texts().size();
                    Bring(box, text, way);
                    Settle();
                    EXPECT_EQ(box->displayText(), u"01/02/2020"_s);
                    EXPECT_EQ(prompts.texts().mid(told), QStringList());
                }
            }
        }
    }

    // The act's row: its deed's date as stored.
    static QString StoredDeedDate() {
        OfficeTable& t = Files().tblPraxeis;
        EXPECT_TRUE(t.Open());
        EXPECT_TRUE(t.FindKey({Core().CurPraxi.CrDate(), Core().CurPraxi.IlvaroID()}));
        const QString date = t.FieldByName(u"SymbDate"_s).AsString();
        t.Close();
        return date;
    }
};

const struct {
    QString held, stored;
} kHeld[] = {{QString(), QString()}, {u"01/02/2020"_s, u"2020/02/01"_s}};

TEST_F(DatePaste, TheOverviewsDateTakesOnlyADateAndItsSaveStoresTheDateAsItWas) {
    for (const auto& h : kHeld) {
        SCOPED_TRACE(h.held.toStdString());
        Click("mn1lb1");
        QWidget* overview = Core().DockedSheet.data();
        ASSERT_NE(overview, nullptr);
        auto* box = FindByName<QLineEdit>(overview, u"edSymbDate"_s);
        RefusedEveryWay(box, h.held);
        const qsizetype told = prompts.texts().size();
        test::Click(overview, u"btSaveGenika"_s);
        Settle();
        EXPECT_EQ(prompts.texts().size(), told + 1) << "the save says it succeeded";
        EXPECT_EQ(StoredDeedDate(), h.stored);
    }
    TakesWholeDates(FindByName<QLineEdit>(Core().DockedSheet.data(), u"edSymbDate"_s));
}

TEST_F(DatePaste, TheCreationDialogsDateTakesOnlyADateAndTheActKeepsTheDateAsItWas) {
    for (const auto& h : kHeld) {
        SCOPED_TRACE(h.held.toStdString());
        bool opened = false;
        prompts.OnDialog([&](QDialog& d) {
            opened = true;
            EXPECT_TRUE(test::ShowActive(&d));
            test::Find<QLineEdit>(&d, u"edPraxiDescr"_s)->setText(u"ΠΩΛΗΣΗ"_s);
            test::Find<QLineEdit>(&d, u"edAxiesCalcDate"_s)->setText(u"31/12/2018"_s);
            auto* box = test::Find<QLineEdit>(&d, u"edSymbDate"_s);
            RefusedEveryWay(box, h.held);
            if (h.held.isEmpty()) {
                TakesWholeDates(box);
                box->clear();
            }
            test::Click(&d, u"btCreate"_s);
            return d.result();
        });
        Trigger("acNewIlvaro");
        Settle();
        EXPECT_TRUE(opened);
        EXPECT_EQ(Core().CurPraxi.SymbDate(), h.stored);
        EXPECT_EQ(StoredDeedDate(), h.stored);
    }
}

TEST_F(DatePaste, ASheetsDateTakesOnlyADateAndItsSaveStoresTheDateAsItWas) {
    Dock("acFyaa1");
    ASSERT_NE(Docked(), nullptr);
    auto* box = Box<QLineEdit>("edAdeiaDate");
    for (const auto& h : kHeld) {
        SCOPED_TRACE(h.held.toStdString());
        Hold(box, h.held);
        Box<QLineEdit>("edEntypoDescr")->setText(u"ΟΙΚΙΑ"_s);
        Box<QAction>("miSave")->trigger();
        Settle();
        const QString stored = Core().CurFyaa.image.Get(FyaaLayout::AdeiaDate);
        RefusedEveryWay(box, h.held);
        Box<QLineEdit>("edEntypoDescr")->setText(u"ΟΙΚΙΑ ΔΕΥΤΕΡΗ"_s); // a change to save
        Box<QAction>("miSave")->trigger();
        Settle();
        EXPECT_FALSE(Docked()->Modified()) << "saved";
        EXPECT_EQ(Core().CurFyaa.image.Get(FyaaLayout::AdeiaDate), stored);
    }
    TakesWholeDates(box);
}

} // namespace
