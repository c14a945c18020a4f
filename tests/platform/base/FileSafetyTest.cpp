/*
 * Tests that office writers refuse symbolic links inside the office, and that reads accept only
 * regular files. Helpers build a small table definition, plant links, and fingerprint a folder
 * tree so a test can show that nothing outside the office changed. The first test tries every link
 * placement with every writer, each pair in a fresh temporary office, and checks that the refusal
 * names the link. Other tests cover an office folder that is itself a link, a table read through a
 * link but not written, and pipes, devices and folders read under a file's name.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "platform/base/FileSafety.h"
#include "platform/base/Paths.h"
#include "platform/base/SafeWrite.h"
#include "platform/table/Table.h"
#include "platform/table/TableDef.h"

using namespace Qt::StringLiterals;

namespace {

// The wording every link refusal must contain, checked alongside the link's native path.
const QString kLinkWords = u"συμβολικός σύνδεσμος"_s;

// A two-field table keyed on Code, used wherever a test needs any valid table file.
TableDef Notes() {
    return {
        u"Notes"_s, {FieldDef::Integer(u"Code"_s), FieldDef::Text(u"Text"_s, 20)}, {u"Code"_s}, {}};
}

// Creates the link's parent folders first, so a link deep under DATA can be planted in an empty
// office.
void Link(const QString& target, const QString& link) {
    QDir().mkpath(QFileInfo(link).absolutePath());
    ASSERT_TRUE(QFile::link(target, link)) << link.toStdString();
}

// Everything below a folder, each file with a digest of its content: what a write there would
// change.
QStringList Contents(const QString& folder) {
    QStringList out;
    QDir dir(folder);
    // Hidden entries are listed too, sorted by name, so two listings are equal only when every
    // name and content matches; a subfolder adds "sub/" and then each inner entry as "sub/…".
    for (const QFileInfo& f :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        if (f.isDir()) {
            out << f.fileName() + u'/';
            for (const QString& inner : Contents(f.absoluteFilePath()))
                out << f.fileName() + u'/' + inner;
        } else {
            QFile file(f.absoluteFilePath());
            // A file that cannot be opened is hashed as "?", so it still shows in the listing with
            // a stable entry.
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : "?";
            out << f.fileName() + u'=' +
                       QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1)
                                               .toHex()
                                               .left(12));
        }
    }
    return out;
}

} // namespace

// A member of a shared office plants a link; every writer refuses to go through it and names it,
// and nothing changes where the link points.
TEST(OfficeLinks, EveryWriterRefusesALinkAtTheFileOrAFolderOnTheWay) {
    // The link sits at office path plus link; an empty target makes it point at the outside folder
    // itself, so a folder link redirects every write below it.
    struct Plant {
        const char* name;
        QString file;   // the system name written
        QString link;   // real relative path of the link
        QString target; // where it points, below the outside folder
    } plants[] = {
        {"link at the file", u"Tables\\Out.db"_s, u"Tables/Out.db"_s, u"victim"_s},
        {"dangling link at the file", u"Tables\\Out.db"_s, u"Tables/Out.db"_s, u"new"_s},
        {"link at a folder on the way", u"DATA\\000000007\\TABLES\\Out.db"_s, u"DATA"_s, u""_s},
        {"link at the last folder", u"DATA\\000000007\\TABLES\\Out.db"_s,
         u"DATA/000000007/TABLES"_s, u""_s},
    };
    // Each writer wraps one of the platform's write paths behind the same signature: success, plus
    // an error text.
    struct Writer {
        const char* name;
        std::function<bool(const QString& path, QString* error)> write;
    } writers[] = {
        {"safe write", [](const QString& p, QString* e) { return WriteFileSafely(p, "new", e); }},
        {"copy",
         [](const QString& p, QString* e) {
             // The source lives inside the office and is created at each turn of the loop, so only
             // the destination can meet the link.
             const QString source = OfficePath(u"ClrData\\Source.db"_s);
             return CopyFileSafely(source, p, e);
         }},
        {"new table", [](const QString& p, QString* e) { return CreateTableFile(p, Notes(), e); }},
        {"table written",
         [](const QString& p, QString* e) {
             // Opening, inserting and posting covers writing into an existing table; LastError is
             // taken whether or not a step failed.
             Table t;
             const bool ok = t.Open(p, Notes()) && t.Insert() && t.Post();
             *e = t.LastError();
             return ok;
         }},
    };
    for (const Plant& plant : plants) {
        for (const Writer& writer : writers) {
            SCOPED_TRACE(std::string(plant.name) + ", " + writer.name);
            // A fresh office and outside folder for each pair, so one pair's outcome cannot leak
            // into the next.
            test::TempOffice office;
            QTemporaryDir outside;
            ASSERT_TRUE(
                CreateTableFile(EnsureOfficeFolder(u"ClrData"_s) + u"/Source.db"_s, Notes()));
            // The victim is a real table outside the office; a writer that followed "link at the
            // file" would change its digest.
            ASSERT_TRUE(CreateTableFile(outside.filePath(u"victim"_s), Notes()));
            const QStringList before = Contents(outside.path());
            const QString link = office.path() + u'/' + plant.link;
            // For the dangling case "new" does not exist yet, so a writer creating through the
            // link would add a file to the listing.
            Link(plant.target.isEmpty() ? outside.path() : outside.filePath(plant.target), link);

            QString error;
            // The refusal must name the planted link itself in native separators, not the full
            // path that was written.
            EXPECT_FALSE(writer.write(OfficePathForWrite(plant.file), &error));
            EXPECT_TRUE(error.contains(QDir::toNativeSeparators(link))) << error.toStdString();
            EXPECT_TRUE(error.contains(kLinkWords)) << error.toStdString();
            // Equal listings show nothing outside was created, changed or removed.
            EXPECT_EQ(Contents(outside.path()), before);
        }
    }
}

// The office folder itself may be a link, and so may the folders above it.
TEST(OfficeLinks, TheOfficeFolderItselfMayBeALink) {
    // The office path is a link under above that points at real; links at or above the office root
    // are accepted.
    QTemporaryDir real, above;
    const QString office = above.filePath(u"Office"_s);
    Link(real.path(), office);
    // The office folder is shared state, so it is saved here and restored before the checks.
    const QString previous = OfficeFolder();
    SetOfficeFolder(office);
    QString error;
    EXPECT_TRUE(WriteFileSafely(OfficePathForWrite(u"DATA\\000000001\\DOCS\\a.txt"_s), "a", &error))
        << error.toStdString();
    const QString table = OfficePathForWrite(u"Tables\\Notes.db"_s);
    EXPECT_TRUE(CreateTableFile(table, Notes(), &error)) << error.toStdString();
    Table t;
    // Inserting and posting exercises writing to the table, not only creating it.
    EXPECT_TRUE(t.Open(table, Notes()) && t.Insert() && t.Post()) << t.LastError().toStdString();
    t.Close();
    SetOfficeFolder(previous);
    // The file exists in the real folder, so the write went through the office link.
    EXPECT_TRUE(QFileInfo::exists(real.filePath(u"DATA/000000001/DOCS/a.txt"_s)));
}

// A table is read through a link (reference data may live elsewhere); only writing is refused,
// also when the link stands where SQLite keeps the table's journal.
TEST(OfficeLinks, ATableBehindALinkIsReadButNotWritten) {
    test::TempOffice office;
    QTemporaryDir outside;
    const QString real = outside.filePath(u"Notes.db"_s);
    ASSERT_TRUE(CreateTableFile(real, Notes()));
    const QString link = EnsureOfficeFolder(u"Tables"_s) + u"/Notes.db"_s;
    Link(real, link);
    Table t;
    t.SetDurability(Durability::Fixed);
    // Opening through the link succeeds, because only writing is refused.
    EXPECT_TRUE(t.Open(link, Notes())) << t.LastError().toStdString();
    t.Close();

    const QString own = EnsureOfficeFolder(u"Tables"_s) + u"/Own.db"_s;
    ASSERT_TRUE(CreateTableFile(own, Notes()));
    // SQLite names a rollback journal after its table plus "-journal"; a link planted there makes
    // opening the table fail.
    const QString journal = own + u"-journal"_s;
    Link(outside.filePath(u"journal"_s), journal);
    Table written;
    EXPECT_FALSE(written.Open(own, Notes()));
    EXPECT_TRUE(written.LastError().contains(QDir::toNativeSeparators(journal)))
        << written.LastError().toStdString();
    // The link's target is still absent, so nothing was created through it.
    EXPECT_FALSE(QFileInfo::exists(outside.filePath(u"journal"_s)));
}

// A pipe, a device or a folder under a file's name is refused at once, never waited on.
TEST(RegularFiles, OnlyRegularFilesAreReadAndNothingWaits) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(u"LhFYAA.TXT"_s);
    test::MakeFifo(fifo);
    const QString device = dir.filePath(u"AAParams.Prm"_s);
    // A link to /dev/zero puts a character device under a file name; the read looks through the
    // link and rejects the device by its kind.
    Link(u"/dev/zero"_s, device);
    const QString folder = dir.filePath(u"Symb.Prm"_s);
    QDir().mkpath(folder);
    const struct {
        QString path;
        const char* kind;
    } cases[] = {{fifo, "σωλήνωση (FIFO)"}, {device, "συσκευή"}, {folder, "φάκελος"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        FileBytes read;
        // Opening a FIFO for reading blocks until a writer appears, so each read must come back
        // without waiting.
        EXPECT_TRUE(test::ReturnsWithoutWaiting(fifo, [&] { read = ReadRegularFile(c.path); }));
        EXPECT_FALSE(read.Read());
        // The path exists and is just not a regular file, so it is not reported as missing.
        EXPECT_FALSE(read.missing);
        EXPECT_TRUE(read.bytes.isEmpty());
        EXPECT_TRUE(read.error.contains(QDir::toNativeSeparators(c.path)))
            << read.error.toStdString();
        EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.kind))) << read.error.toStdString();
        // The same message the read reports is available without reading.
        EXPECT_EQ(NotRegularFileProblem(c.path), read.error);
    }

    // A missing path is its own outcome: missing is set and no error text is given, by either
    // call.
    const FileBytes missing = ReadRegularFile(dir.filePath(u"none"_s));
    EXPECT_TRUE(missing.missing);
    EXPECT_TRUE(missing.error.isEmpty());
    EXPECT_TRUE(NotRegularFileProblem(dir.filePath(u"none"_s)).isEmpty());

    // A regular file, through a link too, whole or its first bytes.
    const QString file = dir.filePath(u"real.txt"_s);
    ASSERT_TRUE(WriteFileSafely(file, "abcdef"));
    Link(file, dir.filePath(u"linked.txt"_s));
    EXPECT_EQ(ReadRegularFile(dir.filePath(u"linked.txt"_s)).bytes, "abcdef");
    // With a limit of 4 only "abcd" is read, yet size reports all 6 bytes and the read counts as
    // complete.
    const FileBytes head = ReadRegularFile(file, 4);
    EXPECT_EQ(head.bytes, "abcd");
    EXPECT_EQ(head.size, 6);
    EXPECT_TRUE(head.Read());
}
