/*
 * Checks the asset rows of a declaration in the act's tables for both kinds: InsertAsset's
 * serials, ReadAssets' rows, ChangeAsset and DeleteAsset with renumbering. It also checks
 * AssetDetailsStart and the category list. The fixture's helpers insert one row per text and read
 * a declaration back as (serial, text) pairs, so most checks compare those pairs per declaration
 * key inCode. Serials start at 1 within each declaration, a delete renumbers the later rows, and a
 * delete that fails must leave the table as it was.
 */
#include <gtest/gtest.h>

#include "core/acts/ActFixture.h"
#include "declarations/assets/AssetTable.h"
#include "platform/base/Paths.h"
#include "platform/table/TableFixtures.h"

// The asset rows of a declaration in the act's tables: serials, reading, change, delete with
// renumbering, for both kinds.

namespace {

class AssetTableTest : public ActFixture {
protected:
    // Sets only the declaration key, the text and the objective value; the other fields keep their
    // defaults.
    static AssetRow Row(qint32 inCode, const QString& details, double value = 0) {
        AssetRow row;
        row.InCode = inCode;
        row.Details = details;
        row.AntAxia = value;
        return row;
    }
    // Inserts one row per text into declaration inCode; their serials.
    static std::vector<qint32> Insert(AssetKind kind, qint32 inCode, const QStringList& texts) {
        // InsertAsset writes the serial it gives into row.AA, and that is what gets collected.
        std::vector<qint32> serials;
        for (const QString& text : texts) {
            AssetRow row = Row(inCode, text);
            QString error;
            EXPECT_TRUE(InsertAsset(kind, &row, &error)) << error.toStdString();
            serials.push_back(row.AA);
        }
        return serials;
    }
    // The declaration's rows as (serial, text).
    static std::vector<std::pair<qint32, QString>> Serials(AssetKind kind, qint32 inCode) {
        std::vector<AssetRow> rows;
        QString error;
        // The expected lists are in serial order, so these checks also require ReadAssets to
        // return rows ordered by serial.
        EXPECT_TRUE(ReadAssets(kind, inCode, &rows, &error)) << error.toStdString();
        std::vector<std::pair<qint32, QString>> out;
        for (const AssetRow& r : rows)
            out.emplace_back(r.AA, r.Details);
        return out;
    }
    using Serial = std::vector<std::pair<qint32, QString>>;
};

constexpr AssetKind kKinds[] = {AssetKind::Gift, AssetKind::Inheritance};

TEST_F(AssetTableTest, SerialsRunPerDeclarationAndRowsReadBackWhole) {
    for (AssetKind kind : kKinds) {
        SCOPED_TRACE(kind == AssetKind::Gift ? "gift" : "inheritance");
        // Declaration 7 gets 1 and 2, declaration 3 starts again at 1, and declaration 7's next
        // row is 3.
        EXPECT_EQ(Insert(kind, 7, {u"Α"_s, u"Β"_s}), (std::vector<qint32>{1, 2}));
        EXPECT_EQ(Insert(kind, 3, {u"Χ"_s}), (std::vector<qint32>{1}));
        EXPECT_EQ(Insert(kind, 7, {u"Γ"_s}), (std::vector<qint32>{3}));
        EXPECT_EQ(Serials(kind, 7), (Serial{{1, u"Α"_s}, {2, u"Β"_s}, {3, u"Γ"_s}}));
        EXPECT_EQ(Serials(kind, 3), (Serial{{1, u"Χ"_s}}));

        // Every field of the kind comes back; the other kind's values are not stored.
        AssetRow full = Row(3, u"ΔΙΑΜΕΡΙΣΜΑ\nΔΕΥΤΕΡΗ ΓΡΑΜΜΗ"_s, 1234.56);
        full.Eidos = RealEstateMark();
        full.Kategory = 20;
        full.DilAxia = 11;
        full.AgorAxia = 22;
        full.TotalAxia = 33;
        QString error;
        ASSERT_TRUE(InsertAsset(kind, &full, &error)) << error.toStdString();
        // Serial 2, because declaration 3 already holds Χ at serial 1.
        EXPECT_EQ(full.AA, 2);
        AssetRow expected = full;
        // DetailsStart is the text with "..." appended, and the line break inside it is kept.
        expected.DetailsStart = u"ΔΙΑΜΕΡΙΣΜΑ\nΔΕΥΤΕΡΗ ΓΡΑΜΜΗ..."_s;
        // A gift stores no market or total value and an inheritance no declared value, so those
        // come back as 0.
        if (kind == AssetKind::Gift)
            expected.AgorAxia = expected.TotalAxia = 0;
        else
            expected.DilAxia = 0;
        std::vector<AssetRow> rows;
        ASSERT_TRUE(ReadAssets(kind, 3, &rows, &error));
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1], expected);
    }
    // A declaration never saved gets no row.
    AssetRow orphan = Row(0, u"Ω"_s);
    QString error;
    // Declaration key 0 is refused with the save-first text, and nothing is stored under it.
    EXPECT_FALSE(InsertAsset(AssetKind::Gift, &orphan, &error));
    EXPECT_EQ(error, SaveDeclarationFirstText());
    EXPECT_TRUE(Serials(AssetKind::Gift, 0).empty());
}

