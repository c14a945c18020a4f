/*
 * TfiAAMain is the main window. Its constructor builds three columns, puts the title bar, image
 * menu and dock panel in the centre one, places the window on screen and registers it as the main
 * host. Commands are QActions named on the window, and many of them reach whatever
 * Core().DockedSheet holds by triggering that widget's own action of a paired name.
 * Core().DockedSheet is the shared state: OpenWorkForm and EpiskopisiClick set it, Undock clears
 * it, and each of these openers refuses while it is set. Closing the window or an act, and moving
 * between menu items, first go through CloseDockedEpiskopisi, which can refuse and so stop the
 * step.
 */
#include "ApaMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "app/mainwindow/DockPanel.h"
#include "app/mainwindow/EntForCommand.h"
#include "app/mainwindow/ImageMenu.h"
#include "app/mainwindow/LastAct.h"
#include "app/mainwindow/MainLayout.h"
#include "app/mainwindow/MenuWidgets.h"
#include "app/mainwindow/TitleBar.h"
#include "core/acts/ActRegister.h"
#include "core/acts/Acts.h"
#include "core/common/Common.h"
#include "core/office/Files.h"
#include "core/office/NotaryRecord.h"
#include "core/office/Params.h"
#include "core/online/OnlineServices.h"
#include "core/overview/PraxiInfo.h"
#include "core/parties/CustProcs.h"
#include "core/parties/DOYS.h"
#include "core/parties/NewCust.h"
#include "core/settings/Settings.h"
#include "core/state/CoreState.h"
#include "core/widgets/BoxExit.h"
#include "core/widgets/FieldKeys.h"
#include "core/widgets/KVImage.h"
#include "core/widgets/MenuPictures.h"
#include "core/widgets/Wait.h"
#include "core/workforms/WorkForm.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/ObjectNames.h"
#include "platform/services/Prompts.h"
#include "valuesheets/list/FYAAList.h"

namespace {

const QString kCaption = kApplicationTitle + QStringLiteral(" 2020 (ver 01.00)");
const QColor kSideColor(214, 220, 228);
// The size asked for at start. FitToScreen fits it to the available area, and AvailableArea also
// uses it as the area when no screen exists.
const QSize kPreferredSize(1264, 792);
// A window manager's frame as most draw it, until the real one is known.
const QMargins kTypicalFrame(4, 30, 4, 4);

} // namespace

TfiAAMain::TfiAAMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("fiAAMain"));
    setWindowTitle(kApplicationTitle);
    setWindowIcon(QIcon(MenuPicture(QStringLiteral("logo"))));
    // Actions come first because ConnectTitleBar, called below, looks up acNewVer and acExit on
    // this window by name.
    BuildActions();

    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    const char* panelNames[] = {"pnMainPanelLeft", "pnMainPanelCenter", "pnMainPanelRight"};
    // Only the centre column (index 1) gets stretch; the side columns keep the fixed widths that
    // LayoutMainWindow sets.
    for (int i = 0; i < 3; ++i) {
        panels_[i] = MakePanel(QLatin1String(panelNames[i]), kSideColor, central);
        columns->addWidget(panels_[i], i == 1 ? 1 : 0);
    }
    setCentralWidget(central);

    menu_ = new ImageMenu(this);
    connect(menu_, &ImageMenu::ItemClicked, this, &TfiAAMain::MenuItemClicked);
    auto* rows = new QVBoxLayout(panels_[1]);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    titleBar_ = new TitleBar(panels_[1]);
    ConnectTitleBar();
    dock_ = new DockPanel(panels_[1]);
    rows->addWidget(titleBar_);
    // The menu's rows go between the title bar and the dock panel; the dock panel takes all the
    // remaining height.
    menu_->AddTo(rows);
    rows->addWidget(dock_, 1);

    // Placement sets the geometry before LayoutMainWindow runs at the end, which reads width() to
    // size the side columns.
    PlaceOnScreen();

    // From here on the other modules reach this window through the main host; the destructor
    // withdraws it.
    SetMainHost(this);
    // No act is open: the menu shows its top row.
    Core().CurPraxi.Clear();
    ResetMainMenu();
    LoadNotaryRecord();
    LoadTemplatesFolder();
    LayoutMainWindow();
}

