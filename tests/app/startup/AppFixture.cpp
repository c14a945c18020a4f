/*
 * Builds and tears down the main window and its state for each test, and drives its widgets by
 * object name. The constructor resets the core state and the form registry and installs the
 * fixture's clock; the destructor undoes all three. An act comes either from OpenTestAct, which
 * writes the shared record directly, or from OpenNewAct, which creates it through the act
 * register. Lookups by name report a missing widget as a nonfatal failure and return null, so the
 * value helpers return an empty value instead.
 */
#include "AppFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QTest>

#include "app/mainwindow/FormRegistry.h"
#include "app/mainwindow/MainLayout.h"
#include "app/mainwindow/MenuWidgets.h"
#include "core/acts/ActRegister.h"
#include "core/office/Files.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVImage.h"
#include "core/widgets/MenuPictures.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/ObjectNames.h"

namespace test {

MainWindowTest::MainWindowTest() {
    ResetCore();
    ClearWorkFormRegistry();
    SetClock(&clock);
}

// The window goes first, then pending deferred deletions run, so objects queued for deletion are
// destroyed while the files and core state still exist.
MainWindowTest::~MainWindowTest() {
    window.reset();
    FreeDeferred();
    files.reset();
    SetClock(nullptr);
    ClearWorkFormRegistry();
    ResetCore();
}

// Touches no table; the date, id and folder are fixed, and only the description and calculation
// date vary.
void MainWindowTest::OpenTestAct(const QString& description, const QString& calcDate) {
    TPraxiRec& act = Core().CurPraxi;
    act.SetCrDate(QStringLiteral("2024/03/01"));
    act.SetIlvaroID(QStringLiteral("000000001"));
    act.SetFolder(QStringLiteral("DATA\\000000001\\"));
    act.SetDescr(description);
    act.SetAxiesCalcDate(calcDate);
    window->ShowOpenAct();
}

// An assertion failure here returns only from this helper, so a caller such as OpenNewAct
// continues without files.
void MainWindowTest::UseActRegister() {
    QString error;
    ASSERT_TRUE(PrepareOfficeFolder(&error)) << error.toStdString();
    files = std::make_unique<TfiFiles>();
}

void MainWindowTest::OpenNewAct(const QString& description) {
    UseActRegister();
    RegisterForms();
    Open();
    NewActData act;
    act.descr = description;
    // Every act made this way has the same fixed calculation date.
    act.calcDate = QStringLiteral("2018/12/31");
    QString error;
    EXPECT_TRUE(CreateAct(act, &error)) << error.toStdString();
    window->ShowOpenAct();
}

// The size is what FitToScreen gives for a 1264×792 window on a 1366×740 screen with these frame
// margins; activation is waited for only when asked.
void MainWindowTest::SizeAsOnSmallScreen(bool active) {
    window->resize(
        FitToScreen(QSize(1264, 792), QRect(0, 0, 1366, 740), QMargins(4, 30, 4, 4)).size());
    if (!active)
        return;
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get(), test::kEventWaitMs));
    Settle();
}

void MainWindowTest::AddAct(const QString& crDate, const QString& id, const QString& description,
                            const QString& calcDate, int active) {
    ASSERT_TRUE(EnsurePraxeisTable());
    OfficeTable& t = Files().tblPraxeis;
    ASSERT_TRUE(t.Open()) << t.LastError().toStdString();
    ASSERT_TRUE(t.Insert());
    t.FieldByName(QStringLiteral("IlvaroCrDate")).SetString(crDate);
    t.FieldByName(QStringLiteral("IlvaroID")).SetString(id);
    t.FieldByName(QStringLiteral("IlvaroDescr")).SetString(description);
    t.FieldByName(QStringLiteral("AxiesToDate")).SetInteger(0);
    t.FieldByName(QStringLiteral("AxiesCalcDate")).SetString(calcDate);
    t.FieldByName(QStringLiteral("SymbNo")).SetInteger(0);
    t.FieldByName(QStringLiteral("SymbDate")).SetString(QString());
    t.FieldByName(QStringLiteral("IlvaroIsActive")).SetInteger(active);
    ASSERT_TRUE(t.Post()) << t.LastError().toStdString();
    t.Close();
}

void MainWindowTest::Open() {
    window = std::make_unique<TfiAAMain>();
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get(), test::kEventWaitMs));
}

// The failure names the widget, yet the test goes on with null.
QWidget* MainWindowTest::Widget(const char* name) const {
    auto* w = FindByName<QWidget>(window.get(), QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Visibility is relative to the window, so this also holds while the window itself is hidden.
bool MainWindowTest::Visible(const char* name) const {
    QWidget* w = Widget(name);
    return w && w->isVisibleTo(window.get());
}

QColor MainWindowTest::Color(const char* name) const {
    QWidget* w = Widget(name);
    return w ? w->palette().color(QPalette::Active, QPalette::Window) : QColor();
}

QColor MainWindowTest::TextColor(const char* name) const {
    QWidget* w = Widget(name);
    return w ? w->palette().color(QPalette::Active, QPalette::WindowText) : QColor();
}

QImage MainWindowTest::Picture(const char* name) const {
    auto* image = qobject_cast<TImageX*>(Widget(name));
    return image ? image->Picture().toImage() : QImage();
}

QImage MainWindowTest::MenuImage(const char* picture, int state) {
    return MenuPicture(QLatin1String(picture), PictureState(state)).toImage();
}

// The click lands at (5, 5) inside the widget, and only if the widget is shown.
void MainWindowTest::Click(const char* name) {
    QWidget* w = Widget(name);
    ASSERT_TRUE(w && w->isVisible()) << name << " is not there to click";
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

void MainWindowTest::Enter(const char* name) {
    QWidget* w = Widget(name);
    // Sends the enter event straight to the widget, at (5, 5) in every coordinate system.
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(w, &e);
}

void MainWindowTest::Leave(const char* name) {
    QWidget* w = Widget(name);
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
}

void MainWindowTest::Trigger(const char* action) {
    auto* a = FindByName<QAction>(window.get(), QLatin1String(action));
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
}

// Posted events are delivered first, then whatever they queued is processed.
void MainWindowTest::Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Runs only deferred deletions, for every object, and leaves other posted events queued.
void MainWindowTest::FreeDeferred() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace test