TEST_F(AssetTableTest, DetailsStartIs97CharactersAndDots) {
    // Ten characters give the text plus "...", an empty text gives just "...", and 200 characters
    // give 97 plus "...", which is 100 in all.
    const QString long200 = QString(200, u'Χ');
    const struct Case {
        QString text;
        QString start;
    } cases[] = {
        {u"ΟΙΚΟΠΕΔΟ Α"_s, u"ΟΙΚΟΠΕΔΟ Α..."_s},
        {QString(), u"..."_s},
        {long200, QString(97, u'Χ') + u"..."_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AssetDetailsStart(c.text), c.start);
        AssetRow row = Row(1, c.text);
        QString error;
        // All three rows go into gift declaration 1, so the 200-character one reads back as
        // rows[2].
        ASSERT_TRUE(InsertAsset(AssetKind::Gift, &row, &error));
    }
    std::vector<AssetRow> rows;
    QString error;
    ASSERT_TRUE(ReadAssets(AssetKind::Gift, 1, &rows, &error));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].DetailsStart.size(), 100);
    EXPECT_EQ(rows[2].Details, long200) << "the whole text kept";
}

TEST_F(AssetTableTest, ChangeRewritesTheRowAndClearsTheRealEstateMark) {
    Insert(AssetKind::Gift, 4, {u"ΠΡΩΤΟ"_s, u"ΔΕΥΤΕΡΟ"_s});
    std::vector<AssetRow> rows;
    QString error;
    ASSERT_TRUE(ReadAssets(AssetKind::Gift, 4, &rows, &error));
    AssetRow row = rows[1];
    row.Eidos = RealEstateMark();
    row.Details = u"ΑΛΛΑΓΜΕΝΟ"_s;
    ASSERT_TRUE(ChangeAsset(AssetKind::Gift, row, &error)) << error.toStdString();
    // A second change with Eidos cleared must store an empty mark in place of the one set before.
    row.Eidos.clear();
    ASSERT_TRUE(ChangeAsset(AssetKind::Gift, row, &error)) << error.toStdString();
    ASSERT_TRUE(ReadAssets(AssetKind::Gift, 4, &rows, &error));
    EXPECT_EQ(rows[1].Eidos, QString());
    EXPECT_EQ(rows[1].AA, 2);
    EXPECT_EQ(rows[1].DetailsStart, u"ΑΛΛΑΓΜΕΝΟ..."_s);
    EXPECT_EQ(rows[0].Details, u"ΠΡΩΤΟ"_s);

    // Serial 9 does not exist in declaration 4, so the change fails with a message and both rows
    // stay as they were.
    row.AA = 9;
    EXPECT_FALSE(ChangeAsset(AssetKind::Gift, row, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Serials(AssetKind::Gift, 4), (Serial{{1, u"ΠΡΩΤΟ"_s}, {2, u"ΑΛΛΑΓΜΕΝΟ"_s}}));
}

TEST_F(AssetTableTest, DeleteRenumbersTheLaterRows) {
    const struct Case {
        qint32 deleted;
        Serial left;
    } cases[] = {
        {2, {{1, u"Α"_s}, {2, u"Γ"_s}}},
        {1, {{1, u"Β"_s}, {2, u"Γ"_s}}},
        {3, {{1, u"Α"_s}, {2, u"Β"_s}}},
    };
    // Each case gets a new declaration key (1 to 3 for gifts, 4 to 6 for inheritances), plus a
    // neighbour at key + 100 that must keep all three rows.
    qint32 inCode = 0;
    for (AssetKind kind : kKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.deleted);
            ++inCode;
            Insert(kind, inCode, {u"Α"_s, u"Β"_s, u"Γ"_s});
            Insert(kind, inCode + 100, {u"ΑΛΛΗ 1"_s, u"ΑΛΛΗ 2"_s, u"ΑΛΛΗ 3"_s});
            QString error;
            EXPECT_TRUE(DeleteAsset(kind, inCode, c.deleted, &error)) << error.toStdString();
            EXPECT_EQ(Serials(kind, inCode), c.left);
            EXPECT_EQ(Serials(kind, inCode + 100).size(), 3u) << "another declaration's rows";
        }
    }
}

