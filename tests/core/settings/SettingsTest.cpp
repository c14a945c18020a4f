/*
 * Drives the TfiSettings window through its named child widgets on top of OfficeFixture. The
 * fixture supplies the office folder, Core() records and a scripted prompt queue. Each test opens
 * a window, sets boxes and presses buttons, then checks the prompts shown and what reached disk:
 * the marker files, PARAM/Symb.Prm, PARAM/Online.ini and the two act type tables. Helpers write
 * act types straight into their tables and read them back as "name:flags" strings, so each
 * expectation fits on one line. Open must run before any widget lookup, because every lookup
 * searches the current form.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "core/office/NotaryRecord.h"
#include "core/office/OfficeFixture.h"
#include "core/office/TableDefs.h"
#include "core/online/OnlineSettings.h"
#include "core/settings/Settings.h"
#include "core/widgets/KVEdits.h"
#include "platform/table/Table.h"

// The settings window: marker files, the notary's details and the act types.

namespace {

// The success message shown after the notary details are saved, shared by the tests that save
// them.
const QString kNotarySaved =
    u"Η αποθήκευση των στοιχείων του συμβολαιογράφου ολοκληρώθηκε με επιτυχία."_s;

class SettingsTest : public OfficeFixture {
protected:
    // The window is destroyed in the derived destructor body, which runs before OfficeFixture's
    // destructor.
    ~SettingsTest() override { form.reset(); }

    // Resetting first destroys the old window before the new one is built, so the new one reads
    // the files exactly as the old one left them.
    TfiSettings& Open() {
        form.reset();
        form = std::make_unique<TfiSettings>();
        return *form;
    }
    // Looks up a child of the current form by object name, cast to T (QWidget when no type is
    // given).
    template <typename T = QWidget> T* W(const QString& name) const {
        return test::Find<T>(form.get(), name);
    }
    QListWidget* TypeList() const { return W<QListWidget>(u"lbPraxeis"_s); }
    // The act type's feature boxes, Check1 to Check7.
    QCheckBox* Flag(int n) const {
        // The order matches Check1 to Check7, with n counted from zero, so Flag(0) is Check1 and
        // Flag(6) is Check7.
        static const QStringList names = {u"cbSynallassomenoi"_s,
                                          u"cbEggrafa"_s,
                                          u"cbAntikeimenikes"_s,
                                          u"cbEntypaForologias"_s,
                                          u"cbKinitesAxies"_s,
                                          u"cbDikaiologitika"_s,
                                          u"cbFPA"_s};
        return W<QCheckBox>(names.value(n));
    }
    void Press(const QString& button) { test::Click(form.get(), button); }

    // An act type written straight into its table, made first when missing.
    void AddType(const TableDef& def, const QString& descr, QList<QVariant> checks) {
        // Written as "Tables\<name>.db" under the office folder, the same name Stored reads back.
        const QString path = OfficePathForWrite(u"Tables\\"_s + def.name + u".db"_s);
        // The table file is created only when missing, so a second AddType for the same table
        // appends a row.
        if (!QFileInfo::exists(path)) {
            ASSERT_TRUE(CreateTableFile(path, def));
        }
        Table t;
        ASSERT_TRUE(t.Open(path, def)) << t.LastError().toStdString();
        ASSERT_TRUE(t.Insert());
        t.FieldByName(u"Descr"_s).SetString(descr);
        // checks[n] goes to Check(n+1); fields past the end of the list are left as Insert made
        // them.
        for (int n = 0; n < checks.size(); ++n)
            t.FieldByName(u"Check%1"_s.arg(n + 1)).SetValue(checks[n]);
        ASSERT_TRUE(t.Post()) << t.LastError().toStdString();
    }
    // name: the checks as "1100000", a blank for an empty field.
    QStringList Stored(const TableDef& def) const {
        QStringList rows;
        // A table whose file was never made reads as no rows.
        const QString path = OfficePath(u"Tables\\"_s + def.name + u".db"_s);
        if (!QFileInfo::exists(path))
            return rows;
        Table t;
        EXPECT_TRUE(t.Open(path, def));
        for (t.First(); !t.Eof(); t.Next()) {
            QString checks;
            for (int n = 1; n <= 7; ++n) {
                const ConstTableField f = t.FieldByName(u"Check%1"_s.arg(n));
                // Each flag becomes one character: its integer as a digit, or a space when null.
                // For example, {1,1,0,0,0,0,0} reads as "1100000".
                checks += f.IsNull() ? u' ' : QChar(u'0' + f.AsInteger());
            }
            rows << t.FieldByName(u"Descr"_s).AsString() + u':' + checks;
        }
        return rows;
    }
    QStringList Listed() const {
        QStringList out;
        for (int i = 0; i < TypeList()->count(); ++i)
            out << TypeList()->item(i)->text();
        return out;
    }
    // Reads the seven boxes in Check1 to Check7 order as '1' or '0', matching the layout Stored
    // uses.
    QString Ticked() const {
        QString out;
        for (int n = 0; n < 7; ++n)
            out += Flag(n)->isChecked() ? u'1' : u'0';
        return out;
    }
    void Choose(const QString& type) {
        // Matches the whole text exactly; a missing name fails the test and leaves the selection
        // unchanged.
        const auto found = TypeList()->findItems(type, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << type.toStdString();
        TypeList()->setCurrentItem(found.first());
    }
    // The new-type dialog, filled and accepted (or left).
    void ScriptNewType(const QString& descr, bool allowDelete, bool accept = true) {
        // Queues a handler for the next dialog, so it must be called before pressing btNewPraxi.
        // Button1 accepts and Button2 leaves; the dialog's result is handed back to the prompt
        // queue.
        prompts.OnDialog([=](QDialog& d) {
            EXPECT_EQ(d.objectName(), u"fiNewPraxiFutures"_s);
            auto* deletable = test::Find<QCheckBox>(&d, u"cbAllowDelete"_s);
            EXPECT_TRUE(deletable->isChecked()); // ticked when it opens
            test::Find<QLineEdit>(&d, u"edPraxiDescr"_s)->setText(descr);
            deletable->setChecked(allowDelete);
            test::Click(&d, accept ? u"Button1"_s : u"Button2"_s);
            return d.result();
        });
    }

    // Stays null until Open is called.
    std::unique_ptr<TfiSettings> form;
};

// An absent marker file means the box is at its default: update checking ticked, opening the last
// act unticked. A click writes "Not OK\n" and a second click removes the file.
TEST_F(SettingsTest, MarkerFilesFollowTheStartUpBoxes) {
    Open();
    EXPECT_TRUE(W<QCheckBox>(u"cbAutoCheckUpdate"_s)->isChecked());
    EXPECT_FALSE(W<QCheckBox>(u"cbOpenatLastPraxi"_s)->isChecked());
    EXPECT_FALSE(Exists(u"Autocheck17.ini"_s));
    EXPECT_FALSE(Exists(u"OpenPraxi.ini"_s));

    W<QCheckBox>(u"cbAutoCheckUpdate"_s)->click();
    EXPECT_EQ(office.ReadFile(u"Autocheck17.ini"_s), "Not OK\n");
    W<QCheckBox>(u"cbOpenatLastPraxi"_s)->click();
    EXPECT_EQ(office.ReadFile(u"OpenPraxi.ini"_s), "Not OK\n");
    Open();
    EXPECT_FALSE(W<QCheckBox>(u"cbAutoCheckUpdate"_s)->isChecked());
    EXPECT_TRUE(W<QCheckBox>(u"cbOpenatLastPraxi"_s)->isChecked());

    W<QCheckBox>(u"cbAutoCheckUpdate"_s)->click();
    W<QCheckBox>(u"cbOpenatLastPraxi"_s)->click();
    EXPECT_FALSE(Exists(u"Autocheck17.ini"_s));
    EXPECT_FALSE(Exists(u"OpenPraxi.ini"_s));

    // Only existence counts; opening the window writes an existing marker again.
    office.WriteFile(u"autocheck17.INI"_s, "x");
    // The lower-case marker counts as present, so the file lookup ignores case. The marker is
    // rewritten under its existing name, and no Autocheck17.ini is made.
    Open();
    EXPECT_FALSE(W<QCheckBox>(u"cbAutoCheckUpdate"_s)->isChecked());
    EXPECT_EQ(office.ReadFile(u"autocheck17.INI"_s), "Not OK\n");
    EXPECT_FALSE(Exists(u"Autocheck17.ini"_s));
}

TEST_F(SettingsTest, CategoriesShowTheirPageAlone) {
    Open();
    EXPECT_EQ(W<QListWidget>(u"lbSettings"_s)->count(), 3);
    EXPECT_EQ(W<QListWidget>(u"lbSettings"_s)->item(2)->text(), u"Παραμετροποίηση πράξεων"_s);
    // Rows are visited out of order to check that moving back also hides the other pages; row n
    // always shows tab n alone.
    for (int row : {1, 2, 0}) {
        W<QListWidget>(u"lbSettings"_s)->setCurrentRow(row);
        EXPECT_EQ(W<QTabWidget>(u"pgSettings"_s)->currentIndex(), row);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(W<QTabWidget>(u"pgSettings"_s)->isTabVisible(i), i == row) << row << " " << i;
    }
}

TEST_F(SettingsTest, NotaryDetailsAreSavedCutToTheirFields) {
    Open();
    W<QListWidget>(u"lbSettings"_s)->setCurrentRow(1);
    const QString surname = u"ΠΑΠΑΔΟΠΟΥΛΟΥ-ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΥ ΑΙΚΑΤΕΡΙΝ"_s;
    // Guards the test: the surname must be longer than the 35 characters the field holds.
    ASSERT_EQ(surname.size(), 40);
    W<QLineEdit>(u"edBigName1"_s)->setText(surname);
    W<QLineEdit>(u"edName1"_s)->setText(u"ΕΛΕΝΗ"_s);
    W<QLineEdit>(u"edAFM1"_s)->setText(u"123456783"_s);
    W<QLineEdit>(u"edEdra1"_s)->setText(u"ΔΟΚΙΜΗ"_s);
    W<QLineEdit>(u"edAdress1"_s)->setText(u"ΑΝΘΕΩΝ 12"_s);
    W<QLineEdit>(u"edphone1"_s)->setText(u"2101234567"_s);
    W<QCheckBox>(u"cbAutoUpdateSymb"_s)->setChecked(true);
    Press(u"btSaveSymb"_s);
    EXPECT_EQ(prompts.texts(), QStringList{kNotarySaved});

    const QByteArray file = office.ReadFile(u"PARAM/Symb.Prm"_s);
    ASSERT_EQ(file.size(), NotaryLayout::Size);
    // The file is byte for byte the in-memory record image.
    EXPECT_EQ(file, Core().NotaryRecord.image.bytes());
    const TNotaryRec& r = Core().NotaryRecord;
    EXPECT_EQ(r.BigName(), surname.left(35));
    // The first byte holds the stored length, here 35 after the cut from 40.
    EXPECT_EQ(quint8(file[0]), 35);
    EXPECT_EQ(r.Phone(), u"2101234567"_s);
    EXPECT_TRUE(r.AutoUpdateSymb());
    // The AutoUpdateSymb tick is stored as the byte at offset 191.
    EXPECT_EQ(quint8(file[191]), 1);

    Open();
    EXPECT_EQ(W<QLineEdit>(u"edBigName1"_s)->text(), surname.left(35));
    EXPECT_EQ(W<QLineEdit>(u"edAdress1"_s)->text(), u"ΑΝΘΕΩΝ 12"_s);
    EXPECT_TRUE(W<QCheckBox>(u"cbAutoUpdateSymb"_s)->isChecked());
}

TEST_F(SettingsTest, NotaryBoxesTakeNoMoreThanTheirFieldsHold) {
    Open();
    const struct {
        const char* box;
        TextField field;
    } boxes[] = {{"edBigName1", NotaryLayout::BigName}, {"edName1", NotaryLayout::Name},
                 {"edAFM1", NotaryLayout::AFM},         {"edEdra1", NotaryLayout::Edra},
                 {"edAdress1", NotaryLayout::Adress},   {"edphone1", NotaryLayout::Phone}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box);
        auto* edit = W<QLineEdit>(QString::fromLatin1(b.box));
        EXPECT_EQ(edit->maxLength(), b.field.capacity);
        edit->clear();
        // Typing capacity + 5 characters stops at capacity, because maxLength blocks the extra key
        // presses.
        QTest::keyClicks(edit, QString(b.field.capacity + 5, u'1'));
        EXPECT_EQ(edit->text().size(), b.field.capacity);
    }
}

TEST_F(SettingsTest, AnInvalidTaxNumberIsSavedOnlyOnYes) {
    Open();
    W<QLineEdit>(u"edBigName1"_s)->setText(u"ΠΑΠΑΔΟΠΟΥΛΟΥ"_s);
    // The number 123456789 fails the tax number check, so saving asks first.
    W<QLineEdit>(u"edAFM1"_s)->setText(u"123456789"_s);
    const QString question = u"Ο Α.Φ.Μ. 123456789 δεν είναι έγκυρος. Να γίνει η αποθήκευση;"_s;

    prompts.Answer(PromptResult::No);
    Press(u"btSaveSymb"_s);
    EXPECT_EQ(prompts.texts(), QStringList{question});
    EXPECT_EQ(prompts.asked()[0].buttons, PromptButtons::YesNoDefaultNo);
    EXPECT_FALSE(Exists(u"PARAM/Symb.Prm"_s));
    // Answering No writes no file and leaves the in-memory record empty.
    EXPECT_TRUE(Core().NotaryRecord.BigName().isEmpty());
    EXPECT_EQ(W<QLineEdit>(u"edBigName1"_s)->text(), u"ΠΑΠΑΔΟΠΟΥΛΟΥ"_s); // the boxes keep it

    prompts.Answer(PromptResult::Yes);
    Press(u"btSaveSymb"_s);
    // mid(1) skips the question asked on the earlier No.
    EXPECT_EQ(prompts.texts().mid(1), (QStringList{question, kNotarySaved}));
    EXPECT_EQ(Core().NotaryRecord.AFM(), u"123456789"_s);
    EXPECT_TRUE(Exists(u"PARAM/Symb.Prm"_s));
}

TEST_F(SettingsTest, ServerAddressesAreWrittenIntoOnlineIniKeepingItsOtherLines) {
    // The existing file has a comment, an extra key and another section, all of which must survive
    // the save.
    office.WriteFile(u"PARAM/Online.ini"_s,
                     "; the maker's servers\n[Servers]\nUpdate=https://old.example\n"
                     "Other=1\n\n[Proxy]\nHost=none\n");
    Open();
    EXPECT_EQ(W<QLineEdit>(u"edUpdateServer"_s)->text(), u"https://old.example"_s);
    // The file has no video key, so its box starts empty.
    EXPECT_EQ(W<QLineEdit>(u"edVideoServer"_s)->text(), QString());

    W<QLineEdit>(u"edUpdateServer"_s)->setText(u" https://updates.example/a,b "_s);
    W<QLineEdit>(u"edVideoServer"_s)->setText(u"https://videos.example/v"_s);
    Press(u"btSaveServers"_s);
    EXPECT_EQ(prompts.texts(), QStringList{u"Οι διευθύνσεις του server αποθηκεύτηκαν."_s});
    // Leading and trailing spaces are trimmed, while the comma inside the address is kept.
    EXPECT_EQ(UpdateServer(), QUrl(u"https://updates.example/a,b"_s));
    EXPECT_EQ(VideoServer(), QUrl(u"https://videos.example/v"_s));
    const QString written = QString::fromUtf8(office.ReadFile(u"PARAM/Online.ini"_s));
    for (const QString& kept : {u"; the maker's servers"_s, u"Other=1"_s, u"[Proxy]\nHost=none"_s})
        EXPECT_TRUE(written.contains(kept)) << written.toStdString();
    // The old update address is replaced, not left beside the new one.
    EXPECT_FALSE(written.contains(u"old.example"_s));

    // Plain http and text that is no address are refused; the file stays as it was.
    for (const QString& bad : {u"http://videos.example"_s, u"videos"_s, u"https://a\"b"_s}) {
        SCOPED_TRACE(bad.toStdString());
        W<QLineEdit>(u"edVideoServer"_s)->setText(bad);
        Press(u"btSaveServers"_s);
        EXPECT_EQ(prompts.asked().back().kind, PromptKind::Error);
        EXPECT_TRUE(prompts.texts().last().contains(u"https://"_s));
        // Each refused value leaves the file exactly as the last good save wrote it.
        EXPECT_EQ(QString::fromUtf8(office.ReadFile(u"PARAM/Online.ini"_s)), written);
    }

    // An empty box removes its address; reopened, the window shows what the file holds.
    W<QLineEdit>(u"edVideoServer"_s)->clear();
    Press(u"btSaveServers"_s);
    // Saving an empty box leaves VideoServer() empty.
    EXPECT_FALSE(VideoServer());
    Open();
    EXPECT_EQ(W<QLineEdit>(u"edUpdateServer"_s)->text(), u"https://updates.example/a,b"_s);
    EXPECT_EQ(W<QLineEdit>(u"edVideoServer"_s)->text(), QString());
}

TEST_F(SettingsTest, ANotaryFileThatCannotBeWrittenIsReported) {
    // A folder sitting at the file's path makes writing the notary file fail.
    ASSERT_TRUE(QDir(office.path()).mkpath(u"PARAM/Symb.Prm"_s));
    Open();
    W<QLineEdit>(u"edBigName1"_s)->setText(u"ΝΕΟ"_s);
    Press(u"btSaveSymb"_s);
    // The save fails; reading the record back, the folder under the file's name is named.
    ASSERT_EQ(prompts.texts().size(), 2);
    EXPECT_TRUE(prompts.texts()[0].startsWith(
        u"Δεν ήταν δυνατή η αποθήκευση των στοιχείων του συμβολαιογράφου.\n"
        u"Δεν ήταν δυνατή η αποθήκευση του αρχείου %1/PARAM/Symb.Prm."_s.arg(office.path())))
        << prompts.texts()[0].toStdString();
    EXPECT_EQ(
        prompts.texts()[1],
        u"Το αρχείο %1/PARAM/Symb.Prm δεν διαβάστηκε: δεν είναι κανονικό αρχείο αλλά φάκελος."_s
            .arg(office.path()));
    // After the failed save, the record is read back from disk, which holds nothing, so the typed
    // name is dropped from memory.
    EXPECT_TRUE(Core().NotaryRecord.BigName().isEmpty()); // memory holds what the file holds
}

TEST_F(SettingsTest, ActTypesListedSortedWithTheirFlags) {
    AddType(KVPraxeisDef(), u"ΠΩΛΗΣΗ"_s, {0, 0, 1, 1, 0, 0, 1});
    AddType(KVPraxeisDef(), u"ΔΩΡΕΑ"_s, {1, 1, 0, 1, 0, 1, 0});
    AddType(CustPraxeisDef(), u"ΑΝΤΑΛΛΑΓΗ"_s, {1, 1, 2, 0, 1, 0, 0});
    Open();
    // Types from both tables appear together in one alphabetical list.
    EXPECT_EQ(Listed(), (QStringList{u"ΑΝΤΑΛΛΑΓΗ"_s, u"ΔΩΡΕΑ"_s, u"ΠΩΛΗΣΗ"_s}));

    Choose(u"ΑΝΤΑΛΛΑΓΗ"_s);
    // The stored values 1,1,2,0,1,0,0 show as "1100100", because only a stored 1 ticks a box.
    EXPECT_EQ(Ticked(), u"1100100"_s); // 2 is no flag
    // Stored 0 in the first two: shown ticked, saved as 1.
    Choose(u"ΠΩΛΗΣΗ"_s);
    // ΠΩΛΗΣΗ is stored as 0011001 but shows as 1111001, since the first two flags are always shown
    // ticked.
    EXPECT_EQ(Ticked(), u"1111001"_s);
    Flag(1)->click(); // cannot be cleared
    Flag(4)->click();
    EXPECT_EQ(Ticked(), u"1111101"_s);
    Press(u"btSavePraxi"_s);
    // Only the chosen row changes on save; ΔΩΡΕΑ keeps its stored flags. Saving asks nothing and
    // reports nothing.
    EXPECT_EQ(Stored(KVPraxeisDef()), (QStringList{u"ΔΩΡΕΑ:1101010"_s, u"ΠΩΛΗΣΗ:1111101"_s}));
    EXPECT_TRUE(prompts.texts().isEmpty());

    // Entering a box explains it.
    form->show();
    W<QListWidget>(u"lbSettings"_s)->setCurrentRow(2);
    // The window must be shown and active for setFocus to move focus and bring up the help text.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(W<QPlainTextEdit>(u"mmHelp"_s)->isHidden());
    Flag(6)->setFocus();
    EXPECT_FALSE(W<QPlainTextEdit>(u"mmHelp"_s)->isHidden());
    EXPECT_EQ(W<QPlainTextEdit>(u"mmHelp"_s)->toPlainText(),
              u"Επιλέγοντας αυτό το χαρακτηριστικό σημαίνει ότι σε κάθε πράξη αυτού του τύπου "
              u"που δημιουργείτε, \nΤο ποσό των δικαιωμάτων υπόκειται σε Φ.Π.Α."_s);
}

TEST_F(SettingsTest, NewTypesGoWhereTheirDeleteChoiceSays) {
    Open();
    // Leaving delete allowed puts the type in the CustPraxeis table; clearing it puts the type in
    // the KVPraxeis table.
    ScriptNewType(u"ΧΡΗΣΙΚΤΗΣΙΑ"_s, true);
    Press(u"btNewPraxi"_s);
    ScriptNewType(u"ΣΥΣΤΑΣΗ ΟΡΙΖΟΝΤΙΑΣ ΙΔΙΟΚΤΗΣΙΑΣ ΣΕ ΟΙΚΟΠΕΔΟ"_s, false);
    Press(u"btNewPraxi"_s);
    // New types are stored with all seven flag fields null, shown as seven spaces.
    EXPECT_EQ(Stored(CustPraxeisDef()), QStringList{u"ΧΡΗΣΙΚΤΗΣΙΑ:       "_s});
    // Cut to 30 characters by the dialog's box.
    EXPECT_EQ(Stored(KVPraxeisDef()), QStringList{u"ΣΥΣΤΑΣΗ ΟΡΙΖΟΝΤΙΑΣ ΙΔΙΟΚΤΗΣΙΑΣ:       "_s});
    // Both tables feed the list, sorted as in ActTypesListedSortedWithTheirFlags.
    EXPECT_EQ(Listed(), (QStringList{u"ΣΥΣΤΑΣΗ ΟΡΙΖΟΝΤΙΑΣ ΙΔΙΟΚΤΗΣΙΑΣ"_s, u"ΧΡΗΣΙΚΤΗΣΙΑ"_s}));

    // A name already in the target table adds nothing; leaving the dialog adds nothing.
    ScriptNewType(u"ΧΡΗΣΙΚΤΗΣΙΑ"_s, true);
    Press(u"btNewPraxi"_s);
    ScriptNewType(u"ΑΛΛΗ"_s, true, false);
    Press(u"btNewPraxi"_s);
    // The duplicate and the abandoned dialog leave the custom table with its single row.
    EXPECT_EQ(Stored(CustPraxeisDef()).size(), 1);

    // An empty description is refused in the dialog, which stays open.
    prompts.OnDialog([](QDialog& d) {
        // Text of spaces only counts as no description.
        test::Find<QLineEdit>(&d, u"edPraxiDescr"_s)->setText(u"   "_s);
        test::Click(&d, u"Button1"_s);
        // A result of 0 means the accept left the dialog unfinished; Button2 then closes it.
        EXPECT_EQ(d.result(), 0);
        test::Click(&d, u"Button2"_s);
        return d.result();
    });
    Press(u"btNewPraxi"_s);
    EXPECT_EQ(prompts.texts(), QStringList{u"Δεν έχετε δώσει περιγραφή της πράξης."_s});
    EXPECT_EQ(Stored(CustPraxeisDef()).size(), 1);
    EXPECT_EQ(Stored(KVPraxeisDef()).size(), 1);
}

TEST_F(SettingsTest, OnlyTheUsersTypesCanBeDeleted) {
    AddType(KVPraxeisDef(), u"ΠΩΛΗΣΗ"_s, {1, 1, 1, 1, 0, 0, 0});
    AddType(CustPraxeisDef(), u"ΑΝΤΑΛΛΑΓΗ"_s, {1, 1, 0, 0, 0, 0, 0});
    Open();
    Choose(u"ΠΩΛΗΣΗ"_s);
    // A type from the KVPraxeis table cannot be deleted: the press only shows a message and the
    // row stays.
    Press(u"btDeletePraxi"_s);
    EXPECT_EQ(
        prompts.texts(),
        QStringList{u"Οι ρυθμίσεις της πράξης που έχετε επιλέξει δεν μπορούν να διαγραφούν"_s});
    EXPECT_EQ(Stored(KVPraxeisDef()).size(), 1);

    Choose(u"ΑΝΤΑΛΛΑΓΗ"_s);
    prompts.Answer(PromptResult::No);
    // A custom type asks before deleting; answering No keeps it.
    Press(u"btDeletePraxi"_s);
    EXPECT_EQ(prompts.texts().last(), u"Να διαγραφούν οι ρυθμίσεις της πράξης ΑΝΤΑΛΛΑΓΗ;"_s);
    EXPECT_EQ(Stored(CustPraxeisDef()).size(), 1);
    prompts.Answer(PromptResult::Yes);
    Press(u"btDeletePraxi"_s);
    EXPECT_TRUE(Stored(CustPraxeisDef()).isEmpty());
    // The deleted type also leaves the list, and the other table's type remains.
    EXPECT_EQ(Listed(), QStringList{u"ΠΩΛΗΣΗ"_s});
}

// Mended: with no type chosen, saving or deleting says so instead of failing.
TEST_F(SettingsTest, NothingChosenIsRefusedWithAMessage) {
    AddType(CustPraxeisDef(), u"ΑΝΤΑΛΛΑΓΗ"_s, {1, 1, 0, 0, 0, 0, 0});
    Open();
    // The window opens with no act type selected.
    ASSERT_EQ(TypeList()->currentRow(), -1);
    Press(u"btSavePraxi"_s);
    Press(u"btDeletePraxi"_s);
    EXPECT_EQ(prompts.texts(), (QStringList{u"Δεν έχετε επιλέξει πράξη / υπόθεση."_s,
                                            u"Δεν έχετε επιλέξει πράξη / υπόθεση."_s}));
    // Neither refused press touches the stored row.
    EXPECT_EQ(Stored(CustPraxeisDef()), QStringList{u"ΑΝΤΑΛΛΑΓΗ:1100000"_s});
}

TEST_F(SettingsTest, EnterAndArrowsMoveBetweenControlsAndEnterPressesAButton) {
    AddType(CustPraxeisDef(), u"ΑΝΤΑΛΛΑΓΗ"_s, {1, 1, 0, 0, 0, 0, 0});
    Open();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    W<QListWidget>(u"lbSettings"_s)->setCurrentRow(1);
    W<QLineEdit>(u"edBigName1"_s)->setFocus();
    // Return moves focus to the next box, Down also moves forward and Up moves back.
    QTest::keyClick(W<QLineEdit>(u"edBigName1"_s), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), W<QLineEdit>(u"edName1"_s));
    QTest::keyClick(W<QLineEdit>(u"edName1"_s), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), W<QLineEdit>(u"edAFM1"_s));
    QTest::keyClick(W<QLineEdit>(u"edAFM1"_s), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), W<QLineEdit>(u"edName1"_s));

    // On a button, Enter presses it: the delete asks its question, answered No here.
    W<QListWidget>(u"lbSettings"_s)->setCurrentRow(2);
    W(u"btDeletePraxi"_s)->setFocus();
    prompts.Answer(PromptResult::No);
    QTest::keyClick(W(u"btDeletePraxi"_s), Qt::Key_Return);
    // The pressed button keeps the focus, and the window stays open after the No answer.
    EXPECT_EQ(QApplication::focusWidget(), W(u"btDeletePraxi"_s));
    EXPECT_EQ(prompts.texts(), QStringList{u"Να διαγραφούν οι ρυθμίσεις της πράξης ΑΝΤΑΛΛΑΓΗ;"_s});
    EXPECT_EQ(Stored(CustPraxeisDef()), QStringList{u"ΑΝΤΑΛΛΑΓΗ:1100000"_s});
    EXPECT_TRUE(form->isVisible());
}

} // namespace
