/*
 * Tests TfiNewCust, the party entry dialog, by finding its child widgets by object name, typing
 * into its boxes and clicking its buttons, all against the office register that PartiesFixture
 * provides. Each test checks three things: the prompts captured by the fixture's scripted prompts,
 * the dialog's result and CustCode, and the register rows read back through Stored and
 * RegisterRows. Modal pickers are answered by scripts given to prompts.OnDialog, mostly wrapped in
 * Then so that the picker's own result is returned. prompts.texts() accumulates over a test, so
 * later checks look at mid(n) or last().
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/parties/CustList.h"
#include "core/parties/CustRegister.h"
#include "core/parties/DOYSData.h"
#include "core/parties/NewCust.h"
#include "core/parties/NewCustRules.h"
#include "core/parties/PartiesFixture.h"
#include "core/pickers/PickerWidgets.h"

namespace {

// Expected texts are compared whole, so every character counts, including the doubled space inside
// kNoId; kSaved follows each successful save.
const QString kSaved = u"Η αποθήκευση του συναλλασσόμενου ολοκληρώθηκε με επιτυχία."_s;
const QString kNoId =
    u"Για να καταχωρίσετε συναλλασσόμενο πρέπει να έχετε συμπληρώσει τον Α.Φ.Μ. ή τον  Αρ. Ταυτότητας ή τον Αρ. Διαβατηρίου."_s;
const QString kAfmTaken =
    u"Ο ΑΦΜ που δώσατε υπάρχει ήδη στο αρχείο και ανήκει σε άλλο συναλλασσόμενο. Η Αποθήκευση δεν θα πραγματοποιηθεί"_s;
// Shown instead of kAfmTaken when a party loaded for editing has its tax number changed to one
// held by another party (see the edit test).
const QString kAfmChangedTaken =
    u"Ο ΑΦΜ που τροποποιήσατε υπάρχει ήδη στο αρχείο και ανήκει σε άλλο συναλλασσόμενο. Η Αποθήκευση δεν θα πραγματοποιηθεί"_s;
const QString kArTTaken =
    u"Ο Αρ. Ταυτότητας που δώσατε υπάρχει ήδη στο αρχείο και ανήκει σε άλλο συναλλασσόμενο. Η Αποθήκευση δεν θα πραγματοποιηθεί"_s;
const QString kPassportTaken =
    u"Ο Αρ. Διαβατηρίου που δώσατε υπάρχει ήδη στο αρχείο και ανήκει σε άλλο συναλλασσόμενο. Η Αποθήκευση δεν θα πραγματοποιηθεί"_s;

// Each test gets a fresh fixture, so form starts empty, in new-entry mode, with no register row
// loaded.
class NewCustTest : public PartiesFixture {
protected:
    // The lookup goes by object name, so renaming a widget in the form breaks these helpers.
    QLineEdit* Box(const QString& name) { return FindByName<QLineEdit>(&form, name); }
    void Type(const QString& box, const QString& text) { Box(box)->setText(text); }
    QPushButton* Button(const QString& name) { return FindByName<QPushButton>(&form, name); }
    // The save button's caption tells new-entry mode from change mode; tests read it to see which
    // mode a load, save, copy or clear left the form in.
    QString SaveCaption() { return Button(u"btSave"_s)->text(); }

    TfiNewCust form;
};

} // namespace

// The register holds nothing yet, so the first save takes code 1 and switches the caption to
// change mode. Fields the form fills itself are checked too: IsActive 1, CustType 1 for a natural
// person, NomikiMorfi 0, and an empty AFM.
TEST_F(NewCustTest, ANaturalPersonWithOnlyAPassportSavesAsTheFirstParty) {
    EXPECT_EQ(SaveCaption(), u"Αποθήκευση (Εισαγωγή νέου)"_s);
    Type(u"edPassport"_s, u"Κ0012345"_s);
    Type(u"edBigName"_s, u"Ο'ΝΙΛ"_s);
    Type(u"edHOdos"_s, u"ΑΘΗΝΑΣ"_s);
    Type(u"edJZip"_s, u"54621"_s);
    Type(u"edBirthDate"_s, u"περίπου 1960"_s);
    Button(u"btSave"_s)->click();
    EXPECT_EQ(prompts.texts(), QStringList{kSaved});
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.CustCode(), 1);
    EXPECT_EQ(SaveCaption(), u"Αποθήκευση (Μεταβολή)"_s);
    EXPECT_EQ(Stored(1, u"Passport"_s), u"Κ0012345"_s);
    EXPECT_EQ(Stored(1, u"BigName"_s), u"Ο'ΝΙΛ"_s);
    EXPECT_EQ(Stored(1, u"HOdos"_s), u"ΑΘΗΝΑΣ"_s);
    EXPECT_EQ(Stored(1, u"JZip"_s), u"54621"_s);
    EXPECT_EQ(Stored(1, u"BirthDate"_s), u"περίπου 1960"_s);
    EXPECT_EQ(Stored(1, u"IsActive"_s), u"1"_s);
    EXPECT_EQ(Stored(1, u"CustType"_s), u"1"_s);
    EXPECT_EQ(Stored(1, u"NomikiMorfi"_s), u"0"_s);
    EXPECT_EQ(Stored(1, u"AFM"_s), QString());
}

// The form is shown and exposed first, because focus only moves between widgets of a visible
// window.
TEST_F(NewCustTest, WithoutAnyIdentifierTheSaveIsRefusedAndTheTaxNumberBoxTakesTheFocus) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Type(u"edBigName"_s, u"ΧΩΡΙΣ ΣΤΟΙΧΕΙΑ"_s);
    Box(u"edBigName"_s)->setFocus();
    Button(u"btSave"_s)->click();
    EXPECT_EQ(prompts.texts(), QStringList{kNoId});
    EXPECT_EQ(QApplication::focusWidget(), Box(u"edAFM"_s));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(Box(u"edBigName"_s)->text(), u"ΧΩΡΙΣ ΣΤΟΙΧΕΙΑ"_s);
    // A refused save must not create the register file.
    EXPECT_FALSE(QFileInfo::exists(office.path() + u"/Tables/Custs.DB"_s));

    // A legal person needs its tax number.
    test::Click(&form, u"cbNomiko"_s);
    Button(u"btSave"_s)->click();
    EXPECT_EQ(prompts.texts().last(),
              u"Για να καταχωρίσετε νομικό πρόσωπο πρέπει να έχετε συμπληρώσει τον Α.Φ.Μ."_s);
    EXPECT_EQ(QApplication::focusWidget(), Box(u"edNAFM"_s));
}

// The look-ups see deleted parties too, and bind the text: an apostrophe is a character.
TEST_F(NewCustTest, IdentifiersOfOtherPartiesDeletedOrNotAreRefusedEachWithItsMessage) {
    // Persons 4 and 9 are active; the third Party member set to 0 below makes party 12 a deleted
    // row.
    AddParties({Person(4, u"090000010"_s, u"ΠΡΩΤΟΣ"_s, u"Α"_s, {{u"ArT"_s, u"ΑΒ'12"_s}}),
                Person(9, u"090000021"_s, u"ΔΕΥΤΕΡΟΣ"_s, u"Β"_s, {{u"Passport"_s, u"P1"_s}})});
    AddParties({{12, {{u"ArT"_s, u"ΧΧ999"_s}}, 0}});
    // Matches are exact: the prefix "ΑΒ'" finds nothing, a quoting text finds nothing, and an
    // empty passport returns 0 rather than matching the empty fields.
    EXPECT_EQ(FindCodeByArT(u"ΑΒ'12"_s), 4);
    EXPECT_EQ(FindCodeByArT(u"ΑΒ'"_s), 0);
    EXPECT_EQ(FindCodeByAFM(u"' OR '1'='1"_s), 0);
    EXPECT_EQ(FindCodeByPassport(QString()), 0);

    // Only the deleted party's identity number clashes, so the single identity-card message
    // appears.
    Type(u"edAT"_s, u"ΧΧ999"_s);
    Button(u"btSave"_s)->click();
    EXPECT_EQ(prompts.texts(), QStringList{kArTTaken});

    // All three identifiers belong to other parties, so one click reports three messages in AFM,
    // ArT, Passport order; mid(1) skips the first click's message.
    Type(u"edAFM"_s, u"090000021"_s);
    Type(u"edAT"_s, u"ΑΒ'12"_s);
    Type(u"edPassport"_s, u"P1"_s);
    Button(u"btSave"_s)->click();
    EXPECT_EQ(prompts.texts().mid(1), (QStringList{kAfmTaken, kArTTaken, kPassportTaken}));
    // Still the three added rows: nothing was appended.
    EXPECT_EQ(RegisterRows(), 3);
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

TEST_F(NewCustTest, EditingKeepsItsOwnTaxNumberButNotAnotherPartys) {
    AddParties({Person(1, u"090000010"_s, u"ΠΡΩΤΟΣ"_s, u"Α"_s),
                Person(2, u"090000021"_s, u"ΔΕΥΤΕΡΟΣ"_s, u"Β"_s)});
    // LoadCust with true loads row 2 for editing, so its own tax number must not count as a clash
    // with itself.
    form.LoadCust(ReadCustRow(Files().tblCust.TableName(), 2), true);
    EXPECT_EQ(form.CustCode(), 2);
    EXPECT_EQ(SaveCaption(), u"Αποθήκευση (Μεταβολή)"_s);
    Type(u"edName"_s, u"ΒΑΣΙΛΗΣ"_s);
    Button(u"btSave"_s)->click();
    EXPECT_EQ(prompts.texts(), QStringList{kSaved});
    EXPECT_EQ(Stored(2, u"Name"_s), u"ΒΑΣΙΛΗΣ"_s);
    // Two rows: the save updated row 2 in place instead of appending.
    EXPECT_EQ(RegisterRows(), 2);

    // Party 1's tax number gives the "changed" message, and row 2 keeps its old AFM.
    Type(u"edAFM"_s, u"090000010"_s);
    Button(u"btSave"_s)->click();
    EXPECT_EQ(prompts.texts().last(), kAfmChangedTaken);
    EXPECT_EQ(Stored(2, u"AFM"_s), u"090000021"_s);
}

TEST_F(NewCustTest, AnInvalidTaxNumberSavesOnlyOnYesAndNoIsTheDefault) {
    // Runs once per kind, because a natural person uses edAFM and edNBigName is the legal name
    // box; the invalid numbers are taken as given.
    for (const bool natural : {true, false}) {
        SCOPED_TRACE(natural ? "natural" : "legal");
        const QString afm = natural ? u"090000001"_s : u"090000002"_s;
        const QString question =
            u"Ο Α.Φ.Μ. %1 δεν είναι έγκυρος. Να γίνει η αποθήκευση;"_s.arg(afm);
        // A local prompt recorder, so asked() holds only this pass's prompts and the size check of
        // 1 is exact.
        test::ScriptedPrompts own;
        TfiNewCust party;
        if (!natural)
            test::Click(&party, u"cbNomiko"_s);
        const QString afmBox = natural ? u"edAFM"_s : u"edNAFM"_s;
        FindByName<QLineEdit>(&party, afmBox)->setText(afm);
        FindByName<QLineEdit>(&party, natural ? u"edBigName"_s : u"edNBigName"_s)
            ->setText(u"ΛΑΘΟΣ"_s);
        // The answer is queued before the click that asks the question.
        own.Answer(PromptResult::No);
        FindByName<QPushButton>(&party, u"btSave"_s)->click();
        ASSERT_EQ(own.asked().size(), 1u);
        EXPECT_EQ(own.asked()[0].text, question);
        EXPECT_EQ(own.asked()[0].buttons, PromptButtons::YesNoDefaultNo);
        // On No the window stays open and nothing is saved, so the code stays 0.
        EXPECT_NE(party.result(), QDialog::Accepted); // the window stays
        EXPECT_EQ(party.CustCode(), 0);

        own.Answer(PromptResult::Yes);
        FindByName<QPushButton>(&party, u"btSave"_s)->click();
        // Yes asks the same question again and then saves; mid(1) drops the first pass's question.
        EXPECT_EQ(own.texts().mid(1), (QStringList{question, kSaved}));
        EXPECT_EQ(Stored(party.CustCode(), u"AFM"_s), afm);
    }
    // One row per pass, both saved only after Yes.
    EXPECT_EQ(RegisterRows(), 2);
}

// Codes 3 and 7 exist, 7 being deleted (active 0), so the new code is 7 + 1 = 8: deleted rows
// still count toward the largest code.
TEST_F(NewCustTest, ANewCodeIsOneAboveTheLargestDeletedOrNot) {
    AddParties({Person(3, u"1"_s, u"Α"_s, u"Α"_s), {7, {{u"AFM"_s, u"2"_s}}, 0}});
    Type(u"edAFM"_s, u"090000033"_s);
    Button(u"btSave"_s)->click();
    EXPECT_EQ(form.CustCode(), 8);
    EXPECT_EQ(Stored(8, u"AFM"_s), u"090000033"_s);
}

TEST_F(NewCustTest, ACopyOfANaturalPersonLeavesTheIdentifiersEmptyAndSavesASecondParty) {
    AddParties({Person(5, u"090000045"_s, u"ΑΝΤΙΓΡΑΦΟΣ"_s, u"ΝΙΚΟΣ"_s,
                       {{u"ArT"_s, u"ΑΚ1"_s},
                        {u"Passport"_s, u"P5"_s},
                        {u"AMKA"_s, u"123"_s},
                        {u"HOdos"_s, u"ΟΔΟΣ"_s}})});
    // The copy button opens the parties list; pressing Return on its grid picks the current row,
    // here the only party.
    prompts.OnDialog(Then([](QDialog& d) {
        QTest::keyClick(FindByName<PickerGrid>(&d, u"grCustomers"_s), Qt::Key_Return);
    }));
    Button(u"btCopyCustItems"_s)->click();
    // A copy clears the three identifiers that must be unique, keeps other data such as AMKA,
    // names and address, and stays in new-entry mode.
    for (const char* box : {"edAFM", "edAT", "edPassport"})
        EXPECT_EQ(Box(QLatin1String(box))->text(), QString()) << box;
    EXPECT_EQ(Box(u"edAMKA"_s)->text(), u"123"_s);
    EXPECT_EQ(Box(u"edBigName"_s)->text(), u"ΑΝΤΙΓΡΑΦΟΣ"_s);
    EXPECT_EQ(Box(u"edHOdos"_s)->text(), u"ΟΔΟΣ"_s);
    EXPECT_EQ(form.CustCode(), 0);
    EXPECT_EQ(SaveCaption(), u"Αποθήκευση (Εισαγωγή νέου)"_s);

    // A new passport makes the copy saveable as code 6 (5 + 1), a second row.
    Type(u"edPassport"_s, u"P6"_s);
    Button(u"btSave"_s)->click();
    EXPECT_EQ(form.CustCode(), 6);
    EXPECT_EQ(Stored(6, u"BigName"_s), u"ΑΝΤΙΓΡΑΦΟΣ"_s);
    EXPECT_EQ(RegisterRows(), 2);
}

TEST_F(NewCustTest, ACopyOfALegalPersonKeepsItsTaxNumberSoTheSaveIsRefusedUntilItChanges) {
    Party company =
        Person(2, u"099999999"_s, u"ΕΤΑΙΡΕΙΑ Α.Ε."_s, QString(), {{u"Drast"_s, u"ΕΜΠΟΡΙΟ"_s}});
    company.type = 2;
    AddParties({company});
    // Accepting the list picks its current row, the only party.
    prompts.OnDialog(Then([](QDialog& d) { qobject_cast<TfiCustList*>(&d)->accept(); }));
    Button(u"btCopyCustItems"_s)->click();
    // Copying a legal person switches the form to the legal kind and keeps its tax number, unlike
    // a natural person's copy.
    EXPECT_FALSE(form.IsNatural());
    EXPECT_EQ(Box(u"edNAFM"_s)->text(), u"099999999"_s);
    EXPECT_EQ(Box(u"edNDrast"_s)->text(), u"ΕΜΠΟΡΙΟ"_s);
    // The kept tax number belongs to party 2, so the save is refused with the legal-person
    // wording.
    Button(u"btSave"_s)->click();
    EXPECT_EQ(
        prompts.texts(),
        QStringList{
            u"Ο ΑΦΜ που δώσατε υπάρχει ήδη στο αρχείο και ανήκει σε άλλο νομικό πρόσωπο ή συναλλασσόμενο. Η Αποθήκευση δεν θα πραγματοποιηθεί"_s});
    // With a free tax number the copy saves as code 3 (2 + 1), typed legal (2), with the business
    // field copied.
    Type(u"edNAFM"_s, u"099999987"_s);
    Button(u"btSave"_s)->click();
    EXPECT_EQ(Stored(3, u"CustType"_s), u"2"_s);
    EXPECT_EQ(Stored(3, u"Drast"_s), u"ΕΜΠΟΡΙΟ"_s);
}

TEST_F(NewCustTest, SwitchingAnEditedPersonToLegalWritesTheLegalFieldsOnly) {
    AddParties({Person(
        1, u"090000010"_s, u"ΦΥΣΙΚΟΣ"_s, u"ΠΕΤΡΟΣ"_s,
        {{u"ArT"_s, u"ΑΑ1"_s}, {u"Job"_s, u"ΜΗΧΑΝΙΚΟΣ"_s}, {u"HOdos"_s, u"ΠΑΛΙΑ ΟΔΟΣ"_s}})});
    prompts.OnDialog(Then([](QDialog& d) { qobject_cast<TfiCustList*>(&d)->accept(); }));
    // btLoad opens the list too; accepting it loads party 1 for editing.
    Button(u"btLoad"_s)->click();
    ASSERT_EQ(form.CustCode(), 1);
    FindByName<QCheckBox>(&form, u"cbNomiko"_s)->click();
    // The legal boxes start empty; the legal person is the same row.
    Type(u"edNAFM"_s, u"090000010"_s);
    Type(u"edNBigName"_s, u"ΦΥΣΙΚΟΣ ΚΑΙ ΣΙΑ Ο.Ε."_s);
    Type(u"edNOdos"_s, u"ΝΕΑ ΟΔΟΣ"_s);
    // The save updates row 1: CustType becomes 2, and the legal boxes write BigName and HOdos.
    // Natural-only fields such as Name, ArT and Job keep their stored values.
    Button(u"btSave"_s)->click();
    EXPECT_EQ(prompts.texts(), QStringList{kSaved});
    EXPECT_EQ(Stored(1, u"CustType"_s), u"2"_s);
    EXPECT_EQ(Stored(1, u"BigName"_s), u"ΦΥΣΙΚΟΣ ΚΑΙ ΣΙΑ Ο.Ε."_s);
    EXPECT_EQ(Stored(1, u"HOdos"_s), u"ΝΕΑ ΟΔΟΣ"_s);
    EXPECT_EQ(Stored(1, u"Name"_s), u"ΠΕΤΡΟΣ"_s);
    EXPECT_EQ(Stored(1, u"ArT"_s), u"ΑΑ1"_s);
    EXPECT_EQ(Stored(1, u"Job"_s), u"ΜΗΧΑΝΙΚΟΣ"_s);
}

TEST_F(NewCustTest, ARowRemovedBehindTheFormsBackIsReportedAndNothingWritten) {
    AddParties(
        {Person(1, u"090000010"_s, u"Α"_s, u"Α"_s), Person(2, u"090000021"_s, u"Β"_s, u"Β"_s)});
    // The row is deleted through a separate table object after the form loaded it, so the save
    // finds its row gone.
    form.LoadCust(ReadCustRow(Files().tblCust.TableName(), 2), true);
    OfficeTable reg(CustsDef(), Files().tblCust.TableName());
    ASSERT_TRUE(reg.Open() && reg.FindKey({2}) && reg.Delete());
    reg.Close();
    Button(u"btSave"_s)->click();
    EXPECT_EQ(
        prompts.texts(),
        QStringList{
            u"Δημιουργήθηκε κάποιο πρόβλημα με το αρχείο των συναλλασσομένων. Η Αποθήκευση δεν θα πραγματοποιηθεί"_s});
    // Only party 1 remains and the dialog is rejected, so nothing was written back.
    EXPECT_EQ(RegisterRows(), 1);
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

TEST_F(NewCustTest, TheKindBoxesActAsAPairAndMoveTheGroups) {
    auto* fysiko = FindByName<QCheckBox>(&form, u"cbFysiko"_s);
    auto* nomiko = FindByName<QCheckBox>(&form, u"cbNomiko"_s);
    // isVisibleTo is used because the form is never shown here; it reports whether the widget
    // would be visible.
    const auto shown = [this](const char* name) {
        return FindByName<QWidget>(&form, QLatin1String(name))->isVisibleTo(&form);
    };
    EXPECT_TRUE(fysiko->isChecked());
    EXPECT_FALSE(nomiko->isChecked());
    EXPECT_FALSE(shown("gbNomiko"));
    // The two kind boxes stay exclusive: unticking the natural box ticks the legal one, hides
    // every natural group and picture, and shows the legal ones.
    fysiko->click(); // unticking one ticks the other
    EXPECT_TRUE(nomiko->isChecked());
    for (const char* group : {"gbFysiko", "gbKatoikia", "gbJob", "gbDimotologio", "imFysiko"})
        EXPECT_FALSE(shown(group)) << group;
    EXPECT_TRUE(shown("gbNomiko"));
    EXPECT_TRUE(shown("imNomiko"));
    // The legal group and picture are moved into place, so the picture sits at (20, 90), where the
    // natural picture returns when switched back.
    EXPECT_EQ(FindByName<QWidget>(&form, u"gbNomiko"_s)->x(), 209);
    EXPECT_EQ(FindByName<QWidget>(&form, u"imNomiko"_s)->pos(), QPoint(20, 90));
    fysiko->click();
    EXPECT_FALSE(nomiko->isChecked());
    EXPECT_TRUE(shown("gbFysiko"));
    EXPECT_TRUE(shown("imFysiko"));
    EXPECT_EQ(FindByName<QWidget>(&form, u"imFysiko"_s)->pos(), QPoint(20, 90));
}

TEST_F(NewCustTest, LoadingForEditColoursTheBoxesAndClearingMakesANewPartyAgain) {
    AddParties({Person(1, u"090000010"_s, u"ΧΡΩΜΑ"_s, u"Α"_s, {{u"ArT"_s, u"ΑΑ1"_s}})});
    // The normal base colour is read before loading, so clearing can be checked against it.
    const QColor normal = Box(u"edName"_s)->palette().color(QPalette::Base);
    form.LoadCust(ReadCustRow(Files().tblCust.TableName(), 1), true);
    EXPECT_EQ(Box(u"edAT"_s)->text(), u"ΑΑ1"_s);
    // In edit mode both natural and legal boxes (edNOdos is a legal one) take the palette's
    // ToolTipBase colour.
    for (const char* box : {"edName", "edNOdos", "edAFM", "edBirthDate"})
        EXPECT_EQ(Box(QLatin1String(box))->palette().color(QPalette::Base),
                  QPalette().color(QPalette::ToolTipBase))
            << box;
    // Clearing returns the form to a new entry: code 0, new-entry caption, empty boxes, normal
    // colour.
    Button(u"btClear"_s)->click();
    EXPECT_EQ(form.CustCode(), 0);
    EXPECT_EQ(SaveCaption(), u"Αποθήκευση (Εισαγωγή νέου)"_s);
    EXPECT_EQ(Box(u"edBigName"_s)->text(), QString());
    EXPECT_EQ(Box(u"edName"_s)->palette().color(QPalette::Base), normal);
}

TEST_F(NewCustTest, BoxesTakeFortyCharactersExceptTheUnlimitedOnes) {
    EXPECT_EQ(Box(u"edBigName"_s)->maxLength(), 40);
    EXPECT_EQ(Box(u"edNDrast"_s)->maxLength(), 40);
    // These boxes only need a limit above 40, whatever it is.
    for (const char* box : {"edAFM", "edNAFM", "edAMKA", "edBirthPlace", "edBirthDate"})
        EXPECT_GT(Box(QLatin1String(box))->maxLength(), 40) << box;
    // The legal tax box is a TEditAFM, not a plain line edit; FindByName of that type is non-null.
    EXPECT_TRUE(FindByName<TEditAFM>(&form, u"edNAFM"_s));
    EXPECT_EQ(form.windowTitle(), u"Διαχείριση Συναλλασσόμενου"_s);
}

TEST_F(NewCustTest, LookUpsWithoutARegisterSaySoAndCancelledOnesChangeNothing) {
    // Without a register the name look-up shows a message and opens no dialog at all.
    FindByName<QToolButton>(&form, u"imFindBigNameFP"_s)->click();
    EXPECT_EQ(prompts.texts(), QStringList{u"Δεν υπάρχουν αποθηκευμένοι πελάτες"_s});
    EXPECT_TRUE(prompts.dialogsShown().isEmpty());

    AddParties({Person(1, u"090000010"_s, u"ΕΝΑΣ"_s, u"Α"_s)});
    Type(u"edBigName"_s, u"ΠΛΗΚΤΡΟΛΟΓΗΜΕΝΟ"_s);
    QString order;
    // A plain script returning Rejected: it reads the grid's first row, column 1, and cancels, so
    // the typed name and code 0 remain.
    prompts.OnDialog([&](QDialog& d) {
        order = FindByName<QAbstractItemView>(&d, u"grCustomers"_s)
                    ->model()
                    ->index(0, 1)
                    .data()
                    .toString();
        return int(QDialog::Rejected);
    });
    FindByName<QToolButton>(&form, u"imFindBigNameFP"_s)->click();
    EXPECT_EQ(order, u"ΕΝΑΣ"_s);
    EXPECT_EQ(Box(u"edBigName"_s)->text(), u"ΠΛΗΚΤΡΟΛΟΓΗΜΕΝΟ"_s);
    EXPECT_EQ(form.CustCode(), 0);
}

TEST_F(NewCustTest, TheTaxOfficePictureFillsTheBoxOfTheShownKind) {
    // The tax-office table is made with two rows so that choosing the second can be told from the
    // default first.
    ASSERT_TRUE(CreateDOYSTable(u"Tables\\DOYS.DB"_s, {{u"0001"_s, u"Δ.Ο.Υ. ΔΟΚΙΜΗΣ Α΄"_s},
                                                       {u"0002"_s, u"Δ.Ο.Υ. ΔΟΚΙΜΗΣ Β΄"_s}}));
    Type(u"edDOY"_s, u"ΠΑΛΙΑ"_s);
    // A cancelled picker leaves the typed tax office unchanged.
    prompts.OnDialog([](QDialog&) { return int(QDialog::Rejected); });
    FindByName<QToolButton>(&form, u"imLoadDOY"_s)->click();
    EXPECT_EQ(Box(u"edDOY"_s)->text(), u"ΠΑΛΙΑ"_s);

    // Down then Return in the picker's grid picks the second row.
    const auto chooseSecond = Then([](QDialog& d) {
        auto* grid = FindByName<PickerGrid>(&d, u"grJobs"_s);
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Return);
    });
    prompts.OnDialog(chooseSecond);
    FindByName<QToolButton>(&form, u"imLoadDOY"_s)->click();
    EXPECT_EQ(Box(u"edDOY"_s)->text(), u"Δ.Ο.Υ. ΔΟΚΙΜΗΣ Β΄"_s);

    test::Click(&form, u"cbNomiko"_s);
    prompts.OnDialog(chooseSecond);
    // The legal picker fills edNDOY and also edDOY with the same office.
    FindByName<QToolButton>(&form, u"imNDOY"_s)->click();
    EXPECT_EQ(Box(u"edNDOY"_s)->text(), u"Δ.Ο.Υ. ΔΟΚΙΜΗΣ Β΄"_s);
    EXPECT_EQ(Box(u"edDOY"_s)->text(), u"Δ.Ο.Υ. ΔΟΚΙΜΗΣ Β΄"_s);
    // The look-ups must leave the tax-office table closed.
    EXPECT_FALSE(Files().tblDOYS.IsOpen());
}

TEST_F(NewCustTest, EnterAndDownMoveToTheNextBoxUpToThePreviousAndEnterNeverSaves) {
    // Key clicks need an active window, not just a shown one.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Focus starts on the tax number box; Return and Down move forward, Up moves back.
    EXPECT_EQ(QApplication::focusWidget(), Box(u"edAFM"_s));
    QTest::keyClick(Box(u"edAFM"_s), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Box(u"edAT"_s));
    QTest::keyClick(Box(u"edAT"_s), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), Box(u"edPassport"_s));
    QTest::keyClick(Box(u"edPassport"_s), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), Box(u"edAT"_s));
    // No prompt and the window still open: Enter did not trigger a save.
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_TRUE(form.isVisible());
    // Esc with nothing changed closes at once as Rejected, without asking.
    QTest::keyClick(Box(u"edAT"_s), Qt::Key_Escape);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(NewCustTest, EscWithChangesAsksAndEachAnswerDoesItsPart) {
    const QString question =
        u"Να γίνει αποθήκευση των αλλαγών του συναλλασσόμενου πριν το κλείσιμο;"_s;
    struct Case {
        const char* name;
        PromptResult answer;
        bool visible;     // the form still open afterwards
        int result;       // the form's result code
        QString passport; // what the register holds afterwards
    };
    // The Yes case comes last on purpose: it is the only one that creates register row 1, so the
    // earlier "?" checks (no row) still hold.
    const Case cases[] = {
        {"Άκυρο stays with the changes", PromptResult::Cancel, true, 0, u"?"_s},
        {"Όχι discards them", PromptResult::No, false, QDialog::Rejected, u"?"_s},
        {"Ναι saves, then closes", PromptResult::Yes, false, QDialog::Accepted, u"Κ0012345"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh dialog per case, so each starts unmodified in new-entry mode.
        TfiNewCust entry;
        entry.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&entry));
        auto* passport = FindByName<QLineEdit>(&entry, u"edPassport"_s);
        passport->setText(u"Κ0012345"_s);
        EXPECT_TRUE(entry.Modified());
        // Prompts asked before this pass are skipped by indexing from before.
        const size_t before = prompts.asked().size();
        prompts.Answer(c.answer);
        // Yes also triggers the save's success message, which needs its own queued answer.
        if (c.answer == PromptResult::Yes)
            prompts.Answer(PromptResult::Ok); // the save's own message
        QTest::keyClick(passport, Qt::Key_Escape);
        ASSERT_GT(prompts.asked().size(), before);
        EXPECT_EQ(prompts.asked().at(before).text, question);
        EXPECT_EQ(prompts.asked().at(before).buttons, PromptButtons::YesNoCancel);
        EXPECT_EQ(entry.isVisible(), c.visible);
        EXPECT_EQ(entry.result(), c.result);
        // Whatever the answer, the typed text is not cleared.
        EXPECT_EQ(passport->text(), u"Κ0012345"_s);
        EXPECT_EQ(Stored(1, u"Passport"_s), c.passport);
    }
}

TEST_F(NewCustTest, WithoutChangesTheFormClosesAtOnceLoadedOrCleared) {
    AddParties({Person(1, u"090000001"_s, u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s, u"Α"_s)});
    // Modified compares against the loaded values, so typing a change sets it and typing back the
    // loaded text clears it.
    form.LoadCust(ReadCustRow(Files().tblCust.TableName(), 1), true);
    EXPECT_FALSE(form.Modified());
    Type(u"edBigName"_s, u"ΠΑΠΑΔΟΠΟΥΛΟΥ"_s);
    EXPECT_TRUE(form.Modified());
    Type(u"edBigName"_s, u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s); // back as loaded
    EXPECT_FALSE(form.Modified());
    // Clearing leaves an unmodified new entry, so Close rejects without asking.
    Button(u"btClear"_s)->click();
    EXPECT_FALSE(form.Modified());
    form.show();
    Button(u"btClose"_s)->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_TRUE(prompts.texts().isEmpty());
}
