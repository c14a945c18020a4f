#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "app/startup/AppFixture.h"
#include "common/ActRows.h"
#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForm.h"
#include "platform/base/ObjectNames.h"
#include "valuesheets/list/FYAAList.h"

// The saved-sheet lists shown over the main window, worked by keyboard: Tab and Shift+Tab go
// from the list to the window's controls and back, never to another row, and Enter acts where
// the keyboard is; only the keys that move between rows choose one.

using namespace Qt::StringLiterals;

namespace {

class SavedListKeys : public test::MainWindowTest {
protected:
    SavedListKeys() {
        OpenNewAct(u"ΠΡΑΞΗ ΔΟΚΙΜΗΣ"_s);
        SizeAsOnSmallScreen();
    }

    // A saved sheet of the kind, its record otherwise empty.
    static void AddSheet(SheetFamily family, qint32 kind, const QString& descr) {
        switch (family) {
        case SheetFamily::Fyaa:
            AddActRow(
                Files().tblFYAA, Core().CurFyaa, descr, {},
                [kind](Table& t) { SaveFyaaEntypo(t, kind); }, u"AA"_s);
            return;
        case SheetFamily::Kapa:
            AddActRow(
                Files().tblKapa, Core().CurKapa, descr, {},
                [kind](Table& t) { SaveKapaEntypo(t, kind); }, u"AA"_s);
            return;
        case SheetFamily::Aaghs:
            AddActRow(Files().tblAAGHS, Core().CurAaghs, descr, {}, SaveAaghsEntypo, u"AA"_s);
            return;
        }
    }

    static WorkForm* Docked() { return qobject_cast<WorkForm*>(Core().DockedSheet.data()); }
    static QString Focused() {
        const QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    static void Press(int key, Qt::KeyboardModifiers held = Qt::NoModifier) {
        QWidget* at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr) << "nothing has the keyboard";
        QTest::keyClick(at, Qt::Key(key), held);
        Settle();
    }
};

// The case a clerk met: Tab, Tab and Enter from the list asked to open another sheet than the
// one shown. Now they reach the preview's pictures, and Enter on the delete picture asks about
// the sheet shown (No); Tab and Enter on «Άνοιγμα…» then open that sheet.
TEST_F(SavedListKeys, TabTabEnterActsOnTheSheetShown) {
    const struct {
        const char* command;
        SheetFamily family;
        qint32 first, second; // the kinds of the two rows
    } lists[] = {
        {"acFYAAList", SheetFamily::Fyaa, 1, 2},
        {"acKapaList", SheetFamily::Kapa, 11, 13},
        {"acAAGHSList", SheetFamily::Aaghs, 21, 21},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.command);
        AddSheet(l.family, l.first, u"ΔΙΑΜΕΡΙΣΜΑ Α ΟΡΟΦΟΥ"_s);
        AddSheet(l.family, l.second, u"ΚΑΤΑΣΤΗΜΑ"_s);
        QStringList focused;
        prompts.OnDialog([&focused](QDialog& d) {
            EXPECT_TRUE(test::ShowActive(&d));
            focused << Focused();
            for (const int key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Tab}) {
                Press(key);
                focused << Focused();
            }
            Press(Qt::Key_Return);
            return d.result();
        });
        prompts.Answer(PromptResult::No);
        const qsizetype told = prompts.texts().size();
        Trigger(l.command);
        Settle();
        EXPECT_EQ(focused, QStringList({u"sgEntypa"_s, u"imPDF"_s, u"imDelete"_s, u"imDelete"_s,
                                        u"btOpen"_s}));
        EXPECT_EQ(prompts.texts().mid(told),
                  QStringList{u"Να γίνει η διαγραφή της δήλωσης \"ΔΙΑΜΕΡΙΣΜΑ Α ΟΡΟΦΟΥ\";"_s});
        ASSERT_NE(Docked(), nullptr);
        EXPECT_EQ(FindByName<QLineEdit>(Docked(), u"edEntypoDescr"_s)->text(),
                  u"ΔΙΑΜΕΡΙΣΜΑ Α ΟΡΟΦΟΥ"_s);
        Docked()->SetModified(false);
        Trigger("acClose");
        ASSERT_EQ(Docked(), nullptr);
    }
}

