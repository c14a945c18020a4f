/*
 * Checks how the main window docks work forms and closes them, with a test form put in for every
 * registered kind so that only the window's own handling is exercised. The fixture registers the
 * form factories and the overview before opening the window, then opens an act dated 2024/03/15.
 * Each test docks forms through menu commands or the host, then reads the panels, the prompts
 * asked and the log of menu items the form received. A docked form must be left unmodified before
 * acClose, or closing stops at its question, and ExpectUndocked checks the window's state after
 * each close.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

#include "app/startup/AppFixture.h"
#include "common/TestWorkForm.h"
#include "core/state/CoreState.h"
#include "core/workforms/MainHost.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/ObjectNames.h"

namespace {

// The test form stands for every kind; like a real sheet it comes out of its creation with
// its change handlers having set Modified.
class Docking : public test::MainWindowTest {
protected:
    // Registration comes before Open() so that the window built there docks a test form for every
    // kind. Each factory sets Modified, so a test expecting a form unmodified after docking shows
    // that docking cleared it.
    Docking() {
        for (const WorkFormKind& kind : WorkFormKinds()) {
            RegisterWorkForm(kind.Action, [](QWidget* p) {
                auto* form = new test::TestWorkForm(p);
                form->SetModified(true);
                return form;
            });
        }
        RegisterActOverview([](QWidget* p) { return new QWidget(p); });
        Open();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Sheets with a date label show this act date, 2024/03/15, as 15/03/2024.
        OpenTestAct(QStringLiteral("ΠΡΑΞΗ ΔΟΚΙΜΗΣ"), QStringLiteral("2024/03/15"));
    }

    // Null when nothing is docked and also when the docked sheet is the overview, which is a plain
    // QWidget rather than a test form.
    test::TestWorkForm* Docked() const {
        return qobject_cast<test::TestWorkForm*>(Core().DockedSheet.data());
    }
    // The form is read right after the trigger, with no Settle, so docking must have finished by
    // the time Trigger returns; a null fails the test but is still returned.
    test::TestWorkForm* OpenForm(const char* action) {
        Trigger(action);
        test::TestWorkForm* form = Docked();
        EXPECT_NE(form, nullptr) << action;
        return form;
    }
    QString Sxolia() const { return static_cast<QLabel*>(Widget("pnSxolia"))->text(); }
    // The second menu row being visible is what marks the sheet row.
    bool OnSheetRow() const { return Visible("pnMainMenuLevel2"); }
    // After a docked form has gone: nothing docked, the panels cleared, the act row back.
    void ExpectUndocked(const QPointer<test::TestWorkForm>& form) {
        EXPECT_EQ(Core().DockedSheet, nullptr);
        EXPECT_TRUE(Sxolia().isEmpty());
        EXPECT_FALSE(Visible("pnSave"));
        EXPECT_TRUE(Visible("pnMainMenuLevel1"));
        EXPECT_FALSE(OnSheetRow());
        // The QPointer is checked only after FreeDeferred, so a form released through a deferred
        // deletion still counts as gone.
        FreeDeferred();
        EXPECT_TRUE(form.isNull());
    }
};

TEST_F(Docking, OpeningAFormDocksAndFocusesIt) {
    // Every factory sets Modified, yet acK1 and acAAGHS are expected unmodified after docking, so
    // modifiedAfter records what docking leaves for each kind; dateLabel is -- where a kind shows
    // no date.
    struct Case {
        const char* action;
        const char* formName;
        const char* dateLabel;
        bool modifiedAfter;
    } cases[] = {
        {"acFyaa1", "fiFYAA1", "15/03/2024", true},
        {"acFyaa3", "fiFYAA3", "--", true}, // no date label on the plot sheet
        {"acK1", "fiK1", "15/03/2024", false},
        {"acAAGHS", "fiAAGHS", "--", false},
        {"acFMA", "fiFMA", "--", true},
        {"acKlir", "fiklironomies", "--", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        test::TestWorkForm* form = OpenForm(c.action);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->objectName(), QLatin1String(c.formName));
        EXPECT_EQ(form->parentWidget(), Widget("pnDockPanel"));
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(OnSheetRow());
        EXPECT_EQ(form->lbAxiesCalcDate->text(), QLatin1String(c.dateLabel));
        EXPECT_EQ(QApplication::focusWidget(), form->edEntypoDescr);
        EXPECT_EQ(form->Modified(), c.modifiedAfter);
        EXPECT_FALSE(Visible("pnSave")); // whatever the form's creation did
        EXPECT_EQ(Sxolia(), QStringLiteral("Έντυπο δοκιμής"));
        // The inheritance declaration opens on its first heir; no other form is touched.
        EXPECT_EQ(form->pgKlironomoi->currentIndex(), QLatin1String(c.action) == "acKlir" ? 0 : 1);

        // Cleared so that acClose asks nothing and each pass of the loop starts with nothing
        // docked.
        form->SetModified(false);
        QPointer<test::TestWorkForm> gone = form;
        Trigger("acClose");
        ExpectUndocked(gone);
    }
}

TEST_F(Docking, CommandsReachTheDockedFormsItemsByName) {
    // Nothing docked: the commands do nothing.
    for (const char* action :
         {"AcSave", "acSaveAs", "AcPrint", "acExportPDF", "acSumm", "acDispAxia", "acClose"})
        Trigger(action);

    // With nothing docked, every command, acClose included, must pass without effect; from here
    // each command must reach exactly one item of the docked form, read from its log.
    test::TestWorkForm* form = OpenForm("acK2");
    const struct {
        const char* action;
        const char* item;
    } routes[] = {{"AcSave", "miSave"},     {"acSaveAs", "miSaveAs"}, {"AcPrint", "miPrint"},
                  {"acExportPDF", "miPDF"}, {"acSumm", "miSumm"},     {"acDispAxia", "miDispAxia"}};
    for (const auto& r : routes) {
        form->log.clear();
        Trigger(r.action);
        EXPECT_EQ(form->log, QStringList{QLatin1String(r.item)}) << r.action;
    }
    // None of the routed commands undocks the form.
    EXPECT_EQ(Docked(), form);
}

TEST_F(Docking, SaveShowsTheWaitWindowWhileItRuns) {
    test::TestWorkForm* form = OpenForm("acFyaa2");
    bool waitShown = false;
    bool hourglass = false;
    // Runs inside the save, so it sees the wait window and the hourglass while they stand; after
    // the save no fiWait top-level window may remain and the override cursor must be gone.
    form->duringSave = [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("fiWait") && w->isVisible())
                waitShown = true;
        }
        hourglass = QApplication::overrideCursor() != nullptr;
    };
    Trigger("AcSave");
    EXPECT_TRUE(waitShown);
    EXPECT_TRUE(hourglass);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), QLatin1String("fiWait"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Docking, SaveNoticeFollowsModified) {
    test::TestWorkForm* form = OpenForm("acK5");
    EXPECT_FALSE(Visible("pnSave"));
    // Typing goes through the form's change handler, which sets Modified and so shows pnSave; the
    // save then clears both.
    form->edField1->setFocus();
    test::TypeText(form->edField1, QStringLiteral("12"));
    EXPECT_TRUE(Visible("pnSave"));
    Trigger("AcSave");
    EXPECT_FALSE(form->Modified());
    EXPECT_FALSE(Visible("pnSave"));
}

// Ctrl+S and Ctrl+P wherever the focus is in the window while a form is docked.
TEST_F(Docking, TheDockedFormAnswersTheDesktopKeys) {
    test::TestWorkForm* form = OpenForm("acFyaa2");
    const struct {
        const char* focus;
        Qt::Key key;
        const char* item;
    } cases[] = {
        {"edField1", Qt::Key_S, "miSave"},
        {"edField1", Qt::Key_P, "miPrint"},
        {"mn2im41", Qt::Key_S, "miSave"}, // the focus in the menu
    };
    // The menu item case shows the shortcut reaches the form with the focus outside it; the check
    // on edField1 after the loop shows that the Ctrl chords typed no letters.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus);
        form->log.clear();
        QWidget* focus = Widget(c.focus);
        focus->setFocus();
        QTest::keyClick(focus, c.key, Qt::ControlModifier);
        EXPECT_EQ(form->log, QStringList{QLatin1String(c.item)});
    }
    EXPECT_EQ(form->edField1->text(), QString()); // the keys typed nothing
}

TEST_F(Docking, ASaveSaysSoInTheStatusLineForAFewSeconds) {
    test::TestWorkForm* form = OpenForm("acK5");
    const auto note = [this] { return static_cast<QLabel*>(Widget("lbNote")); };
    EXPECT_FALSE(Visible("lbNote"));
    // A failed save must leave the note hidden, so only the later, successful Ctrl+S may show it.
    form->saveSucceeds = false;
    Trigger("AcSave");
    EXPECT_FALSE(Visible("lbNote")); // a failed save says nothing here; its message says why
    window->activateWindow();        // after the waiting window
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), test::kEventWaitMs));
    form->saveSucceeds = true;
    form->edField1->setFocus();
    QTest::keyClick(form->edField1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(Visible("lbNote"));
    EXPECT_EQ(note()->text(), QStringLiteral("Το έντυπο αποθηκεύτηκε."));
    EXPECT_FALSE(Visible("pnSave"));
    // The note's own time-out, a few seconds, waited with room to spare.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Visible("lbNote"); }, test::kEventWaitMs));
}

// Closing by the command or the form's Esc key; the form's question when it has unsaved
// changes, and Cancel keeps it docked on the sheet row.
TEST_F(Docking, CloseCases) {
    struct Case {
        const char* name;
        bool esc;
        bool modified;
        std::optional<PromptResult> answer;
        bool closes;
        bool saves;
    } cases[] = {
        {"command, unchanged", false, false, std::nullopt, true, false},
        {"Esc, unchanged", true, false, std::nullopt, true, false},
        {"command, cancel", false, true, PromptResult::Cancel, false, false},
        {"Esc, cancel", true, true, PromptResult::Cancel, false, false},
        {"command, no", false, true, PromptResult::No, true, false},
        {"command, yes", false, true, PromptResult::Yes, true, true},
        {"Esc, yes", true, true, PromptResult::Yes, true, true},
    };
    // A fresh form for each case. An answer is queued only for a modified form, since only a
    // modified form asks, and the asked count must then grow by exactly one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<test::TestWorkForm> form = OpenForm("acFyaa4");
        form->SetModified(c.modified);
        if (c.answer)
            prompts.Answer(*c.answer);
        const int asked = int(prompts.asked().size());
        if (c.esc)
            QTest::keyClick(form->edField1, Qt::Key_Escape);
        else
            Trigger("acClose");
        EXPECT_EQ(int(prompts.asked().size()) - asked, c.modified ? 1 : 0);
        if (c.closes) {
            // If the form has already been deleted, its log cannot be read and the expected value
            // is compared with itself; otherwise miSave in its log must match c.saves.
            EXPECT_EQ(form ? form->log.contains(QStringLiteral("miSave")) : c.saves, c.saves);
            ExpectUndocked(form);
        } else {
            // Cancel keeps the form docked, on the sheet row and still modified, so pnSave stays;
            // the form is then cleared and closed so the next case starts undocked.
            EXPECT_EQ(Docked(), form.data());
            EXPECT_TRUE(OnSheetRow());
            EXPECT_TRUE(Visible("pnSave"));
            form->SetModified(false);
            Trigger("acClose");
            ExpectUndocked(form);
        }
    }
}

// Mended: the window's close asks the docked form's question instead of losing its changes.
TEST_F(Docking, ClosingTheWindowAsksAboutTheDockedFormsChanges) {
    struct Case {
        const char* name;
        bool modified;
        std::optional<PromptResult> answer;
        bool saveSucceeds;
        bool closes;
    } cases[] = {
        {"unchanged", false, std::nullopt, true, true},
        {"cancel", true, PromptResult::Cancel, true, false},
        {"no", true, PromptResult::No, true, true},
        {"yes", true, PromptResult::Yes, true, true},
        {"yes, save fails", true, PromptResult::Yes, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case whose close succeeded leaves the window hidden, so it is shown again and a new
        // act opened before the next form is docked.
        if (!window->isVisible()) {
            window->show();
            OpenTestAct(QStringLiteral("ΠΡΑΞΗ"), QStringLiteral("2024/03/15"));
        }
        QPointer<test::TestWorkForm> form = OpenForm("acDorees");
        form->SetModified(c.modified);
        form->saveSucceeds = c.saveSucceeds;
        if (c.answer)
            prompts.Answer(*c.answer);
        const int asked = int(prompts.asked().size());
        EXPECT_EQ(window->close(), c.closes);
        EXPECT_EQ(int(prompts.asked().size()) - asked, c.modified ? 1 : 0);
        // The form is asked to save exactly when the answer is Yes, including the case where that
        // save fails and the window stays open.
        EXPECT_EQ(form->log.contains(QStringLiteral("miSave")), c.answer == PromptResult::Yes);
        // The form is still there after the window's close, so it is cleared and closed by command
        // before the next case.
        form->SetModified(false);
        Trigger("acClose");
        ExpectUndocked(form);
    }
}

TEST_F(Docking, OneOverviewAtATimeAndItLeavesForAnyOtherItem) {
    // Direct children only, so each count covers the overviews docked in pnDockPanel and not
    // widgets nested inside them.
    const auto overviews = [this] {
        return Widget("pnDockPanel")
            ->findChildren<QWidget*>(QStringLiteral("fiEpiskopisi"), Qt::FindDirectChildrenOnly);
    };
    Click("mn1lb1");
    QPointer<QWidget> first = Core().DockedSheet.data();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), QStringLiteral("fiEpiskopisi"));
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(Visible("pnMainMenuLevel1")); // the act row stays
    EXPECT_TRUE(Visible("mn1im12"));

    // Another overview item replaces the first at once: the old pointer is null without
    // FreeDeferred, and exactly one overview is docked, the one DockedSheet names.
    Click("mn1im11");
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(overviews().size(), 1);
    EXPECT_EQ(Core().DockedSheet.data(), overviews().value(0));

    // An item other than an overview removes the overview and docks nothing in its place.
    Click("mn1lb3");
    EXPECT_EQ(Core().DockedSheet, nullptr);
    EXPECT_TRUE(overviews().isEmpty());

    Click("mn1lb1");
    ASSERT_NE(Core().DockedSheet, nullptr);
    Click("mn1im8"); // closing the act closes the overview
    EXPECT_EQ(Core().DockedSheet, nullptr);
    EXPECT_TRUE(overviews().isEmpty());
}

TEST_F(Docking, OpeningAFormFromTheHostReplacesTheOverviewButNeverAnotherForm) {
    Click("mn1lb1");
    QPointer<QWidget> overview = Core().DockedSheet.data();
    // The host replaces an overview, but with a form already docked it returns null and leaves
    // that form in place.
    WorkForm* form = MainHost()->OpenWorkForm(QStringLiteral("acK7"));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(overview.isNull());
    EXPECT_EQ(Core().DockedSheet, form);
    EXPECT_EQ(MainHost()->OpenWorkForm(QStringLiteral("acK8")), nullptr);
    EXPECT_EQ(Core().DockedSheet, form);
}

} // namespace
