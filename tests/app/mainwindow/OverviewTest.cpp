/*
 * Opens a new act in the main-window fixture and checks, from the window, the docked act overview
 * and the settings dialog. A save of the general data retitles the window and its calculation
 * date. Closing the act or the window with changed data asks first and follows the answer given.
 * The settings button opens the settings dialog. Answers are queued on the fixture's prompts
 * before the action that asks, and prompts.texts() records each question in order.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/startup/AppFixture.h"
#include "core/acts/ActRegister.h"
#include "core/office/Files.h"
#include "core/overview/ActGeneralPage.h"
#include "core/overview/PraxiInfo.h"
#include "core/settings/Settings.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"

namespace {

// The act overview and the settings as the main window opens them.
class OverviewInWindow : public test::MainWindowTest {
protected:
    OverviewInWindow() { OpenNewAct(QStringLiteral("ΠΩΛΗΣΗ ΟΙΚΟΠΕΔΟΥ")); }
    QString Title() const { return static_cast<QLabel*>(Widget("lbMainTitle"))->text(); }
    QString CalcDate() const { return static_cast<QLabel*>(Widget("pnCalcDate"))->text(); }
};

TEST_F(OverviewInWindow, ASaveRetitlesTheWindowAndItsDateWhileTheOverviewStaysDocked) {
    Click("mn1lb1");
    // Clicking the act row's first item docks the overview, which must be the act-information
    // form.
    auto* overview = qobject_cast<TfiPraxiInfo*>(Core().DockedSheet.data());
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->isVisible());
    EXPECT_TRUE(Visible("pnMainMenuLevel1"));

    test::Find<QLineEdit>(overview, QStringLiteral("edPraxiDescr"))
        ->setText(QStringLiteral("ΠΩΛΗΣΗ ΑΓΡΟΤΕΜΑΧΙΟΥ"));
    test::Find<QLineEdit>(overview, QStringLiteral("edAxiesCalcDate"))
        ->setText(QStringLiteral("01/01/2019"));
    // Saving applies the new description to the title and to the stored act, and the new date to
    // the date label, while the same overview object stays docked.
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

// The descriptions the acts table holds.
QStringList StoredDescriptions() {
    ActiveActs acts;
    QStringList out;
    for (const ActListRow& row : ReadActList(acts.Cursor()))
        out << row.descr;
    return out;
}

const QString kKeepGeneral = QStringLiteral(
    "Να γίνει αποθήκευση των αλλαγών στα γενικά στοιχεία της πράξης πριν το κλείσιμο;");

TEST_F(OverviewInWindow, ClosingTheActOrTheWindowWithChangedGeneralDataAsksFirst) {
    Click("mn1lb1");
    QWidget* overview = Core().DockedSheet.data();
    ASSERT_NE(overview, nullptr);
    // Nothing changed: a second click replaces the overview without a question.
    Click("mn1lb1");
    ASSERT_NE(Core().DockedSheet.data(), nullptr);
    overview = Core().DockedSheet.data();
    EXPECT_TRUE(prompts.texts().isEmpty());

    test::Find<QLineEdit>(overview, QStringLiteral("edPraxiDescr"))
        ->setText(QStringLiteral("ΠΩΛΗΣΗ ΑΓΡΟΤΕΜΑΧΙΟΥ"));
    // Άκυρο, on closing the act and on closing the window: all stays as it was.
    prompts.Answer(PromptResult::Cancel);
    Trigger("acCloseIlvaro");
    prompts.Answer(PromptResult::Cancel);
    // A refused window close returns false; the act and the overview, with its unsaved edit, stay
    // as they were.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(prompts.texts(), (QStringList{kKeepGeneral, kKeepGeneral}));
    EXPECT_EQ(prompts.asked().front().buttons, PromptButtons::YesNoCancel);
    EXPECT_EQ(Core().DockedSheet.data(), overview);
    EXPECT_EQ(Core().CurPraxi.Descr(), QStringLiteral("ΠΩΛΗΣΗ ΟΙΚΟΠΕΔΟΥ"));
    EXPECT_EQ(test::Find<QLineEdit>(overview, QStringLiteral("edPraxiDescr"))->text(),
              QStringLiteral("ΠΩΛΗΣΗ ΑΓΡΟΤΕΜΑΧΙΟΥ"));

    // Ναι saves, then the act closes.
    prompts.Answer(PromptResult::Yes);
    Trigger("acCloseIlvaro");
    EXPECT_EQ(Core().DockedSheet.data(), nullptr);
    // An empty id means that no act is open any more.
    EXPECT_TRUE(Core().CurPraxi.IlvaroID().isEmpty());
    EXPECT_EQ(StoredDescriptions(), QStringList{QStringLiteral("ΠΩΛΗΣΗ ΑΓΡΟΤΕΜΑΧΙΟΥ")});
    // Each queued answer has been used: both Cancels and the Yes.
    EXPECT_EQ(prompts.pendingAnswers(), 0);
}

TEST_F(OverviewInWindow, NoDiscardsChangedNotesAndTheWindowCloses) {
    Click("mn1lb1");
    auto* notes =
        test::Find<QPlainTextEdit>(Core().DockedSheet.data(), QStringLiteral("mmIlvaroDetails"));
    // Tab leaves the notes box instead of being typed into it.
    EXPECT_TRUE(notes->tabChangesFocus());
    notes->insertPlainText(QStringLiteral("σχόλιο")); // as typed
    const QString notesFile =
        QStringLiteral("DATA/%1/TABLES/Details.txt").arg(Core().CurPraxi.IlvaroID());
    prompts.Answer(PromptResult::No);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(prompts.texts(), QStringList{kKeepGeneral});
    EXPECT_EQ(StoredDescriptions(), QStringList{QStringLiteral("ΠΩΛΗΣΗ ΟΙΚΟΠΕΔΟΥ")});
    // No discards the change: the act's notes file under DATA does not gain the typed text, and
    // the description stays unchanged.
    EXPECT_FALSE(QString::fromUtf8(office.ReadFile(notesFile)).contains(QStringLiteral("σχόλιο")));
}

TEST_F(OverviewInWindow, TheSettingsButtonOpensTheSettings) {
    QStringList shown;
    // Stands in for the dialog's run: it records the title and returns Accepted, so no window
    // waits for a user.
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