// Keys pressed in turn on the ΦΥΑΑ list of three sheets: the row changes with Up, Down, PgUp,
// PgDn, Ctrl+Home and Ctrl+End alone, and the preview and the chosen key follow it; Tab and
// Shift+Tab move between the list and the window's controls; Space on a picture presses it.
TEST_F(SavedListKeys, OnlyTheRowKeysChooseARow) {
    const QString descrs[] = {u"ΔΙΑΜΕΡΙΣΜΑ"_s, u"ΚΑΤΑΣΤΗΜΑ"_s, u"ΟΙΚΟΠΕΔΟ"_s};
    for (int kind = 1; kind <= 3; ++kind)
        AddSheet(SheetFamily::Fyaa, kind, descrs[kind - 1]);
    constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier, kCtrl = Qt::ControlModifier;
    const struct {
        int key;
        Qt::KeyboardModifiers held;
        const char* focus;
        int row;
    } steps[] = {
        {Qt::Key_Down, kNone, "sgEntypa", 1},    {Qt::Key_Down, kNone, "sgEntypa", 2},
        {Qt::Key_Up, kNone, "sgEntypa", 1},      {Qt::Key_Tab, kNone, "imPDF", 1},
        {Qt::Key_Backtab, kNone, "sgEntypa", 1}, {Qt::Key_Backtab, kNone, "btClose", 1},
        {Qt::Key_Tab, kNone, "sgEntypa", 1},     {Qt::Key_End, kCtrl, "sgEntypa", 2},
        {Qt::Key_Home, kCtrl, "sgEntypa", 0},    {Qt::Key_PageDown, kNone, "sgEntypa", 2},
        {Qt::Key_PageUp, kNone, "sgEntypa", 0},  {Qt::Key_Down, kNone, "sgEntypa", 1},
        {Qt::Key_Right, kNone, "sgEntypa", 1},   {Qt::Key_End, kNone, "sgEntypa", 1},
        {Qt::Key_Left, kNone, "sgEntypa", 1},    {Qt::Key_Home, kNone, "sgEntypa", 1},
        {Qt::Key_Tab, kNone, "imPDF", 1},        {Qt::Key_Tab, kNone, "imDelete", 1},
        {Qt::Key_Tab, kNone, "btOpen", 1},       {Qt::Key_Tab, kNone, "btClose", 1},
        {Qt::Key_Tab, kNone, "sgEntypa", 1},     {Qt::Key_Backtab, kNone, "btClose", 1},
        {Qt::Key_Backtab, kNone, "btOpen", 1},   {Qt::Key_Backtab, kNone, "imDelete", 1},
        {Qt::Key_Space, kNone, "imDelete", 1}, // the question, answered No
    };
    const QString titles[] = {u"Κατοικία - Διαμέρισμα"_s, u"Επαγγελματική στέγη"_s, u"Οικόπεδο"_s};
    prompts.OnDialog([&](QDialog& d) {
        auto& list = dynamic_cast<TfiFYAAList&>(d);
        EXPECT_TRUE(test::ShowActive(&d));
        auto* grid = FindByName<QTableWidget>(&d, u"sgEntypa"_s);
        EXPECT_EQ(Focused(), u"sgEntypa"_s);
        for (const auto& s : steps) {
            SCOPED_TRACE(testing::Message() << std::hex << s.key << " held " << s.held.toInt()
                                            << " to " << s.focus << " row " << s.row);
            Press(s.key, s.held);
            EXPECT_EQ(Focused(), QLatin1String(s.focus));
            EXPECT_EQ(grid->currentRow(), s.row);
            EXPECT_EQ(list.SelKind, s.row + 1);
            EXPECT_EQ(FindByName<QLabel>(&d, u"pnTitle"_s)->text(), titles[s.row]);
        }
        return d.result();
    });
    prompts.Answer(PromptResult::No);
    Trigger("acFYAAList");
    EXPECT_EQ(prompts.texts(), QStringList{u"Να γίνει η διαγραφή της δήλωσης \"ΚΑΤΑΣΤΗΜΑ\";"_s});
    EXPECT_EQ(Docked(), nullptr);
}

} // namespace
