#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

#include "app/mainwindow/FormRegistry.h"
#include "app/startup/AppFixture.h"
#include "core/acts/ActRegister.h"
#include "core/acts/PraxeisList.h"
#include "core/office/Files.h"
#include "core/state/CoreState.h"
#include "platform/base/ObjectNames.h"

// The act's description keeps every letter typed: in its row, the window's heading, the acts
// list and the overview, and through every save and opening that does not change it.

namespace {

using namespace Qt::StringLiterals;

class ActDescription : public test::MainWindowTest {
protected:
    ActDescription() {
        UseActRegister();
        RegisterForms();
        Open();
    }
    QString Title() const { return static_cast<QLabel*>(Widget("lbMainTitle"))->text(); }
    // The descriptions the acts table holds.
    static QStringList Stored() {
        ActiveActs acts;
        QStringList out;
        for (const ActListRow& row : ReadActList(acts.Cursor()))
            out << row.descr;
        return out;
    }
    // The overview docked afresh; its box of the description.
    QLineEdit* Overview() {
        Click("mn1lb1");
        auto* descr = FindByName<QLineEdit>(Core().DockedSheet.data(), u"edPraxiDescr"_s);
        EXPECT_NE(descr, nullptr);
        return descr;
    }
};

TEST_F(ActDescription, EveryLetterTypedIsKeptThroughSavesAndOpenings) {
    const QString typed = u"ΠΩΛΗΣΗ Müller Škoda 中 👍🏽"_s;
    prompts.OnDialog([&typed](QDialog& d) {
        auto* descr = test::Find<QLineEdit>(&d, u"edPraxiDescr"_s);
        descr->setFocus();
        test::TypeText(descr, typed);
        test::Find<QLineEdit>(&d, u"edAxiesCalcDate"_s)->setText(u"31/12/2018"_s);
        test::Click(&d, u"btCreate"_s);
        return d.result();
    });
    Click("mn0lb1");
    Click("lbCreatePraxi");
    ASSERT_TRUE(Core().CurPraxi.IsOpen());
    EXPECT_EQ(Stored(), QStringList{typed});
    EXPECT_EQ(Title(), typed);

    // A save that changes only the valuation date.
    QLineEdit* descr = Overview();
    EXPECT_EQ(descr->text(), typed);
    FindByName<QLineEdit>(Core().DockedSheet.data(), u"edAxiesCalcDate"_s)
        ->setText(u"01/01/2019"_s);
    test::Click(Core().DockedSheet.data(), u"btSaveGenika"_s);
    EXPECT_EQ(Stored(), QStringList{typed});
    EXPECT_EQ(Title(), typed);

    // The notes changed, saved by the close question's Ναι as the act closes.
    FindByName<QPlainTextEdit>(Core().DockedSheet.data(), u"mmIlvaroDetails"_s)
        ->insertPlainText(u"σχόλιο"_s);
    prompts.Answer(PromptResult::Yes);
    Trigger("acCloseIlvaro");
    ASSERT_FALSE(Core().CurPraxi.IsOpen());
    EXPECT_EQ(Core().CurPraxi.Descr(), QString());
    EXPECT_EQ(Stored(), QStringList{typed});

    // Opened again from the acts list, which shows it too.
    QString listed;
    prompts.OnDialog([&listed](QDialog& d) {
        auto* grid = FindByName<QTableView>(&d, u"sgPraxeis"_s);
        listed = grid->model()->index(0, 2).data().toString();
        grid->setCurrentIndex(grid->model()->index(0, 1));
        test::Click(&d, u"btSelectPraxi"_s);
        return d.result();
    });
    Click("mn0im1");
    Click("lbSelectPraxi");
    ASSERT_TRUE(Core().CurPraxi.IsOpen());
    EXPECT_EQ(listed, typed);
    EXPECT_EQ(Title(), typed);
    EXPECT_EQ(Overview()->text(), typed);
    test::Click(Core().DockedSheet.data(), u"btSaveGenika"_s);
    EXPECT_EQ(Stored(), QStringList{typed});
    EXPECT_EQ(prompts.pendingAnswers(), 0);
}

} // namespace
