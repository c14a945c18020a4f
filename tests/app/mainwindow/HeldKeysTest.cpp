#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "app/startup/AppFixture.h"
#include "core/acts/CreatePraxi.h"
#include "core/office/Files.h"
#include "core/parties/CustList.h"
#include "core/parties/NewCust.h"
#include "core/pickers/PickerWidgets.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForm.h"
#include "platform/base/ObjectNames.h"

// Keys pressed with Shift, Alt or Ctrl held, in every family of forms and dialogs, each as its
// keyboard rule says: the ΦΥΑΑ and land sheets, the party and act dialogs and the declarations'
// form keys stop them only while Ctrl alone is held, the building sheets, the declarations'
// edit boxes and the parties list only while Alt alone is held; any other holding acts as the
// plain key.

using namespace Qt::StringLiterals;

namespace {

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier, kShift = Qt::ShiftModifier,
                                kCtrl = Qt::ControlModifier, kAlt = Qt::AltModifier;

enum Family { Fyaa, Land, Kapa, Transfer, Gift, Inheritance, PartyForm, ActCreation, PartiesGrid };

struct Case {
    Family family;
    const char* box; // where the key is pressed (a docked form's tax office unless named)
    int key;
    Qt::KeyboardModifiers held;
    bool acts; // the focus moved on or back, a tab changed, the window closed, the list searched
};

class HeldKeyRules : public test::MainWindowTest {
protected:
    HeldKeyRules() {
        OpenNewAct(u"ΠΡΑΞΗ ΔΟΚΙΜΗΣ"_s);
        EXPECT_TRUE(EnsureCustsTable());
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The family's form docked as the menu docks it, unchanged, the key pressed in the box (made
    // ready first, where the case asks).
    bool OnDocked(Family family, const char* boxName, int key, Qt::KeyboardModifiers held,
                  const std::function<void(QWidget*)>& ready = {}) {
        static const char* const actions[] = {"acFyaa1", "acAAGHS",  "acK1",
                                              "acFMA",   "acDorees", "acKlir"};
        static const char* const pageControls[] = {"PageControl", "PageControl", "PageControl1",
                                                   "pgFMA",       "pgGonikes",   "pgKlir"};
        if (docked_ != family && Docked()) {
            Docked()->SetModified(false);
            Trigger("acClose");
        }
        if (!Docked())
            Trigger(actions[family]);
        docked_ = family;
        WorkForm* form = Docked();
        auto* tabs = FindByName<QTabWidget>(form, QLatin1String(pageControls[family]));
        auto* persons = FindByName<QTabWidget>(form, u"PageControl2"_s);
        auto* box = FindByName<QWidget>(form, QLatin1String(boxName));
        int tab = 0;
        while (!tabs->widget(tab)->isAncestorOf(box))
            ++tab;
        tabs->setCurrentIndex(tab);
        if (persons)
            persons->setCurrentIndex(0);
        if (ready)
            ready(box);
        form->SetModified(false);
        box->setFocus();
        QTest::keyClick(box, Qt::Key(key), held);
        if (!Docked())
            return true; // closed
        return QApplication::focusWidget() != box || tabs->currentIndex() != tab ||
               (persons && persons->currentIndex() != 0);
    }

    // A dialog made afresh, shown, the key pressed in its box.
    static bool OnDialog(Family family, const char* boxName, int key, Qt::KeyboardModifiers held) {
        std::unique_ptr<QDialog> dialog;
        if (family == PartyForm)
            dialog = std::make_unique<TfiNewCust>();
        else if (family == ActCreation)
            dialog = std::make_unique<TfiCreatePraxi>();
        else
            dialog = std::make_unique<TfiCustList>();
        EXPECT_TRUE(test::ShowActive(dialog.get()));
        auto* box = FindByName<QWidget>(dialog.get(), QLatin1String(boxName));
        box->setFocus();
        QTest::keyClick(box, Qt::Key(key), held);
        const auto* search = FindByName<QLineEdit>(dialog.get(), u"edFastEdit"_s);
        return QApplication::focusWidget() != box || !dialog->isVisible() ||
               (search && !search->text().isEmpty());
    }

    static WorkForm* Docked() { return qobject_cast<WorkForm*>(Core().DockedSheet.data()); }

    int docked_ = -1;
};

TEST_F(HeldKeyRules, EachFamilyStopsItsKeysOnlyForItsOwnHolding) {
    const Case cases[] = {
        // ΦΥΑΑ: only Ctrl alone stops Enter, the arrows, PgUp, PgDn and Esc.
        {Fyaa, "edDOY", Qt::Key_Return, kShift, true},
        {Fyaa, "edDOY", Qt::Key_Return, kAlt, true},
        {Fyaa, "edDOY", Qt::Key_Down, kShift | kCtrl, true},
        {Fyaa, "edDOY", Qt::Key_Up, kAlt, true},
        {Fyaa, "edDOY", Qt::Key_PageDown, kAlt, true},
        {Fyaa, "edDOY", Qt::Key_PageUp, kShift, true},
        {Fyaa, "edDOY", Qt::Key_Return, kCtrl, false},
        {Fyaa, "edDOY", Qt::Key_Down, kCtrl, false},
        {Fyaa, "edDOY", Qt::Key_Up, kCtrl, false},
        {Fyaa, "edDOY", Qt::Key_PageDown, kCtrl, false},
        {Fyaa, "edDOY", Qt::Key_Escape, kCtrl, false},
        {Fyaa, "edDOY", Qt::Key_Escape, kShift, true},
        // The land sheet: the same, and on its calculation pages Ctrl turns the person tab.
        {Land, "edDOY", Qt::Key_Return, kShift, true},
        {Land, "edDOY", Qt::Key_Down, kAlt, true},
        {Land, "edDOY", Qt::Key_PageDown, kAlt, true},
        {Land, "edDOY", Qt::Key_Down, kCtrl, false},
        {Land, "edDOY", Qt::Key_PageDown, kCtrl, false},
        {Land, "ed202", Qt::Key_Return, kAlt, true},
        {Land, "ed202", Qt::Key_PageDown, kCtrl, true},
        {Land, "ed202", Qt::Key_Return, kCtrl, false},
        {Land, "edDOY", Qt::Key_Escape, kAlt, true},
        // Building sheets: only Alt alone stops them.
        {Kapa, "edDOY", Qt::Key_Down, kAlt, false},
        {Kapa, "edDOY", Qt::Key_Return, kAlt, false},
        {Kapa, "edDOY", Qt::Key_PageDown, kAlt, false},
        {Kapa, "edDOY", Qt::Key_Escape, kAlt, false},
        {Kapa, "edDOY", Qt::Key_Down, kCtrl, true},
        {Kapa, "edDOY", Qt::Key_Return, kShift, true},
        {Kapa, "edDOY", Qt::Key_PageDown, kCtrl, true},
        // A declaration's edit keys (the transfer's value boxes and tax grid, every text box of
        // the gift and the inheritance, the gift's tick boxes): only Alt alone stops them.
        {Transfer, "edEpikDiarkeia", Qt::Key_Down, kAlt, false},
        {Transfer, "edEpikDiarkeia", Qt::Key_PageDown, kAlt, false},
        {Transfer, "edEpikDiarkeia", Qt::Key_Down, kCtrl, true},
        {Transfer, "edEpikDiarkeia", Qt::Key_PageDown, kCtrl, true},
        {Transfer, "edEpikDiarkeia", Qt::Key_Return, kShift, true},
        {Transfer, "edEpikDiarkeia", Qt::Key_Up, kCtrl | kAlt, true},
        {Transfer, "grFMA", Qt::Key_Return, kCtrl, true},
        {Transfer, "grFMA", Qt::Key_Return, kAlt, false},
        {Gift, "edDOY", Qt::Key_Down, kCtrl, true},
        {Gift, "edDOY", Qt::Key_Down, kAlt, false},
        {Gift, "cbApalFirstNo", Qt::Key_Return, kCtrl, true},
        {Gift, "cbApalFirstNo", Qt::Key_PageDown, kAlt, false},
        {Inheritance, "edDOY", Qt::Key_PageDown, kCtrl, true},
        {Inheritance, "edDOY", Qt::Key_Return, kAlt, false},
        // Its form keys (the transfer's first tab and parties, the other declarations' grids,
        // groups and buttons): only Ctrl alone stops them.
        {Transfer, "edDOY", Qt::Key_Down, kCtrl, false},
        {Transfer, "edDOY", Qt::Key_PageDown, kCtrl, false},
        {Transfer, "edDOY", Qt::Key_Down, kAlt, true},
        {Transfer, "edDOY", Qt::Key_PageDown, kAlt, true},
        {Transfer, "edDOY", Qt::Key_Escape, kShift, true},
        {Transfer, "edAgAFM1", Qt::Key_Return, kCtrl, false},
        {Transfer, "edAgAFM1", Qt::Key_Return, kAlt, true},
        {Gift, "dbgPerDetails", Qt::Key_Return, kCtrl, false},
        {Gift, "dbgPerDetails", Qt::Key_PageDown, kCtrl, false},
        {Gift, "dbgPerDetails", Qt::Key_Return, kAlt, true},
        {Gift, "dbgPerDetails", Qt::Key_PageDown, kAlt, true},
        {Inheritance, "dbgPerDetails", Qt::Key_Return, kCtrl, false},
        {Inheritance, "dbgPerDetails", Qt::Key_PageUp, kCtrl, false},
        {Inheritance, "dbgPerDetails", Qt::Key_Return, kAlt, true},
        {Inheritance, "dbgPerDetails", Qt::Key_PageUp, kAlt, true},
        // The party form and the act creation dialog: only Ctrl alone stops them.
        {PartyForm, "edAFM", Qt::Key_Down, kCtrl, false},
        {PartyForm, "edAFM", Qt::Key_Return, kCtrl, false},
        {PartyForm, "edAFM", Qt::Key_Return, kShift, true},
        {PartyForm, "edAFM", Qt::Key_Down, kAlt, true},
        {ActCreation, "edPraxiDescr", Qt::Key_Down, kCtrl, false},
        {ActCreation, "edPraxiDescr", Qt::Key_Return, kShift, true},
        {ActCreation, "edPraxiDescr", Qt::Key_Down, kAlt, true},
        // The parties list's grid: nothing while Alt alone is held.
        {PartiesGrid, "grCustomers", Qt::Key_Return, kAlt, false},
        {PartiesGrid, "grCustomers", Qt::Key_Escape, kAlt, false},
        {PartiesGrid, "grCustomers", Qt::Key_A, kAlt, false},
        {PartiesGrid, "grCustomers", Qt::Key_Return, kShift, true},
        {PartiesGrid, "grCustomers", Qt::Key_Escape, kCtrl, true},
        {PartiesGrid, "grCustomers", Qt::Key_A, kShift, true},
        {PartiesGrid, "grCustomers", Qt::Key_A, kNone, true},
    };
    static const char* const names[] = {"ΦΥΑΑ",       "land",       "Κ",
                                        "transfer",   "gift",       "inheritance",
                                        "party form", "act create", "parties grid"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << names[c.family] << " " << c.box << " key " << std::hex
                                        << c.key << " held " << c.held.toInt());
        const bool acted = c.family <= Inheritance ? OnDocked(c.family, c.box, c.key, c.held)
                                                   : OnDialog(c.family, c.box, c.key, c.held);
        EXPECT_EQ(acted, c.acts);
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'\n').toStdString();
}

} // namespace

