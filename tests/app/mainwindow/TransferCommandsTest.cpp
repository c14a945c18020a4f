/*
 * Checks the main window's transfer command against the real transfer form. One test checks that a
 * new transfer starts from a zeroed shared record. The other saves a transfer to the FMA table,
 * closes it, and reopens it from its row. The fixture opens a new act in its constructor, so the
 * window, the forms and the office tables exist before each test. Docked reads whichever sheet the
 * core currently holds as docked.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>

#include "app/startup/AppFixture.h"
#include "core/office/Files.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"
#include "declarations/fma/FMA.h"
#include "platform/base/ObjectNames.h"

// The main window's transfer command and its reopen of a saved transfer, with the real form.

using namespace Qt::StringLiterals;

namespace {

class TransferCommands : public test::MainWindowTest {
protected:
    // OpenNewAct prepares the office folder, registers the forms, shows the window and creates the
    // act, in that order.
    TransferCommands() { OpenNewAct(u"ΠΡΑΞΗ ΔΟΚΙΜΗΣ"_s); }
    // Returns null both when nothing is docked and when the docked sheet is some other form.
    TfiFMA* Docked() const { return qobject_cast<TfiFMA*>(Core().DockedSheet.data()); }
};

TEST_F(TransferCommands, ANewTransferStartsUnchangedFromAZeroedRecord) {
    auto* command = FindByName<QAction>(window.get(), u"acFMA"_s);
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->isEnabled());
    // What an earlier declaration left in the shared record.
    Core().CurFma.EntypoDescr = u"ΠΑΛΙΑ"_s;
    // Leaves 27 bytes of 0x33 in the image, so the zero check below fails unless the command
    // clears the whole image.
    Core().CurFma.image.Set(BytesField{4281, 27}, QByteArray(27, '\x33'));
    Trigger("acFMA");
    TfiFMA* form = Docked();
    ASSERT_NE(form, nullptr);
    // The whole image, all 8688 bytes, must be zero, not only the fields the form shows.
    EXPECT_EQ(Core().CurFma.image.bytes(), QByteArray(8688, '\0'));
    EXPECT_TRUE(Core().CurFma.EntypoDescr.isEmpty());
    EXPECT_FALSE(form->Modified());
    EXPECT_FALSE(Visible("pnSave"));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"edEntypoDescr"_s);
    Trigger("acClose");
    EXPECT_EQ(Core().DockedSheet, nullptr);
}

TEST_F(TransferCommands, ASavedTransferReopensUnchanged) {
    Trigger("acFMA");
    TfiFMA* form = Docked();
    ASSERT_NE(form, nullptr);
    FindByName<QLineEdit>(form, u"edEntypoDescr"_s)->setText(u"ΜΕΤΑΒΙΒΑΣΗ"_s);
    FindByName<QLineEdit>(form, u"edDOY"_s)->setText(u"Α ΑΘΗΝΩΝ"_s);
    EXPECT_TRUE(Visible("pnSave"));
    // The save gives the record its code, which the test reads back from edFMACode.
    Trigger("AcSave");
    const int code = FindByName<TEditInt>(form, u"edFMACode"_s)->Value;
    ASSERT_GT(code, 0);
    Trigger("acClose");
    // Runs the deferred deletions now, so the closed form is destroyed before the reopen.
    FreeDeferred();

    OfficeTable& t = Files().tblFMA;
    ASSERT_TRUE(t.Open());
    // The reopen reads the row the table is positioned on, so the key must be found first.
    ASSERT_TRUE(t.FindKey({code}));
    TfiFMA* reopened = ReopenFmaDeclaration(t);
    t.Close();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Docked(), reopened);
    EXPECT_EQ(FindByName<QLineEdit>(reopened, u"edDOY"_s)->text(), u"Α ΑΘΗΝΩΝ"_s);
    EXPECT_EQ(FindByName<TEditInt>(reopened, u"edFMACode"_s)->Value, code);
    EXPECT_FALSE(reopened->Modified());
    EXPECT_FALSE(Visible("pnSave"));
    EXPECT_EQ(window->focusWidget(), FindByName<QWidget>(reopened, u"edEntypoDescr"_s));
    Trigger("acClose"); // unchanged: no question
    EXPECT_EQ(Core().DockedSheet, nullptr);
}

} // namespace
