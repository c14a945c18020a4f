#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/parties/CustList.h"
#include "core/parties/NewCust.h"
#include "core/parties/PartiesFixture.h"

// What the party form counts as the clerk's change, and how its save reads the boxes.

namespace {

const QString kCloseQuestion =
    u"Να γίνει αποθήκευση των αλλαγών του συναλλασσόμενου πριν το κλείσιμο;"_s;

class NewCustChanges : public PartiesFixture {
protected:
    NewCustChanges() {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    QLineEdit* Box(const QString& name) { return FindByName<QLineEdit>(&form, name); }

    TfiNewCust form;
};

} // namespace

// The data of another party copied in is a change like data typed: Esc asks before it goes,
// and «Ναι» saves the copy as a new party.
TEST_F(NewCustChanges, DataCopiedFromAnotherPartyIsAChangeThatTheCloseAsksAbout) {
    AddParties({Person(5, u"090000045"_s, u"ΑΝΤΙΓΡΑΦΟΣ"_s, u"ΝΙΚΟΣ"_s)});
    prompts.OnDialog(Then([](QDialog& d) { qobject_cast<TfiCustList*>(&d)->accept(); }));
    FindByName<QPushButton>(&form, u"btCopyCustItems"_s)->click();
    ASSERT_EQ(Box(u"edBigName"_s)->text(), u"ΑΝΤΙΓΡΑΦΟΣ"_s);
    EXPECT_TRUE(form.Modified());
    Box(u"edPassport"_s)->setText(u"Κ0012345"_s);
    prompts.Answer(PromptResult::Yes);
    QTest::keyClick(Box(u"edBigName"_s), Qt::Key_Escape);
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().front().text, kCloseQuestion);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(Stored(6, u"BigName"_s), u"ΑΝΤΙΓΡΑΦΟΣ"_s);
}

// The form's whole-number box, shown, refuses «34-5»: the save from the button and from the
// close question's «Ναι» stops at it, with its message once, nothing stored, the form open and
// the keyboard in the box.
TEST_F(NewCustChanges, ASaveStopsAtARefusedBox) {
    const QString refused = u"Το «34-5» δεν είναι έγκυρος αριθμός."_s;
    auto* code = FindByName<QLineEdit>(&form, u"edCustCode"_s);
    code->show();
    Box(u"edPassport"_s)->setText(u"Κ0012345"_s);
    code->setFocus(Qt::OtherFocusReason);
    test::TypeText(code, u"34-5"_s);
    FindByName<QPushButton>(&form, u"btSave"_s)->click();
    EXPECT_EQ(prompts.texts(), QStringList{refused});
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), code);

    prompts.Answer(PromptResult::Yes);
    QTest::keyClick(code, Qt::Key_Escape);
    EXPECT_EQ(prompts.texts(), (QStringList{refused, kCloseQuestion, refused}));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), code);
    EXPECT_FALSE(QFileInfo::exists(office.path() + u"/Tables/Custs.DB"_s)) << "nothing stored";
}
