#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

#include "platform/base/Paths.h"
#include "refdata/store/RefFixture.h"
#include "refdata/store/RefRowCheck.h"
#include "refdata/zone/SqrsRules.h"
#include "refdata/zone/ZoneTables.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Writes a row as it stands, past the program's own checks: what a damaged or foreign table
// holds.
void AddRawRow(const QString& tableName, const TableDef& def, const QVariantMap& values) {
    const QString connection = u"raw-row"_s;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, connection);
        db.setDatabaseName(OfficePath(TableFileName(tableName)));
        ASSERT_TRUE(db.open());
        QStringList fields, marks;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            fields << u'"' + it.key() + u'"';
            marks << u"?"_s;
        }
        QSqlQuery q(db);
        ASSERT_TRUE(q.prepare(u"INSERT INTO \"%1\" (%2) VALUES (%3)"_s.arg(
            def.name, fields.join(u','), marks.join(u','))));
        for (const QVariant& v : values)
            q.addBindValue(v);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(connection);
}

// One row of a reference table with one field changed, and the look-up that reads it.
struct Case {
    const char* name;
    QString field;
    QVariant value;
    bool used;
};

class RefRowCheck : public reftest::RefOffice {
protected:
    // Every case in a row of its own, found by its own key; each refused row is told once,
    // naming the file, the row and the field, and is not used.
    // rowName: how the message names the row of case n, by its key; a block is 900 + n.
    void Check(const std::vector<Case>& cases, const QString& table,
               const std::function<QString(int n)>& rowName,
               const std::function<void(int n, QVariantMap& row)>& make,
               const std::function<bool(int n)>& find) {
        for (int n = 0; n < int(cases.size()); ++n) {
            QVariantMap row;
            make(n, row);
            row[cases[size_t(n)].field] = cases[size_t(n)].value;
            AddRawRow(table, *reftables::ForFileName(table.section(u'\\', -1)), row);
        }
        OpenZones(u"2017/03/01"_s);
        for (int n = 0; n < int(cases.size()); ++n) {
            const Case& c = cases[size_t(n)];
            SCOPED_TRACE(c.name);
            const size_t before = prompts.asked().size();
            EXPECT_EQ(find(n), c.used);
            EXPECT_EQ(find(n), c.used); // read again: told once
            if (c.used) {
                EXPECT_EQ(prompts.asked().size(), before);
                continue;
            }
            ASSERT_EQ(prompts.asked().size(), before + 1);
            const QString said = prompts.asked().back().text;
            for (const QString& part : {QDir::toNativeSeparators(OfficePath(TableFileName(table))),
                                        rowName(n), c.field + u' '})
                EXPECT_TRUE(said.contains(part))
                    << said.toStdString() << " / " << part.toStdString();
        }
    }

    test::ScriptedPrompts prompts;
};

TEST_F(RefRowCheck, ZoneRowsOutOfBoundsAreToldAndNotUsed) {
    const std::vector<Case> cases = {
        {"price +inf", u"ZonePrice"_s, kInf, false},
        {"price -inf", u"ZonePrice"_s, -kInf, false},
        {"price 1e308", u"ZonePrice"_s, 1e308, false},
        {"negative price", u"ZonePrice"_s, -1, false},
        {"price above bound", u"ZonePrice"_s, 50000.5, false},
        {"price at bound", u"ZonePrice"_s, 50000, true},
        {"price with decimals", u"ZonePrice"_s, 2500.5, true},
        {"SE past a small integer", u"ZSE"_s, 2147483647LL, false},
        {"SE above bound", u"ZSE"_s, 2001, false},
        {"SE at bound", u"ZSE"_s, 2000, true},
        {"SO rule code", u"ZSO"_s, -99, true},
        {"SO below the rule codes", u"ZSO"_s, -100, false},
        {"TSO above bound", u"TSO"_s, 1001, false},
        {"code with decimals", u"Code"_s, 9401.7, false},
        {"text for a number", u"ZSE"_s, u"abc"_s, false},
        {"linear mark too long", u"Linear"_s, u"ΝΝ"_s, false},
    };
    Check(
        cases, u"DBCnst16\\Zones.DB"_s, [](int n) { return u"DimCode 94, Zone «Ω%1»"_s.arg(n); },
        [](int n, QVariantMap& row) {
            row = {{u"DimCode"_s, 94},     {u"Zone"_s, u"Ω%1"_s.arg(n)},
                   {u"Code"_s, 9600 + n},  {u"Linear"_s, QString()},
                   {u"ZonePrice"_s, 1000}, {u"ZSE"_s, 100},
                   {u"ZSO"_s, 100},        {u"TSO"_s, 0}};
        },
        [this](int n) {
            Work().SetZoneKey({94, u"Ω%1"_s.arg(n), 0, {}, 0, 0, 0, 0});
            return FindZone();
        });
}

