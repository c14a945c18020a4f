/*
 * Holds the menu's content as static tables, built on first call and returned by reference. Item
 * entries give a picture name, a least column width and a caption. Button entries give the
 * picture's and caption's object names, the picture name, least width, caption, tooltip hint and
 * action name. Sub-menu rows give a panel name and labels made of object name, caption and action.
 */
#include "MenuItems.h"

const QList<MenuItemDef>& TopRowItems() {
    static const QList<MenuItemDef> items = {{"acts", 71, "Πράξεις"}};
    return items;
}

// Order matters: items 2 to 5 take sub-menu rows 1 to 4, so Φ.Υ.Α.Α. gets pnSubMenuLevel12 and
// Φορολογία gets pnSubMenuLevel15; Επισκόπηση has none.
const QList<MenuItemDef>& ActRowItems() {
    static const QList<MenuItemDef> items = {{"overview", 71, "Επισκόπηση"},
                                             {"valuesheets", 61, "Φ.Υ.Α.Α."},
                                             {"buildingsheets", 61, "Κ1..Κ9"},
                                             {"landsheet", 61, "ΑΑ-ΓΗΣ"},
                                             {"tax", 61, "Φορολογία"}};
    return items;
}

const MenuButtonDef& ActRowClose() {
    // Widths are least values: ColumnWidth widens the column when the caption needs more room.
    static const MenuButtonDef close = {"mn1im8",          "Label5", "closeact",     88,
                                        "Κλείσιμο Πράξης", "",       "acCloseIlvaro"};
    return close;
}

const QList<MenuButtonDef>& SheetRowButtons() {
    // An empty hint gives no tooltip. Each action name must match the object name of a QAction on
    // the main window, or the button is disabled.
    static const QList<MenuButtonDef> buttons = {
        {"mn2im11", "mn2lb11", "save", 71, "Αποθήκευση", "", "AcSave"},
        {"mn2im21", "mn2lb21", "saveas", 88, "Αντίγραφο", "Αποθήκευση Ως...", "acSaveAs"},
        {"mn2im31", "mn2lb31", "print", 61, "Εκτύπωση", "", "AcPrint"},
        {"mn2im41", "mn2lb41", "preview", 88, "Προεπισκόπηση", "", "acExportPDF"},
        {"mn2im51", "mn2lb51", "summary", 61, "Περίληψη", "Περίληψη Εντύπου", "acSumm"},
        {"mn2im61", "mn2lb61", "value", 61, "Αξία", "Αξία Εντύπου", "acDispAxia"}};
    return buttons;
}

const MenuButtonDef& SheetRowClose() {
    static const MenuButtonDef close = {"mn2im81",          "Label4", "closeform", 88,
                                        "Κλείσιμο Εντύπου", "",       "acClose"};
    return close;
}

const QList<MenuButtonDef>& RightSideButtons() {
    // These two stand at the right end of the bar whatever row shows.
    static const QList<MenuButtonDef> buttons = {
        {"imCusts", "lbCusts", "parties", 88, "Συναλλασσόμενοι", "", "acNewCustomer"},
        {"Image2", "lbSearch", "help", 88, "Οδηγίες Χρήσης", "", "acVideoHelp"}};
    return buttons;
}

const QList<SubMenuDef>& SubMenuRows() {
    // Row 0 belongs to the top row's Πράξεις item and is built with the menu; the others are built
    // when the act row is first entered.
    static const QList<SubMenuDef> rows = {
        {"pnSubMenuLevel0",
         {{"lbCreatePraxi", "Δημιουργία νέας πράξης", "acNewIlvaro"},
          {"lbSelectPraxi", "Επιλογή πράξης και μεταβολή", "acOpenIlvaro"},
          {"lbDeletePraxi", "Διαγραφή πράξης", "acDeleteIlvaro"}}},
        {"pnSubMenuLevel12",
         {{"lbFYAA1", "Φ.Υ.Α.Α. 1 (Κατοικία)", "acFyaa1"},
          {"lbFYAA2", "Φ.Υ.Α.Α. 2 (Επαγγ. Στέγη)", "acFyaa2"},
          {"lbFYAA3", "Φ.Υ.Α.Α. 3 (Οικόπεδο)", "acFyaa3"},
          {"lbFYAA4", "Φ.Υ.Α.Α. 4 (Αποθήκη)", "acFyaa4"},
          {"lbFYAA5", "Φ.Υ.Α.Α. 5 (Θέση Στάθμ.)", "acFyaa5"},
          {"lbFYAAList", "Ευρετήριο Φ.Υ.Α.Α.", "acFYAAList"}}},
        {"pnSubMenuLevel13",
         {{"lbK1", "Κ1 (Κατοικία)", "acK1"},
          {"lbK2", "Κ2 (Μονοκατοικία)", "acK2"},
          {"lbK3", "Κ3 (Επαγγ. Στέγη)", "acK3"},
          {"lbK4", "Κ4 (Βιομηχανικά)", "acK4"},
          {"lbK5", "Κ5 (Αποθήκες)", "acK5"},
          {"lbK6", "Κ6 (Ξενοδοχεία)", "acK6"},
          {"lbK7", "Κ7 (Εκπαιδευτήρια)", "acK7"},
          {"lbK8", "Κ8 (Αθλ. Εγκατ.)", "acK8"},
          {"lbK9", "Κ9 (Λοιπά)", "acK9"},
          {"lbKapaList", "Ευρετήριο Κ1..Κ9", "acKapaList"}}},
        {"pnSubMenuLevel14",
         {{"lbAAGHS", "Έντυπο Α.Α.ΓΗΣ", "acAAGHS"},
          {"lbAAGHSList", "Ευρετήριο Α.Α.ΓΗΣ", "acAAGHSList"}}},
        {"pnSubMenuLevel15",
         {{"Label1", "Μεταβίβαση", "acFMA"},
          {"Label2", "Δωρεά-Γονική Παροχή", "acDorees"},
          {"Label3", "Κληρονομιά", "acKlir"},
          {"lbLoadEntForologias", "Ευρετήριο δηλώσεων φορολογίας", "acLoadEntForologias"}}},
    };
    return rows;
}
