#include <QAbstractScrollArea>
#include <QDialog>
#include <QDrag>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <memory>
#include <vector>

#include "app/mainwindow/WalkedDialogs.h"
#include "app/startup/AppFixture.h"
#include "common/TestSupport.h"
#include "core/common/CodePage.h"
#include "core/overview/ActNotes.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForm.h"
#include "core/workforms/WorkForms.h"
#include "declarations/assets/AssetDet.h"
#include "refdata/store/DBFiles.h"
#include "refdata/store/SampleSeed.h"

// Every drop target of every window answers a drag from another program as a copy, the move
// proposed (Shift held) or not, so that the program never deletes what the target refuses or gives
// back later; a drag whose source gives only by moving is not taken. A target added to a window
// is walked here as it comes. The act's notes judge a dropped text before anything changes, and
// move their own text whole: a real drag started in them, on an X display (NotesMoveUnderX).

using namespace Qt::StringLiterals;

namespace {

// The widgets below root that a drag can land on: a scroll area's is its viewport.
QList<QWidget*> TargetsBelow(const QWidget* root) {
    QList<QWidget*> targets;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->acceptDrops())
            continue;
        auto* area = qobject_cast<QAbstractScrollArea*>(w);
        QWidget* target = area ? area->viewport() : w;
        if (!targets.contains(target))
            targets << target;
    }
    return targets;
}

QString NameOf(const QWidget* target) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(target->parentWidget());
    const QWidget* box = area && area->viewport() == target ? area : target;
    return box->objectName().isEmpty() ? QLatin1String(box->metaObject()->className())
                                       : box->objectName();
}

class DropTargets : public test::MainWindowTest {
protected:
    DropTargets() { OpenNewAct(u"ΠΡΑΞΗ ΔΟΚΙΜΗΣ"_s); }

    // A digit dragged from another program over every target below root, the move proposed, then
    // from a source that only moves; the targets that answered a move or took it are faults.
    void DragOverEveryTarget(const QWidget* root, const QString& where, QStringList& faults) {
        QMimeData data;
        data.setText(u"1"_s);
        for (QWidget* target : TargetsBelow(root)) {
            const QString name = where + u' ' + NameOf(target);
            const test::DropAnswer a = test::DropFrom(target, data, Qt::ShiftModifier);
            if (a.proposed != Qt::MoveAction)
                faults << name + u": the move was not proposed"_s;
            if (a.entry == Qt::MoveAction || a.drop == Qt::MoveAction)
                faults << name + u": answered a move"_s;
            if (test::TakesAMoveOnly(target, data))
                faults << name + u": took a drag that only moves"_s;
            ++walked;
        }
    }

    int walked = 0;
};

TEST_F(DropTargets, EveryTargetOfEveryWindowAnswersADragFromElsewhereAsACopy) {
    reftest::CopyTree(reftest::SampleSeed(), office.path());
    TfiDBFiles module; // the reference data, as start-up opens it
    QStringList faults;
    for (const WorkFormKind& kind : WorkFormKinds()) {
        Trigger(kind.Action.toLatin1().constData());
        auto* form = qobject_cast<WorkForm*>(Core().DockedSheet.data());
        ASSERT_NE(form, nullptr) << kind.Action.toStdString();
        DragOverEveryTarget(window.get(), kind.Action, faults);
        form->SetModified(false);
        Trigger("acClose");
        FreeDeferred();
    }
    std::vector<test::WalkedDialog> dialogs(test::WalkedDialogs().begin(),
                                            test::WalkedDialogs().end());
    dialogs.insert(dialogs.end(), {{"TfiGonikesDet", &test::Made<TfiGonikesDet>},
                                   {"TfiKlironomiesDet", &test::Made<TfiKlironomiesDet>}});
    for (const auto& [name, make] : dialogs) {
        const std::unique_ptr<QDialog> dialog(make(window.get()));
        DragOverEveryTarget(dialog.get(), QString::fromUtf8(name), faults);
    }
    Click("mn1lb1"); // the act's overview, last: it asks before its changes are left
    DragOverEveryTarget(window.get(), u"overview"_s, faults);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n"
                                  << faults.join(u'\n').toStdString();
    EXPECT_GE(walked, 300) << "the walk reached the windows' boxes";
}

