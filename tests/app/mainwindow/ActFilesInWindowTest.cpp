#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

#include "app/startup/AppFixture.h"
#include "common/ChildProcess.h"
#include "core/acts/ActRegister.h"
#include "core/office/Files.h"
#include "core/overview/ActNotes.h"
#include "core/state/CoreState.h"
#include "platform/base/ObjectNames.h"

using namespace Qt::StringLiterals;

namespace {

// Between the parts of what a copy of the test process reports.
const QString kSep = u"\x1e"_s;

// The act's notes and folders as the clerk meets them in the overview, docked in the main
// window, where the modes or the disk refuse. A refusal of the modes needs a copy of the test
// process without root's rights, and a full disk a copy whose files cannot grow: each case runs
// the clerk's keys in such a copy, and the disk is judged here afterwards.
class ActFilesInWindow : public test::MainWindowTest {
protected:
    ActFilesInWindow() {
        OpenNewAct(u"ΠΩΛΗΣΗ ΟΙΚΟΠΕΔΟΥ"_s);
        SizeAsOnSmallScreen();
    }
    QString Folder() const { return u"DATA/"_s + Core().CurPraxi.IlvaroID(); }
    QString Tables() const { return Folder() + u"/TABLES"_s; }
    QString Notes() const { return Tables() + u"/Details.txt"_s; }
    QString Shown(const QString& relative) const {
        return QDir::toNativeSeparators(office.path() + u'/' + relative);
    }
    void SetMode(const QString& relative, QFile::Permissions mode) const {
        ASSERT_TRUE(QFile::setPermissions(office.path() + u'/' + relative, mode))
            << relative.toStdString();
    }
    // Every folder and file of the office open to every user: only the modes a case sets refuse.
    void OpenToEveryone() const {
        const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                         QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        const auto enter = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        QFile::setPermissions(office.path(), all | enter);
        QDirIterator it(office.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry = it.nextFileInfo();
            QFile::setPermissions(entry.filePath(), entry.isDir() ? all | enter : all);
        }
    }
    // The clerk's keys for a forked copy, which has the window but not the threads that paint
    // it (painting there would wait on them forever): there the window paints nothing.
    std::function<QString()> InCopy(const std::function<QString()>& body) {
        return [this, body] {
            window->setUpdatesEnabled(false);
            return body();
        };
    }
    // The overview docked on its general page.
    QWidget* Overview() {
        Click("mn1lb1");
        Settle();
        return Core().DockedSheet.data();
    }
    // The clerk's edit of the general page: a new description typed, then notes typed, or
    // pasted when paste is given; the page saved with its button.
    void TypeAndSave(QWidget* overview, const QString& descr, const QString& paste = {}) {
        auto* description = test::Find<QLineEdit>(overview, u"edPraxiDescr"_s);
        description->setFocus();
        description->selectAll();
        test::TypeText(description, descr);
        auto* notes = test::Find<QPlainTextEdit>(overview, u"mmIlvaroDetails"_s);
        notes->setFocus();
        Settle();
        if (paste.isEmpty()) {
            test::TypeText(notes, u"νέες σημειώσεις"_s);
        } else {
            QApplication::clipboard()->setText(paste);
            QTest::keyClick(notes, Qt::Key_V, Qt::ControlModifier);
        }
        Settle();
        test::Click(overview, u"btSaveGenika"_s);
        Settle();
    }
    static QString StoredDescription() {
        ActiveActs acts;
        const std::vector<ActListRow> rows = ReadActList(acts.Cursor());
        return rows.empty() ? QString() : rows.front().descr;
    }
    QStringList StagedNotes() const {
        return QDir(office.path() + u'/' + Tables())
            .entryList(QDir::Files)
            .filter(u"Details.txt."_s, Qt::CaseInsensitive);
    }
};

// Notes the overview could not show whole are shown, never saved over: the box takes no keys,
// the save writes the act's row and says that the notes were kept, and the file is unchanged.
TEST_F(ActFilesInWindow, NotesThatCouldNotBeReadAreNeverReplaced) {
    const QByteArray old = u"Παλιές σημειώσεις του συμβολαιογράφου\n"_s.toUtf8();
    const struct {
        const char* name;
        QByteArray bytes;
        bool unreadable; // the file's modes refuse the clerk
        QString descr;   // typed by the clerk
        QString note;    // what the page says of the file
    } cases[] = {
        {"a file the clerk may not read", old, true, u"ΠΩΛΗΣΗ ΑΓΡΟΥ"_s,
         u"Το αρχείο %1 δεν διαβάστηκε: οι σημειώσεις του δεν εμφανίζονται και δεν αλλάζουν από "
         u"εδώ."_s},
        {"a file too long to show whole", old + QByteArray(kMaxNotesBytes, ' '), false,
         u"ΠΩΛΗΣΗ ΔΙΑΜΕΡΙΣΜΑΤΟΣ"_s,
         u"Το αρχείο %1 είναι μεγαλύτερο από 256 KB: εμφανίζεται μόνο η αρχή του και δεν αλλάζει "
         u"από εδώ."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        office.WriteFile(Notes(), c.bytes);
        const auto clerk = [this, &c] {
            QWidget* overview = Overview();
            const auto* notes = test::Find<QPlainTextEdit>(overview, u"mmIlvaroDetails"_s);
            const auto* kept = FindByName<QLabel>(overview, u"lbNotesKept"_s);
            const QString note = kept && kept->isVisibleTo(overview) ? kept->text() : QString();
            TypeAndSave(overview, c.descr);
            return QStringList{notes->isReadOnly() ? u"read-only"_s : u"editable"_s, note,
                               notes->toPlainText().left(40)}
                       .join(kSep) +
                   kSep + prompts.texts().join(kSep);
        };
        std::optional<QString> said;
        if (c.unreadable) {
            OpenToEveryone();
            SetMode(Notes(), QFile::ReadOwner | QFile::WriteOwner);
            said = test::RunAsUnprivilegedUser(InCopy(clerk));
        } else {
            said = clerk();
        }
        ASSERT_TRUE(said.has_value());
        const QStringList parts = said->split(kSep);
        ASSERT_GE(parts.size(), 4) << said->toStdString();
        EXPECT_EQ(parts[0], u"read-only"_s);
        EXPECT_EQ(parts[1], c.note.arg(Shown(Notes())));
        EXPECT_FALSE(parts[2].contains(u"νέες"_s)) << parts[2].toStdString();
        EXPECT_EQ(parts.back(),
                  u"Η αποθήκευση των γενικών στοιχείων της πράξης ολοκληρώθηκε με επιτυχία.\nΟι "
                  u"σημειώσεις της πράξης (αρχείο %1) έμειναν όπως ήταν."_s.arg(Shown(Notes())));
        EXPECT_EQ(office.ReadFile(Notes()), c.bytes);
        EXPECT_EQ(StoredDescription(), c.descr);
        EXPECT_EQ(StagedNotes(), QStringList());
    }
}

// A folder of the act that the clerk may not read is named once, with the refusal, when the
// overview reads the act's tables; its tables are not called missing.
TEST_F(ActFilesInWindow, AFolderThatMayNotBeReadIsNamedOnce) {
    const struct {
        const char* name;
        QString folder;
        QFile::Permissions mode;
    } cases[] = {
        {"the tables' folder closed", Tables(), {}},
        {"the tables' folder listed but not entered", Tables(),
         QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther},
        {"the act's folder closed", Folder(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenToEveryone();
        SetMode(c.folder, c.mode);
        const std::optional<QString> said = test::RunAsUnprivilegedUser(InCopy([this] {
            Overview();
            return prompts.texts().join(kSep);
        }));
        OpenToEveryone();
        ASSERT_TRUE(said.has_value());
        const QString refusal = u"Δεν ήταν δυνατό να διαβαστεί ο φάκελος %1.\n(δεν επιτρέπεται η "
                                u"ανάγνωση του φακέλου)"_s.arg(Shown(c.folder));
        EXPECT_EQ(said->count(refusal), 1) << said->toStdString();
        EXPECT_FALSE(said->contains(u"Δεν βρέθηκε"_s)) << said->toStdString();
    }
}

// Notes pasted on a full disk: the message names the notes file the clerk knows, says they were
// not saved and that the act's other data were, and why; the old notes stay, no staged copy is
// left, and the page keeps the notes unsaved.
TEST_F(ActFilesInWindow, AFailedNotesSaveNamesTheNotesAndWhatWasSaved) {
    const QByteArray old = u"Παλιές σημειώσεις\n"_s.toUtf8();
    office.WriteFile(Notes(), old);
    // Larger than the disk's room; the acts table's own writes fit in it.
    const QString pasted = QString(40000, u'Σ');
    const std::optional<QString> said = test::RunWithFileSizeLimit(
        64 * 1024, InCopy([&] {
            QWidget* overview = Overview();
            TypeAndSave(overview, u"ΠΩΛΗΣΗ ΑΓΡΟΥ"_s, pasted);
            const bool unsaved = test::Find<QPlainTextEdit>(overview, u"mmIlvaroDetails"_s)
                                     ->document()
                                     ->isModified();
            return prompts.texts().join(kSep) + kSep + (unsaved ? u"unsaved"_s : u"saved"_s);
        }));
    ASSERT_TRUE(said.has_value());
    const QStringList parts = said->split(kSep);
    ASSERT_EQ(parts.size(), 2) << said->toStdString();
    const QString head =
        u"Οι σημειώσεις της πράξης δεν αποθηκεύτηκαν στο αρχείο %1. Τα υπόλοιπα "
        u"στοιχεία της πράξης αποθηκεύτηκαν.\n(ο δίσκος είναι γεμάτος"_s.arg(Shown(Notes()));
    EXPECT_TRUE(parts[0].startsWith(head)) << parts[0].toStdString();
    EXPECT_FALSE(parts[0].contains(u".new"_s)) << parts[0].toStdString();
    EXPECT_EQ(parts[1], u"unsaved"_s);
    EXPECT_EQ(office.ReadFile(Notes()), old);
    EXPECT_EQ(StoredDescription(), u"ΠΩΛΗΣΗ ΑΓΡΟΥ"_s);
    EXPECT_EQ(StagedNotes(), QStringList());
}

} // namespace
