#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QBoxLayout;
class QLabel;
class QWidget;
class ImageList;
class TImageX;
class MenuKeys;
class MenuLabel;
struct MenuButtonDef;
struct MenuItemDef;
struct SubMenuDef;

// The main window's image menu: three rows of pictures with captions, one row shown at a time
// (the top row while no act is open, the act row while one is, the sheet row while a work
// form is docked), and the sub-menu rows of text labels under the items that have one.
//
// Every label and picture runs the main window's action of its name (found on the window when
// the menu is built); a label follows its action's enabled state. The act and sheet rows are
// built when first entered.
//
// The keyboard reaches it as well as the mouse (MenuKeys).
class ImageMenu : public QObject {
    Q_OBJECT
public:
    // Builds the menu panel and the sub-menu rows; the window places them.
    explicit ImageMenu(QWidget* window);

    // Adds the menu panel and the sub-menu rows (pnSubMenuLevel0, then pnSubMenuLevel12 to
    // pnSubMenuLevel15 when the act row is first entered), top to bottom.
    void AddTo(QBoxLayout* rows);

    // The state machine. Level -1 reset, 0 top row, 1 act row, 2 sheet row; kind 0 mouse
    // left, 1 mouse entered, 2 clicked (the caller has set CurMenuItem to the item first).
    void SetMenuState(int level, int item, int kind);

    // The first stop of the shown row takes the keyboard focus.
    void FocusMenu();

    int CurMenuItem = -1; // the item the last click chose
    int SelMenuItem = -1; // the item drawn selected on the visible row

Q_SIGNALS:
    // A picture or caption of the top row (level 0) or the act row (level 1) was clicked.
    void ItemClicked(int level, int item);

private:
    struct Item {
        QWidget* StripTop = nullptr;
        TImageX* Picture = nullptr;
        MenuLabel* Caption = nullptr;
        QWidget* StripBottom = nullptr;
        QLabel* Indicator = nullptr; // act row only
        ImageList* Pictures = nullptr;
        QWidget* SubMenu = nullptr;
    };

    void BuildTopRow(QWidget* row);
    void BuildActRow(QWidget* row);
    void BuildSheetRow(QWidget* row);
    void BuildActRowOnce();
    void BuildSheetRowOnce();
    void BuildRightSide(QWidget* menu);
    QWidget* BuildSubMenu(const SubMenuDef& def);
    Item MakeItem(int level, int n, const MenuItemDef& def);
    QWidget* MakeButtonColumn(QWidget* row, const MenuButtonDef& def);
    void BindToAction(MenuLabel* label, const QString& action);
    void BindToAction(TImageX* image, const QString& action);

    Item* ItemAt(int level, int n);
    void ShowPicture(Item& item, int index);
    void DrawNormal(int level, Item& item);
    void DrawSelected(int level, Item& item);
    void Reset();
    void EnterActRow();
    void EnterSheetRow();
    // The keyboard's stops. After a change of row, the focus, when the menu had it, goes to
    // the new row's first stop.
    void MakeKeys();
    void RemakeKeys();

    QWidget* window_;
    QWidget* mainMenu_ = nullptr;
    QWidget* rows_[3] = {};
    bool sheetRowBuilt_ = false;
    QBoxLayout* rowsLayout_ = nullptr;
    QList<QWidget*> subMenus_;
    QList<Item> top_;
    QList<Item> act_;
    QWidget* side_ = nullptr;
    MenuKeys* keys_ = nullptr;
};
