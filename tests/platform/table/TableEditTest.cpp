/*
 * Each test builds a table file through the fixture, either empty sheets from Create(Sheets()) or
 * six parties with codes 1 to 6 from CreateParties, and works on it through a Table cursor.
 * Results are checked both in the cursor's own view and in what reached disk, by closing and
 * reopening the file or by reading it through RawFile. Helpers such as AddParty, Code and Codes
 * come from the fixtures; AddSheet here is the sheet equivalent.
 */
#include <QDir>
#include <QFileInfo>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/table/TableFixtures.h"

// Insert, edit, post, cancel, delete, auto-increment keys, BLOBs and transactions.

using namespace tables;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

// An empty aa leaves the key to the auto-increment; the return is the AA the post left in the row,
// so callers see the key given.
int AddSheet(Table& t, int kind, const QVariant& aa = {}) {
    EXPECT_TRUE(t.Insert());
    t.FieldByName(u"EntType"_s).SetInteger(kind);
    t.FieldByName(u"AA"_s).SetValue(aa);
    EXPECT_TRUE(t.Post()) << t.LastError().toStdString();
    return t.FieldByName(u"AA"_s).AsInteger();
}

} // namespace

TEST_F(TableTest, AutoIncrementNeverGivesAKeyTwice) {
    const QString path = Create(Sheets());
    Table t;
    ASSERT_TRUE(t.Open(path, Sheets()));
    EXPECT_EQ(AddSheet(t, 1), 1);
    EXPECT_EQ(AddSheet(t, 2), 2); // one counter for the table, whatever the kind
    EXPECT_EQ(AddSheet(t, 1), 3);
    ASSERT_TRUE(t.FindKey({1, 3}));
    // The next key is 4, not 3: a freed highest key is not given again.
    ASSERT_TRUE(t.Delete()); // the highest key
    EXPECT_EQ(AddSheet(t, 1), 4);

    t.Close();
    ASSERT_TRUE(t.Open(path, Sheets()));
    ASSERT_TRUE(t.FindKey({1, 4}));
    ASSERT_TRUE(t.Delete());
    // After emptying and reopening, the next key is still 5, so the counter outlives both.
    ASSERT_TRUE(t.EmptyTable());
    t.Close();
    ASSERT_TRUE(t.Open(path, Sheets()));
    EXPECT_EQ(AddSheet(t, 1), 5);
    // A key the program gives itself raises the counter.
    EXPECT_EQ(AddSheet(t, 1, 10), 10);
    EXPECT_EQ(AddSheet(t, 1), 11);
    // A key below the counter is taken as given but does not lower it: after 10 and 11, the next
    // free key is 12, not 8.
    EXPECT_EQ(AddSheet(t, 1, 7), 7);
    EXPECT_EQ(AddSheet(t, 1), 12);
}

TEST_F(TableTest, PostWritesTheRowAndPutsItInIndexOrder) {
    Table t;
    const QString path = CreateParties(t);
    t.SetIndexName(u"BigNameIdx"_s); // 2, 4, 3, 5, 6, 1

    AddParty(t, {7, u"777"_s, u"βήτα"_s, 1});
    EXPECT_EQ(Code(t), 7);
    EXPECT_EQ(t.RecNo(), 3); // after ΑΝΤΩΝΙΟΥ, before Βασιλείου

    ASSERT_TRUE(t.FindKey({u"Παπαδόπουλος"_s}));
    ASSERT_TRUE(t.Edit());
    t.FieldByName(u"bigname"_s).SetString(u"Άλφα"_s); // names without regard to case
    EXPECT_EQ(t.FieldByName(u"BigName"_s).AsString(), u"Άλφα"_s);
    ASSERT_TRUE(t.Post());
    EXPECT_EQ(Code(t), 1);
    EXPECT_EQ(t.RecNo(), 1); // ά comes before α in character order
    EXPECT_THAT(Codes(t), ElementsAreArray({1, 2, 4, 7, 3, 5, 6}));

    // Moving on posts a pending edit.
    ASSERT_TRUE(t.FindKey({u"Γεωργίου"_s}));
    ASSERT_TRUE(t.Edit());
    t.FieldByName(u"AFM"_s).SetString(u"555"_s);
    // Next posts the pending edit; the reopen below shows AFM 555 on code 5 reached disk.
    t.Next();
    EXPECT_EQ(t.CurrentState(), Table::State::Browse);

    t.Close();
    ASSERT_TRUE(t.Open(path, Parties()));
    // Back to the primary key, so FindKey takes codes.
    t.SetIndexName({});
    ASSERT_TRUE(t.FindKey({1}));
    EXPECT_EQ(t.FieldByName(u"BigName"_s).AsString(), u"Άλφα"_s);
    ASSERT_TRUE(t.FindKey({5}));
    EXPECT_EQ(t.FieldByName(u"AFM"_s).AsString(), u"555"_s);
    EXPECT_EQ(t.RecordCount(), 7);
}

