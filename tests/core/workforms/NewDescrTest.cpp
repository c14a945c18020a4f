/*
 * Tests the prompt that proposes a description for a copied sheet and the TfiNewDescr dialog
 * behind it. Each test hands ScriptedPrompts a script built by Click, which records what the edit
 * offered, may type a replacement and presses a named button, so the prompt's result comes from
 * that button.
 */
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/workforms/NewDescr.h"
#include "platform/base/ObjectNames.h"

namespace {

// Clicks one of the dialog's buttons by its name, after noting what the edit offered.
test::ScriptedPrompts::DialogScript Click(const char* button, QString* offered,
                                          const QString& typed = {}) {
    return [=](QDialog& d) {
        auto* edit = FindByName<QLineEdit>(&d, QStringLiteral("edNewDescr"));
        auto* bt = FindByName<QPushButton>(&d, QLatin1String(button));
        // If the edit or the button is missing, the test fails and the script reports Rejected, so
        // AskCopyDescr sees a cancel instead of a null pointer being used.
        if (!edit || !bt) {
            ADD_FAILURE() << "components missing";
            return int(QDialog::Rejected);
        }
        *offered = edit->text();
        // The default argument is a null QString, so only an explicit text replaces the offer; an
        // empty but non-null string would clear the edit.
        if (!typed.isNull())
            edit->setText(typed);
        bt->click();
        // Clicking the button sets the dialog's result, and that result is what the prompt
        // returns.
        return d.result();
    };
}

} // namespace

TEST(AskCopyDescr, OffersTheFirst38CharactersMarkedAsACopy) {
    test::ScriptedPrompts prompts;
    QString offered;
    prompts.OnDialog(Click("btOK", &offered));
    const QString descr =
        QStringLiteral("ΔΙΑΜΕΡΙΣΜΑ Α ΟΡΟΦΟΥ ΟΔΟΣ ΑΘΗΝΑΣ 12 ΚΑΙ ΠΑΤΗΣΙΩΝ 14 ΠΡΟΣ ΝΟΤΟ");
    // At 60 characters, the cut at 38 really shortens the text.
    ASSERT_EQ(descr.size(), 60);
    const QString copy = AskCopyDescr(descr);
    const QString expected = descr.left(38) + QStringLiteral(" (Αντίγραφο)");
    EXPECT_EQ(offered, expected);
    // The 38 kept characters plus the 12 of " (Αντίγραφο)" give 50, the length that TfiNewDescr
    // allows.
    EXPECT_EQ(expected.size(), 50);
    EXPECT_EQ(copy, expected);
    EXPECT_EQ(prompts.dialogsShown(), QStringList{QStringLiteral("fiNewDescr")});
}

// An emoji that the cut would part goes whole: half of it stored as another character.
TEST(AskCopyDescr, NeverOffersHalfACharacter) {
    test::ScriptedPrompts prompts;
    QString offered;
    prompts.OnDialog(Click("btOK", &offered));
    // With 37 letters, the emoji's two UTF-16 units sit at positions 37 and 38, so a cut after 38
    // units would keep half of it; the whole emoji is dropped instead.
    const QString letters(37, QChar(0x0391));
    const QString copy = AskCopyDescr(letters + QStringLiteral("🐠 ΘΑΛΑΣΣΑ"));
    EXPECT_EQ(offered, letters + QStringLiteral(" (Αντίγραφο)"));
    EXPECT_EQ(copy, offered);
    prompts.OnDialog(Click("btOK", &offered));
    // 36 letters plus the emoji fill exactly 38 units, so the emoji fits and is kept.
    EXPECT_EQ(AskCopyDescr(QString(36, QChar(0x0391)) + QStringLiteral("🐠")),
              QString(36, QChar(0x0391)) + QStringLiteral("🐠 (Αντίγραφο)"));
}

TEST(AskCopyDescr, GivesWhatTheUserTypedOrNothingOnCancel) {
    test::ScriptedPrompts prompts;
    QString offered;
    prompts.OnDialog(Click("btOK", &offered, QStringLiteral("ΝΕΟ ΑΝΤΙΓΡΑΦΟ")));
    EXPECT_EQ(AskCopyDescr(QStringLiteral("ΑΠΟΘΗΚΗ")), QStringLiteral("ΝΕΟ ΑΝΤΙΓΡΑΦΟ"));
    EXPECT_EQ(offered, QStringLiteral("ΑΠΟΘΗΚΗ (Αντίγραφο)"));

    prompts.OnDialog(Click("btCancel", &offered));
    EXPECT_TRUE(AskCopyDescr(QStringLiteral("ΑΠΟΘΗΚΗ")).isEmpty());
}

TEST(TfiNewDescr, CarriesItsTextsAndLimitsTheDescription) {
    TfiNewDescr d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Αντίγραφο δήλωσης"));
    EXPECT_EQ(test::Find<QPushButton>(&d, QStringLiteral("btOK"))->text(),
              QStringLiteral("Αποδοχή"));
    EXPECT_EQ(test::Find<QPushButton>(&d, QStringLiteral("btCancel"))->text(),
              QStringLiteral("Ακύρωση"));
    d.SetDescr(QString(70, QChar(0x0391)));
    // A 70-character description set into the dialog comes back cut to 50.
    EXPECT_EQ(d.Descr().size(), 50);
}
