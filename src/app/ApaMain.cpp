/*
 * Builds and runs the application's main window: three side-by-side panels, the middle one
 * stacking a title bar, the image menu's rows and a dock panel that holds at most one sheet at a
 * time. Menu-like commands are QActions found by object name: those for work forms open a form
 * into the dock, and the routed ones trigger the same-named action on whatever sheet is docked.
 * Which sheet is docked lives in Core().DockedSheet, shared with other code. Dock and Undock keep
 * that pointer, the empty placeholder, the comment panel and the save notice in step. The title,
 * the settings buttons and the help-video panel are placed by hand, and placed again from
 * resizeEvent and from the event filter on the title bar and dock panel.
 */
#include "ApaMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Common.h"
#include "CoreState.h"
#include "FieldKeys.h"
#include "ImageMenu.h"
#include "KVImage.h"
#include "LastAct.h"
#include "MainLayout.h"
#include "MenuPictures.h"
#include "MenuWidgets.h"
#include "NotaryRecord.h"
#include "ObjectNames.h"
#include "OnlineServices.h"
#include "Params.h"
#include "Wait.h"
#include "WorkForm.h"
#include "WorkForms.h"

namespace {

// InitMainWindow sets this as the title, replacing the shorter title the constructor gives.
const QString kCaption = QStringLiteral("Kelvatra ΣΥΜΒΟΛΑΙΟΓΡΑΦΙΚΕΣ ILVARO 2020 (ver 01.00)");
const QString kCalcDateText = QStringLiteral("Ημερομηνία υπολογισμού Αξιών Ακινήτων : ");
const QColor kDockColor(236, 239, 243);
const QColor kSideColor(214, 220, 228);

// The point size is derived from the caption text, so a longer act description can get a different
// size; LayoutMainWindow recomputes it whenever the title changes.
QFont TitleFont(const QString& caption) {
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSize(TitleFontSize(caption));
    return font;
}

// Each button carries three pictures of one name, for rest, hover and press; the parent owns the
// returned widget.
TImageX* TitleButton(const char* name, const QString& picture, const QString& hint,
                     QWidget* parent) {
    auto* image = new TImageX(parent);
    image->setObjectName(QLatin1String(name));
    image->SetPicture(MenuPicture(picture, PictureState::Normal));
    image->SetHoverPicture(MenuPicture(picture, PictureState::Hover));
    image->SetHoverClick(MenuPicture(picture, PictureState::Pressed));
    image->SetHoverEnabled(true);
    image->SetChangeOnClick(true);
    image->setToolTip(hint);
    image->setCursor(Qt::PointingHandCursor);
    return image;
}

// A fixed-width status-bar cell whose right border separates it from the next cell.
QLabel* StatusPanel(const char* name, int width, QWidget* parent) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFixedWidth(width);
    panel->setStyleSheet(QStringLiteral("QLabel { padding-left: 6px; color: rgb(24,70,130);"
                                        " border-right: 1px solid rgb(128,166,212); }"));
    return panel;
}

} // namespace

// BuildActions must run before BuildTitleBar, which looks up acNewVer and acExit by name to
// connect the title buttons; with the order swapped those lookups would find nothing.
TfiAAMain::TfiAAMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("fiAAMain"));
    setWindowTitle(QStringLiteral("Kelvatra ΣΥΜΒΟΛΑΙΟΓΡΑΦΙΚΕΣ ILVARO"));
    setWindowIcon(QIcon(MenuPicture(QStringLiteral("logo"))));
    BuildActions();

    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    const char* panelNames[] = {"pnMainPanelLeft", "pnMainPanelCenter", "pnMainPanelRight"};
    // Only the middle panel gets stretch 1, so it takes whatever width the side panels leave once
    // LayoutMainWindow has sized them.
    for (int i = 0; i < 3; ++i) {
        panels_[i] =
            MakePanel(QLatin1String(panelNames[i]), i == 1 ? kDockColor : kSideColor, central);
        columns->addWidget(panels_[i], i == 1 ? 1 : 0);
    }
    setCentralWidget(central);

    menu_ = new TImageMenu(this);
    connect(menu_, &TImageMenu::ItemClicked, this, &TfiAAMain::MenuItemClicked);
    auto* rows = new QVBoxLayout(panels_[1]);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows->addWidget(BuildTitleBar());
    rows->addWidget(menu_->MainMenu());
    for (QWidget* subMenu : menu_->SubMenus())
        rows->addWidget(subMenu);
    rows->addWidget(BuildDockPanel(), 1);

    // Without a primary screen, a 1280x800 area is used so the window still gets a size and a
    // position.
    const QRect screen = QGuiApplication::primaryScreen()
                             ? QGuiApplication::primaryScreen()->availableGeometry()
                             : QRect(0, 0, 1280, 800);
    // The preferred 1264x792 is cut to the available area and then centred in it: on a 1024x768
    // area the window becomes 1024x768, while on 1920x1040 it stays 1264x792 with its centre on
    // the area's centre.
    resize(QSize(1264, 792).boundedTo(screen.size()));
    move(screen.center() - rect().center());

    // Registered before the menu reset and the loads that follow, so MainHost already returns this
    // window during those calls.
    SetMainHost(this);
    // Nothing is open: the menu shows its top row.
    ResetMainMenu();
    LoadNotaryRecord();
    LoadTemplatesFolder();
    LayoutMainWindow();
}

