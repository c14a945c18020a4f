/*
 * Drives the main window's menu through the shared main-window fixture with clicks and pointer
 * enters and leaves. It then reads back which rows and sub-menus are shown, the menu's current and
 * selected item indexes, and each item's grounds, caption colours and pictures. Most tests open an
 * act first, so the act row is built and shown. Some register test work forms before opening, so
 * that their sub-menu labels become enabled. Two fixture-free tests check the menu colours'
 * contrast and that every caption and hint is free of Latin letters.
 */
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <cmath>

#include "app/mainwindow/ImageMenu.h"
#include "app/mainwindow/MenuItems.h"
#include "app/mainwindow/MenuWidgets.h"
#include "app/startup/AppFixture.h"
#include "common/TestWorkForm.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/Fonts.h"
#include "platform/base/ObjectNames.h"

using namespace Qt::StringLiterals;

namespace {

// Short names for the palette the expectations compare against: Navy is an item's normal ground,
// Sky its selected or hovered ground, Caption the normal caption text and White the selected or
// hovered caption text.
const QColor Navy = MenuColors::Menu;
const QColor Sky = MenuColors::Selected;
const QColor Caption = MenuColors::Caption;
const QColor White(Qt::white);

class MenuState : public test::MainWindowTest {
protected:
    // Leaves the act row (pnMainMenuLevel1) built and shown, which the act-row tests need before
    // they can click or hover its items.
    void OpenAct() {
        Open();
        OpenTestAct(QStringLiteral("ΔΩΡΕΑ ΔΙΑΜΕΡΙΣΜΑΤΟΣ"), QStringLiteral("2024/03/15"));
    }
    // Cur and Sel read the menu's current and selected indexes; -1 means none, as on a freshly
    // opened window or after a sheet or act closes.
    int Cur() const { return window->Menu()->CurMenuItem; }
    int Sel() const { return window->Menu()->SelMenuItem; }
    // The act row and its sub-menus are built when first entered: one not built is not shown.
    QStringList VisibleOf(const QStringList& names) const {
        QStringList shown;
        for (const QString& n : names) {
            // A row not built yet is not found and gives null, so it is left out just as a hidden
            // one is.
            const auto* w = FindByName<QWidget>(window.get(), n);
            // isVisibleTo the window asks whether the widget would show with the window shown, so
            // the answer does not depend on the window itself being on screen.
            if (w && w->isVisibleTo(window.get()))
                shown << n;
        }
        // The result keeps the order of the names given, so expectations must list names in that
        // same order.
        return shown;
    }
    QStringList ShownRowsAndSubMenus() const {
        // As the tests use them, levels 0, 1 and 2 are the top, act and sheet rows;
        // pnSubMenuLevel0 belongs to the top row and pnSubMenuLevel12 to 15 belong to act items 2
        // to 5.
        return VisibleOf({"pnMainMenuLevel0", "pnMainMenuLevel1", "pnMainMenuLevel2",
                          "pnSubMenuLevel0", "pnSubMenuLevel12", "pnSubMenuLevel13",
                          "pnSubMenuLevel14", "pnSubMenuLevel15"});
    }
    QStringList ShownIndicators() const {
        // The second picture of act items 1 to 5, expected shown only under the selected item
        // whose sub-menu is open, for example mn1im22 while item 2 is selected.
        return VisibleOf({"mn1im12", "mn1im22", "mn1im32", "mn1im42", "mn1im52"});
    }
    // An act-row item drawn normal or selected, all its parts.
    void ExpectActItem(int n, bool selected, const char* picture) {
        // Tags each failure with the item number.
        SCOPED_TRACE(n);
        // Names come from the item number: for n = 3 they are mn1pn31, mn1pn32, mn1lb3 and
        // mn1im31.
        const QByteArray pn1 = "mn1pn" + QByteArray::number(n) + "1";
        const QByteArray pn2 = "mn1pn" + QByteArray::number(n) + "2";
        const QByteArray lb = "mn1lb" + QByteArray::number(n);
        const QByteArray im = "mn1im" + QByteArray::number(n) + "1";
        const QColor ground = selected ? Sky : Navy;
        EXPECT_EQ(Color(pn1), ground);
        EXPECT_EQ(Color(pn2), ground);
        EXPECT_EQ(Color(lb), ground);
        EXPECT_EQ(TextColor(lb), selected ? White : Caption);
        // Picture state 0 is normal and 2 is selected; the hover test shows that state 1 is the
        // hover picture.
        EXPECT_EQ(Picture(im), MenuImage(picture, selected ? 2 : 0));
        // Checked only while the act row is shown, since a hidden row's panels report hidden too.
        if (Visible("pnMainMenuLevel1")) {
            EXPECT_TRUE(Visible(pn1)); // the item stays one column
        }
    }
};

TEST_F(MenuState, StartsOnTheTopRowAlone) {
    Open();
    // The top row alone is shown, and the acts item's second panel mn0pn12 stays hidden until the
    // item is selected.
    EXPECT_EQ(ShownRowsAndSubMenus(), QStringList{"pnMainMenuLevel0"});
    EXPECT_FALSE(Visible("mn0pn12"));
    EXPECT_EQ(Cur(), -1);
    EXPECT_EQ(Sel(), -1);
    EXPECT_EQ(Widget("pnMainMenu")->height(), 83);
    EXPECT_EQ(Picture("mn0im1"), MenuImage("acts", 0));
    EXPECT_TRUE(Visible("imCusts"));
    EXPECT_TRUE(Visible("Image2"));
}

TEST_F(MenuState, ClickingActsSelectsItAndHoverLeavesItAlone) {
    Open();
    Trigger("acVideoHelp");
    ASSERT_TRUE(Visible("pnVideoHelp"));
    // Clicking the acts picture hides the video help panel, opens the top sub-menu and sets both
    // indexes to 1.
    Click("mn0im1");
    EXPECT_FALSE(Visible("pnVideoHelp"));
    EXPECT_EQ(ShownRowsAndSubMenus(), QStringList({"pnMainMenuLevel0", "pnSubMenuLevel0"}));
    EXPECT_EQ(Cur(), 1);
    EXPECT_EQ(Sel(), 1);
    // Checks the whole selected look of the acts item; it is rerun after each later pointer event,
    // none of which may change it.
    const auto selected = [this] {
        EXPECT_TRUE(Visible("mn0pn11"));
        EXPECT_TRUE(Visible("mn0pn12"));
        EXPECT_EQ(Color("mn0pn11"), Sky);
        EXPECT_EQ(Color("mn0pn12"), Sky);
        EXPECT_EQ(Color("mn0lb1"), Sky);
        EXPECT_EQ(TextColor("mn0lb1"), White);
        EXPECT_EQ(Picture("mn0im1"), MenuImage("acts", 2));
    };
    selected();
    Enter("mn0im1");
    selected();
    Leave("mn0lb1");
    selected();
    Click("mn0lb1");
    selected();
    EXPECT_EQ(ShownRowsAndSubMenus(), QStringList({"pnMainMenuLevel0", "pnSubMenuLevel0"}));
}

TEST_F(MenuState, HoverShowsTheHoverPictureAndAWhiteCaptionUntilTheMouseLeaves) {
    OpenAct();
    Enter("mn1im31");
    // Hovering shows picture state 1 and a white caption; leaving puts back state 0 and the normal
    // caption colour.
    EXPECT_EQ(Picture("mn1im31"), MenuImage("buildingsheets", 1));
    EXPECT_EQ(TextColor("mn1lb3"), White);
    Leave("mn1im31");
    EXPECT_EQ(Picture("mn1im31"), MenuImage("buildingsheets", 0));
    EXPECT_EQ(TextColor("mn1lb3"), Caption);
    Enter("mn1lb4"); // the caption counts as the item
    EXPECT_EQ(Picture("mn1im41"), MenuImage("landsheet", 1));
    Leave("mn1lb4");
    EXPECT_EQ(Picture("mn1im41"), MenuImage("landsheet", 0));

    Click("mn1lb2");
    // Once selected, an item ignores hover and keeps state 2 after the mouse leaves.
    Enter("mn1im21"); // the selected item does not react
    EXPECT_EQ(Picture("mn1im21"), MenuImage("valuesheets", 2));
    Leave("mn1im21");
    ExpectActItem(2, true, "valuesheets");
}

TEST_F(MenuState, AnotherItemTakesTheSelectionAndItsSubMenu) {
    OpenAct();
    Click("mn1lb2");
    // The top row is no longer among the shown rows once the act row is up.
    EXPECT_EQ(ShownRowsAndSubMenus(), QStringList({"pnMainMenuLevel1", "pnSubMenuLevel12"}));
    EXPECT_EQ(ShownIndicators(), QStringList{"mn1im22"});
    ExpectActItem(2, true, "valuesheets");

    // Selecting item 3 swaps pnSubMenuLevel12 for pnSubMenuLevel13 and mn1im22 for mn1im32, and
    // draws item 2 normal again.
    Click("mn1im31");
    EXPECT_EQ(ShownRowsAndSubMenus(), QStringList({"pnMainMenuLevel1", "pnSubMenuLevel13"}));
    EXPECT_EQ(ShownIndicators(), QStringList{"mn1im32"});
    ExpectActItem(2, false, "valuesheets");
    ExpectActItem(3, true, "buildingsheets");
    EXPECT_EQ(Sel(), 3);

    Click("mn1im31"); // again: nothing changes
    EXPECT_EQ(ShownRowsAndSubMenus(), QStringList({"pnMainMenuLevel1", "pnSubMenuLevel13"}));
    ExpectActItem(3, true, "buildingsheets");

    Click("mn1lb5");
    EXPECT_EQ(ShownRowsAndSubMenus(), QStringList({"pnMainMenuLevel1", "pnSubMenuLevel15"}));
    Click("mn1lb4");
    EXPECT_EQ(ShownRowsAndSubMenus(), QStringList({"pnMainMenuLevel1", "pnSubMenuLevel14"}));
}

TEST_F(MenuState, ASheetTakesTheSheetRowAndItsCloseGivesBackTheActRowUnselected) {
    // Registered before the act opens, so lbFYAA1 is enabled; an unregistered kind stays disabled,
    // as the last test shows.
    RegisterWorkForm(QStringLiteral("acFyaa1"),
                     [](QWidget* p) { return new test::TestWorkForm(p); });
    OpenAct();
    Click("mn1lb2");
    Click("lbFYAA1");
    // Opening a sheet shows the sheet row alone and clears both indexes and every indicator.
    EXPECT_EQ(ShownRowsAndSubMenus(), QStringList{"pnMainMenuLevel2"});
    EXPECT_EQ(ShownIndicators(), QStringList{});
    EXPECT_EQ(Cur(), -1);
    EXPECT_EQ(Sel(), -1);

    Click("Label4"); // "Κλείσιμο Εντύπου"
    EXPECT_EQ(ShownRowsAndSubMenus(), QStringList{"pnMainMenuLevel1"});
    EXPECT_EQ(ShownIndicators(), QStringList{});
    // After the sheet closes, no act item keeps a selected ground.
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(Color(("mn1lb" + QByteArray::number(n)).constData()), Navy) << n;
        EXPECT_EQ(Color(("mn1pn" + QByteArray::number(n) + "2").constData()), Navy) << n;
    }

