/*
 * Each test triggers a ΦΥΑΑ or building-sheet command of the main window, takes the form it docks
 * from Core().DockedSheet, and checks that the shared record (CurFyaa or CurKapa) was emptied even
 * though the test dirtied it first. Each test then closes the form with acClose. The fixture
 * registers the forms, opens the window and then opens an act dated 2018/12/31 before every test,
 * so each command runs against an open act.
 */
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "app/mainwindow/FormRegistry.h"
#include "app/startup/AppFixture.h"
#include "core/records/FyaaLayout.h"
#include "core/records/KapaLayout.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForm.h"
#include "platform/base/ObjectNames.h"
#include "valuesheets/fyaa1/FYAA1.h"
#include "valuesheets/fyaa2/FYAA2.h"
#include "valuesheets/fyaa4/FYAA4.h"

// The main window's ΦΥΑΑ commands with the real sheets.

namespace {

class SheetCommands : public test::MainWindowTest {
protected:
    SheetCommands() {
        RegisterForms();
        Open();
        OpenTestAct(QStringLiteral("ΠΡΑΞΗ ΔΟΚΙΜΗΣ"), QStringLiteral("2018/12/31"));
    }
};

TEST_F(SheetCommands, ANewDwellingSheetStartsFromAnEmptyRecord) {
    // What a sheet of another kind left in the shared record.
    Core().CurFyaa.EntypoDescr = QStringLiteral("ΑΠΟΘΗΚΗ");
    // A checkbox and sixteen Location bytes are set, so an emptied record differs from the one
    // left behind in more than one place.
    Core().CurFyaa.image.Set(FyaaLayout::Fyaa1::cb108, true);
    Core().CurFyaa.image.Set(FyaaLayout::Location, QByteArray(16, '\x7f'));
    Trigger("acFyaa1");
    auto* form = qobject_cast<TfiFYAA1*>(Core().DockedSheet.data());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), QStringLiteral("fiFYAA1"));
    EXPECT_TRUE(Core().CurFyaa.EntypoDescr.isEmpty());
    // The whole image is compared with FyaaLayout::Size zero bytes, so a single leftover byte
    // anywhere fails.
    EXPECT_EQ(Core().CurFyaa.image.bytes(), QByteArray(FyaaLayout::Size, '\0'));
    // The box shows the emptied record, not the cb108 left before the command.
    EXPECT_FALSE(FindByName<QCheckBox>(form, QStringLiteral("cb108"))->isChecked());
    EXPECT_FALSE(Visible("pnSave"));

    // The summary follows the docked form: the sheet has one, so it reaches the sheet's and
    // writes the act's Report_K.Pdf.
    auto* summ = FindByName<QAction>(window.get(), QStringLiteral("acSumm"));
    EXPECT_TRUE(summ->isEnabled());
    // The enabled action's tooltip must be its caption without the '&' accelerator mark, with
    // nothing added to it.
    EXPECT_EQ(summ->toolTip(), QString(summ->text()).remove(u'&')) << "no reason given";
    {
        // The shell records what is opened while it is in scope, and the summary must open exactly
        // one file.
        test::RecordingShell shell;
        Trigger("acSumm");
        ASSERT_EQ(shell.opened.size(), 1);
        EXPECT_TRUE(shell.opened[0].toString().endsWith(QStringLiteral("/PRINTS/Report_K.Pdf")))
            << shell.opened[0].toString().toStdString();
    }
    Trigger("acClose");
    EXPECT_EQ(Core().DockedSheet, nullptr);
    // The summary stays enabled once no sheet is docked.
    EXPECT_TRUE(summ->isEnabled());
}

