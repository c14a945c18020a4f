#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/startup/OfficeFolder.h"
#include "common/TestSupport.h"

using namespace Qt::StringLiterals;

namespace {

// Sets an environment variable for the test's lifetime.
class EnvGuard {
public:
    EnvGuard(const char* name, const QByteArray& value) : name_(name), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvGuard() {
        if (old_.isNull())
            qunsetenv(name_);
        else
            qputenv(name_, old_);
    }

private:
    const char* name_;
    QByteArray old_;
};

mode_t ModeOf(const QString& path) {
    struct stat st {};
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// An office folder the program creates itself is private to its user, whatever the umask; one
// that exists (a group's shared folder) keeps its modes.
TEST(OfficeFolder, AFolderTheProgramCreatesIsPrivate) {
    QTemporaryDir base;
    const QString office = base.filePath(u"NotaryOffice"_s);
    const mode_t oldMask = umask(0);
    {
        EnvGuard env("OFFICE_DIR", QFile::encodeName(office));
        QString error;
        EXPECT_EQ(FindOfficeFolder(&error), office) << error.toStdString();
        EXPECT_EQ(ModeOf(office), 0700u);

        ASSERT_EQ(chmod(QFile::encodeName(office).constData(), 02770), 0);
        EXPECT_EQ(FindOfficeFolder(&error), office);
        EXPECT_EQ(ModeOf(office), 02770u);
    }
    umask(oldMask);

    EnvGuard env("OFFICE_DIR", QFile::encodeName(base.filePath(u"no/such/parent"_s)));
    QString error;
    EXPECT_TRUE(FindOfficeFolder(&error).isEmpty());
    EXPECT_EQ(error, u"Δεν ήταν δυνατό να δημιουργηθεί ο φάκελος του γραφείου %1."_s.arg(
                         base.filePath(u"no/such/parent"_s)));
}

// The build's reference files are added to an office that lacks them; none is replaced.
TEST(OfficeFolder, SeedingAddsOnlyWhatTheOfficeLacks) {
    QTemporaryDir seed;
    QDir().mkpath(seed.filePath(u"DBCnst16"_s));
    for (const char* f : {"DBCnst16/Zones.DB", "PARAM/AAParams.Prm"}) {
        QDir().mkpath(QFileInfo(seed.filePath(QLatin1String(f))).absolutePath());
        QFile out(seed.filePath(QLatin1String(f)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("seed");
    }
    test::TempOffice office;
    office.WriteFile(u"PARAM/AAParams.Prm"_s, "mine");
    QString error;
    ASSERT_TRUE(SeedOffice(seed.path(), &error)) << error.toStdString();
    EXPECT_EQ(office.ReadFile(u"DBCnst16/Zones.DB"_s), "seed");
    EXPECT_EQ(office.ReadFile(u"PARAM/AAParams.Prm"_s), "mine");
}

} // namespace