TfiAAMain::~TfiAAMain() {
    // The host is cleared only if it is still this window, so a host registered later is left in
    // place.
    if (MainHost() == this)
        SetMainHost(nullptr);
}

// Each action is parented to the window and added to it, so it can be found with
// FindByName<QAction>(this, name) and its shortcut works while the window is active.
QAction* TfiAAMain::AddAction(const char* name) {
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    addAction(action);
    return action;
}

void TfiAAMain::BuildActions() {
    // One action per work-form kind, named by the kind's Action string. It stays disabled when
    // HasWorkForm finds no form for that action.
    for (const WorkFormKind& kind : WorkFormKinds()) {
        QAction* open = AddAction(kind.Action.toLatin1().constData());
        open->setEnabled(HasWorkForm(kind.Action));
        // The string is copied so the lambda holds its own value, not a reference into the loop.
        const QString action = kind.Action;
        connect(open, &QAction::triggered, this, [this, action] { NewWorkForm(action); });
    }

    // These commands have no handler of their own. Each one triggers the docked sheet's action of
    // the paired name; for example, acExportPDF triggers the sheet's miPDF.
    const struct {
        const char* name;
        const char* item;
    } routed[] = {{"acSaveAs", "miSaveAs"}, {"AcPrint", "miPrint"},       {"acExportPDF", "miPDF"},
                  {"acSumm", "miSumm"},     {"acDispAxia", "miDispAxia"}, {"acClose", "miClose"}};
    // AcSave is handled separately because SaveDocked shows a wait window before triggering the
    // sheet's miSave.
    connect(AddAction("AcSave"), &QAction::triggered, this, &TfiAAMain::SaveDocked);
    for (const auto& r : routed) {
        const QString item = QLatin1String(r.item);
        connect(AddAction(r.name), &QAction::triggered, this,
                [this, item] { RouteToDocked(item); });
    }

    connect(AddAction("acNewIlvaro"), &QAction::triggered, this, &TfiAAMain::NewActClick);
    connect(AddAction("acOpenIlvaro"), &QAction::triggered, this, &TfiAAMain::OpenActClick);
    connect(AddAction("acDeleteIlvaro"), &QAction::triggered, this, &TfiAAMain::DeleteActClick);
    connect(AddAction("acCloseIlvaro"), &QAction::triggered, this, &TfiAAMain::CloseActClick);

    connect(AddAction("acLoadCust"), &QAction::triggered, this, &TfiAAMain::acLoadCustExecute);
    connect(AddAction("acNewCustomer"), &QAction::triggered, this,
            &TfiAAMain::acNewCustomerExecute);

    connect(AddAction("acFYAAList"), &QAction::triggered, this,
            [] { TfiFYAAList::Show(SheetFamily::Fyaa); });
    connect(AddAction("acKapaList"), &QAction::triggered, this,
            [] { TfiFYAAList::Show(SheetFamily::Kapa); });
    connect(AddAction("acAAGHSList"), &QAction::triggered, this,
            [] { TfiFYAAList::Show(SheetFamily::Aaghs); });

    // A free function, with the window only as the connection's context.
    connect(AddAction("acLoadEntForologias"), &QAction::triggered, this, &lbLoadEntForologiasClick);

    // An installer handed over: the program ends so that it can be replaced.
    connect(AddAction("acNewVer"), &QAction::triggered, this, [this] {
        // The window closes only when ShowNewVersion returns true; otherwise the program goes on.
        if (UpdateCheck().ShowNewVersion(this))
            close();
    });
    connect(AddAction("acExit"), &QAction::triggered, this, &QWidget::close);
    BuildMenuKeys();
    connect(AddAction("acVideoHelp"), &QAction::triggered, this,
            [this] { dock_->ToggleVideoPanel(); });
}

