#pragma once

class QWidget;

// The act commands the main window's menu runs. Each that can open an act returns true when
// it did: CurPraxi is then filled and the act tables point at the act's folder, and the main
// window runs its own steps of opening an act (the menu on the act row, the description as
// its title, CalcDateCaption() in the status panel).

// "Δημιουργία νέας πράξης": the create form. "LastPraxi.ini" is not written.
bool NewAct(QWidget* parent = nullptr);

// "Επιλογή πράξης και μεταβολή": the open list; the chosen act is opened and written to
// "LastPraxi.ini".
bool OpenAct(QWidget* parent = nullptr);

// "Διαγραφή πράξης", only while no act is open: the delete list; true when an act was marked
// deleted (its folder and tables stay).
bool DeleteAct(QWidget* parent = nullptr);

// "Κλείσιμο Πράξης": CurPraxi becomes all zero. The main window first closes a docked
// overview and afterwards resets its menu, title and status panel. The act tables keep
// naming the closed act's folder.
void CloseAct();
