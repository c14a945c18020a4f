/*
 * Tests the work-form layer: the fixed table of form kinds and its lookups, the registry that
 * builds a form for an action, and the behaviour every WorkForm shares, exercised through
 * TestWorkForm. That behaviour covers the hidden menu items, the modified signal and closing.
 * Closing is checked end to end: the question asked through ScriptedPrompts, the Closed signal,
 * and the form freeing itself once deferred deletions run.
 */
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "common/TestWorkForm.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/ObjectNames.h"

namespace {

// Processes pending deferred deletions, so a form that scheduled its own deletion on close is
// really gone and its QPointer turns null.
void FreeDeferred() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(WorkFormKinds, OpenActionsCarryTheirDockingSteps) {
    struct Case {
        const char* action;
        const char* form;
        int entType;
        bool dateLabel;
        bool clearModified;
        const char* firstTab;
    } cases[] = {
        {"acFyaa1", "fiFYAA1", 1, true, false, ""},
        {"acFyaa3", "fiFYAA3", 3, false, false, ""}, // the plot sheet has no date label
        {"acFyaa5", "fiFYAA5", 5, true, false, ""},
        {"acK1", "fiK1", 11, true, true, ""},
        {"acK9", "fiK9", 19, true, true, ""},
        {"acAAGHS", "fiAAGHS", 21, false, true, ""},
        {"acFMA", "fiFMA", 0, false, false, ""},
        {"acDorees", "fiGonikes", 0, false, false, ""},
        {"acKlir", "fiklironomies", 0, false, false, "pgKlironomoi"},
    };
    // There are eighteen kinds in all; the cases check a sample of them.
    EXPECT_EQ(WorkFormKinds().size(), 18);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // The upper-cased action still finds its kind, so the lookup does not depend on case.
        const WorkFormKind* kind = FindWorkFormKind(QString::fromLatin1(c.action).toUpper());
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->FormName, QLatin1String(c.form));
        EXPECT_EQ(kind->EntType, c.entType);
        EXPECT_EQ(kind->DateLabel, c.dateLabel);
        EXPECT_EQ(kind->ClearModifiedAfterFocus, c.clearModified);
        EXPECT_EQ(kind->FirstTab, QLatin1String(c.firstTab));
        // Only kinds with an EntType above zero are checked against the reverse lookup, and each
        // must map back to its own kind.
        if (c.entType > 0) {
            EXPECT_EQ(WorkFormKindOfEntType(c.entType), kind);
        }
    }
    // EntType 0 and EntType 6 have no kind.
    EXPECT_EQ(WorkFormKindOfEntType(0), nullptr);
    EXPECT_EQ(WorkFormKindOfEntType(6), nullptr);
    EXPECT_EQ(FindWorkFormKind(QStringLiteral("acNothing")), nullptr);
}

TEST(WorkFormRegistry, CreatesRegisteredKindsUnderTheirFormNames) {
    ClearWorkFormRegistry();
    // An action with no kind cannot be registered, and an unregistered kind creates nothing.
    EXPECT_FALSE(RegisterWorkForm(QStringLiteral("acNothing"),
                                  [](QWidget* p) { return new test::TestWorkForm(p); }));
    EXPECT_EQ(CreateWorkForm(QStringLiteral("acK2")), nullptr);

    // Registered as "ack2", yet it is found and created as acK2.
    ASSERT_TRUE(RegisterWorkForm(QStringLiteral("ack2"),
                                 [](QWidget* p) { return new test::TestWorkForm(p); }));
    EXPECT_TRUE(HasWorkForm(QStringLiteral("acK2")));
    EXPECT_FALSE(HasWorkForm(QStringLiteral("acK3")));
    std::unique_ptr<WorkForm> form(CreateWorkForm(QStringLiteral("acK2")));
    ASSERT_NE(form, nullptr);
    // The created form takes its kind's form name and stays hidden until it is shown.
    EXPECT_EQ(form->objectName(), QStringLiteral("fiK2")); // the parties hand-over reads it
    EXPECT_FALSE(form->isVisible());

    // The act overview has a separate slot; once registered, its widget is named fiEpiskopisi.
    EXPECT_FALSE(HasActOverview());
    EXPECT_EQ(CreateActOverview(nullptr), nullptr);
    RegisterActOverview([](QWidget* p) { return new QWidget(p); });
    std::unique_ptr<QWidget> overview(CreateActOverview(nullptr));
    EXPECT_EQ(overview->objectName(), QStringLiteral("fiEpiskopisi"));
    // Clearing the registry drops the acK2 registration.
    ClearWorkFormRegistry();
    EXPECT_FALSE(HasWorkForm(QStringLiteral("acK2")));
}