void TfiAAMain::ConnectTitleBar() {
    // Finds a TImageX on the title bar by object name.
    const auto button = [this](const char* name) {
        return FindByName<TImageX>(titleBar_, QLatin1String(name));
    };
    // The settings picture opens the settings dialog, and the other two pictures trigger the same
    // actions as their menu commands.
    connect(button("imSettings"), &TImageX::OnClick, this, [this] { ShowSettings(this); });
    connect(button("imNewVer"), &TImageX::OnClick,
            FindByName<QAction>(this, QStringLiteral("acNewVer")), &QAction::trigger);
    connect(button("imExit"), &TImageX::OnClick,
            FindByName<QAction>(this, QStringLiteral("acExit")), &QAction::trigger);
}

QMargins TfiAAMain::FrameMargins() const {
    const QWindow* handle = windowHandle();
    // The real margins are used only once the window is visible and the platform reports non-null
    // margins. Before that kTypicalFrame is used, so the first placement leaves room for a frame
    // that cannot yet be measured.
    if (handle && isVisible() && !handle->frameMargins().isNull())
        return handle->frameMargins();
    return kTypicalFrame;
}

QRect TfiAAMain::AvailableArea() const {
    // Falls back from the window's screen to the primary screen, then to a rectangle of the
    // preferred size at the origin.
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    return shown ? shown->availableGeometry() : QRect(QPoint(0, 0), kPreferredSize);
}

void TfiAAMain::PlaceOnScreen() {
    const QRect inside = FitToScreen(kPreferredSize, AvailableArea(), FrameMargins());
    // placedSize_ keeps the size given here, so KeepFrameOnScreen can tell later whether the user
    // has resized the window since.
    placedSize_ = inside.size();
    setGeometry(inside);
}

// The window manager frames the window only once it is shown, and may frame it again (a new
// theme): a new frame that leaves the window of our size partly off the screen brings it back
// inside. A window the user has sized is left as he made it.
void TfiAAMain::KeepFrameOnScreen() {
    if (!isVisible() || !windowHandle())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    // knownFrame_ starts at -1 on every side, so the first non-negative frame seen always differs
    // from it and is checked.
    if (frame == knownFrame_)
        return;
    knownFrame_ = frame;
    // Moves the window only when three things hold: its size is still the one PlaceOnScreen gave,
    // it is neither maximized nor full screen, and its framed rectangle leaves the available area.
    if (size() == placedSize_ && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
        !AvailableArea().contains(frameGeometry()))
        PlaceOnScreen();
}

void TfiAAMain::InitMainWindow() {
    setWindowTitle(kCaption);
    // The parameters are read before the help videos load.
    TfiParams::LoadParams();
    // Without a usable list the help button goes with the panel.
    if (!HelpVideos().LoadHelpVideos(FindByName<QWidget>(dock_, QStringLiteral("pnVideoHelp")))) {
        // Both widgets are expected on the window, because FindByName's result is used without a
        // check.
        for (const char* name : {"Image2", "lbSearch"})
            FindByName<QWidget>(this, QLatin1String(name))->hide();
    }
}

void TfiAAMain::OpenLastAct() {
    // When no last act is recorded, the function returns at once and the video panel is left as it
    // is.
    const std::optional<LastAct> last = ReadLastAct();
    if (!last)
        return;
    // Looked up among the active acts by its creation date and id; an act that is not there
    // any more opens nothing, silently. A register that cannot be read is said so, and the
    // program goes on.
    if (Files().tblPraxeis.Exists()) {
        bool opened = false;
        {
            // The braces end the life of acts before ShowOpenAct runs.
            ActiveActs acts;
            if (!acts.IsOpen())
                ShowMessage(acts.Error(), PromptKind::Error);
            else
                opened = acts.Find(last->CrDate, last->IlvaroID) && OpenActAtCurrentRow();
        }
        if (opened)
            ShowOpenAct();
    }
    dock_->HideVideoPanel();
}

void TfiAAMain::LayoutMainWindow() {
    // A side column given a width of 0 is also hidden, so the centre column takes its room.
    const PanelWidths widths = MainPanelWidths(width());
    panels_[0]->setFixedWidth(widths.Left);
    panels_[2]->setFixedWidth(widths.Right);
    panels_[0]->setVisible(widths.Left > 0);
    panels_[2]->setVisible(widths.Right > 0);
    // The title is placed after the panel widths change, because the centre's width depends on
    // them.
    titleBar_->PlaceTitle();
}

