/*
 * Checks the Table class against SQLite table files that the TableTest helpers create under the
 * temporary office folder. The checks cover failed opens, index order, navigation flags, FindKey
 * and FindNearest, filters, connections and a large walk. Most tests are table-driven: a vector of
 * cases, each under SCOPED_TRACE, runs against one open Table. A case therefore starts from
 * whatever index, filter or row the case before it left, unless it resets them itself. Results are
 * compared as lists of Code values read by walking the rows.
 */
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

#include "platform/table/TableFixtures.h"

// Opening, index order, navigation, finding and filtering.

using namespace tables;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

// One way a file at path can fail to open as the Custs table, with the text LastError must
// contain.
struct OpenFailure {
    const char* name;
    // Leaves something (or nothing) at path; returns the definition to open it with.
    std::function<TableDef(const QString& path)> prepare;
    QString message;
};

} // namespace

TEST_F(TableTest, OpeningAFileThatIsNotTheTableFailsClearlyAndChangesNothing) {
    const QString folder = EnsureOfficeFolder(u"Tables"_s);
    // The length is given explicitly because the bytes contain zeros, which would end a C-string
    // constructor early; the file then exists with content that is not a table file.
    const QByteArray foreign = QByteArray("\x02\x0b\x00\x00Paradox-like header", 23);
    const std::vector<OpenFailure> cases = {
        {"missing file", [](const QString&) { return Parties(); }, u"Δεν βρέθηκε"_s},
        {"not a database",
         [&](const QString& path) {
             QFile f(path);
             EXPECT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(foreign);
             return Parties();
         },
         u"δεν είναι πίνακας"_s},
        {"another table",
         [](const QString& path) {
             EXPECT_TRUE(CreateTableFile(path, Sheets()));
             return Parties();
         },
         u"δεν περιέχει τον πίνακα Custs"_s},
        {"a field missing",
         [](const QString& path) {
             // The older definition lacks CustType, so the file is a valid Custs table that misses
             // a field the opening definition asks for.
             TableDef older = Parties();
             older.fields.removeAt(older.FieldIndex(u"CustType"_s));
             EXPECT_TRUE(CreateTableFile(path, older));
             return Parties();
         },
         u"λείπει το πεδίο CustType"_s},
    };
    for (const OpenFailure& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own file named after it, so nothing one case leaves behind can change
        // another.
        const QString path = folder + u"/"_s + QString::fromLatin1(c.name) + u".db"_s;
        const TableDef def = c.prepare(path);
        // An empty snapshot means no file: the missing-file case must still have none after Open,
        // and every other case must find its bytes unchanged, so a failed Open neither creates nor
        // rewrites.
        const QByteArray before = QFileInfo::exists(path)
                                      ? office.ReadFile(u"Tables/"_s + QFileInfo(path).fileName())
                                      : QByteArray();
        Table t;
        EXPECT_FALSE(t.Open(path, def));
        EXPECT_FALSE(t.IsOpen());
        EXPECT_THAT(t.LastError().toStdString(), HasSubstr(c.message.toStdString()));
        EXPECT_THAT(t.LastError().toStdString(), HasSubstr(ShownPath(path).toStdString()));
        // Never created, never touched.
        EXPECT_EQ(QFileInfo::exists(path), !before.isEmpty());
        if (!before.isEmpty()) {
            EXPECT_EQ(office.ReadFile(u"Tables/"_s + QFileInfo(path).fileName()), before);
        }
    }
}

