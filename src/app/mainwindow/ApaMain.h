#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include "core/workforms/MainHost.h"

class QAction;
class DockPanel;
class ImageMenu;
class TitleBar;
class WorkForm;

// The program's title; the main window's caption adds the year and version once it has started.
inline const QString kApplicationTitle = QStringLiteral("Kelvatra ΣΥΜΒΟΛΑΙΟΓΡΑΦΙΚΕΣ ILVARO");

// The one main window: a title bar, the image menu, the sub-menu rows, and the dock panel
// where one work form (or the act overview) is shown at a time, with the status bar at its
// foot. It routes the sheet row's commands to the docked form by the names of the form's
// hidden menu items.
class TfiAAMain : public QMainWindow, public IMainHost {
    Q_OBJECT
public:
    // Creation: no act open, the menu reset, the notary record and templates folder read.
    explicit TfiAAMain(QWidget* parent = nullptr);
    ~TfiAAMain() override;

    // The caption, the program parameters read again, the help videos. Once, at start-up.
    void InitMainWindow();
    // Reopens the act named in "LastPraxi.ini"; the help-video panel goes in any case.
    void OpenLastAct();
    // The side panels by the window's width, the title centred.
    void LayoutMainWindow();
    void ResetMainMenu();

    void SetMenuState(int level, int item, int kind) override;
    WorkForm* OpenWorkForm(const QString& action) override;
    void SetSxolia(const QString& text) override;
    void ShowCalcDate() override;
    void ShowSaveNotice(bool on) override;
    bool SelectDOY(QString& name) override;
    void ShowActTitle() override;

    // The window's steps of opening an act (CurPraxi filled): the act row with nothing
    // selected, the act's description as title and its valuation date in the status bar.
    void ShowOpenAct();

    // Closes and frees a docked act overview, after its question about unsaved changes;
    // false, the overview staying, when the user keeps them (Άκυρο).
    bool CloseDockedEpiskopisi();

    ImageMenu* Menu() const { return menu_; }

protected:
    // Closing with unsaved changes in the docked form or overview asks its own question first.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // PgDn, PgUp and Esc that no box took, pressed with the focus outside the docked form (on
    // the menu, after a message): the form's keys all the same.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The window, with its frame, inside the screen's available area.
    QMargins FrameMargins() const;
    QRect AvailableArea() const;
    void PlaceOnScreen();
    void KeepFrameOnScreen();

    QAction* AddAction(const char* name);
    void BuildActions();
    // F10 takes the keyboard to the menu (ApaMainKeys.cpp, with the keys passed on).
    void BuildMenuKeys();
    void ConnectTitleBar();

    void MenuItemClicked(int level, int item);
    void EpiskopisiClick();
    void RouteToDocked(const QString& item);
    void SaveDocked();
    void Undock(QWidget* form);
    // The open-sheet command: a new sheet starts from an empty record of its family.
    void NewWorkForm(const QString& action);
    void DockedFormClosed(WorkForm* form);
    void NewActClick();
    void OpenActClick();
    void DeleteActClick();
    void CloseActClick();
    // The parties command of the work forms' find pictures: a party chosen and handed to the
    // docked form. The gift declaration's pictures put their party number (their Tag) in the
    // action's data before they run it.
    void acLoadCustExecute();
    // The parties button: the party entry form.
    void acNewCustomerExecute();

    ImageMenu* menu_ = nullptr;
    TitleBar* titleBar_ = nullptr;
    DockPanel* dock_ = nullptr;
    QWidget* panels_[3] = {};
    QPointer<QWidget> overview_;
    QMargins knownFrame_{-1, -1, -1, -1}; // none yet
    QSize placedSize_;
    bool passingKey_ = false; // a key on its way to the docked form
};
