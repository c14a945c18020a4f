#pragma once

#include <QList>

// The items of the main window's image menu, as the system names and captions them. Texts are
// UTF-8.

// Item n of the top row or the act row, drawn by the menu's state machine.
struct MenuItemDef {
    const char* Picture; // the picture set of MenuPictures
    int Width;
    const char* Caption;
};

// A picture with its caption that runs one of the main window's actions.
struct MenuButtonDef {
    const char* Image;
    const char* Label;
    const char* Picture;
    int Width;
    const char* Caption;
    const char* Hint;
    const char* Action;
};

struct SubMenuLabelDef {
    const char* Name;
    const char* Caption;
    const char* Action;
};

struct SubMenuDef {
    const char* Name;
    QList<SubMenuLabelDef> Labels;
};

// "Πράξεις".
const QList<MenuItemDef>& TopRowItems();
// "Επισκόπηση", "Φ.Υ.Α.Α.", "Κ1..Κ9", "ΑΑ-ΓΗΣ", "Φορολογία".
const QList<MenuItemDef>& ActRowItems();
// "Κλείσιμο Πράξης", at the act row's right end.
const MenuButtonDef& ActRowClose();
// Save, copy, print, PDF, summary, value; then "Κλείσιμο Εντύπου" at the right end.
const QList<MenuButtonDef>& SheetRowButtons();
const MenuButtonDef& SheetRowClose();
// The parties and help buttons, at the right of every row.
const QList<MenuButtonDef>& RightSideButtons();
// pnSubMenuLevel0 (under "Πράξεις"), then pnSubMenuLevel12 to pnSubMenuLevel15 (under act-row
// items 2 to 5).
const QList<SubMenuDef>& SubMenuRows();