// Switching the index must reorder the rows but leave the cursor on the same record. Worked run:
// under the primary key First then Next sits on code 2. Under AFMIdx the same two steps land on 2
// again, under BigNameIdx on 4, and under the case-sensitive BigName order on 3. Each of these
// codes must still be current right after the next change.
TEST_F(TableTest, IndexOrderFollowsTheChosenIndexAndKeepsTheCurrentRow) {
    Table t;
    CreateParties(t);
    struct Order {
        const char* name;
        std::function<void(Table&)> set;
        std::vector<int> codes;
    };
    const std::vector<Order> orders = {
        {"primary", [](Table& table) { table.SetIndexName({}); }, {1, 2, 3, 4, 5, 6}},
        // Blank first; equal keys in the order they were written.
        {"AFMIdx", [](Table& table) { table.SetIndexName(u"afmidx"_s); }, {3, 2, 5, 1, 4, 6}},
        // Greek without regard to case: αλεξίου before ΑΝΤΩΝΙΟΥ.
        {"BigNameIdx",
         [](Table& table) { table.SetIndexName(u"BigNameIdx"_s); },
         {2, 4, 3, 5, 6, 1}},
        // With case: every capital before every small letter.
        {"BigName", [](Table& table) { table.SetIndex({u"BigName"_s}); }, {4, 3, 5, 6, 1, 2}},
        {"IsActive, Code",
         [](Table& table) {
             table.SetIndex({u"IsActive"_s, u"Code"_s});
         },
         {6, 3, 1, 2, 4, 5}},
    };
    // The order set in the previous iteration stays active, so First and Next pick the second row
    // of that order, not of the new one.
    for (const Order& o : orders) {
        SCOPED_TRACE(o.name);
        t.First();
        t.Next(); // some row in the middle stays current across the change
        const int current = Code(t);
        o.set(t);
        EXPECT_EQ(Code(t), current);
        EXPECT_THAT(Codes(t), ElementsAreArray(o.codes));
        std::vector<int> backwards;
        // Prior from the second row clears Bof and lands on the first, and only the next Prior
        // sets Bof, so the first row is still collected; the list must be the exact reverse.
        for (t.Last(); !t.Bof(); t.Prior())
            backwards.push_back(Code(t));
        EXPECT_THAT(backwards, ElementsAreArray(o.codes.rbegin(), o.codes.rend()));
    }
}

// Bof and Eof are set by First, by Last and by a move that cannot go further; a successful move
// clears them. That is why the loops elsewhere, which test the flag before moving, still visit the
// first and last rows.
TEST_F(TableTest, NavigationFlagsAndPositions) {
    Table t;
    ASSERT_TRUE(t.Open(Create(Parties()), Parties()));
    // An empty table is at both ends at once, with no record number and null fields.
    EXPECT_TRUE(t.Bof());
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(t.RecordCount(), 0);
    EXPECT_EQ(t.RecNo(), 0);
    EXPECT_TRUE(t.FieldByName(u"BigName"_s).IsNull());

    for (const Party& p : SampleParties())
        AddParty(t, p);
    t.First();
    EXPECT_TRUE(t.Bof());
    EXPECT_FALSE(t.Eof());
    EXPECT_EQ(t.RecNo(), 1);
    t.Next();
    EXPECT_FALSE(t.Bof());
    EXPECT_EQ(t.RecNo(), 2);
    t.Last();
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(t.RecNo(), 6);
    t.Next(); // stays on the last row
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(Code(t), 6);
    t.Prior();
    EXPECT_FALSE(t.Eof());
    EXPECT_EQ(Code(t), 5);
    t.First();
    // Prior on the first row stays there and sets Bof rather than moving off the table.
    t.Prior();
    EXPECT_TRUE(t.Bof());
    EXPECT_EQ(Code(t), 1);
    EXPECT_EQ(t.RecordCount(), 6);
}

