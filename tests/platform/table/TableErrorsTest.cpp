#include <QDir>
#include <QRegularExpression>
#include <QSqlError>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/table/TableFixtures.h"

// What the user reads when the engine fails: what failed and why in Greek (the disk is full,
// the file is read-only, …), the engine's own words only after it, never the driver's
// "Unable to fetch row" or an "unknown error".

using namespace tables;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

struct Failure {
    const char* name;
    // Brings the failure about on the sheets table at path; gives the message.
    std::function<QString(const QString& path)> fail;
    QString said; // how the message starts; %1 the file
};

// An engine error as the driver reports it (its words, SQLite's, the extended code), turned
// into the message.
Failure Reported(const char* sqliteText, int code, const QString& said) {
    return {sqliteText,
            [=](const QString& path) {
                return TableErrorText(
                    path, QSqlError(u"Unable to fetch row"_s, QString::fromLatin1(sqliteText),
                                    QSqlError::StatementError, QString::number(code)));
            },
            said};
}

TEST_F(TableTest, EngineFailuresSayTheReasonInGreekBeforeAnyDetail) {
    const std::vector<Failure> cases = {
        {"disk full",
         [](const QString& path) {
             TableConnection c;
             QString error;
             EXPECT_TRUE(c.Open(path, &error));
             // The file may not grow: what a full disk does to a write.
             EXPECT_TRUE(c.Exec(u"PRAGMA max_page_count = 3"_s, {}, &error));
             for (int n = 0; n < 200 && error.isEmpty(); ++n)
                 c.Exec(u"INSERT INTO FYAA (EntType, AA, EntypoDescr) VALUES (1, ?, ?)"_s,
                        {n + 1, QString(50, u'Δ')}, &error);
             return error;
         },
         u"Δεν ήταν δυνατή η εγγραφή στον πίνακα %1: ο δίσκος είναι γεμάτος."_s},
        {"read-only file",
         [](const QString& path) {
             Table t;
             t.SetDurability(Durability::Fixed); // opened read-only
             EXPECT_TRUE(t.Open(path, Sheets()));
             EXPECT_TRUE(t.Insert());
             t.FieldByName(u"EntType"_s).SetInteger(1);
             EXPECT_FALSE(t.Post());
             return t.LastError();
         },
         u"Δεν ήταν δυνατή η εγγραφή στον πίνακα %1: το αρχείο ή ο φάκελός του είναι μόνο "
         u"για ανάγνωση."_s},
        {"cannot open",
         [](const QString& path) {
             QFile::remove(path);
             QDir().mkpath(path); // a folder in the file's place
             TableConnection c;
             QString error;
             EXPECT_FALSE(c.Open(path, &error));
             return error;
         },
         u"Δεν ήταν δυνατό να ανοίξει ο πίνακας %1: το αρχείο ή ο φάκελός του λείπει ή δεν "
         u"επιτρέπει την πρόσβαση."_s},
        // The codes no test brings about on its own machine, as the driver reports them.
        Reported("disk I/O error", SQLITE_IOERR_WRITE,
                 u"Δεν ήταν δυνατή η ανάγνωση ή η εγγραφή του πίνακα %1: ο δίσκος ανέφερε "
                 u"σφάλμα"_s),
        Reported("access permission denied", SQLITE_PERM,
                 u"Δεν ήταν δυνατό να ανοίξει ο πίνακας %1: δεν επιτρέπεται η πρόσβαση"_s),
        Reported("database disk image is malformed", SQLITE_CORRUPT,
                 u"Το αρχείο %1 δεν είναι πίνακας του προγράμματος ή έχει καταστραφεί."_s),
        Reported("database is locked", SQLITE_BUSY,
                 u"Ο πίνακας %1 είναι δεσμευμένος από άλλη εργασία."_s),
        Reported("unknown error", SQLITE_MISMATCH,
                 u"Σφάλμα στον πίνακα %1 (κωδικός σφάλματος 20 της βάσης δεδομένων)."_s),
    };
    for (const Failure& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Create(Sheets());
        const QString said = c.fail(path);
        EXPECT_THAT(said.toStdString(), StartsWith(c.said.arg(ShownPath(path)).toStdString()));
        for (const char* english : {"Unable to", "nknown error", "Error opening"})
            EXPECT_THAT(said.toStdString(), Not(HasSubstr(english)));
        // The engine's words, if any, only on a line of their own after the Greek.
        const QString first = said.split(u'\n').first().remove(ShownPath(path));
        EXPECT_FALSE(first.contains(QRegularExpression(u"[A-Za-z]"_s))) << first.toStdString();
        QFile::remove(path);
        QDir(path).removeRecursively();
    }
}

} // namespace