// A text the notes do not keep, dragged from another program with the move proposed, is refused
// before the notes change, said once, and the drop answered as ignored: the program keeps it.
TEST_F(DropTargets, TheNotesRefuseADroppedTabBeforeAnythingChanges) {
    Click("mn1lb1");
    auto* notes = test::Find<QPlainTextEdit>(Core().DockedSheet.data(), u"mmIlvaroDetails"_s);
    notes->setPlainText(u"ΠΡΩΤΗ ΓΡΑΜΜΗ"_s);
    QMimeData data;
    data.setText(u"ΜΕ\tΣΤΗΛΟΘΕΤΗ"_s);
    test::DropAnswer a = test::DropFrom(notes->viewport(), data, Qt::ShiftModifier);
    EXPECT_EQ(a.drop, Qt::IgnoreAction);
    EXPECT_EQ(notes->toPlainText(), u"ΠΡΩΤΗ ΓΡΑΜΜΗ"_s);
    EXPECT_EQ(prompts.texts(), QStringList{RefusedCharMessage(U'\t')});

    data.setText(u"ΧΩΡΙΣ ΣΤΗΛΟΘΕΤΗ "_s);
    a = test::DropFrom(notes->viewport(), data, Qt::ShiftModifier);
    EXPECT_EQ(a.drop, Qt::CopyAction);
    EXPECT_EQ(notes->toPlainText(), u"ΧΩΡΙΣ ΣΤΗΛΟΘΕΤΗ ΠΡΩΤΗ ΓΡΑΜΜΗ"_s);
    EXPECT_EQ(prompts.texts().size(), 1);
}

// The act's notes as a file written elsewhere left them, shown in the overview on a real display,
// and one line dragged with the mouse to their end.
class NotesMoveUnderX : public test::MainWindowTest {
protected:
    NotesMoveUnderX() { OpenNewAct(u"ΠΡΑΞΗ ΔΟΚΙΜΗΣ"_s); }

    QPlainTextEdit* OverviewWithNotes(const QString& text) {
        EXPECT_TRUE(WriteActNotes(Core().CurPraxi.IlvaroID(), text));
        Click("mn1lb1");
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return test::Find<QPlainTextEdit>(Core().DockedSheet.data(), u"mmIlvaroDetails"_s);
    }

    // The line chosen and dragged by the memo's own drag to the end of the last line, as the
    // clerk drags it: the display carries the drag, and the pointer's moves and its release reach
    // the drag as the display's do, through its watch over the program's events. False, with a
    // failure, when no drag ran.
    static bool DragLineToEnd(QPlainTextEdit* memo, int line) {
        const QTextBlock block = memo->document()->findBlockByNumber(line);
        QTextCursor chosen(block);
        chosen.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        memo->setTextCursor(chosen);
        QTextCursor inside(block);
        inside.setPosition(block.position() + 2);
        QTextCursor end(memo->document());
        end.movePosition(QTextCursor::End);
        QWidget* view = memo->viewport();
        const QPoint from = memo->cursorRect(inside).center();
        const QPoint to = memo->cursorRect(end).center() + QPoint(20, 0);
        const auto send = [view](QEvent::Type type, QPoint at, Qt::MouseButton button,
                                 Qt::MouseButtons held) {
            QMouseEvent e(type, at, view->mapToGlobal(at), button, held, Qt::NoModifier);
            QCoreApplication::sendEvent(view, &e);
        };
        bool ran = false;
        QTimer::singleShot(0, view, [&] {
            ran = view->findChild<QDrag*>() != nullptr;
            if (!ran)
                return;
            send(QEvent::MouseMove, to - QPoint(5, 0), Qt::NoButton, Qt::LeftButton);
            send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        });
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, from + QPoint(30, 0), Qt::NoButton, Qt::LeftButton);
        Settle();
        EXPECT_TRUE(ran) << "no drag ran: the memo's drag needs an X display (tests/under-x)";
        return ran;
    }

    // The second line moved to the end: it moves whole, and the save stores the notes so.
    void MoveSecondLineAndSave(const QString& second) {
        QPlainTextEdit* notes = OverviewWithNotes(u"ΠΡΩΤΗ ΓΡΑΜΜΗ\n"_s + second + u"\nΤΕΛΟΣ"_s);
        ASSERT_TRUE(DragLineToEnd(notes, 1));
        const QString moved = u"ΠΡΩΤΗ ΓΡΑΜΜΗ\n\nΤΕΛΟΣ"_s + second;
        EXPECT_EQ(notes->toPlainText(), moved);
        test::Click(Core().DockedSheet.data(), u"btSaveGenika"_s);
        EXPECT_EQ(
            prompts.texts(),
            QStringList{
                u"Η αποθήκευση των γενικών στοιχείων της πράξης ολοκληρώθηκε με επιτυχία."_s});
        EXPECT_EQ(ReadActNotes(Core().CurPraxi.IlvaroID()).Text, moved);
    }
};

// A line holding a tab (a file written elsewhere can hold one) is the notes' own text: moved
// within them it brings nothing new, and Qt has taken it from its place before the notes are
// asked, so refusing it would lose it.
TEST_F(NotesMoveUnderX, ALineHoldingATabMovedWithinTheNotesMovesWholeAndIsSaved) {
    MoveSecondLineAndSave(u"ΜΕ\tΣΤΗΛΟΘΕΤΗ"_s);
}

// The same move of a line without a tab: the drag itself.
TEST_F(NotesMoveUnderX, ALineWithoutATabMovedWithinTheNotesMovesWholeAndIsSaved) {
    MoveSecondLineAndSave(u"ΧΩΡΙΣ ΣΤΗΛΟΘΕΤΗ"_s);
}

} // namespace
