/*
 * Saves pictures of the main window and of several dialogs into the folder named by
 * ILVARO_SHOTS_DIR, for looking over by eye. The window goes through menu, act and size states;
 * the dialogs are taken alone. The test only checks that each picture saved, and it is skipped
 * when the variable is unset or empty.
 */
#include <QDir>
#include <QRadioButton>
#include <QTest>

#include "app/startup/AppFixture.h"
#include "common/TestWorkForm.h"
#include "core/settings/PrnSettings.h"
#include "core/widgets/LHelp.h"
#include "core/widgets/Wait.h"
#include "core/workforms/WorkForms.h"

namespace {

// Pictures of the window in its states, for looking it over: set ILVARO_SHOTS_DIR to a folder.
class Screenshots : public test::MainWindowTest {
protected:
    void Shoot(QWidget* w, const char* name) {
        // Gives pending events 30 ms to run before the grab, so the picture follows the last click
        // or resize.
        QTest::qWait(30);
        ASSERT_TRUE(w->grab().save(QDir(dir).filePath(QLatin1String(name))));
    }
    QString dir = qEnvironmentVariable("ILVARO_SHOTS_DIR");
};

TEST_F(Screenshots, MainWindowAndDialogs) {
    if (dir.isEmpty())
        GTEST_SKIP() << "ILVARO_SHOTS_DIR not set";
    // The form is registered before Open, so the window built by Open knows it.
    RegisterWorkForm(QStringLiteral("acFyaa1"),
                     [](QWidget* p) { return new test::TestWorkForm(p); });
    Open();
    window->resize(1264, 792);
    Shoot(window.get(), "01-top.png");
    Click("mn0lb1");
    Enter("mn0im1");
    Shoot(window.get(), "02-top-acts.png");
    OpenTestAct(QStringLiteral("ΑΓΟΡΑΠΩΛΗΣΙΑ ΔΙΑΜΕΡΙΣΜΑΤΟΣ ΟΔΟΣ ΑΘΗΝΑΣ 12"),
                QStringLiteral("2024/03/15"));
    Shoot(window.get(), "03-act.png");
    Click("mn1lb2");
    Enter("mn1im31");
    Shoot(window.get(), "04-act-fyaa.png");
    Leave("mn1im31");
    Click("mn1lb3");
    Shoot(window.get(), "05-act-k.png");
    Click("mn1lb5");
    Shoot(window.get(), "06-act-tax.png");
    Click("mn1lb2");
    Click("lbFYAA1");
    Shoot(window.get(), "07-docked.png");
    // pnSave is shown directly to picture the modified state without editing anything.
    Widget("pnSave")->show();
    Shoot(window.get(), "08-docked-modified.png");
    window->resize(1000, 700);
    Shoot(window.get(), "09-narrow.png");
    window->resize(1900, 800);
    Shoot(window.get(), "10-wide.png");

    // Each dialog is shown and shot as a separate top-level window, apart from the main window.
    TfiPrnSettings settings;
    settings.SetHasAssetTable(true);
    settings.show();
    Shoot(&settings, "11-prnsettings.png");
    test::Click(&settings, QStringLiteral("rbA3"));
    test::Click(&settings, QStringLiteral("rbTwoSides"));
    Shoot(&settings, "12-prnsettings-a3.png");
    TfiPrnSettings sheet;
    sheet.HideAssetGroup();
    sheet.show();
    Shoot(&sheet, "13-prnsettings-sheet.png");
    TfiWait wait;
    wait.show();
    wait.SetProgress(45);
    Shoot(&wait, "14-wait.png");
    TfiLHelp help;
    help.show();
    Shoot(&help, "15-lhelp.png");
}

} // namespace