// Each case sets an index and starts from code 2, then checks the result, the row left current and
// Eof. FindNearest({7}) on the primary key has no key at or above 7, so it returns false on the
// last row, code 6, with Eof set. ΩΩ under BigNameIdx does the same on code 1, the last in that
// order (2, 4, 3, 5, 6, 1).
TEST_F(TableTest, FindKeyAndFindNearestFollowTheCurrentIndex) {
    Table t;
    CreateParties(t);
    struct Find {
        const char* index; // empty: the primary key
        bool nearest;
        QVariantList key;
        bool found;
        int code; // the current row afterwards
        bool eof;
    };
    const std::vector<Find> finds = {
        {"", false, {4}, true, 4, false},
        {"", false, {u"4"_s}, true, 4, false},         // a key given as text is read as a number
        {"", false, {9}, false, 2, false},             // a miss leaves the cursor where it was
        {"AFMIdx", false, {u"012"_s}, true, 2, false}, // the first of equal keys
        {"AFMIdx", false, {u"01"_s}, false, 2, false}, // a key search is not a prefix search
        {"BigNameIdx", false, {u"ΓΕΩΡΓΊΟΥ"_s}, true, 5, false},
        {"", true, {4}, true, 4, false},
        {"", true, {0}, true, 1, false},
        {"", true, {7}, false, 6, true}, // nothing follows: Eof on the last row
        {"AFMIdx", true, {u"04"_s}, true, 1, false},
        {"AFMIdx", true, {u"0"_s}, true, 2, false}, // past the blank AFM
        {"BigNameIdx", true, {u"παπ"_s}, true, 1, false},
        {"BigNameIdx", true, {u"Β"_s}, true, 3, false},
        {"BigNameIdx", true, {u"ΩΩ"_s}, false, 1, true},
    };
    // Resetting to code 2 before each search is what lets a failed FindKey show as an unchanged
    // code 2.
    for (const Find& f : finds) {
        SCOPED_TRACE(testing::Message() << f.index << (f.nearest ? " nearest " : " key ")
                                        << f.key.value(0).toString().toStdString());
        t.SetIndexName(QString::fromLatin1(f.index));
        for (t.First(); Code(t) != 2;)
            t.Next();
        const bool found = f.nearest ? t.FindNearest(f.key) : t.FindKey(f.key);
        EXPECT_EQ(found, f.found);
        EXPECT_EQ(Code(t), f.code);
        EXPECT_EQ(t.Eof(), f.eof);
    }
}

// Searches with fewer values than the composite key match on the leading fields only. The keys
// written are (3,1), (1,2), (3,3), (1,4), (2,5).
TEST_F(TableTest, FindKeyOnLeadingFieldsOfACompositeKey) {
    Table t;
    ASSERT_TRUE(t.Open(Create(Sheets()), Sheets()));
    for (const int kind : {3, 1, 3, 1, 2}) {
        ASSERT_TRUE(t.Insert());
        t.FieldByName(u"EntType"_s).SetInteger(kind);
        ASSERT_TRUE(t.Post());
    }
    // AA runs 1..5 in the order written: kinds 3, 1, 3, 1, 2.
    ASSERT_TRUE(t.FindKey({3}));
    EXPECT_EQ(t.FieldByName(u"AA"_s).AsInteger(), 1);
    // In key order (1,2), (1,4), (2,5), (3,1), (3,3), the pair (1,4) is the second row.
    ASSERT_TRUE(t.FindKey({1, 4}));
    EXPECT_EQ(t.RecNo(), 2);
    // AA 3 exists, but under kind 3, so (1,3) is a miss.
    EXPECT_FALSE(t.FindKey({1, 3}));
    // No key (2, 9 or more) exists, so the nearest following key is (3,1).
    ASSERT_TRUE(t.FindNearest({2, 9}));
    EXPECT_EQ(t.FieldByName(u"AA"_s).AsInteger(), 1); // (3, 1) follows (2, 9)
    EXPECT_EQ(Codes(t, u"AA"_s), (std::vector<int>{2, 4, 5, 1, 3}));
}

