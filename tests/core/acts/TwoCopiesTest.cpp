#include <QCoreApplication>
#include <QDirIterator>
#include <gtest/gtest.h>
#include <set>

#include "common/ChildProcess.h"
#include "core/acts/ActRegister.h"
#include "core/office/OfficeFixture.h"
#include "core/office/TableDefs.h"
#include "platform/table/Table.h"

// Two copies of the program creating acts on one office folder at the same moment: every act
// gets an id of its own and all its tables, and no copy's clean-up touches the other's.

namespace {

// The helper process: creates acts in the office folder given, one after the other.
// Arguments: the office folder, how many acts. Exits with the number that failed.
int CreateActsInLoop(const QStringList& args) {
    SetOfficeFolder(args.value(0));
    ResetCore();
    TfiFiles files;
    int failed = 0;
    for (int i = 0; i < args.value(1).toInt(); ++i) {
        NewActData data;
        data.descr = u"ΑΝΤΙΓΡΑΦΟ %1 ΠΡΑΞΗ %2"_s.arg(QCoreApplication::applicationPid()).arg(i);
        data.notes = data.descr;
        QString error;
        if (!CreateAct(data, &error)) {
            ++failed;
            qWarning("%s", qPrintable(error));
        }
        Core().CurPraxi.Clear();
    }
    return failed;
}

const bool registered = test::RegisterChildMode(u"create-acts"_s, CreateActsInLoop);

class TwoCopiesTest : public OfficeFixture {};

TEST_F(TwoCopiesTest, CreatingActsAtOnceGivesEachActItsOwnIdAndTables) {
    ASSERT_TRUE(registered);
    constexpr int kEach = 20;
    const QStringList args{office.path(), QString::number(kEach)};
    EXPECT_EQ(test::RunCopiesAtOnce(u"create-acts"_s, {args, args}, 300'000), QList<int>({0, 0}));

    std::set<QString> ids;
    OfficeTable& t = Files().tblPraxeis;
    ASSERT_TRUE(t.Open()) << t.LastError().toStdString();
    for (t.First(); !t.Eof(); t.Next()) {
        const QString id = t.FieldByName(u"IlvaroID"_s).AsString();
        EXPECT_TRUE(ids.insert(id).second) << "id given twice: " << id.toStdString();
        const QString tables = u"DATA/"_s + id + u"/TABLES"_s;
        QStringList expected = TfiFiles::ActTableFiles();
        expected << u"Details.txt"_s;
        expected.sort();
        QStringList found = FilesIn(tables);
        found.sort();
        EXPECT_EQ(found, expected) << id.toStdString();
        EXPECT_EQ(office.ReadFile(tables + u"/Details.txt"_s),
                  t.FieldByName(u"IlvaroDescr"_s).AsString().toUtf8());
        Table fyaa;
        EXPECT_TRUE(fyaa.Open(office.path() + u'/' + tables + u"/FYAA.DB"_s, FyaaDef()))
            << id.toStdString();
    }
    t.Close();
    EXPECT_EQ(ids.size(), size_t(2 * kEach));
    // Every act folder is a registered act's.
    EXPECT_EQ(FilesIn(u"DATA"_s), QStringList{});
    EXPECT_EQ(QDir(office.path() + u"/DATA"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
              qsizetype(ids.size()));
}

} // namespace
