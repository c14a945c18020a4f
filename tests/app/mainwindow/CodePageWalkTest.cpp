#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "app/mainwindow/CodePageWalk.h"
#include "core/common/CodePage.h"
#include "core/office/NotaryRecord.h"
#include "core/records/FmaLayout.h"
#include "core/settings/Settings.h"
#include "core/state/CoreState.h"
#include "core/widgets/CodePageGuard.h"
#include "core/widgets/KVEdits.h"
#include "core/widgets/TabPages.h"
#include "core/workforms/WorkForm.h"
#include "core/workforms/WorkForms.h"
#include "platform/record/Cp1253.h"

// The walk (CodePageWalk.h) over the 18 docked forms and the settings; only the boxes whose text
// is kept elsewhere keep any letter.

using namespace Qt::StringLiterals;
using namespace test::CodePageWalks;

namespace {

class CodePageWalk : public Fixture {
protected:
    CodePageWalk() {
        OpenNewAct(u"ΠΡΑΞΗ ΔΟΚΙΜΗΣ"_s);
        SizeAsOnSmallScreen();
    }
};

// The record images a form writes into; none holds a "?" that a refused letter left, nor a
// refused control character with the letters before it.
QStringList Traces() {
    const std::pair<const char*, const RecordImage*> images[] = {
        {"ΦΥΑΑ", &Core().CurFyaa.image},       {"Κ", &Core().CurKapa.image},
        {"land", &Core().CurAaghs.image},      {"transfer", &Core().CurFma.image},
        {"gift", &Core().CurGonikes.image},    {"inheritance", &Core().CurKlir.image},
        {"notary", &Core().NotaryRecord.image}};
    QStringList found;
    for (const auto& [what, image] : images) {
        if (image->bytes().contains('?'))
            found << QString::fromUtf8(what) + u": ?"_s;
        for (const Attempt& a : Attempts()) {
            const QByteArray trace = ToCp1253(u"ΑΒ"_s + QChar(char16_t(a.named)));
            if (ControlChar(a.named) && a.inMemo.isEmpty() && image->bytes().contains(trace))
                found << QString::fromUtf8(what) + u": "_s + QLatin1String(a.how);
        }
    }
    return found;
}

TEST_F(CodePageWalk, EveryBoxOfTheEighteenFormsRefusesALetterItsRecordCannotHold) {
    for (const WorkFormKind& kind : WorkFormKinds()) {
        SCOPED_TRACE(kind.Action.toStdString());
        Trigger(kind.Action.toLatin1().constData());
        auto* form = qobject_cast<WorkForm*>(Core().DockedSheet.data());
        ASSERT_NE(form, nullptr);
        QStringList kept;
        EXPECT_EQ(Unheld(form, kept), QStringList()) << "held or marked, shown or not";
        EXPECT_EQ(kept, QStringList{u"edEntypoDescr"_s}) << "the description alone keeps any";
        walked = 0;
        QStringList faults;
        Walk(form, faults);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        EXPECT_GE(walked, 8) << "the walk reached the form's boxes";
        form->FormToRecord();
        EXPECT_EQ(Traces(), QStringList());
        form->SetModified(false);
        Trigger("acClose");
        FreeDeferred();
    }
}

TEST_F(CodePageWalk, TheNotarysDetailsRefuseALetterThePagesCannotHoldTheAddressesKeepAny) {
    QStringList faults, kept, unheld;
    prompts.OnDialog([&](QDialog& d) {
        EXPECT_TRUE(test::ShowActive(&d));
        unheld = Unheld(&d, kept);
        auto* categories = FindByName<QListWidget>(&d, u"lbSettings"_s);
        for (int row = 0; row < categories->count(); ++row) {
            categories->setCurrentRow(row);
            Settle();
            Walk(&d, faults);
        }
        // What the boxes hold goes to the notary's file, read back into the record.
        test::Click(&d, u"btSaveSymb"_s);
        return int(QDialog::Accepted);
    });
    Click("imSettings");
    EXPECT_EQ(unheld, QStringList());
    kept.sort();
    EXPECT_EQ(kept, (QStringList{u"edUpdateServer"_s, u"edVideoServer"_s}));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_EQ(walked, 8) << "six notary boxes and two addresses";
    EXPECT_TRUE(prompts.texts().contains(
        u"Η αποθήκευση των στοιχείων του συμβολαιογράφου ολοκληρώθηκε με επιτυχία."_s));
    EXPECT_EQ(Traces(), QStringList());
}

// A byte of a damaged record reads as U+FFFD: the box keeps the text its record gave it, takes
// the clerk's letters beside it and finishes its editing as any box; only what the clerk adds
// is judged.
TEST_F(CodePageWalk, ABoxKeepsTheLostLetterItsRecordGaveItAndJudgesOnlyWhatTheClerkAdds) {
    Trigger("acFMA");
    auto* form = qobject_cast<WorkForm*>(Core().DockedSheet.data());
    ASSERT_NE(form, nullptr);
    // «Α», a byte the code page leaves undefined, «Β».
    Core().CurFma.image.Set(BytesField{FmaLayout::DOYEdras.offset, 4},
                            QByteArray("\x03\xC1\xAA\xC2", 4));
    form->RecordToForm();
    auto* box = FindByName<QLineEdit>(form, u"edDOYEdras"_s);
    BringForward(box);
    box->setFocus(Qt::OtherFocusReason);
    box->end(false);
    Settle();
    const QString given = u"Α\uFFFDΒ"_s;
    EXPECT_EQ(box->text(), given);
    QSignalSpy finished(box, &QLineEdit::editingFinished);

    QTest::sendKeyEvent(QTest::KeyAction::Click, box, Qt::Key_unknown, u"Γ"_s, Qt::NoModifier);
    QApplication::clipboard()->setText(u"Δ"_s);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(box->text(), given + u"ΓΔ"_s);
    EXPECT_EQ(prompts.texts(), QStringList()) << "neither the record's text nor a letter is told";

    for (const QString& added : {u"\uFFFD"_s, u"\t"_s}) {
        QApplication::clipboard()->setText(added);
        box->paste(); // as the box's menu pastes
        Settle();
        EXPECT_EQ(box->text(), given + u"ΓΔ"_s) << "a second one is the clerk's";
    }
    EXPECT_EQ(prompts.texts(),
              (QStringList{RefusedCharMessage(0xFFFD), RefusedCharMessage(U'\t')}));

    QTest::keyClick(box, Qt::Key_Tab);
    Settle();
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(finished.count(), 1) << "its exit rule runs";
}

// A key with no code whose text is a control character is judged as the text it brings, in a
// memo, a line box and a box that keeps any letter alike: the tab it brought reached the
// transfer's memo and its record. The keys that move or edit keep working, unjudged: Tab leaves
// a memo and puts no tab into it.
TEST_F(CodePageWalk, AKeyThatBringsAControlCharacterIsJudgedAndTheMovingKeysStillWork) {
    Trigger("acFMA");
    auto* form = qobject_cast<WorkForm*>(Core().DockedSheet.data());
    ASSERT_NE(form, nullptr);
    const auto key = [](QWidget* box, Qt::Key k, const QString& text = {},
                        Qt::KeyboardModifiers held = Qt::NoModifier) {
        QTest::sendKeyEvent(QTest::KeyAction::Click, box, k, text, held);
        Settle();
    };
    for (const char16_t* name : {u"mmDetails", u"edDOYEdras", u"edEntypoDescr"}) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        auto* box = FindByName<QWidget>(form, QString::fromUtf16(name));
        ASSERT_NE(box, nullptr);
        BringForward(box);
        box->setFocus(Qt::OtherFocusReason);
        Settle();
        const qsizetype told = prompts.texts().size();
        key(box, Qt::Key_unknown, u"ΑΒΓ"_s);
        key(box, Qt::Key_unknown, u"\t"_s);
        key(box, Qt::Key_unknown, QString(QChar(0)));
        EXPECT_EQ(prompts.texts().mid(told),
                  (QStringList{RefusedCharMessage(U'\t'), RefusedCharMessage(0)}));
        EXPECT_EQ(TextOf(box), u"ΑΒΓ"_s);
        key(box, Qt::Key_Backspace, u"\b"_s);
        EXPECT_EQ(TextOf(box), u"ΑΒ"_s);
        key(box, Qt::Key_Home);
        key(box, Qt::Key_Delete, u"\x7f"_s);
        EXPECT_EQ(TextOf(box), u"Β"_s);
        key(box, Qt::Key_A, u"\x01"_s, Qt::ControlModifier); // all of it chosen
        key(box, Qt::Key_unknown, u"Δ"_s);
        EXPECT_EQ(TextOf(box), u"Δ"_s);
        EXPECT_EQ(prompts.texts().size(), told + 2) << "the moving and editing keys tell nothing";
        key(box, Qt::Key_Tab, u"\t"_s);
        EXPECT_FALSE(box->hasFocus());
        EXPECT_EQ(TextOf(box), u"Δ"_s);
    }
    EXPECT_EQ(prompts.texts().size(), 6);
}