    // Selection works again as before the sheet opened.
    Click("mn1im21");
    EXPECT_EQ(ShownRowsAndSubMenus(), QStringList({"pnMainMenuLevel1", "pnSubMenuLevel12"}));
    EXPECT_EQ(ShownIndicators(), QStringList{"mn1im22"});
    ExpectActItem(2, true, "valuesheets");
}

TEST_F(MenuState, OpeningAndClosingAnAct) {
    Open();
    Click("mn0im1");
    // The act's date is given as 2024/03/15 and must show in the calculation date label as
    // 15/03/2024.
    OpenTestAct(QStringLiteral("ΔΩΡΕΑ"), QStringLiteral("2024/03/15"));
    EXPECT_EQ(ShownRowsAndSubMenus(), QStringList{"pnMainMenuLevel1"});
    EXPECT_EQ(Cur(), -1);
    EXPECT_EQ(Sel(), -1);
    EXPECT_EQ(Picture("mn0im1"), MenuImage("acts", 0));
    EXPECT_TRUE(Visible("pnCalcDate"));
    EXPECT_EQ(static_cast<QLabel*>(Widget("pnCalcDate"))->text(),
              QStringLiteral("Ημερομηνία υπολογισμού Αξιών Ακινήτων : 15/03/2024"));

    Click("mn1lb3");
    // Closing the act brings back the top row, draws the acts item and act item 3 normal, and
    // empties and hides the date label.
    Click("mn1im8"); // "Κλείσιμο Πράξης"
    EXPECT_EQ(ShownRowsAndSubMenus(), QStringList{"pnMainMenuLevel0"});
    EXPECT_EQ(ShownIndicators(), QStringList{});
    EXPECT_FALSE(Visible("mn0pn12"));
    EXPECT_EQ(Color("mn0lb1"), Navy);
    EXPECT_EQ(Color("mn0pn11"), Navy);
    ExpectActItem(3, false, "buildingsheets");
    EXPECT_FALSE(Visible("pnCalcDate"));
    EXPECT_TRUE(static_cast<QLabel*>(Widget("pnCalcDate"))->text().isEmpty());
    EXPECT_EQ(Cur(), -1);
    EXPECT_EQ(Sel(), -1);

    Click("mn0lb1"); // the top row works again
    EXPECT_EQ(ShownRowsAndSubMenus(), QStringList({"pnMainMenuLevel0", "pnSubMenuLevel0"}));
}