void TfiAAMain::ResetMainMenu() {
    SetMenuState(-1, 0, 0);
}

void TfiAAMain::SetMenuState(int level, int item, int kind) {
    menu_->SetMenuState(level, item, kind);
}

void TfiAAMain::MenuItemClicked(int level, int item) {
    // A top-level click only selects and highlights the item (kind 2), and it hides the video
    // panel.
    if (level == 0) {
        dock_->HideVideoPanel();
        menu_->CurMenuItem = item;
        SetMenuState(0, item, 2);
        return;
    }
    // At deeper levels item 1 is the act overview, which has its own path.
    if (item == 1) {
        EpiskopisiClick();
        return;
    }
    // For any other item a docked overview must close first. If the user keeps it, the menu stays
    // where it was; for example, a click on item 3 then changes nothing.
    if (!CloseDockedEpiskopisi())
        return;
    menu_->CurMenuItem = item;
    SetMenuState(1, item, 2);
}

// The overview is docked without leaving the act row; a second click replaces it.
void TfiAAMain::EpiskopisiClick() {
    if (!CloseDockedEpiskopisi())
        return;
    // The menu moves to the overview item even when nothing can be docked below.
    menu_->CurMenuItem = 1;
    SetMenuState(1, 1, 2);
    // A work form is docked, so no overview is made alongside it.
    if (Core().DockedSheet)
        return;
    QWidget* overview = CreateActOverview(dock_);
    // When no overview can be made, only the menu has changed.
    if (!overview)
        return;
    // overview_ is a QPointer, so it reads null if the widget is deleted elsewhere.
    overview_ = overview;
    Core().DockedSheet = overview;
    dock_->Dock(overview);
}

bool TfiAAMain::CloseDockedEpiskopisi() {
    // Nothing needs closing when no overview is tracked or another sheet is docked; the caller may
    // go on.
    if (!overview_ || Core().DockedSheet != overview_)
        return true;
    auto* info = qobject_cast<TfiPraxiInfo*>(overview_.data());
    // Only a TfiPraxiInfo is asked about unsaved changes; any other widget closes without a
    // question.
    if (info && !info->CloseQuery())
        return false;
    QWidget* overview = overview_;
    // Saved or discarded, the overview is done: its boxes, left as it goes, judge nothing more.
    SilenceExitRules(overview);
    // Undocking comes before the delete, so Core().DockedSheet and the layout drop the widget
    // before it is destroyed.
    Undock(overview);
    delete overview;
    return true;
}

void TfiAAMain::NewWorkForm(const QString& action) {
    const WorkFormKind* kind = FindWorkFormKind(action);
    // Only while no other work form is docked: a docked sheet still owns its family's record.
    if (kind && !qobject_cast<WorkForm*>(Core().DockedSheet.data())) {
        // A kind whose EntType maps to a sheet family clears that family's current sheet.
        // Otherwise a declaration found by the action is cleared. A kind with neither clears
        // nothing.
        if (const std::optional<SheetFamily> family = SheetFamilyOf(kind->EntType))
            CurSheet(*family).Clear();
        else if (DeclarationRecord* record = DeclarationOf(kind->Action))
            record->Clear(); // a new declaration starts from a zeroed record
    }
    // The form is opened even when nothing was cleared; OpenWorkForm itself refuses while another
    // sheet is docked.
    OpenWorkForm(action);
}