// Clears the host only if it still points here, so a main window registered later is not unhooked.
TfiAAMain::~TfiAAMain() {
    if (MainHost() == this)
        SetMainHost(nullptr);
}

QAction* TfiAAMain::AddAction(const char* name) {
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    addAction(action);
    return action;
}

// Each work-form action is named after its kind and starts disabled when HasWorkForm reports no
// form for that kind; OpenWorkForm checks the same condition again.
void TfiAAMain::BuildActions() {
    for (const TWorkFormKind& kind : WorkFormKinds()) {
        QAction* open = AddAction(kind.Action.toLatin1().constData());
        open->setEnabled(HasWorkForm(kind.Action));
        const QString action = kind.Action;
        connect(open, &QAction::triggered, this, [this, action] { OpenWorkForm(action); });
    }

    // Each pair maps a main-window action to the action name looked up on the docked sheet when it
    // fires. AcSave is handled separately because saving first shows a wait window.
    const struct {
        const char* name;
        const char* item;
    } routed[] = {{"acSaveAs", "miSaveAs"}, {"AcPrint", "miPrint"},       {"acExportPDF", "miPDF"},
                  {"acSumm", "miSumm"},     {"acDispAxia", "miDispAxia"}, {"acClose", "miClose"}};
    connect(AddAction("AcSave"), &QAction::triggered, this, &TfiAAMain::SaveDocked);
    for (const auto& r : routed) {
        const QString item = QLatin1String(r.item);
        connect(AddAction(r.name), &QAction::triggered, this,
                [this, item] { RouteToDocked(item); });
    }

    // The act register and the lists of saved sheets and declarations.
    for (const char* name :
         {"acNewIlvaro", "acOpenIlvaro", "acDeleteIlvaro", "acFYAAList", "acKapaList",
          "acAAGHSList", "acLoadEntForologias", "acLoadCust", "acNewCustomer"})
        AddAction(name)->setEnabled(false);
    // Closing the act only resets the window to its no-act state.
    connect(AddAction("acCloseIlvaro"), &QAction::triggered, this, &TfiAAMain::CloseActClick);

    connect(AddAction("acNewVer"), &QAction::triggered, this,
            [this] { UpdateCheck().ShowNewVersion(this); });
    connect(AddAction("acExit"), &QAction::triggered, this, &QWidget::close);
    connect(AddAction("acVideoHelp"), &QAction::triggered, this, &TfiAAMain::ToggleVideoPanel);
}

QWidget* TfiAAMain::BuildTitleBar() {
    titleBar_ = MakePanel(QStringLiteral("pnTitle"), Qt::white, panels_[1]);
    titleBar_->setFixedHeight(60);
    // The title and the settings buttons are placed by hand rather than by a layout, so the filter
    // places them again on each resize of the bar.
    titleBar_->installEventFilter(this);

    auto* logo = new QLabel(titleBar_);
    logo->setObjectName(QStringLiteral("imLogo"));
    logo->setPixmap(MenuPicture(QStringLiteral("logo")));
    logo->setGeometry(16, 6, 48, 48);

    lbMainTitle_ = new QLabel(kNoActTitle, titleBar_);
    lbMainTitle_->setObjectName(QStringLiteral("lbMainTitle"));
    QPalette title = lbMainTitle_->palette();
    title.setColor(QPalette::WindowText, MenuColors::Title);
    lbMainTitle_->setPalette(title);

    pnSettings_ = new QWidget(titleBar_);
    pnSettings_->setObjectName(QStringLiteral("pnSettings"));
    auto* buttons = new QHBoxLayout(pnSettings_);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    buttons->addWidget(TitleButton("imMessages", QStringLiteral("messages"),
                                   QStringLiteral("Μηνύματα"), pnSettings_));
    buttons->addWidget(TitleButton("imSettings", QStringLiteral("settings"),
                                   QStringLiteral("Ρυθμίσεις"), pnSettings_));
    TImageX* newVer = TitleButton("imNewVer", QStringLiteral("newversion"),
                                  QStringLiteral("Έλεγχος νέας έκδοσης"), pnSettings_);
    buttons->addWidget(newVer);
    TImageX* exit = TitleButton("imExit", QStringLiteral("exit"),
                                QStringLiteral("Έξοδος από την εφαρμογή"), pnSettings_);
    buttons->addWidget(exit);
    // Sized now, so that PlaceTitleBar has a real width to right-align.
    pnSettings_->adjustSize();
    connect(newVer, &TImageX::OnClick, FindByName<QAction>(this, QStringLiteral("acNewVer")),
            &QAction::trigger);
    connect(exit, &TImageX::OnClick, FindByName<QAction>(this, QStringLiteral("acExit")),
            &QAction::trigger);
    return titleBar_;
}

