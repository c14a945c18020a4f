#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/mainwindow/FormRegistry.h"
#include "app/startup/AppFixture.h"
#include "core/acts/ActRegister.h"
#include "core/common/CoreState.h"
#include "core/office/Files.h"
#include "core/overview/ActGeneralPage.h"
#include "core/overview/PraxiInfo.h"
#include "core/settings/Settings.h"
#include "core/widgets/KVEdits.h"

namespace {

// The act overview and the settings as the main window opens them.
class OverviewInWindow : public test::MainWindowTest {
protected:
    OverviewInWindow() {
        UseActRegister();
        RegisterForms();
        Open();
        NewActData act;
        act.descr = QStringLiteral("ΠΩΛΗΣΗ ΟΙΚΟΠΕΔΟΥ");
        act.calcDate = QStringLiteral("2018/12/31");
        QString error;
        EXPECT_TRUE(CreateAct(act, &error)) << error.toStdString();
        window->ShowOpenAct();
    }
    QString Title() const { return static_cast<QLabel*>(Widget("lbMainTitle"))->text(); }
    QString CalcDate() const { return static_cast<QLabel*>(Widget("pnCalcDate"))->text(); }
};

TEST_F(OverviewInWindow, ASaveRetitlesTheWindowAndItsDateWhileTheOverviewStaysDocked) {
    Click("mn1lb1");
    auto* overview = qobject_cast<TfiPraxiInfo*>(Core().DockedSheet.data());
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->isVisible());
    EXPECT_TRUE(Visible("pnMainMenuLevel1"));

    test::Find<QLineEdit>(overview, QStringLiteral("edPraxiDescr"))
        ->setText(QStringLiteral("ΠΩΛΗΣΗ ΑΓΡΟΤΕΜΑΧΙΟΥ"));
    test::Find<QLineEdit>(overview, QStringLiteral("edAxiesCalcDate"))
        ->setText(QStringLiteral("01/01/2019"));
    test::Click(overview, QStringLiteral("btSaveGenika"));
    EXPECT_EQ(Title(), QStringLiteral("ΠΩΛΗΣΗ ΑΓΡΟΤΕΜΑΧΙΟΥ"));
    EXPECT_EQ(CalcDate(), QStringLiteral("Ημερομηνία υπολογισμού Αξιών Ακινήτων : 01/01/2019"));
    EXPECT_EQ(Core().CurPraxi.Descr(), QStringLiteral("ΠΩΛΗΣΗ ΑΓΡΟΤΕΜΑΧΙΟΥ"));
    EXPECT_EQ(Core().DockedSheet.data(), overview);
    EXPECT_TRUE(Visible("pnMainMenuLevel1"));
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral(
                  "Η αποθήκευση των γενικών στοιχείων της πράξης ολοκληρώθηκε με επιτυχία.")});
}

TEST_F(OverviewInWindow, TheSettingsButtonOpensTheSettings) {
    QStringList shown;
    prompts.OnDialog([&shown](QDialog& d) {
        auto& settings = dynamic_cast<TfiSettings&>(d);
        shown << settings.windowTitle();
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(Widget("imSettings")->isEnabled());
    Click("imSettings");
    EXPECT_EQ(shown, QStringList{QStringLiteral("Ρυθμίσεις")});
}

} // namespace