WorkForm* TfiAAMain::OpenWorkForm(const QString& action) {
    const WorkFormKind* kind = FindWorkFormKind(action);
    // Every refusal returns null. The causes are an unknown action, no form for it, a kept
    // overview, another docked sheet, or CreateWorkForm failing.
    if (!kind || !HasWorkForm(kind->Action))
        return nullptr;
    if (!CloseDockedEpiskopisi())
        return nullptr;
    if (Core().DockedSheet)
        return nullptr; // one work form at a time
    // The menu moves to level 2 before the form is made, and stays there if CreateWorkForm returns
    // null.
    SetMenuState(2, 0, 0);
    WorkForm* form = CreateWorkForm(kind->Action, dock_);
    if (!form)
        return nullptr;
    // This is set before the signals are connected, because DockedFormClosed acts only while
    // DockedSheet still equals this form.
    Core().DockedSheet = form;
    connect(form, &WorkForm::ModifiedChanged, this, &TfiAAMain::ShowSaveNotice);
    connect(form, &WorkForm::Saved, this,
            [this] { dock_->ShowNote(QStringLiteral("Το έντυπο αποθηκεύτηκε.")); });
    // The form pointer is captured, so a late Closed signal from a form no longer docked is
    // ignored.
    connect(form, &WorkForm::Closed, this, [this, form] { DockedFormClosed(form); });
    SetSxolia(form->windowTitle());
    // A newly opened form starts with the unsaved notice hidden.
    ShowSaveNotice(false);
    if (kind->DateLabel) {
        if (auto* label = FindByName<QLabel>(form, QStringLiteral("lbAxiesCalcDate")))
            label->setText(SwapDate(Core().CurPraxi.AxiesCalcDate()));
    }
    dock_->Dock(form);
    // The key rule for each box is asked of the form whenever a field key is handled.
    InstallFieldKeys(form, [form](const QWidget* box) { return form->HeldKeyRuleOn(box); });
    // The summary command follows the form's own item: faded, with its reason, while the
    // form has no summary.
    if (auto* summ = FindByName<QAction>(this, QStringLiteral("acSumm"))) {
        const auto* item = FindByName<QAction>(form, QStringLiteral("miSumm"));
        // With no miSumm on the form, acSumm is enabled with no tooltip. With a disabled miSumm,
        // acSumm is disabled and copies that item's tooltip as its reason.
        summ->setEnabled(!item || item->isEnabled());
        summ->setToolTip(item && !item->isEnabled() ? item->toolTip() : QString());
    }
    if (!kind->FirstTab.isEmpty()) {
        if (auto* tabs = FindByName<QTabWidget>(form, kind->FirstTab))
            tabs->setCurrentIndex(0);
    }
    if (auto* description = FindByName<QWidget>(form, QStringLiteral("edEntypoDescr")))
        description->setFocus();
    // For kinds that ask for it, the modified flag is reset last, after the tab and focus steps.
    if (kind->ClearModifiedAfterFocus)
        form->SetModified(false);
    return form;
}

// Whichever way the docked form goes, the window forgets it and clears its panels.
void TfiAAMain::Undock(QWidget* form) {
    // Forgets the sheet only if it is still the docked one.
    if (Core().DockedSheet == form)
        Core().DockedSheet = nullptr;
    dock_->Undock(form);
    // Restores acSumm, which OpenWorkForm may have disabled with a tooltip.
    if (auto* summ = FindByName<QAction>(this, QStringLiteral("acSumm"))) {
        summ->setEnabled(true);
        summ->setToolTip(QString());
    }
    SetSxolia(QString());
    ShowSaveNotice(false);
}

void TfiAAMain::DockedFormClosed(WorkForm* form) {
    if (Core().DockedSheet != form)
        return;
    Undock(form);
    // The menu goes back to level 1, item 1, kind 0.
    SetMenuState(1, 1, 0);
    // Whatever held the keyboard in the form, a box or a tab bar, went with it.
    menu_->FocusMenu();
}

void TfiAAMain::RouteToDocked(const QString& item) {
    QWidget* docked = Core().DockedSheet;
    // With nothing docked, or no action of that name on the sheet, the command does nothing.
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
    // The wait window lives on the stack and goes away when the function returns after the save.
    TfiWait wait(this);
    wait.show();
    // The save runs on this thread: let the window appear before it starts.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // trigger() runs the save's handlers before it returns, so the wait window stays up for the
    // whole save.
    save->trigger();
}

void TfiAAMain::SetSxolia(const QString& text) {
    dock_->SetSxolia(text);
}