// The plain keys themselves: on each declaration's tax-office picture Enter opens the list
// as Space does (here the office has no list, which is told).
TEST_F(HeldKeyRules, EnterOnADeclarationsTaxOfficePictureOpensTheList) {
    for (const char* action : {"acFMA", "acDorees", "acKlir"}) {
        if (Docked()) {
            Docked()->SetModified(false);
            Trigger("acClose");
        }
        Trigger(action);
        auto* picture = FindByName<QWidget>(Docked(), u"imNDOY"_s);
        picture->setFocus();
        for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            const qsizetype told = prompts.texts().size();
            QTest::keyClick(picture, Qt::Key(key));
            ASSERT_EQ(prompts.texts().size(), told + 1) << action << " " << key;
            EXPECT_TRUE(prompts.texts().last().contains(u"DOYS"_s));
        }
    }
}

// The docked transfer's «Κατάλογος φύλλων υπολογισμού»: Down and Up move within the list.
TEST_F(HeldKeyRules, DownAndUpMoveWithinAListBox) {
    Trigger("acFMA");
    auto* list = FindByName<QListWidget>(Docked(), u"clsFromFYAA"_s);
    list->addItems({u"ΦΥΑΑ 1"_s, u"ΦΥΑΑ 2"_s, u"ΦΥΑΑ 3"_s});
    auto* tabs = FindByName<QTabWidget>(Docked(), u"pgFMA"_s);
    tabs->setCurrentWidget(FindByName<QWidget>(Docked(), u"tbPerigrafi"_s));
    list->setFocus();
    list->setCurrentRow(0);
    for (const auto& [key, row] :
         {std::pair{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}}) {
        QTest::keyClick(list, key);
        EXPECT_EQ(QApplication::focusWidget(), list);
        EXPECT_EQ(list->currentRow(), row);
    }
}