TEST_F(SheetCommands, ANewPremisesSheetDocksFromAnEmptyRecord) {
    Core().CurFyaa.image.Set(FyaaLayout::Fyaa1::cb108, true);
    Trigger("acFyaa2");
    auto* form = qobject_cast<TfiFYAA2*>(Core().DockedSheet.data());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), QStringLiteral("fiFYAA2"));
    EXPECT_EQ(Core().CurFyaa.image.bytes(), QByteArray(FyaaLayout::Size, '\0'));
    EXPECT_FALSE(FindByName<QCheckBox>(form, QStringLiteral("cb215"))->isChecked());
    EXPECT_FALSE(Visible("pnSave"));
    Trigger("acClose");
    EXPECT_EQ(Core().DockedSheet, nullptr);
}

TEST_F(SheetCommands, ANewStorageRoomSheetDocksFromAnEmptyRecord) {
    Core().CurFyaa.image.Set(FyaaLayout::Fyaa2::cb210, true); // cb413's byte on a storage room
    Trigger("acFyaa4");
    auto* form = qobject_cast<TfiFYAA4*>(Core().DockedSheet.data());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), QStringLiteral("fiFYAA4"));
    EXPECT_EQ(Core().CurFyaa.image.bytes(), QByteArray(FyaaLayout::Size, '\0'));
    EXPECT_FALSE(FindByName<QCheckBox>(form, QStringLiteral("cb413"))->isChecked());
    // The act's date, given as 2018/12/31 when the act was opened, is expected here in
    // day/month/year form.
    EXPECT_EQ(FindByName<QLabel>(form, QStringLiteral("lbAxiesCalcDate"))->text(),
              QStringLiteral("31/12/2018"));
    EXPECT_FALSE(Visible("pnSave"));
    Trigger("acClose");
    EXPECT_EQ(Core().DockedSheet, nullptr);
}

// New building sheets dock from an emptied record, unchanged; those that compute as they are
// made show their value.
TEST_F(SheetCommands, NewBuildingSheetsDockComputedAndUnchanged) {
    const struct {
        const char* action;
        const char* name;
        const char* valueBox;
        const char* value;
    } cases[] = {
        {"acK2", "fiK2", "ed232", ""},
        {"acK3", "fiK3", "ed340", ""},
        {"acK4", "fiK4", "ed434", "504,00"},
        {"acK5", "fiK5", "ed526", "182,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // The fixture is shared by every case of the loop, so the record is dirtied again before
        // each command.
        Core().CurKapa.image.Set(KapaLayout::K1::cb101, true); // left by another sheet
        Trigger(c.action);
        auto* form = qobject_cast<WorkForm*>(Core().DockedSheet.data());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->objectName(), QLatin1String(c.name));
        EXPECT_EQ(Core().CurKapa.image.bytes(), QByteArray(KapaLayout::Size, '\0'));
        // K2 and K3 leave their value box empty, while K4 and K5 compute a value as they are made.
        EXPECT_EQ(FindByName<QLineEdit>(form, QLatin1String(c.valueBox))->text(),
                  QLatin1String(c.value));
        // A form made unchanged lets acClose close it without a question.
        EXPECT_FALSE(form->Modified());
        EXPECT_FALSE(Visible("pnSave"));
        Trigger("acClose");
        EXPECT_EQ(Core().DockedSheet, nullptr) << "closes without asking";
    }
}

// At 1366 × 768 with a window manager's frame, a docked sheet leaves the status line in view.
TEST_F(SheetCommands, ADockedSheetFitsASmallScreen) {
    // The window manager's frame on a 1366 × 768 screen leaves the window at 1264 × 734.
    window->resize(1264, 734);
    Trigger("acFyaa1");
    ASSERT_NE(Core().DockedSheet, nullptr);
    Settle();
    // Docking the sheet must not make the window grow.
    EXPECT_EQ(window->size(), QSize(1264, 734));
    QWidget* bar = Widget("pnStatusBar");
    EXPECT_TRUE(
        window->rect().contains(QRect(bar->mapTo(window.get(), QPoint(0, 0)), bar->size())));
    // The docked sheet is given at least the height its minimum size hint asks for, so its
    // contents are not squeezed.
    EXPECT_LE(Core().DockedSheet->minimumSizeHint().height(), Core().DockedSheet->height());
}

} // namespace
