#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <memory>

#include "Shots.h"
#include "app/mainwindow/ApaMain.h"
#include "common/TestWorkForm.h"
#include "core/acts/PraxeisList.h"
#include "core/settings/PrnSettings.h"
#include "core/state/CoreState.h"
#include "core/widgets/LHelp.h"
#include "core/widgets/Wait.h"
#include "core/workforms/WorkForms.h"

using namespace Qt::StringLiterals;

namespace shots {

namespace {

// An act as if opened: CurPraxi filled and the window's steps of opening it run.
void OpenSampleAct(TfiAAMain& window) {
    TPraxiRec& act = Core().CurPraxi;
    act.SetCrDate(u"2024/03/01"_s);
    act.SetIlvaroID(u"000000001"_s);
    act.SetFolder(u"DATA\\000000001\\"_s);
    act.SetDescr(u"ΑΓΟΡΑΠΩΛΗΣΙΑ ΔΙΑΜΕΡΙΣΜΑΤΟΣ ΟΔΟΣ ΑΘΗΝΑΣ 12"_s);
    act.SetAxiesCalcDate(u"2024/03/15"_s);
    window.ShowOpenAct();
}

void PrintSettingsShots(Camera& camera) {
    TfiPrnSettings settings;
    settings.SetHasAssetTable(true);
    camera.Shoot(&settings, "11-prnsettings.png");
    Click(&settings, "rbA3");
    Click(&settings, "rbTwoSides");
    camera.Shoot(&settings, "12-prnsettings-a3.png");

    TfiPrnSettings sheet;
    sheet.HideAssetGroup();
    camera.Shoot(&sheet, "13-prnsettings-sheet.png");
}

// The open list with a search typed in small letters without accents: the description that
// holds it is marked.
void ActListShots(Camera& camera) {
    TfiPraxeisList list;
    list.SetActs({{u"2024/03/04"_s, u"ΠΩΛΗΣΗ ΟΙΚΟΠΕΔΟΥ ΣΤΟ ΧΑΛΑΝΔΡΙ"_s, u"000000004"_s},
                  {u"2024/02/20"_s, u"Πώληση διαμερίσματος … Ερμού 15"_s, u"000000003"_s},
                  {u"2023/12/01"_s, u"ΓΟΝΙΚΗ ΠΑΡΟΧΗ ΑΓΡΟΥ"_s, u"000000002"_s},
                  {u"2023/11/15"_s, u"Δωρεά καταστήματος"_s, u"000000001"_s}});
    list.FitColumns();
    list.show();
    if (auto* search = qobject_cast<QLineEdit*>(Find(&list, "edSearchStr")))
        search->setText(u"ερμ"_s);
    camera.Shoot(&list, "16-actlist-search.png");
}

} // namespace

void MainWindowShots(Camera& camera) {
    ShotOffice office;
    // A stand-in ΦΥΑΑ 1 form, so that the dock panel has a form to hold.
    RegisterWorkForm(u"acFyaa1"_s, [](QWidget* p) { return new test::TestWorkForm(p); });

    std::unique_ptr<TfiAAMain> window = OpenMainWindow();
    window->resize(1264, 792);
    camera.Shoot(window.get(), "01-top.png");
    Click(window.get(), "mn0lb1");
    Enter(window.get(), "mn0im1");
    camera.Shoot(window.get(), "02-top-acts.png");
    // From the keyboard: F10, then Enter on "Πράξεις" and Right; the focus is framed.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        std::fprintf(stderr, "the main window never became active\n");
    QTest::keyClick(window.get(), Qt::Key_F10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    camera.Shoot(window.get(), "02b-top-keyboard-picture.png");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    camera.Shoot(window.get(), "02c-top-keyboard-submenu.png");
    OpenSampleAct(*window);
    camera.Shoot(window.get(), "03-act.png");
    Click(window.get(), "mn1lb2");
    Enter(window.get(), "mn1im31");
    camera.Shoot(window.get(), "04-act-fyaa.png");
    Leave(window.get(), "mn1im31");
    Click(window.get(), "mn1lb3");
    camera.Shoot(window.get(), "05-act-k.png");
    Click(window.get(), "mn1lb5");
    camera.Shoot(window.get(), "06-act-tax.png");
    Click(window.get(), "mn1lb2");
    Click(window.get(), "lbFYAA1");
    camera.Shoot(window.get(), "07-docked.png");
    // A typed letter marks the docked form modified: the save panel shows.
    if (auto* field = qobject_cast<QLineEdit*>(Find(window.get(), "edField1")))
        QTest::keyClicks(field, u"x"_s);
    camera.Shoot(window.get(), "08-docked-modified.png");
    window->resize(1000, 700);
    camera.Shoot(window.get(), "09-narrow.png");
    window->resize(1900, 800);
    camera.Shoot(window.get(), "10-wide.png");

    PrintSettingsShots(camera);
    TfiWait wait;
    wait.show();
    wait.SetProgress(45);
    camera.Shoot(&wait, "14-wait.png");
    TfiLHelp help;
    camera.Shoot(&help, "15-lhelp.png");
    ActListShots(camera);
}

} // namespace shots
