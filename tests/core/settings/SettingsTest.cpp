#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "core/office/OfficeFixture.h"
#include "core/office/TableDefs.h"
#include "core/settings/ActTypesPage.h"
#include "core/settings/NewPraxiFutures.h"
#include "core/settings/Settings.h"
#include "core/widgets/KVEdits.h"
#include "platform/table/Table.h"

// The settings window: marker files, the notary's details and the act types.

namespace {

class SettingsTest : public OfficeFixture {
protected:
    ~SettingsTest() override { form.reset(); }

    TfiSettings& Open() {
        form.reset();
        form = std::make_unique<TfiSettings>();
        return *form;
    }
    ActTypesPage& Types() const { return *form->ActTypes; }

    // An act type written straight into its table, made first when missing.
    void AddType(const TableDef& def, const QString& descr, QList<QVariant> checks) {
        const QString path = OfficePathForWrite(u"Tables\\"_s + def.name + u".db"_s);
        if (!QFileInfo::exists(path)) {
            ASSERT_TRUE(CreateTableFile(path, def));
        }
        Table t;
        ASSERT_TRUE(t.Open(path, def)) << t.LastError().toStdString();
        ASSERT_TRUE(t.Insert());
        t.FieldByName(u"Descr"_s).SetString(descr);
        for (int n = 0; n < checks.size(); ++n)
            t.FieldByName(u"Check%1"_s.arg(n + 1)).SetValue(checks[n]);
        ASSERT_TRUE(t.Post()) << t.LastError().toStdString();
    }
    // name: the checks as "1100000", a blank for an empty field.
    QStringList Stored(const TableDef& def) const {
        QStringList rows;
        const QString path = OfficePath(u"Tables\\"_s + def.name + u".db"_s);
        if (!QFileInfo::exists(path))
            return rows;
        Table t;
        EXPECT_TRUE(t.Open(path, def));
        for (t.First(); !t.Eof(); t.Next()) {
            QString checks;
            for (int n = 1; n <= 7; ++n) {
                const ConstTableField f = t.FieldByName(u"Check%1"_s.arg(n));
                checks += f.IsNull() ? u' ' : QChar(u'0' + f.AsInteger());
            }
            rows << t.FieldByName(u"Descr"_s).AsString() + u':' + checks;
        }
        return rows;
    }
    QStringList Listed() const {
        QStringList out;
        for (int i = 0; i < Types().lbPraxeis->count(); ++i)
            out << Types().lbPraxeis->item(i)->text();
        return out;
    }
    QString Ticked() const {
        QString out;
        for (QCheckBox* box : Types().Flags)
            out += box->isChecked() ? u'1' : u'0';
        return out;
    }
    void Choose(const QString& type) {
        const auto found = Types().lbPraxeis->findItems(type, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << type.toStdString();
        Types().lbPraxeis->setCurrentItem(found.first());
    }
    // The new-type dialog, filled and accepted (or left).
    void ScriptNewType(const QString& descr, bool allowDelete, bool accept = true) {
        prompts.OnDialog([=](QDialog& d) {
            auto& dialog = dynamic_cast<TfiNewPraxiFutures&>(d);
            EXPECT_TRUE(dialog.cbAllowDelete->isChecked()); // ticked when it opens
            dialog.edPraxiDescr->setText(descr);
            dialog.cbAllowDelete->setChecked(allowDelete);
            (accept ? dialog.Button1 : dialog.Button2)->click();
            return dialog.result();
        });
    }

    std::unique_ptr<TfiSettings> form;
};

TEST_F(SettingsTest, MarkerFilesFollowTheStartUpBoxes) {
    Open();
    EXPECT_TRUE(form->cbAutoCheckUpdate->isChecked());
    EXPECT_FALSE(form->cbOpenatLastPraxi->isChecked());
    EXPECT_FALSE(Exists(u"Autocheck17.ini"_s));
    EXPECT_FALSE(Exists(u"OpenPraxi.ini"_s));

    form->cbAutoCheckUpdate->click();
    EXPECT_EQ(office.ReadFile(u"Autocheck17.ini"_s), "Not OK\n");
    form->cbOpenatLastPraxi->click();
    EXPECT_EQ(office.ReadFile(u"OpenPraxi.ini"_s), "Not OK\n");
    Open();
    EXPECT_FALSE(form->cbAutoCheckUpdate->isChecked());
    EXPECT_TRUE(form->cbOpenatLastPraxi->isChecked());

    form->cbAutoCheckUpdate->click();
    form->cbOpenatLastPraxi->click();
    EXPECT_FALSE(Exists(u"Autocheck17.ini"_s));
    EXPECT_FALSE(Exists(u"OpenPraxi.ini"_s));

    // Only existence counts; opening the window writes an existing marker again.
    office.WriteFile(u"autocheck17.INI"_s, "x");
    Open();
    EXPECT_FALSE(form->cbAutoCheckUpdate->isChecked());
    EXPECT_EQ(office.ReadFile(u"autocheck17.INI"_s), "Not OK\n");
    EXPECT_FALSE(Exists(u"Autocheck17.ini"_s));
}

TEST_F(SettingsTest, CategoriesShowTheirPageAlone) {
    Open();
    EXPECT_EQ(form->lbSettings->count(), 3);
    EXPECT_EQ(form->lbSettings->item(2)->text(), u"Παραμετροποίηση πράξεων"_s);
    for (int row : {1, 2, 0}) {
        form->lbSettings->setCurrentRow(row);
        EXPECT_EQ(form->pgSettings->currentIndex(), row);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(form->pgSettings->isTabVisible(i), i == row) << row << " " << i;
    }
}

TEST_F(SettingsTest, NotaryDetailsAreSavedCutToTheirFields) {
    Open();
    form->lbSettings->setCurrentRow(1);
    const QString surname = u"ΠΑΠΑΔΟΠΟΥΛΟΥ-ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΥ ΑΙΚΑΤΕΡΙΝ"_s;
    ASSERT_EQ(surname.size(), 40);
    form->edBigName1->setText(surname);
    form->edName1->setText(u"ΕΛΕΝΗ"_s);
    form->edAFM1->setText(u"123456789"_s);
    form->edEdra1->setText(u"ΔΟΚΙΜΗ"_s);
    form->edAdress1->setText(u"ΑΝΘΕΩΝ 12"_s);
    form->edphone1->setText(u"2101234567"_s);
    form->cbAutoUpdateSymb->setChecked(true);
    form->btSaveSymb->click();

    const QByteArray file = office.ReadFile(u"PARAM/Symb.Prm"_s);
    ASSERT_EQ(file.size(), TNotaryRec::Size);
    EXPECT_EQ(file, Core().NotaryRecord.image.bytes());
    const TNotaryRec& r = Core().NotaryRecord;
    EXPECT_EQ(r.BigName(), surname.left(35));
    EXPECT_EQ(quint8(file[0]), 35);
    EXPECT_EQ(r.Phone(), u"2101234567"_s);
    EXPECT_TRUE(r.AutoUpdateSymb());
    EXPECT_EQ(quint8(file[191]), 1);

    Open();
    EXPECT_EQ(form->edBigName1->text(), surname.left(35));
    EXPECT_EQ(form->edAdress1->text(), u"ΑΝΘΕΩΝ 12"_s);
    EXPECT_TRUE(form->cbAutoUpdateSymb->isChecked());
}

TEST_F(SettingsTest, ANotaryFileThatCannotBeWrittenIsReported) {
    ASSERT_TRUE(QDir(office.path()).mkpath(u"PARAM/Symb.Prm"_s));
    Open();
    form->edBigName1->setText(u"ΝΕΟ"_s);
    form->btSaveSymb->click();
    EXPECT_EQ(prompts.texts(),
              QStringList{u"Δεν ήταν δυνατή η αποθήκευση των στοιχείων του συμβολαιογράφου."_s});
    EXPECT_TRUE(Core().NotaryRecord.BigName().isEmpty()); // memory holds what the file holds
}

TEST_F(SettingsTest, ActTypesListedSortedWithTheirFlags) {
    AddType(KVPraxeisDef(), u"ΠΩΛΗΣΗ"_s, {0, 0, 1, 1, 0, 0, 1});
    AddType(KVPraxeisDef(), u"ΔΩΡΕΑ"_s, {1, 1, 0, 1, 0, 1, 0});
    AddType(CustPraxeisDef(), u"ΑΝΤΑΛΛΑΓΗ"_s, {1, 1, 2, 0, 1, 0, 0});
    Open();
    EXPECT_EQ(Listed(), (QStringList{u"ΑΝΤΑΛΛΑΓΗ"_s, u"ΔΩΡΕΑ"_s, u"ΠΩΛΗΣΗ"_s}));

    Choose(u"ΑΝΤΑΛΛΑΓΗ"_s);
    EXPECT_EQ(Ticked(), u"1100100"_s); // 2 is no flag
    // Stored 0 in the first two: shown ticked, saved as 1.
    Choose(u"ΠΩΛΗΣΗ"_s);
    EXPECT_EQ(Ticked(), u"1111001"_s);
    Types().Flags[1]->click(); // cannot be cleared
    Types().Flags[4]->click();
    EXPECT_EQ(Ticked(), u"1111101"_s);
    Types().btSavePraxi->click();
    EXPECT_EQ(Stored(KVPraxeisDef()), (QStringList{u"ΔΩΡΕΑ:1101010"_s, u"ΠΩΛΗΣΗ:1111101"_s}));
    EXPECT_TRUE(prompts.texts().isEmpty());

    // Entering a box explains it.
    form->show();
    form->lbSettings->setCurrentRow(2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(Types().mmHelp->isHidden());
    Types().Flags[6]->setFocus();
    EXPECT_FALSE(Types().mmHelp->isHidden());
    EXPECT_EQ(Types().mmHelp->toPlainText(),
              u"Επιλέγοντας αυτό το χαρακτηριστικό σημαίνει ότι σε κάθε πράξη αυτού του τύπου "
              u"που δημιουργείτε, \nΤο ποσό των δικαιωμάτων υπόκειται σε Φ.Π.Α."_s);
}

TEST_F(SettingsTest, NewTypesGoWhereTheirDeleteChoiceSays) {
    Open();
    ScriptNewType(u"ΧΡΗΣΙΚΤΗΣΙΑ"_s, true);
    Types().btNewPraxi->click();
    ScriptNewType(u"ΣΥΣΤΑΣΗ ΟΡΙΖΟΝΤΙΑΣ ΙΔΙΟΚΤΗΣΙΑΣ ΣΕ ΟΙΚΟΠΕΔΟ"_s, false);
    Types().btNewPraxi->click();
    EXPECT_EQ(Stored(CustPraxeisDef()), QStringList{u"ΧΡΗΣΙΚΤΗΣΙΑ:       "_s});
    // Cut to 30 characters by the dialog's box.
    EXPECT_EQ(Stored(KVPraxeisDef()), QStringList{u"ΣΥΣΤΑΣΗ ΟΡΙΖΟΝΤΙΑΣ ΙΔΙΟΚΤΗΣΙΑΣ:       "_s});
    EXPECT_EQ(Listed(), (QStringList{u"ΣΥΣΤΑΣΗ ΟΡΙΖΟΝΤΙΑΣ ΙΔΙΟΚΤΗΣΙΑΣ"_s, u"ΧΡΗΣΙΚΤΗΣΙΑ"_s}));

    // A name already in the target table adds nothing; leaving the dialog adds nothing.
    ScriptNewType(u"ΧΡΗΣΙΚΤΗΣΙΑ"_s, true);
    Types().btNewPraxi->click();
    ScriptNewType(u"ΑΛΛΗ"_s, true, false);
    Types().btNewPraxi->click();
    EXPECT_EQ(Stored(CustPraxeisDef()).size(), 1);

    // An empty description is refused in the dialog, which stays open.
    prompts.OnDialog([](QDialog& d) {
        auto& dialog = dynamic_cast<TfiNewPraxiFutures&>(d);
        dialog.edPraxiDescr->setText(u"   "_s);
        dialog.Button1->click();
        EXPECT_EQ(dialog.result(), 0);
        dialog.Button2->click();
        return dialog.result();
    });
    Types().btNewPraxi->click();
    EXPECT_EQ(prompts.texts(), QStringList{u"Δεν έχετε δώσει περιγραφή της πράξης."_s});
    EXPECT_EQ(Stored(CustPraxeisDef()).size(), 1);
    EXPECT_EQ(Stored(KVPraxeisDef()).size(), 1);
}

TEST_F(SettingsTest, OnlyTheUsersTypesCanBeDeleted) {
    AddType(KVPraxeisDef(), u"ΠΩΛΗΣΗ"_s, {1, 1, 1, 1, 0, 0, 0});
    AddType(CustPraxeisDef(), u"ΑΝΤΑΛΛΑΓΗ"_s, {1, 1, 0, 0, 0, 0, 0});
    Open();
    Choose(u"ΠΩΛΗΣΗ"_s);
    Types().btDeletePraxi->click();
    EXPECT_EQ(
        prompts.texts(),
        QStringList{u"Οι ρυθμίσεις της πράξης που έχετε επιλέξει δεν μπορούν να διαγραφούν"_s});
    EXPECT_EQ(Stored(KVPraxeisDef()).size(), 1);

    Choose(u"ΑΝΤΑΛΛΑΓΗ"_s);
    prompts.Answer(PromptResult::No);
    Types().btDeletePraxi->click();
    EXPECT_EQ(prompts.texts().last(), u"Να διαγραφούν οι ρυθμίσεις της πράξης ΑΝΤΑΛΛΑΓΗ;"_s);
    EXPECT_EQ(Stored(CustPraxeisDef()).size(), 1);
    prompts.Answer(PromptResult::Yes);
    Types().btDeletePraxi->click();
    EXPECT_TRUE(Stored(CustPraxeisDef()).isEmpty());
    EXPECT_EQ(Listed(), QStringList{u"ΠΩΛΗΣΗ"_s});
}

// Mended: with no type chosen, saving or deleting says so instead of failing.
TEST_F(SettingsTest, NothingChosenIsRefusedWithAMessage) {
    AddType(CustPraxeisDef(), u"ΑΝΤΑΛΛΑΓΗ"_s, {1, 1, 0, 0, 0, 0, 0});
    Open();
    ASSERT_EQ(Types().lbPraxeis->currentRow(), -1);
    Types().btSavePraxi->click();
    Types().btDeletePraxi->click();
    EXPECT_EQ(prompts.texts(), (QStringList{u"Δεν έχετε επιλέξει πράξη / υπόθεση."_s,
                                            u"Δεν έχετε επιλέξει πράξη / υπόθεση."_s}));
    EXPECT_EQ(Stored(CustPraxeisDef()), QStringList{u"ΑΝΤΑΛΛΑΓΗ:1100000"_s});
}

TEST_F(SettingsTest, EnterAndArrowsMoveBetweenControlsWithoutPressingButtons) {
    AddType(CustPraxeisDef(), u"ΑΝΤΑΛΛΑΓΗ"_s, {1, 1, 0, 0, 0, 0, 0});
    Open();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->lbSettings->setCurrentRow(1);
    form->edBigName1->setFocus();
    QTest::keyClick(form->edBigName1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form->edName1);
    QTest::keyClick(form->edName1, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), form->edAFM1);
    QTest::keyClick(form->edAFM1, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), form->edName1);

    // On a button, Enter moves on and presses nothing: no save, no question.
    form->lbSettings->setCurrentRow(2);
    Types().btDeletePraxi->setFocus();
    QTest::keyClick(Types().btDeletePraxi, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), Types().btDeletePraxi);
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_TRUE(form->isVisible());
}

} // namespace