TEST_F(MenuState, SubMenuLabelsTurnWhiteUnderTheMouseUnlessFaded) {
    RegisterWorkForm(QStringLiteral("acFyaa2"),
                     [](QWidget* p) { return new test::TestWorkForm(p); });
    OpenAct();
    Click("mn1lb2");
    // lbFYAA2 is enabled through acFyaa2's registration, so hover gives white text on a Sky
    // ground.
    Enter("lbFYAA2");
    EXPECT_EQ(TextColor("lbFYAA2"), White);
    EXPECT_EQ(Color("lbFYAA2"), Sky);
    Leave("lbFYAA2");
    EXPECT_EQ(TextColor("lbFYAA2"), Caption);
    // A kind without its window is faded and stays as it is under the mouse.
    Enter("lbFYAA3");
    // acFyaa3 is not registered in this test, so the caption colour stays while the ground under
    // the mouse is Sky.
    EXPECT_EQ(TextColor("lbFYAA3"), Caption);
    EXPECT_EQ(Color("lbFYAA3"), Sky);
}

// On a laptop's screen, in the program's font, every caption of every menu row and sub-menu row
// shows whole inside its row: the Κ row's ten captions too.
TEST_F(MenuState, EveryCaptionShowsWholeOnASmallScreen) {
    // Kept so that the application font can be set back at the end.
    const QFont appFont = QGuiApplication::font();
    InstallFontSubstitutions();
    OpenAct();
    SizeAsOnSmallScreen();
    QStringList cut;
    for (const SubMenuDef& row : SubMenuRows()) {
        QWidget* panel = Widget(row.Name);
        ASSERT_NE(panel, nullptr) << row.Name;
        // Each sub-menu row is shown and settled so its labels have their laid-out sizes, then
        // hidden again before the next row.
        panel->show();
        Settle();
        for (const MenuLabel* label : panel->findChildren<MenuLabel*>()) {
            const QRect at(label->mapTo(panel, QPoint(0, 0)), label->size());
            // A label counts as cut when it is narrower than its size hint or when its rectangle,
            // mapped into the panel, reaches past the panel's edges.
            if (label->width() < label->sizeHint().width() || !panel->rect().contains(at))
                cut << u"%1: %2 px of %3"_s.arg(label->text(), QString::number(label->width()),
                                                QString::number(label->sizeHint().width()));
        }
        panel->hide();
    }
    // Then every label whose name starts with "mn" is checked against the pixel width of its own
    // text in its own font.
    for (const MenuLabel* label : window->findChildren<MenuLabel*>()) {
        if (label->objectName().startsWith(u"mn"_s) &&
            label->contentsRect().width() < label->fontMetrics().horizontalAdvance(label->text()))
            cut << label->text();
    }
    QGuiApplication::setFont(appFont);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

TEST(MenuColors, SubMenuCaptionsReachTheContrastOfText) {
    // Each of the four pairings of the two grounds with the two caption colours must reach a ratio
    // of at least 4.5.
    for (const QColor& ground : {MenuColors::Menu, MenuColors::Selected})
        for (const QColor& text : {MenuColors::Caption, MenuColors::Hover})
            EXPECT_GE(test::ContrastRatio(text, ground), 4.5)
                << ground.name().toStdString() << " " << text.name().toStdString();
    // The status line's note and the focus frames.
    EXPECT_GE(test::ContrastRatio(MenuColors::Note, MenuColors::StatusBar), 4.5);
    EXPECT_GE(test::ContrastRatio(MenuColors::Hover, MenuColors::Menu), 4.5);
    EXPECT_GE(test::ContrastRatio(MenuColors::Title, Qt::white), 4.5);
}

TEST(MenuTexts, CaptionsAndHintsAreWrittenInGreekLettersOnly) {
    // A Latin letter that looks Greek ("K1" for "Κ1") reads the same but is found by no search.
    QStringList texts;
    // Collects the top- and act-row captions, the buttons' captions and hints, and every sub-menu
    // label's caption.
    for (const auto* items : {&TopRowItems(), &ActRowItems()})
        for (const MenuItemDef& item : *items)
            texts << QString::fromUtf8(item.Caption);
    QList<MenuButtonDef> buttons = SheetRowButtons() + RightSideButtons();
    buttons << ActRowClose() << SheetRowClose();
    for (const MenuButtonDef& b : buttons)
        texts << QString::fromUtf8(b.Caption) << QString::fromUtf8(b.Hint);
    for (const SubMenuDef& row : SubMenuRows())
        for (const SubMenuLabelDef& label : row.Labels)
            texts << QString::fromUtf8(label.Caption);
    // Guards against an empty or near-empty collection passing the letter check unchecked.
    ASSERT_GT(texts.size(), 30);
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
            << text.toStdString();
}

TEST_F(MenuState, OnlyRegisteredKindsCanBeOpened) {
    RegisterWorkForm(QStringLiteral("acFyaa3"),
                     [](QWidget* p) { return new test::TestWorkForm(p); });
    RegisterWorkForm(QStringLiteral("acKlir"),
                     [](QWidget* p) { return new test::TestWorkForm(p); });
    // Only kinds registered as work forms get enabled labels: here lbFYAA3 and Label3 are enabled,
    // while lbFYAA1 and lbK1 are not.
    OpenAct();
    EXPECT_TRUE(Widget("lbFYAA3")->isEnabled());
    EXPECT_TRUE(Widget("Label3")->isEnabled());
    EXPECT_FALSE(Widget("lbFYAA1")->isEnabled());
    EXPECT_FALSE(Widget("lbK1")->isEnabled());
    Click("mn1lb2");
    Click("lbFYAA1"); // nothing happens
    EXPECT_EQ(ShownRowsAndSubMenus(), QStringList({"pnMainMenuLevel1", "pnSubMenuLevel12"}));
    // Asking the window directly for an unregistered kind also gives null and leaves the shown
    // rows as they were.
    EXPECT_EQ(window->OpenWorkForm(QStringLiteral("acK1")), nullptr);
    EXPECT_EQ(ShownRowsAndSubMenus(), QStringList({"pnMainMenuLevel1", "pnSubMenuLevel12"}));
}

} // namespace