// pnDockPanel_ is set before BuildStatusBar runs, because the status bar is created as its child.
QWidget* TfiAAMain::BuildDockPanel() {
    pnDockPanel_ = MakePanel(QStringLiteral("pnDockPanel"), kDockColor, panels_[1]);
    pnDockPanel_->installEventFilter(this);
    dockLayout_ = new QVBoxLayout(pnDockPanel_);
    dockLayout_->setContentsMargins(0, 0, 0, 0);
    dockLayout_->setSpacing(0);
    emptyDock_ = new QWidget(pnDockPanel_);
    dockLayout_->addWidget(emptyDock_, 1);
    dockLayout_->addWidget(BuildStatusBar());

    // Filled by the help videos; it floats over the docked form at the top right.
    pnVideoHelp_ = MakePanel(QStringLiteral("pnVideoHelp"), QColor(70, 142, 222), pnDockPanel_);
    pnVideoHelp_->setFixedWidth(210);
    pnVideoHelp_->resize(210, 31);
    pnVideoHelp_->hide();
    return pnDockPanel_;
}

QWidget* TfiAAMain::BuildStatusBar() {
    QWidget* bar = MakePanel(QStringLiteral("pnStatusBar"), MenuColors::StatusBar, pnDockPanel_);
    bar->setFixedHeight(19);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    bar->setFont(font);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The calculation-date cell stays hidden until ShowCalcDate runs, and pnSave_ stays hidden
    // until a docked form reports a change.
    pnCalcDate_ = StatusPanel("pnCalcDate", 350, bar);
    pnCalcDate_->hide();
    pnSxolia_ = StatusPanel("pnSxolia", 350, bar);
    layout->addWidget(pnCalcDate_);
    layout->addWidget(pnSxolia_);

    pnSave_ = new QWidget(bar);
    pnSave_->setObjectName(QStringLiteral("pnSave"));
    auto* save = new QHBoxLayout(pnSave_);
    save->setContentsMargins(6, 0, 6, 0);
    save->setSpacing(5);
    auto* picture = new QLabel(pnSave_);
    picture->setObjectName(QStringLiteral("imSave"));
    picture->setPixmap(MenuPicture(QStringLiteral("modified")));
    picture->setToolTip(QStringLiteral("Τα στοιχεία του ακινήτου έχουν μεταβληθεί"));
    auto* note = new QLabel(QStringLiteral("Οι αλλαγές στη δήλωση δεν έχουν αποθηκευτεί"), pnSave_);
    note->setObjectName(QStringLiteral("lbSave"));
    note->setStyleSheet(QStringLiteral("color: rgb(150,40,20); font-weight: bold;"));
    save->addWidget(picture);
    save->addWidget(note);
    pnSave_->hide();
    layout->addWidget(pnSave_);
    layout->addStretch(1);
    return bar;
}

// This needs the constructor to have run, because the help videos are loaded into pnVideoHelp_.
void TfiAAMain::InitMainWindow() {
    setWindowTitle(kCaption);
    TfiParams::LoadParams();
    HelpVideos().LoadHelpVideos(pnVideoHelp_);
}

void TfiAAMain::OpenLastAct() {
    const std::optional<TLastAct> last = ReadLastAct();
    if (!last)
        return;
    // The act register is not wired in yet: only the panel goes.
    pnVideoHelp_->hide();
}

// The side-panel widths come from the window width, and a width of 0 also hides that panel so it
// leaves no gap. The title font is recomputed and adjustSize run before PlaceTitleBar, which
// centres the label using its size.
void TfiAAMain::LayoutMainWindow() {
    const TMainPanelWidths widths = MainPanelWidths(width());
    panels_[0]->setFixedWidth(widths.Left);
    panels_[2]->setFixedWidth(widths.Right);
    panels_[0]->setVisible(widths.Left > 0);
    panels_[2]->setVisible(widths.Right > 0);
    lbMainTitle_->setFont(TitleFont(lbMainTitle_->text()));
    lbMainTitle_->adjustSize();
    PlaceTitleBar();
}

