#pragma once

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <gtest/gtest.h>
#include <vector>

#include "common/TestSupport.h"
#include "platform/base/Paths.h"
#include "platform/table/Table.h"
#include "platform/table/TableDef.h"

// Two small tables shaped like the system's: a register with a plain key and two secondary
// indexes, and a sheets table with an auto-increment inside a composite key and a BLOB.
namespace tables {

using namespace Qt::StringLiterals;

inline TableDef Parties() {
    return {u"Custs"_s,
            {FieldDef::Integer(u"Code"_s), FieldDef::Text(u"AFM"_s, 12),
             FieldDef::Text(u"BigName"_s, 40), FieldDef::SmallInt(u"CustType"_s),
             FieldDef::Integer(u"IsActive"_s)},
            {u"Code"_s},
            {{u"AFMIdx"_s, {u"AFM"_s}, false}, {u"BigNameIdx"_s, {u"BigName"_s}, true}}};
}

inline TableDef Sheets() {
    return {u"FYAA"_s,
            {FieldDef::Integer(u"EntType"_s), FieldDef::AutoInc(u"AA"_s),
             FieldDef::Text(u"EntypoDescr"_s, 50), FieldDef::Blob(u"Details"_s)},
            {u"EntType"_s, u"AA"_s},
            {}};
}

struct Party {
    int code;
    QString afm;
    QString bigName;
    QVariant isActive; // blank when not given
};

// Mixed case, accents, a shared AFM, a blank AFM and a blank flag: what orders and filters
// have to get right.
inline const std::vector<Party>& SampleParties() {
    static const std::vector<Party> parties = {
        {1, u"045"_s, u"Παπαδόπουλος"_s, 1}, {2, u"012"_s, u"αλεξίου"_s, 1},
        {3, QString(), u"Βασιλείου"_s, 0},   {4, u"099"_s, u"ΑΝΤΩΝΙΟΥ"_s, 1},
        {5, u"012"_s, u"Γεωργίου"_s, 1},     {6, u"120"_s, u"Δημητρίου"_s, QVariant()},
    };
    return parties;
}

class TableTest : public ::testing::Test {
protected:
    // A new table file below the office's "Tables" folder.
    QString Create(const TableDef& def) {
        const QString path = EnsureOfficeFolder(u"Tables"_s) + u"/"_s + def.name + u".db"_s;
        QString error;
        EXPECT_TRUE(CreateTableFile(path, def, &error)) << error.toStdString();
        return path;
    }

    QString CreateParties(Table& t) {
        const QString path = Create(Parties());
        EXPECT_TRUE(t.Open(path, Parties())) << t.LastError().toStdString();
        for (const Party& p : SampleParties())
            AddParty(t, p);
        t.First();
        return path;
    }

    static void AddParty(Table& t, const Party& p) {
        ASSERT_TRUE(t.Insert());
        t.FieldByName(u"Code"_s).SetInteger(p.code);
        t.FieldByName(u"AFM"_s).SetString(p.afm);
        t.FieldByName(u"BigName"_s).SetString(p.bigName);
        t.FieldByName(u"IsActive"_s).SetValue(p.isActive);
        ASSERT_TRUE(t.Post()) << t.LastError().toStdString();
    }

    // The codes of the rows, walking forward from the first.
    static std::vector<int> Codes(Table& t, const QString& field = u"Code"_s) {
        std::vector<int> out;
        for (t.First(); !t.Eof(); t.Next())
            out.push_back(t.FieldByName(field).AsInteger());
        return out;
    }

    static int Code(const Table& t) { return t.FieldByName(u"Code"_s).AsInteger(); }

    test::TempOffice office;
};

// A plain SQLite connection to a table file, to look at what is really stored.
class RawFile {
public:
    explicit RawFile(const QString& path) : name_(u"raw-"_s + path) {
        db_ = QSqlDatabase::addDatabase(u"QSQLITE"_s, name_);
        db_.setDatabaseName(path);
        EXPECT_TRUE(db_.open());
    }
    ~RawFile() {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    QSqlDatabase& db() { return db_; }
    bool Exec(const QString& sql) { return QSqlQuery(db_).exec(sql); }
    QVariant Scalar(const QString& sql, const QVariantList& binds = {}) {
        QSqlQuery q(db_);
        q.prepare(sql);
        for (const QVariant& b : binds)
            q.addBindValue(b);
        return q.exec() && q.next() ? q.value(0) : QVariant();
    }

private:
    QString name_;
    QSqlDatabase db_;
};

} // namespace tables