TEST(WorkForm, HiddenItemsAreFoundByName) {
    test::TestWorkForm form;
    for (const char* name :
         {"miSave", "miSaveAs", "miPrint", "miPDF", "miSumm", "miDispAxia", "miClose"}) {
        // Each item is looked up by the lower-cased name.
        auto* item = FindByName<QAction>(&form, QString::fromLatin1(name).toLower());
        ASSERT_NE(item, nullptr) << name;
        item->trigger();
    }
    // Each trigger reached its handler, in the order the items were triggered.
    EXPECT_EQ(form.log, QStringList({"miSave", "miSaveAs", "miPrint", "miPDF", "miSumm",
                                     "miDispAxia", "miClose"}));
}

TEST(WorkForm, ModifiedIsAnnouncedOnEveryCall) {
    test::TestWorkForm form;
    QSignalSpy spy(&form, &WorkForm::ModifiedChanged);
    // Setting the same value twice still emits twice: three calls give three signals, and the last
    // one carries false.
    form.SetModified(true);
    form.SetModified(true);
    form.SetModified(false);
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy[2][0].toBool(), false);
}

// The close item: the form's question only when there are unsaved changes; Yes saves and
// closes, No closes, Cancel stays. A save that does not go through keeps the form open.
TEST(WorkForm, CloseItemAsksAboutUnsavedChanges) {
    struct Case {
        const char* name;
        bool modified;
        std::optional<PromptResult> answer;
        bool saveSucceeds;
        bool closes;
        bool saves;
    } cases[] = {
        {"unchanged", false, std::nullopt, true, true, false},
        {"yes", true, PromptResult::Yes, true, true, true},
        {"yes, save fails", true, PromptResult::Yes, false, false, true},
        {"no", true, PromptResult::No, true, true, false},
        {"cancel", true, PromptResult::Cancel, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScriptedPrompts prompts;
        if (c.answer)
            prompts.Answer(*c.answer);
        // The QPointer shows whether the form has deleted itself.
        QPointer<test::TestWorkForm> form = new test::TestWorkForm;
        form->SetModified(c.modified);
        form->saveSucceeds = c.saveSucceeds;
        QSignalSpy closed(form.data(), &WorkForm::Closed);
        form->miClose->trigger();
        EXPECT_EQ(prompts.texts(),
                  c.modified ? QStringList{test::TestWorkForm::Question} : QStringList{});
        EXPECT_EQ(form->log.contains(QStringLiteral("miSave")), c.saves);
        EXPECT_EQ(closed.count(), c.closes ? 1 : 0);
        FreeDeferred();
        // After deferred deletions run, the form is gone exactly in the cases where it closed.
        EXPECT_EQ(form.isNull(), c.closes); // a closed form frees itself
        // Frees the forms that stayed open; for closed forms data() is null and delete does
        // nothing.
        delete form.data();
    }
}

TEST(WorkForm, EscRunsTheCloseItem) {
    QPointer<test::TestWorkForm> form = new test::TestWorkForm;
    QSignalSpy closed(form.data(), &WorkForm::Closed);
    // Escape pressed in a child edit reaches the form and closes it the way the close item does.
    QTest::keyClick(form->edField1, Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
    FreeDeferred();
    EXPECT_TRUE(form.isNull());
}

} // namespace