// The box's context menu opened and closed, then a paste with no event of its own: as a menu's
// own command that pastes does, the box's paste not taken over.
void OpenMenuAndPasteUnseen(QLineEdit* box) {
    const QPoint at = box->rect().center();
    QContextMenuEvent open(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &open);
    for (QMenu* menu : box->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        menu->close();
    box->paste();
}

// A text that the box's length would cut, brought whole by any way in, is refused whole with a
// message naming it and the box's places, and the box keeps its text: «12345678901» became
// «123456789» in the inheritance's children, «2-» before ΦΥΑΑ 1's share «100,00» became
// «2100,00», and a full box took nothing unseen. A paste with no event of its own (a menu the
// box did not open) is judged alike, and what fits goes in. A key typed into a full box says
// nothing, and the program's own text is cut to the box as before.
TEST_F(CodePageWalk, ATextTheBoxsLengthWouldCutIsRefusedWholeHoweverItComes) {
    const struct {
        const char* form;
        const char16_t* box;
        QString held, brought;
    } samples[] = {
        {"acKlir", u"edTekna", QString(), u"12345678901"_s},
        {"acKlir", u"edTekna", u"123456789"_s, u"00"_s},
        {"acFyaa1", u"edPososto1", u"100,00"_s, u"2-"_s},
        {"acFyaa1", u"edEntypoDescr", u"ΑΓΟΡΑ"_s, // keeps any letter
         u"ΠΩΛΗΣΗ ΟΙΚΟΠΕΔΟΥ ΜΕ ΤΟ ΚΤΙΣΜΑ ΤΟΥ ΣΤΗΝ ΟΔΟ ΠΡΩΤΗ ΑΡΙΘΜΟΣ ΔΕΚΑ"_s},
    };
    for (const auto& k : samples) {
        const QString name = QString::fromUtf16(k.box);
        SCOPED_TRACE((name + u" ← "_s + k.brought).toStdString());
        Trigger(k.form);
        auto* form = qobject_cast<WorkForm*>(Core().DockedSheet.data());
        ASSERT_NE(form, nullptr);
        auto* box = FindByName<QLineEdit>(form, name);
        BringForward(box);
        box->setFocus(Qt::OtherFocusReason);
        box->setText(k.held);
        Settle();
        const auto said = [&](const std::function<void()>& bring) {
            const size_t told = prompts.asked().size();
            bring();
            Settle();
            QStringList texts;
            for (size_t i = told; i < prompts.asked().size(); ++i)
                texts << prompts.asked()[i].text;
            return texts;
        };
        const QString unfit = UnfitTextMessage(k.brought, box->maxLength());
        for (const Way way : {Way::Pasted, Way::PastedByShiftInsert, Way::PastedFromMenu,
                              Way::Dropped, Way::PastedFromSelection, Way::Composed}) {
            SCOPED_TRACE(int(way));
            EXPECT_EQ(said([&] { Enter(box, k.brought, way); }), QStringList{unfit});
            EXPECT_EQ(box->text(), k.held);
        }
        const QString fits = k.brought.left(box->maxLength() - k.held.size());
        if (!fits.isEmpty()) {
            EXPECT_EQ(said([&] {
                          QApplication::clipboard()->setText(k.brought);
                          OpenMenuAndPasteUnseen(box);
                      }),
                      QStringList{unfit})
                << "a menu's paste that the box does not see";
            EXPECT_EQ(box->text(), k.held);
            box->end(false);
            EXPECT_EQ(said([&] { Enter(box, fits, Way::Pasted); }), QStringList());
            EXPECT_EQ(box->text(), k.held + fits);
        }
        const QString full = box->text().leftJustified(box->maxLength(), u'1');
        box->setText(full);
        EXPECT_EQ(said([&] { Enter(box, u"1"_s, Way::Typed); }), QStringList());
        EXPECT_EQ(box->text(), full) << "a full box takes no key";
        EXPECT_EQ(said([&] { box->setText(k.held + k.brought); }), QStringList());
        EXPECT_EQ(box->text(), (k.held + k.brought).left(box->maxLength())) << "the program's";
        form->SetModified(false);
        Trigger("acClose");
        FreeDeferred();
    }
}

} // namespace