// Each SetFilter replaces the one before it: "not active" yields 3 and 6, which no combination
// with the previous "active" filter could.
TEST_F(TableTest, FiltersSelectRowsWithBoundValues) {
    Table t;
    CreateParties(t);
    struct Case {
        const char* name;
        TableFilter filter;
        std::vector<int> codes;
    };
    // A test in code, run per row alongside or instead of the field conditions.
    auto even = [](const Table& table) {
        return table.FieldByName(u"Code"_s).AsInteger() % 2 == 0;
    };
    // NotEqual 1 and Less "045" both include the row whose value is blank, unlike a plain SQL
    // comparison with NULL. An Equal with an empty QVariant picks out only that row.
    const std::vector<Case> cases = {
        {"active", {{{u"IsActive"_s, FilterOp::Equal, 1}}}, {1, 2, 4, 5}},
        {"active, as text", {{{u"IsActive"_s, FilterOp::Equal, u"1"_s}}}, {1, 2, 4, 5}},
        {"not active keeps the blank", {{{u"IsActive"_s, FilterOp::NotEqual, 1}}}, {3, 6}},
        {"blank", {{{u"IsActive"_s, FilterOp::Equal, QVariant()}}}, {6}},
        {"AFM below 045, blank counts lower", {{{u"AFM"_s, FilterOp::Less, u"045"_s}}}, {2, 3, 5}},
        {"code above 4", {{{u"Code"_s, FilterOp::Greater, 4}}}, {5, 6}},
        {"code 2 to 4",
         {{{u"Code"_s, FilterOp::GreaterOrEqual, 2}, {u"Code"_s, FilterOp::LessOrEqual, 4}}},
         {2, 3, 4}},
        {"prefix", {{{u"AFM"_s, FilterOp::StartsWith, u"0"_s}}}, {1, 2, 4, 5}},
        {"prefix with case", {{{u"BigName"_s, FilterOp::StartsWith, u"α"_s}}}, {2}},
        {"either prefix",
         {{{u"BigName"_s, FilterOp::StartsWith, u"Π"_s},
           {u"BigName"_s, FilterOp::StartsWith, u"Δ"_s}},
          TableFilter::Join::Any},
         {1, 6}},
        {"test in code", TableFilter(even), {2, 4, 6}},
        {"conditions, then the test",
         {{{u"IsActive"_s, FilterOp::Equal, 1}}, TableFilter::Join::All, even},
         {2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(t.SetFilter(c.filter)) << t.LastError().toStdString();
        EXPECT_EQ(t.RecordCount(), int(c.codes.size()));
        EXPECT_THAT(Codes(t), ElementsAreArray(c.codes));
    }
    // The filter stays across close and open; clearing it shows every row again.
    t.Close();
    ASSERT_TRUE(t.Open(t.Path(), Parties()));
    EXPECT_THAT(Codes(t), ElementsAreArray({2, 4}));
    ASSERT_TRUE(t.ClearFilter());
    EXPECT_EQ(t.RecordCount(), 6);

    // "abc" cannot be read as a Code number, so SetFilter fails, names the field and leaves the
    // unfiltered six rows showing.
    EXPECT_FALSE(t.SetFilter({{{u"Code"_s, FilterOp::Equal, u"abc"_s}}}));
    EXPECT_THAT(t.LastError().toStdString(), HasSubstr("Code"));
    EXPECT_EQ(t.RecordCount(), 6);
}

// Each open Table holds its own named connection, and it is removed when the Table closes or is
// destroyed. Reader and writer on the same file therefore add exactly two.
TEST_F(TableTest, EachTableHasItsOwnConnectionAndSeesOthersAsItReads) {
    const int before = int(QSqlDatabase::connectionNames().size());
    Table reader;
    const QString path = CreateParties(reader);
    {
        Table writer;
        ASSERT_TRUE(writer.Open(path, Parties()));
        EXPECT_EQ(QSqlDatabase::connectionNames().size(), before + 2);
        // The reader reads row 3 before the writer changes it, to show what a cursor keeps.
        ASSERT_TRUE(reader.FindKey({3}));
        AddParty(writer, {7, u"777"_s, u"Ζαχαρίου"_s, 1});
        ASSERT_TRUE(writer.FindKey({3}));
        ASSERT_TRUE(writer.Edit());
        writer.FieldByName(u"BigName"_s).SetString(u"Βασιλειάδης"_s);
        ASSERT_TRUE(writer.Post());
        // The current row as it was read; the rows not read yet as they are now.
        EXPECT_EQ(reader.FieldByName(u"BigName"_s).AsString(), u"Βασιλείου"_s);
        // The current row keeps the values it read, while the count already includes the writer's
        // new row 7.
        EXPECT_EQ(reader.RecordCount(), 7);
        // Refresh reloads the current row in place, so the edited name appears without moving the
        // cursor.
        ASSERT_TRUE(reader.Refresh());
        EXPECT_EQ(Code(reader), 3); // still on its row
        EXPECT_EQ(reader.FieldByName(u"BigName"_s).AsString(), u"Βασιλειάδης"_s);
        reader.Last();
        EXPECT_EQ(Code(reader), 7);
    }
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), before + 1);
    reader.Close();
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), before);
}

