/*
 * Checks that the ΦΥΑΑ 5 command docks its sheet on a cleared shared record, even after another
 * kind of sheet set a box in it. It also checks that the sheet shows the open act's date and
 * undocks on close.
 */
#include <QCheckBox>

#include "app/mainwindow/FormRegistry.h"
#include "app/startup/AppFixture.h"
#include "core/records/FyaaLayout.h"
#include "core/state/CoreState.h"
#include "platform/base/ObjectNames.h"
#include "valuesheets/fyaa5/FYAA5.h"

// The main window's ΦΥΑΑ 5 command with the real sheet.

namespace {

class Fyaa5Command : public test::MainWindowTest {
protected:
    // Each test starts with the forms registered, the window open and a test act open, in that
    // order.
    Fyaa5Command() {
        RegisterForms();
        Open();
        OpenTestAct(QStringLiteral("ΠΡΑΞΗ ΔΟΚΙΜΗΣ"), QStringLiteral("2018/12/31"));
    }
};

TEST_F(Fyaa5Command, ANewParkingSpaceSheetDocksFromAnEmptyRecord) {
    // What a sheet of another kind left in the shared record.
    Core().CurFyaa.image.Set(FyaaLayout::Fyaa5::cb510, true);
    Trigger("acFyaa5");
    auto* form = qobject_cast<TfiFYAA5*>(Core().DockedSheet.data());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), QStringLiteral("fiFYAA5"));
    // Every byte is zero, so the cb510 bit set before the trigger is gone and its box below is
    // unticked.
    EXPECT_EQ(Core().CurFyaa.image.bytes(), QByteArray(FyaaLayout::Size, '\0'));
    EXPECT_FALSE(FindByName<QCheckBox>(form, QStringLiteral("cb510"))->isChecked());
    // The fixture's act date 2018/12/31 is shown day first.
    EXPECT_EQ(FindByName<QWidget>(form, QStringLiteral("lbAxiesCalcDate"))->property("text"),
              QStringLiteral("31/12/2018"));
    EXPECT_FALSE(Visible("pnSave"));
    Trigger("acClose");
    EXPECT_EQ(Core().DockedSheet, nullptr);
}

} // namespace