TEST_F(TableTest, CancelLeavesEverythingAsItWas) {
    Table t;
    const QString path = CreateParties(t);
    ASSERT_TRUE(t.FindKey({4}));
    ASSERT_TRUE(t.Edit());
    t.FieldByName(u"BigName"_s).SetString(u"Άλλο"_s);
    t.Cancel();
    EXPECT_EQ(t.FieldByName(u"BigName"_s).AsString(), u"ΑΝΤΩΝΙΟΥ"_s);

    ASSERT_TRUE(t.Insert());
    t.FieldByName(u"Code"_s).SetInteger(9);
    // The cancelled insert leaves the cursor on the row it stood on before, code 4.
    t.Cancel();
    EXPECT_EQ(Code(t), 4);

    // An untouched insert is dropped on the next move.
    ASSERT_TRUE(t.Insert());
    t.First();
    t.Close();
    ASSERT_TRUE(t.Open(path, Parties()));
    // Six rows: neither the cancelled edit nor either insert was written.
    EXPECT_EQ(t.RecordCount(), 6);
    ASSERT_TRUE(t.FindKey({4}));
    EXPECT_EQ(t.FieldByName(u"BigName"_s).AsString(), u"ΑΝΤΩΝΙΟΥ"_s);
}

TEST_F(TableTest, AValueThatDoesNotFitStopsThePost) {
    Table t;
    CreateParties(t);
    struct Case {
        const char* field;
        QVariant value;
    };
    // 'abc' is not an integer, and qint64(1) << 31 is 2147483648, one past the largest 32-bit
    // signed integer. The two texts are one character past the 12 and 40 that fit whole below.
    const std::vector<Case> cases = {
        {"Code", u"abc"_s},
        {"Code", qint64(1) << 31},
        {"CustType", 40000},
        {"IsActive", 2.5e300},
        // A text is never cut on its way to the disk.
        {"AFM", u"1234567890123"_s},
        {"BigName", QString(41, u'Ω')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        ASSERT_TRUE(t.Insert());
        t.FieldByName(u"Code"_s).SetInteger(100);
        t.FieldByName(QString::fromLatin1(c.field)).SetValue(c.value);
        EXPECT_FALSE(t.Post());
        // The error names the field that did not fit.
        EXPECT_THAT(t.LastError().toStdString(), HasSubstr(c.field));
        t.Cancel();
        EXPECT_EQ(t.RecordCount(), 6);
        // After Cancel the count is still six and key 100 is absent, so a refused post writes
        // nothing.
        EXPECT_FALSE(t.FindKey({100}));
    }
    // Texts that fill their fields are kept whole.
    AddParty(t, {100, u"123456789012"_s, QString(40, u'Ω'), 1});
    EXPECT_EQ(t.FieldByName(u"AFM"_s).AsString(), u"123456789012"_s);
    EXPECT_EQ(t.FieldByName(u"BigName"_s).AsString(), QString(40, u'Ω'));
}

TEST_F(TableTest, ADuplicateKeyIsRefusedAndTheTableStaysAsItWas) {
    Table t;
    CreateParties(t);
    ASSERT_TRUE(t.Insert());
    t.FieldByName(u"Code"_s).SetInteger(3);
    t.FieldByName(u"BigName"_s).SetString(u"Δεύτερος"_s);
    EXPECT_FALSE(t.Post());
    EXPECT_THAT(t.LastError().toStdString(), HasSubstr("ίδιο κλειδί"));
    EXPECT_EQ(t.CurrentState(), Table::State::Insert); // the typed values are not lost
    t.Cancel();
    // Refresh rereads the file, so the count and lookup reflect disk rather than cursor state.
    ASSERT_TRUE(t.Refresh());
    EXPECT_EQ(t.RecordCount(), 6);
    ASSERT_TRUE(t.FindKey({3}));
    EXPECT_EQ(t.FieldByName(u"BigName"_s).AsString(), u"Βασιλείου"_s);
}

TEST_F(TableTest, DeleteMovesToTheNextRow) {
    Table t;
    const QString path = CreateParties(t);
    // The usual pass: delete what does not qualify, step over the rest.
    for (t.First(); !t.Eof();) {
        if (t.FieldByName(u"IsActive"_s).AsInteger() != 1)
            ASSERT_TRUE(t.Delete());
        else
            t.Next();
    }
    EXPECT_THAT(Codes(t), ElementsAreArray({1, 2, 4, 5}));

    ASSERT_TRUE(t.FindKey({2}));
    ASSERT_TRUE(t.Delete());
    EXPECT_EQ(Code(t), 4);
    EXPECT_FALSE(t.Eof());
    t.Last();
    ASSERT_TRUE(t.Delete());
    EXPECT_EQ(Code(t), 4); // the last row went: its predecessor is current, at Eof
    EXPECT_TRUE(t.Eof());

    t.Close();
    ASSERT_TRUE(t.Open(path, Parties()));
    EXPECT_THAT(Codes(t), ElementsAreArray({1, 4}));
    // After reopening the cursor is on code 1; two deletes empty the table, leaving Bof and Eof
    // both true, and a further Delete with no row fails.
    ASSERT_TRUE(t.Delete());
    ASSERT_TRUE(t.Delete());
    EXPECT_TRUE(t.Bof());
    EXPECT_TRUE(t.Eof());
    EXPECT_FALSE(t.Delete());
}

TEST_F(TableTest, APostedRowThatLeavesTheFilterLeavesTheList) {
    Table t;
    CreateParties(t);
    // The filter shows codes 1, 2, 4 and 5; once code 2 is posted as inactive it drops out, and
    // the cursor moves to the next shown row, code 4.
    ASSERT_TRUE(t.SetFilter({{{u"IsActive"_s, FilterOp::Equal, 1}}}));
    ASSERT_TRUE(t.FindKey({2}));
    ASSERT_TRUE(t.Edit());
    t.FieldByName(u"IsActive"_s).SetInteger(0);
    ASSERT_TRUE(t.Post());
    EXPECT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(Code(t), 4);
    // A row inserted outside the filter is written but not shown.
    AddParty(t, {8, u"888"_s, u"Ηλίου"_s, 0});
    EXPECT_EQ(t.RecordCount(), 3);
    ASSERT_TRUE(t.ClearFilter());
    EXPECT_EQ(t.RecordCount(), 7);
}

TEST_F(TableTest, ABlobRoundTripsByteExact) {
    // The bytes run 0 to 255 over and over, zeros included, so a BLOB cut at a zero byte or passed
    // through text would not compare equal.
    QByteArray image(5032, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i % 256);
    const QString path = Create(Sheets());
    Table t;
    ASSERT_TRUE(t.Open(path, Sheets()));
    ASSERT_TRUE(t.Insert());
    t.FieldByName(u"EntType"_s).SetInteger(1);
    t.FieldByName(u"Details"_s).SetBytes(image);
    ASSERT_TRUE(t.Post());
    AddSheet(t, 1); // a row with no image
    t.Close();

    ASSERT_TRUE(t.Open(path, Sheets()));
    ASSERT_TRUE(t.FindKey({1, 1}));
    EXPECT_EQ(t.FieldByName(u"Details"_s).AsBytes(), image);
    // Editing another field leaves the image alone.
    ASSERT_TRUE(t.Edit());
    t.FieldByName(u"EntypoDescr"_s).SetString(u"Διαμέρισμα"_s);
    ASSERT_TRUE(t.Post());
    ASSERT_TRUE(t.FindKey({1, 2}));
    EXPECT_TRUE(t.FieldByName(u"Details"_s).IsNull());
    t.Close();
    ASSERT_TRUE(t.Open(path, Sheets()));
    ASSERT_TRUE(t.FindKey({1, 1}));
    EXPECT_EQ(t.FieldByName(u"Details"_s).AsBytes(), image);
    // Read straight from the file: the full 5032 bytes are stored.
    EXPECT_EQ(RawFile(path).Scalar(u"SELECT length(Details) FROM FYAA WHERE AA = 1"_s), 5032);
}

// A cursor that lands again on the row it stands on reads the image saved meanwhile through
// another table, not the one it read before.
TEST_F(TableTest, FindingTheSameRowAgainReadsTheImageSavedElsewhere) {
    const QString path = Create(Sheets());
    Table reader;
    ASSERT_TRUE(reader.Open(path, Sheets()));
    ASSERT_TRUE(reader.Insert());
    reader.FieldByName(u"EntType"_s).SetInteger(1);
    reader.FieldByName(u"Details"_s).SetBytes(QByteArray(16, 'a'));
    ASSERT_TRUE(reader.Post());
    ASSERT_TRUE(reader.FindKey({1, 1}));
    ASSERT_EQ(reader.FieldByName(u"Details"_s).AsBytes(), QByteArray(16, 'a'));

    Table writer;
    ASSERT_TRUE(writer.Open(path, Sheets()));
    ASSERT_TRUE(writer.FindKey({1, 1}));
    ASSERT_TRUE(writer.Edit());
    writer.FieldByName(u"Details"_s).SetBytes(QByteArray(16, 'b'));
    ASSERT_TRUE(writer.Post());

    // The reader already stands on this key; finding it again must reread the BLOB from the file.
    ASSERT_TRUE(reader.FindKey({1, 1}));
    EXPECT_EQ(reader.FieldByName(u"Details"_s).AsBytes(), QByteArray(16, 'b'));
}

TEST_F(TableTest, TextsAreBoundNeverPastedIntoTheSql) {
    // Quotes, SQL comment markers and LIKE or GLOB wildcards; each text must be found by key and
    // by an Equal or StartsWith filter matching only its own row, so no wildcard widens the match.
    const QStringList texts = {
        u"O'Brien"_s,           u"'; DROP TABLE x; --"_s, u"\"; DROP TABLE \"Custs\"; --"_s,
        u"50% _off_ * ? [a]"_s, u"Ζαχαρίου'"_s,
    };
    Table t;
    const QString path = CreateParties(t);
    t.SetIndexName(u"BigNameIdx"_s);
    for (int i = 0; i < texts.size(); ++i)
        AddParty(t, {100 + i, QString(), texts[i], 1});
    for (int i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].toStdString());
        ASSERT_TRUE(t.FindKey({texts[i]}));
        EXPECT_EQ(Code(t), 100 + i);
        for (const FilterOp op : {FilterOp::Equal, FilterOp::StartsWith}) {
            ASSERT_TRUE(t.SetFilter({{{u"BigName"_s, op, texts[i]}}}));
            EXPECT_THAT(Codes(t), ElementsAreArray({100 + i}));
        }
        ASSERT_TRUE(t.ClearFilter());
    }
    t.Close();
    RawFile raw(path);
    // Six fixture rows plus the five texts: no text added or dropped rows.
    EXPECT_EQ(raw.Scalar(u"SELECT count(*) FROM Custs"_s), 6 + texts.size());
    // Stored as text, as written.
    EXPECT_EQ(
        raw.Scalar(u"SELECT typeof(BigName) || ':' || BigName FROM Custs WHERE Code = ?"_s, {104}),
        u"text:Ζαχαρίου'"_s);
}

