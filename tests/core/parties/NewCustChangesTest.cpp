#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/parties/CustList.h"
#include "core/parties/CustRegister.h"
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
    void Kind(bool natural) {
        FindByName<QCheckBox>(&form, natural ? u"cbFysiko"_s : u"cbNomiko"_s)->setChecked(true);
    }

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

namespace {

// Greek capitals, from the letter at start on: a text the register's code page keeps.
QString GreekLetters(int count, int start = 0) {
    const QString letters = u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"_s;
    QString text;
    for (int i = 0; i < count; ++i)
        text += letters[(start + i) % letters.size()];
    return text;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

} // namespace

// The boxes that have no length on screen: the register keeps 255 characters of each and cuts
// none, so a longer text stops the save at its box, with its message once and nothing stored.
TEST_F(NewCustChanges, ATextLongerThanTheRegisterKeepsStopsTheSaveInItsBox) {
    AddParties({Person(1, u"090000010"_s, u"ΥΠΑΡΧΩΝ"_s, u"Α"_s)});
    const QString registerFile = office.path() + u"/Tables/Custs.DB"_s;
    const QByteArray before = FileBytes(registerFile);
    const struct {
        const char* box;
        const char* caption;
    } rows[] = {{"edAFM", "Α.Φ.Μ."},
                {"edAMKA", "Α.Μ.Κ.Α."},
                {"edBirthPlace", "Τόπος Γέννησης"},
                {"edBirthDate", "Ημερ. Γέννησης"},
                {"edNAFM", "Α.Φ.Μ."}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.box);
        const bool natural = QLatin1String(r.box) != "edNAFM"_L1;
        FindByName<QPushButton>(&form, u"btClear"_s)->click();
        Kind(natural);
        Box(natural ? u"edPassport"_s : u"edNBigName"_s)->setText(u"Κ0012345"_s);
        Box(QLatin1String(r.box))->setText(GreekLetters(305));
        QLineEdit* other = Box(natural ? u"edBigName"_s : u"edNDrast"_s);
        other->setFocus(Qt::OtherFocusReason);
        const qsizetype from = prompts.texts().size();
        FindByName<QPushButton>(&form, u"btSave"_s)->click();
        EXPECT_EQ(prompts.texts().mid(from),
                  QStringList{u"Το πεδίο «%1» έχει 305 χαρακτήρες, ενώ το αρχείο των "
                              u"συναλλασσομένων κρατά έως 255. Συντομεύστε το. Η Αποθήκευση "
                              u"δεν θα πραγματοποιηθεί"_s.arg(QString::fromUtf8(r.caption))});
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), Box(QLatin1String(r.box)));
        EXPECT_EQ(Box(QLatin1String(r.box))->text(), GreekLetters(305));
        EXPECT_EQ(FileBytes(registerFile), before) << "the register changed";
    }

    // A control: 255 letters in each, saved and read back whole.
    for (const bool natural : {true, false}) {
        SCOPED_TRACE(natural ? "natural" : "legal");
        FindByName<QPushButton>(&form, u"btClear"_s)->click();
        Kind(natural);
        const QStringList boxes =
            natural ? QStringList{u"edAFM"_s, u"edAMKA"_s, u"edBirthPlace"_s, u"edBirthDate"_s}
                    : QStringList{u"edNAFM"_s};
        const int first = natural ? 0 : 10; // a tax number of its own
        for (int i = 0; i < boxes.size(); ++i)
            Box(boxes[i])->setText(GreekLetters(255, first + i));
        prompts.Answer(PromptResult::Yes); // the tax number is no valid one
        FindByName<QPushButton>(&form, u"btSave"_s)->click();
        EXPECT_EQ(prompts.texts().last(),
                  u"Η αποθήκευση του συναλλασσόμενου ολοκληρώθηκε με επιτυχία."_s);
        TfiNewCust reopened;
        reopened.LoadCust(ReadCustRow(Files().tblCust.TableName(), form.CustCode()), true);
        for (int i = 0; i < boxes.size(); ++i)
            EXPECT_EQ(FindByName<QLineEdit>(&reopened, boxes[i])->text(),
                      GreekLetters(255, first + i))
                << boxes[i].toStdString();
    }
}