void TfiAAMain::ShowCalcDate() {
    dock_->ShowCalcDate(CalcDateCaption());
}

void TfiAAMain::ShowSaveNotice(bool on) {
    dock_->ShowSaveNotice(on);
}

void TfiAAMain::ShowActTitle() {
    titleBar_->SetTitle(Core().CurPraxi.Descr());
    LayoutMainWindow();
}

void TfiAAMain::ShowOpenAct() {
    // An index of -1 leaves no menu item current or selected.
    menu_->CurMenuItem = -1;
    menu_->SelMenuItem = -1;
    SetMenuState(1, -1, 0);
    ShowActTitle();
    ShowCalcDate();
}

void TfiAAMain::NewActClick() {
    if (NewAct(this))
        ShowOpenAct();
}

void TfiAAMain::OpenActClick() {
    if (OpenAct(this))
        ShowOpenAct();
}

void TfiAAMain::DeleteActClick() {
    // The window's title and menu are not refreshed after a delete.
    DeleteAct(this);
}

void TfiAAMain::CloseActClick() {
    // The act stays open if the user keeps a docked overview.
    if (!CloseDockedEpiskopisi())
        return;
    CloseAct();
    ResetMainMenu();
    titleBar_->SetTitle(kNoActTitle);
    LayoutMainWindow();
    dock_->HideCalcDate();
}

void TfiAAMain::acLoadCustExecute() {
    qint32 code = 0;
    // ChooseCust uses the AFMIdx index and fills code. A cancelled choice returns with nothing
    // handed over.
    if (!ChooseCust(QStringLiteral("AFMIdx"), &code))
        return;
    QWidget* docked = Core().DockedSheet;
    if (!docked)
        return;
    // The gift declaration's slot goes by the picture's number, the inheritance's heir by it
    // or else by the heir tab shown; the others by their tabs.
    const auto* action = FindByName<QAction>(this, QStringLiteral("acLoadCust"));
    // Slot 0 is used for every form other than the two below.
    int slot = 0;
    if (docked->objectName() == QLatin1String("fiGonikes")) {
        // acLoadCust always exists here, because BuildActions added it.
        slot = action->data().toInt();
    } else if (docked->objectName() == QLatin1String("fiklironomies")) {
        const auto* heirs = FindByName<QTabWidget>(docked, QStringLiteral("pgKlironomoi"));
        // A positive data value wins. Otherwise the shown heir tab is used, counted from 1: tab
        // index 2 gives slot 3, and no tab widget gives slot 1.
        slot = action->data().toInt() > 0 ? action->data().toInt()
                                          : (heirs ? heirs->currentIndex() + 1 : 1);
    }
    HandCustToForm(code, docked, slot);
}

void TfiAAMain::acNewCustomerExecute() {
    // The entry form lives on the stack and runs through Prompts().Exec.
    TfiNewCust entry(this);
    Prompts().Exec(entry);
}

bool TfiAAMain::SelectDOY(QString& name) {
    // The global qualifier is needed because an unqualified SelectDOY here would call this member
    // again.
    return ::SelectDOY(name);
}

void TfiAAMain::closeEvent(QCloseEvent* event) {
    auto* form = qobject_cast<WorkForm*>(Core().DockedSheet.data());
    // The docked work form is asked first. Only when it agrees is the overview asked, and a
    // refusal from either keeps the window open.
    if ((form && !form->CloseQuery()) || !CloseDockedEpiskopisi()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TfiAAMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The side widths follow the new width.
    LayoutMainWindow();
}

void TfiAAMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The window manager has framed the window by the time it lets it be drawn.
    if (QWindow* handle = windowHandle())
        handle->installEventFilter(this);
    KeepFrameOnScreen();
}

bool TfiAAMain::eventFilter(QObject* watched, QEvent* event) {
    // Each Expose rechecks the frame, and the event is passed on to the base filter, not
    // swallowed.
    if (watched == windowHandle() && event->type() == QEvent::Expose)
        KeepFrameOnScreen();
    return QMainWindow::eventFilter(watched, event);
}