TEST_F(AssetTableTest, ADeleteThatCannotFinishChangesNothing) {
    Insert(AssetKind::Gift, 5, {u"Α"_s, u"Β"_s, u"Γ"_s, u"Δ"_s});
    const Serial all{{1, u"Α"_s}, {2, u"Β"_s}, {3, u"Γ"_s}, {4, u"Δ"_s}};
    QString error;

    // Not there, or a declaration never saved.
    EXPECT_FALSE(DeleteAsset(AssetKind::Gift, 5, 9, &error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    // Declaration key 0 returns true with no error and changes nothing, unlike a missing serial,
    // which fails.
    EXPECT_TRUE(DeleteAsset(AssetKind::Gift, 0, 1, &error));
    EXPECT_EQ(error, QString());
    EXPECT_EQ(Serials(AssetKind::Gift, 5), all);

    // The renumbering fails half way: the deleted row and the rows already renumbered return.
    {
        tables::RawFile raw(OfficePath(AssetTableName(AssetKind::Gift)));
        // The trigger aborts any update that sets AA to 3. Deleting serial 2 needs that update to
        // move row 4 down to 3, so the renumbering stops part way and the delete must undo
        // everything.
        ASSERT_TRUE(raw.Exec(u"CREATE TRIGGER refuse BEFORE UPDATE ON GonikDet WHEN NEW.AA = 3 "
                             u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s));
    }
    EXPECT_FALSE(DeleteAsset(AssetKind::Gift, 5, 2, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Serials(AssetKind::Gift, 5), all);

    // The table gone: told, nothing to change.
    ASSERT_TRUE(QFile::remove(OfficePath(AssetTableName(AssetKind::Inheritance))));
    error.clear();
    EXPECT_FALSE(DeleteAsset(AssetKind::Inheritance, 5, 1, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(AssetTableTest, CategoriesAreNumberedAsTheirIndex) {
    const QStringList& items = AssetCategories();
    // Item 0 is the "---" entry, and items 1 to 20 start with their own index, as in "12. ".
    ASSERT_EQ(items.size(), 21);
    EXPECT_TRUE(items[0].startsWith(u"---"_s));
    for (int i = 1; i < items.size(); ++i)
        EXPECT_TRUE(items[i].startsWith(u"%1. "_s.arg(i))) << items[i].toStdString();
    // Category 0 prints as nothing and any other as its number.
    EXPECT_EQ(AssetCategoryText(0), QString());
    EXPECT_EQ(AssetCategoryText(12), u"12"_s);
}

} // namespace