// For example, on a 1264-wide bar with a 150-wide settings panel, the settings go to x = 1264 -
// 150 - 16 = 1098. Both items are centred vertically in the 60-pixel bar.
void TfiAAMain::PlaceTitleBar() {
    lbMainTitle_->move(CenteredStart(titleBar_->width(), lbMainTitle_->width()),
                       CenteredStart(titleBar_->height(), lbMainTitle_->height()));
    pnSettings_->move(titleBar_->width() - pnSettings_->width() - 16,
                      CenteredStart(titleBar_->height(), pnSettings_->height()));
}

// Top right with an 8-pixel margin: a 1000-wide dock puts the 210-wide panel at x = 782, y = 8.
// raise keeps it above a docked form, which is created later as a sibling and would otherwise
// cover it.
void TfiAAMain::PlaceVideoPanel() {
    pnVideoHelp_->move(pnDockPanel_->width() - pnVideoHelp_->width() - 8, 8);
    pnVideoHelp_->raise();
}

void TfiAAMain::ResetMainMenu() {
    SetMenuState(-1, 0, 0);
}

void TfiAAMain::SetMenuState(int level, int item, int kind) {
    menu_->SetMenuState(level, item, kind);
}

// A top-row click only changes the menu state. On the lower row, item 1 docks the overview; any
// other item first closes a docked overview and then selects itself.
void TfiAAMain::MenuItemClicked(int level, int item) {
    if (level == 0) {
        pnVideoHelp_->hide();
        menu_->CurMenuItem = item;
        SetMenuState(0, item, 2);
        return;
    }
    if (item == 1) {
        EpiskopisiClick();
        return;
    }
    CloseDockedEpiskopisi();
    menu_->CurMenuItem = item;
    SetMenuState(1, item, 2);
}

// The overview is docked without leaving the act row; a second click replaces it.
void TfiAAMain::EpiskopisiClick() {
    CloseDockedEpiskopisi();
    menu_->CurMenuItem = 1;
    SetMenuState(1, 1, 2);
    // If something else, such as a work form, is still docked, the menu shows item 1 but nothing
    // new is docked.
    if (Core().DockedSheet)
        return;
    QWidget* overview = CreateActOverview(pnDockPanel_);
    if (!overview)
        return;
    overview_ = overview;
    Core().DockedSheet = overview;
    Dock(overview);
}

// This acts only while the overview is still the docked sheet, so a docked work form is never
// deleted here. After Undock, DockedSheet is null, so a repeated call stops at this guard.
void TfiAAMain::CloseDockedEpiskopisi() {
    if (!overview_ || Core().DockedSheet != overview_)
        return;
    QWidget* overview = overview_;
    Undock(overview);
    delete overview;
}

// Returns null when the kind is unknown or has no form, when another work form is docked, or when
// creation fails; otherwise the form is docked, wired and focused.
TWorkForm* TfiAAMain::OpenWorkForm(const QString& action) {
    const TWorkFormKind* kind = FindWorkFormKind(action);
    if (!kind || !HasWorkForm(kind->Action))
        return nullptr;
    CloseDockedEpiskopisi();
    if (Core().DockedSheet)
        return nullptr; // one work form at a time
    SetMenuState(2, 0, 0);
    TWorkForm* form = CreateWorkForm(kind->Action, pnDockPanel_);
    if (!form)
        return nullptr;
    // Set before the signals are connected, so DockedFormClosed recognises this form as the docked
    // one.
    Core().DockedSheet = form;
    connect(form, &TWorkForm::ModifiedChanged, this, &TfiAAMain::ShowSaveNotice);
    connect(form, &TWorkForm::Closed, this, [this, form] { DockedFormClosed(form); });
    SetSxolia(form->windowTitle());
    ShowSaveNotice(false);
    // The label shows actCalcDate_, which is empty when no act is open because ShowNoAct clears
    // it.
    if (kind->DateLabel) {
        if (auto* label = FindByName<QLabel>(form, QStringLiteral("lbAxiesCalcDate")))
            label->setText(SwapDate(actCalcDate_));
    }
    Dock(form);
    InstallFieldKeys(form);
    if (!kind->FirstTab.isEmpty()) {
        if (auto* tabs = FindByName<QTabWidget>(form, kind->FirstTab))
            tabs->setCurrentIndex(0);
    }
    if (auto* description = FindByName<QWidget>(form, QStringLiteral("edEntypoDescr")))
        description->setFocus();
    // For kinds that ask for it, the modified flag is cleared last, after docking, the tab change
    // and the focus, so the form starts unmodified even if those steps marked it.
    if (kind->ClearModifiedAfterFocus)
        form->SetModified(false);
    return form;
}