// Down and Up in a list box: on the inheritance, the ΦΥΑΑ and the land sheets they take the
// next or the previous choice and the box keeps the keyboard; on Κ and the gift they move on,
// as from the boxes round it, the choice left as it was.
TEST_F(HeldKeyRules, DownAndUpInAListBoxChooseOrMoveOnAsTheFormsKeysSay) {
    const struct {
        Family family;
        const char* box;
        bool chooses;
    } boxes[] = {
        {Inheritance, "cbDilType", true}, {Inheritance, "cbKlir1_17", true},
        {Fyaa, "cbKyriotita1", true},     {Land, "cbKyriotita1", true},
        {Kapa, "cbKyriotita1", false},    {Gift, "cbDilType", false},
    };
    for (const auto& b : boxes) {
        for (const int key : {Qt::Key_Down, Qt::Key_Up}) {
            SCOPED_TRACE(testing::Message() << b.box << " key " << std::hex << key);
            QComboBox* combo = nullptr;
            const bool moved = OnDocked(b.family, b.box, key, kNone, [&combo](QWidget* box) {
                combo = qobject_cast<QComboBox*>(box);
                ASSERT_NE(combo, nullptr);
                ASSERT_GE(combo->count(), 3);
                combo->setCurrentIndex(1);
            });
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(moved, !b.chooses);
            EXPECT_EQ(combo->currentIndex(), !b.chooses ? 1 : key == Qt::Key_Down ? 2 : 0);
        }
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'\n').toStdString();
}