TEST_F(RefRowCheck, SAORowsOutOfBoundsAreToldAndNotUsed) {
    const std::vector<Case> cases = {
        {"TSAO 327,67", u"SAOPrice"_s, 32767, false},
        {"TSAO at bound", u"SAOPrice"_s, 1000, true},
        {"negative TSAO at bound", u"SAOPrice"_s, -1000, true},
        {"negative TSAO below bound", u"SAOPrice"_s, -1001, false},
        {"SAO price past a small integer", u"SAOPrice"_s, 40000, false},
        {"no municipality", u"DimCode"_s, QVariant(), false},
    };
    Check(
        cases, u"DBCnst16\\TSAO.DB"_s, [](int n) { return u"SAO «Σ%1»"_s.arg(n); },
        [](int n, QVariantMap& row) {
            row = {{u"DimCode"_s, 94},
                   {u"SAO"_s, u"Σ%1"_s.arg(n)},
                   {u"Code"_s, 9600 + n},
                   {u"SAOPrice"_s, 80}};
        },
        [this](int n) { return FindSAOByCode(qint16(9600 + n)); });
}

TEST_F(RefRowCheck, BlockRowsOutOfBoundsAreToldNotUsedNorListed) {
    const std::vector<Case> cases = {
        {"zone code with decimals", u"F9"_s, 9401.7, false},
        {"SE past a small integer", u"F16"_s, 2147483647LL, false},
        {"street code infinite", u"F3"_s, kInf, false},
        {"plain row", u"F4"_s, 0, true},
        // A side SE is none, positive, or a split value −dddd; any other negative one would
        // read as a split value and give a plausible wrong SE.
        {"SE -32768, no split value", u"F16"_s, -32768, false},
        {"SE -100, too short for a split value", u"F21"_s, -100, false},
        {"SE -10000, too long for a split value", u"F18"_s, -10000, false},
        {"split SE -1520", u"F17"_s, -1520, true},
        {"split SE -9999", u"F16"_s, -9999, true},
        {"SE 1,30", u"F16"_s, 130, true},
    };
    Check(
        cases, u"DBCnst16\\0094\\DBSqr"_s, [](int n) { return u"F1 94, F2 %1"_s.arg(900 + n); },
        [](int n, QVariantMap& row) {
            for (int f = 1; f <= 33; ++f)
                row[u"F%1"_s.arg(f)] = 0;
            row[u"F1"_s] = 94;
            row[u"F2"_s] = 900 + n;
            row[u"F3"_s] = 77; // one street holds them all
            row[u"F9"_s] = 9402;
        },
        [](int n) { return FindSqrBlock(94, 900 + n); });
    // The block dialog lists only the usable blocks of the street: a refused one gives no figure.
    std::vector<qint32> listed, usable;
    for (const SqrListRow& r : ListBlocksByStreet(94, 77))
        listed.push_back(r.Code2);
    for (int n = 0; n < int(cases.size()); ++n) {
        if (cases[size_t(n)].used)
            usable.push_back(900 + n);
    }
    EXPECT_EQ(listed, usable);
}

// What the message says of each field: its value and what fits.
TEST(RefRowProblem, NamesEachFieldOutOfBoundsWithWhatFits) {
    test::TempOffice office;
    const QString table = u"Zones.DB"_s;
    ASSERT_TRUE(CreateTableFile(OfficePath(table), reftables::Zones()));
    AddRawRow(table, reftables::Zones(),
              {{u"DimCode"_s, 94},
               {u"Zone"_s, u"Α"_s},
               {u"Code"_s, 9401.7},
               {u"ZonePrice"_s, kInf},
               {u"ZSE"_s, 100}});
    Table t;
    ASSERT_TRUE(t.Open(OfficePath(table), reftables::Zones()));
    ASSERT_TRUE(t.FindKey({94, u"Α"_s}));
    EXPECT_EQ(RefRowProblem(t), u"Code 9401,7 (ακέραιος από 0 έως 32767), "
                                u"ZonePrice άπειρο (αριθμός από 0 έως 50000)"_s);
}

} // namespace
