/*
 * Seeds four sheet rows and six parties, blanks one sheet row by raw SQL, reads every row back,
 * then changes and deletes rows through an ordinary Table so that some of what was read goes
 * stale. A JointTransaction then gets the sheets and parties files added in turn and is asked to
 * replace each read row with new values. It runs twice: once dropped without Commit, once
 * committed, with RawFile reading both files outside the tables after each run.
 */
#include <gmock/gmock.h>

#include "platform/table/JointTransaction.h"
#include "platform/table/TableFixtures.h"

// Rows of two table files replaced as one: a row is written only while it holds what was read
// (blanks stored as NULL or as an empty text alike), and nothing reaches either file before the
// commit.

using namespace tables;

namespace {

// Every field of the current row, as the cursor gives it.
QVariantList Fields(const Table& t) {
    // One value per field of the definition, in definition order, so a row compares directly with
    // a list built by Sheet().
    QVariantList values;
    for (int i = 0; i < t.Def().fields.size(); ++i)
        values << t.Field(i).Value();
    return values;
}

// Field order is kind, AA, description, details; the integers are qint64 to match what Fields
// reads back in the comparisons.
QVariantList Sheet(int kind, int aa, const QVariant& descr, const QVariant& details) {
    return {qint64(kind), qint64(aa), descr, details};
}

} // namespace

TEST_F(TableTest, AJointTransactionReplacesRowsAsReadInEveryFileAtOnce) {
    const QString sheetsPath = Create(Sheets());
    Table parties;
    const QString partiesPath = CreateParties(parties);
    Table sheets;
    ASSERT_TRUE(sheets.Open(sheetsPath, Sheets()));
    // AA is left to the auto-increment, so these rows get keys 1 to 4 in insert order; the second
    // row starts with both fields NULL.
    for (const auto& [descr, details] : {std::pair{QVariant(u"Α"_s), QVariant(QByteArray("a"))},
                                         {QVariant(), QVariant()},
                                         {QVariant(u"Γ"_s), QVariant(QByteArray("c"))},
                                         {QVariant(u"Δ"_s), QVariant()}}) {
        ASSERT_TRUE(sheets.Insert());
        sheets.FieldByName(u"EntType"_s).SetInteger(1);
        sheets.FieldByName(u"EntypoDescr"_s).SetValue(descr);
        sheets.FieldByName(u"Details"_s).SetValue(details);
        ASSERT_TRUE(sheets.Post());
    }
    sheets.Close();
    {
        // Blanks as another program may leave them: empty, not NULL.
        RawFile raw(sheetsPath);
        // Row 2 now holds an empty text and an empty BLOB, yet the read list below gives it two
        // null values, so the cursor reads both forms as blank.
        ASSERT_TRUE(raw.Exec(u"UPDATE FYAA SET EntypoDescr = '', Details = x'' WHERE AA = 2"_s));
    }
    const std::vector<QVariantList> read = {
        Sheet(1, 1, u"Α"_s, QByteArray("a")), Sheet(1, 2, {}, {}),
        Sheet(1, 3, u"Γ"_s, QByteArray("c")), Sheet(1, 4, u"Δ"_s, {})};
    ASSERT_TRUE(sheets.Open(sheetsPath, Sheets()));
    size_t n = 0;
    for (sheets.First(); !sheets.Eof(); sheets.Next())
        ASSERT_EQ(Fields(sheets), read.at(n++));
    // Meanwhile elsewhere: row 3 saved again, row 4 removed.
    ASSERT_TRUE(sheets.FindKey({1, 3}) && sheets.Edit());
    // Row 3 no longer matches read[2], and row 4 is deleted below, so their joint replaces must
    // come back Changed and Gone.
    sheets.FieldByName(u"EntypoDescr"_s).SetString(u"Γ ΑΛΛΟΥ"_s);
    ASSERT_TRUE(sheets.Post());
    ASSERT_TRUE(sheets.FindKey({1, 4}) && sheets.Delete());
    sheets.Close();
    // Party 2's stored values, taken whole as what the joint replace must find unchanged.
    ASSERT_TRUE(parties.FindKey({2}));
    const QVariantList party = Fields(parties);
    parties.Close();

    using Outcome = JointTransaction::Outcome;
    // Add returns an index per file in the order added, and Replace takes that index to pick the
    // file.
    const auto replaceAll = [&](JointTransaction& joint) {
        const int s = joint.Add(sheetsPath, Sheets());
        const int p = joint.Add(partiesPath, Parties());
        ASSERT_EQ(s, 0);
        ASSERT_EQ(p, 1);
        const struct {
            QVariantList read, values;
            Outcome outcome;
        } cases[] = {
            {read[0], Sheet(1, 1, u"Α2"_s, QByteArray("a2")), Outcome::Written},
            {read[1], Sheet(1, 2, u"Β2"_s, QByteArray("b2")), Outcome::Written},
            {read[2], Sheet(1, 3, u"Γ2"_s, QByteArray("c2")), Outcome::Changed},
            {read[3], Sheet(1, 4, u"Δ2"_s, QByteArray("d2")), Outcome::Gone},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.values[2].toString().toStdString());
            // Row 2 counts as unchanged although its stored blanks are empty rather than NULL, so
            // it is Written like row 1.
            EXPECT_EQ(joint.Replace(s, c.read, c.values), c.outcome)
                << joint.LastError().toStdString();
        }
        QVariantList renamed = party;
        // Index 2 is BigName, the field the stored query reads back for party 2.
        renamed[2] = u"ΝΕΟ ΟΝΟΜΑ"_s;
        EXPECT_EQ(joint.Replace(p, party, renamed), Outcome::Written);
    };
    // Each sheet row becomes "AA:description:details", NULL shown as empty, rows joined by spaces.
    const auto stored = [&] {
        RawFile rawSheets(sheetsPath);
        RawFile rawParties(partiesPath);
        return QStringList{
            rawSheets
                .Scalar(u"SELECT group_concat(AA || ':' || ifnull(EntypoDescr, '') || ':' || "
                        u"ifnull(CAST(Details AS TEXT), ''), ' ') FROM FYAA"_s)
                .toString(),
            rawParties.Scalar(u"SELECT BigName FROM Custs WHERE Code = 2"_s).toString()};
    };
    const QStringList before = stored();
    {
        JointTransaction joint;
        replaceAll(joint);
    } // not committed: neither file changes
    EXPECT_EQ(stored(), before);

    JointTransaction joint;
    replaceAll(joint);
    // Rows 1 and 2 take the new values, row 3 keeps the other writer's text and its old details,
    // row 4 stays absent, and party 2 is renamed.
    ASSERT_TRUE(joint.Commit()) << joint.LastError().toStdString();
    EXPECT_THAT(stored(), testing::ElementsAre(u"1:Α2:a2 2:Β2:b2 3:Γ ΑΛΛΟΥ:c"_s, u"ΝΕΟ ΟΝΟΜΑ"_s));
}
