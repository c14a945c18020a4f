#pragma once

#include <QString>

class WorkForm;

// What the core and the libraries above it reach of the main window, which lives in the
// application layer. The main window installs itself at creation and removes itself when it
// goes; while there is none, MainHost() is null.
class IMainHost {
public:
    virtual ~IMainHost() = default;

    // The image menu's state machine. Level -1 reset, 0 top row, 1 act row, 2 sheet row;
    // kind 0 mouse left, 1 mouse entered, 2 clicked.
    virtual void SetMenuState(int level, int item, int kind) = 0;

    // Runs an open-form action ("acFyaa1", "acK3", "acFMA" ...): the form of that kind is
    // created, docked and focused. Null when the kind has no form registered.
    virtual WorkForm* OpenWorkForm(const QString& action) = 0;

    // The status panels: the docked form's caption (pnSxolia), the open act's valuation date
    // (pnCalcDate, from CurPraxi) and the unsaved-changes notice (pnSave).
    virtual void SetSxolia(const QString& text) = 0;
    virtual void ShowCalcDate() = 0;
    virtual void ShowSaveNotice(bool on) = 0;

    // The tax-office picker of the party entry form and the declarations: true with the
    // chosen office's name; false when the list was closed without a choice.
    virtual bool SelectDOY(QString& name) = 0;
    // The open act's description (CurPraxi) as the window's title.
    virtual void ShowActTitle() = 0;
};

IMainHost* MainHost();
void SetMainHost(IMainHost* host);