// The docked transfer's first-tab groups: Tab enters each on its chosen item, Left and Right
// choose, and Enter, Down and Up move on as in the boxes around them.
TEST_F(HeldKeyRules, TheTransfersGroupsAreEnteredOnTheirChoiceAndMovedOnFrom) {
    Trigger("acFMA");
    auto* type = FindByName<RadioGroup>(Docked(), u"rgDilType"_s);
    auto* ypoboli = FindByName<RadioGroup>(Docked(), u"rgYpoboli"_s);
    const auto focus = [] { return QApplication::focusWidget(); };
    type->Item(0)->setFocus();
    QTest::keyClick(focus(), Qt::Key_Tab);
    EXPECT_EQ(focus(), ypoboli->Item(1)); // its chosen item, not the first
    QTest::keyClick(focus(), Qt::Key_Backtab);
    EXPECT_EQ(focus(), type->Item(0));
    QTest::keyClick(focus(), Qt::Key_Right);
    EXPECT_EQ(type->ItemIndex(), 1);
    EXPECT_EQ(focus(), type->Item(1));
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(focus(), ypoboli->Item(1));
    QTest::keyClick(focus(), Qt::Key_Left);
    EXPECT_EQ(ypoboli->ItemIndex(), 0);
    QTest::keyClick(focus(), Qt::Key_Up);
    EXPECT_EQ(focus(), type->Item(1));
    QTest::keyClick(focus(), Qt::Key_Down);
    EXPECT_EQ(focus(), ypoboli->Item(0));
    QTest::keyClick(focus(), Qt::Key_Down);
    EXPECT_FALSE(ypoboli->isAncestorOf(focus()));
    EXPECT_EQ(type->ItemIndex(), 1);
    EXPECT_EQ(ypoboli->ItemIndex(), 0);
}

// Every other radio group chooses with all four arrows, round its ends and across its columns,
// the focus staying on the item chosen; Enter moves on from it.
TEST_F(HeldKeyRules, TheArrowsChooseWithinEveryOtherRadioGroupAndEnterMovesOn) {
    const struct {
        const char* action;
        const char* group;
    } groups[] = {{"acFMA", "rgNeosAgrot"},    {"acFMA", "rgKatast"},   {"acDorees", "rgType"},
                  {"acDorees", "rgKatigoria"}, {"acKlir", "rgKlirNum"}, {"acKlir", "rgKatigoria"}};
    const auto focus = [] { return QApplication::focusWidget(); };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.group);
        if (Docked()) {
            Docked()->SetModified(false);
            Trigger("acClose");
        }
        Trigger(g.action);
        auto* group = FindByName<RadioGroup>(Docked(), QLatin1String(g.group));
        ASSERT_NE(group, nullptr);
        for (QWidget* w = group; w != Docked(); w = w->parentWidget()) {
            if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()))
                tabs->setCurrentWidget(w);
        }
        group->SetItemIndex(0);
        group->Item(0)->setFocus();
        ASSERT_EQ(focus(), group->Item(0));
        const int last = group->Count() - 1;
        for (const auto& [key, index] : {std::pair{Qt::Key_Down, 1},
                                         {Qt::Key_Up, 0},
                                         {Qt::Key_Up, last},
                                         {Qt::Key_Right, 0},
                                         {Qt::Key_Left, last},
                                         {Qt::Key_Down, 0}}) {
            QTest::keyClick(focus(), key);
            EXPECT_EQ(group->ItemIndex(), index) << std::hex << key;
            EXPECT_EQ(focus(), group->Item(index)) << std::hex << key;
        }
        QTest::keyClick(focus(), Qt::Key_Return);
        EXPECT_FALSE(group->isAncestorOf(focus()));
        EXPECT_EQ(group->ItemIndex(), 0);
    }
}