// With SetKeepOpen, Close leaves the connection in place for the next Open of the same path, and
// only CloseKept removes it.
TEST_F(TableTest, AKeptConnectionServesTheNextOpenOfTheSameFileOnly) {
    const int before = int(QSqlDatabase::connectionNames().size());
    Table t;
    t.SetKeepOpen(true);
    const QString path = CreateParties(t);
    t.Close();
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), before + 1);
    ASSERT_TRUE(t.Open(path, Parties()));
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), before + 1); // the same one
    EXPECT_EQ(t.RecordCount(), 6);
    t.Close();
    // A new file under the same name is opened anew, never read through the old connection.
    ASSERT_TRUE(QFile::remove(path));
    // Create names the file after the table, so this writes an empty Custs at the same path.
    Create(Parties());
    ASSERT_TRUE(t.Open(path, Parties()));
    EXPECT_EQ(t.RecordCount(), 0);
    t.Close();
    TableConnection::CloseKept();
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), before);
}

// The recursive query writes Codes 1 to 50000 straight into the file. The BigName case alternates
// with the parity of i, and the suffix varies with i, so names follow neither code order nor one
// case.
TEST_F(TableTest, FiftyThousandRowsOpenAndWalkInOrder) {
    const QString path = Create(Parties());
    // Mixed case, in no order: SQLite cannot order Greek without regard to case for us.
    ASSERT_TRUE(RawFile(path).Exec(
        u"INSERT INTO Custs (Code, AFM, BigName, CustType, IsActive) "
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) "
        "SELECT i, i, (CASE i % 2 WHEN 1 THEN 'Επώνυμο ' ELSE 'ΕΠΩΝΥΜΟ ' END) || (i * 7919 % "
        "100000), "
        "1, 1 FROM n"_s));

    // The faster of two passes, so that a busy machine does not decide.
    qint64 best = std::numeric_limits<qint64>::max();
    // Each pass opens a fresh Table, so each time includes opening and building the BigNameIdx
    // order.
    for (int pass = 0; pass < 2; ++pass) {
        QElapsedTimer timer;
        timer.start();
        Table t;
        t.SetIndexName(u"BigNameIdx"_s);
        ASSERT_TRUE(t.Open(path, Parties()));
        qint64 codes = 0;
        int named = 0;
        for (t.First(); !t.Eof(); t.Next()) {
            codes += t.FieldByName(u"Code"_s).AsInteger();
            named += t.FieldByName(u"BigName"_s).AsString().isEmpty() ? 0 : 1;
        }
        best = std::min(best, timer.elapsed());
        // 50000LL keeps 50000 × 50001 = 2,500,050,000 from overflowing int before the division by
        // two gives 1,250,025,000.
        EXPECT_EQ(codes, 50000LL * 50001 / 2);
        EXPECT_EQ(named, 50000);
        QString previous;
        // A second walk checks that case-folded names never decrease; ASSERT stops at the first
        // pair out of order.
        for (t.First(); !t.Eof(); t.Next()) {
            const QString name = t.FieldByName(u"BigName"_s).AsString().toCaseFolded();
            ASSERT_LE(previous, name);
            previous = name;
        }
    }
    // The time is recorded, not judged: a busy machine would decide it. The benchmarks measure.
    RecordProperty("open_and_walk_ms", int(best));
}