void TfiAAMain::Dock(QWidget* form) {
    emptyDock_->hide();
    // Inserted at index 0 with stretch 1, so the form sits above the status bar and takes the
    // space of the hidden placeholder.
    dockLayout_->insertWidget(0, form, 1);
    form->show();
    PlaceVideoPanel();
}

// Whichever way the docked form goes, the window forgets it and clears its panels.
void TfiAAMain::Undock(QWidget* form) {
    if (Core().DockedSheet == form)
        Core().DockedSheet = nullptr;
    // The form is not deleted here; the caller decides, as CloseDockedEpiskopisi does.
    form->hide();
    dockLayout_->removeWidget(form);
    emptyDock_->show();
    SetSxolia(QString());
    ShowSaveNotice(false);
}

// A close signal from a form that is no longer the docked one is ignored.
void TfiAAMain::DockedFormClosed(TWorkForm* form) {
    if (Core().DockedSheet != form)
        return;
    Undock(form);
    SetMenuState(1, 1, 0);
}

// Does nothing when no sheet is docked or when the docked sheet has no action of that name.
void TfiAAMain::RouteToDocked(const QString& item) {
    QWidget* docked = Core().DockedSheet;
    if (!docked)
        return;
    if (auto* action = FindByName<QAction>(docked, item))
        action->trigger();
}

void TfiAAMain::SaveDocked() {
    QWidget* docked = Core().DockedSheet;
    auto* save = docked ? FindByName<QAction>(docked, QStringLiteral("miSave")) : nullptr;
    if (!save)
        return;
    // The wait window lives until this method returns, so it stays up through the whole save.
    TfiWait wait(this);
    wait.show();
    // The save runs on this thread: let the window appear before it starts.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    save->trigger();
}

void TfiAAMain::SetSxolia(const QString& text) {
    pnSxolia_->setText(text);
}

// The stored date is kept for forms opened later and is shown through SwapDate.
void TfiAAMain::ShowCalcDate(const QString& storedDate) {
    actCalcDate_ = storedDate;
    pnCalcDate_->setText(kCalcDateText + SwapDate(storedDate));
    pnCalcDate_->show();
}

void TfiAAMain::ShowSaveNotice(bool on) {
    pnSave_->setVisible(on);
}

// Clearing both menu indexes keeps an item from the previous act from staying highlighted. The
// title is set before LayoutMainWindow so the font fits the new text.
void TfiAAMain::ShowOpenAct(const QString& description, const QString& calcDate) {
    menu_->CurMenuItem = -1;
    menu_->SelMenuItem = -1;
    SetMenuState(1, -1, 0);
    lbMainTitle_->setText(description);
    LayoutMainWindow();
    ShowCalcDate(calcDate);
}

// A docked overview is closed, but a docked work form is left in place.
void TfiAAMain::ShowNoAct() {
    CloseDockedEpiskopisi();
    ResetMainMenu();
    lbMainTitle_->setText(kNoActTitle);
    LayoutMainWindow();
    pnCalcDate_->hide();
    pnCalcDate_->clear();
    actCalcDate_.clear();
}

void TfiAAMain::CloseActClick() {
    ShowNoAct();
}

void TfiAAMain::ToggleVideoPanel() {
    // isVisible is read after the change, so the panel is placed only when it actually ends up
    // shown.
    pnVideoHelp_->setVisible(!pnVideoHelp_->isVisible());
    if (pnVideoHelp_->isVisible())
        PlaceVideoPanel();
}

// A docked work form can veto the close through CloseQuery. An overview is not a TWorkForm, so
// qobject_cast gives null and the close goes ahead.
void TfiAAMain::closeEvent(QCloseEvent* event) {
    auto* form = qobject_cast<TWorkForm*>(Core().DockedSheet.data());
    if (form && !form->CloseQuery()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// The base handler runs first, so width() already holds the new size when the panels are
// recomputed.
void TfiAAMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayoutMainWindow();
}

// Only resizes are acted on, and whether the event is filtered is left to the base class.
bool TfiAAMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (watched == titleBar_)
            PlaceTitleBar();
        else if (watched == pnDockPanel_)
            PlaceVideoPanel();
    }
    return QMainWindow::eventFilter(watched, event);
}