TEST_F(TableTest, ATransactionWritesAllOrNothing) {
    Table t;
    const QString path = CreateParties(t);
    {
        // Inside the transaction the cursor already shows the insert and the delete, six rows in
        // all.
        TableTransaction tx(t);
        ASSERT_TRUE(tx.IsActive());
        AddParty(t, {7, u"777"_s, u"Ζαχαρίου"_s, 1});
        ASSERT_TRUE(t.FindKey({1}));
        ASSERT_TRUE(t.Delete());
        EXPECT_EQ(t.RecordCount(), 6);
    } // not committed
    // Leaving the scope without Commit rolls back both changes and ends the transaction.
    EXPECT_FALSE(t.InTransaction());
    EXPECT_THAT(Codes(t), ElementsAreArray({1, 2, 3, 4, 5, 6}));

    {
        TableTransaction tx(t);
        AddParty(t, {7, u"777"_s, u"Ζαχαρίου"_s, 1});
        // A refused post inside the transaction does not undo what came before it.
        ASSERT_TRUE(t.Insert());
        t.FieldByName(u"Code"_s).SetInteger(7);
        // Code 7 was just added in this transaction, so this post is refused as a duplicate.
        EXPECT_FALSE(t.Post());
        t.Cancel();
        AddParty(t, {8, u"888"_s, u"Ηλίου"_s, 1});
        ASSERT_TRUE(tx.Commit());
    }
    t.Close();
    ASSERT_TRUE(t.Open(path, Parties()));
    // Both parties added around the refused post survived the commit.
    EXPECT_THAT(Codes(t), ElementsAreArray({1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(TableTest, CreatingNeverReplacesAnExistingFile) {
    Table t;
    const QString path = CreateParties(t);
    t.Close();
    // The file's bytes before the refused create, to prove it is left byte for byte unchanged.
    const QByteArray before = office.ReadFile(u"Tables/Custs.db"_s);
    QString error;
    EXPECT_FALSE(CreateTableFile(path, Parties(), &error));
    EXPECT_THAT(error.toStdString(), HasSubstr("υπάρχει ήδη"));
    EXPECT_EQ(office.ReadFile(u"Tables/Custs.db"_s), before);
    // Nothing half-made is left beside it.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
              QStringList{u"Custs.db"_s});
}
