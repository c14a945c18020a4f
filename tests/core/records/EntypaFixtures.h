#pragma once

#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

#include "common/TestSupport.h"
#include "core/office/TableDefs.h"
#include "core/records/Entypa.h"
#include "core/state/CoreState.h"
#include "platform/base/Paths.h"
#include "platform/table/Table.h"

// An office with an act's tables and the parties register, for the record store's tests.
namespace entypa {

using namespace Qt::StringLiterals;

// Bytes that differ from place to place, so that a byte moved, lost or left over shows.
inline QByteArray Pattern(int size, int seed) {
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 31 + seed) % 251 + 1);
    return b;
}

// How the tests reach one kind of record through the store.
struct Kind {
    const char* name;
    const TableDef& (*def)();
    SheetRecord* (*sheet)();             // null for a declaration
    DeclarationRecord* (*declaration)(); // null for a sheet
    std::function<void(Table&)> save;
    bool (*load)(const Table&);
    const char* key;
    qint32 loadedKind; // what a sheet's kind reads after a load

    RecordImage& Image() const { return sheet ? sheet()->image : declaration()->image; }
    QString& Descr() const { return sheet ? sheet()->EntypoDescr : declaration()->EntypoDescr; }
};

// The six kinds; the sheets are saved as ΦΥΑΑ 3, Κ7 and the land sheet.
inline const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"FYAA", FyaaDef, [] { return static_cast<SheetRecord*>(&Core().CurFyaa); }, nullptr,
         [](Table& t) { SaveFyaaEntypo(t, 3); }, LoadFyaaEntypo, "AA", 3},
        {"KAPA", KapaDef, [] { return static_cast<SheetRecord*>(&Core().CurKapa); }, nullptr,
         [](Table& t) { SaveKapaEntypo(t, 17); }, LoadKapaEntypo, "AA", 17},
        {"AAGHS", AaghsDef, [] { return static_cast<SheetRecord*>(&Core().CurAaghs); }, nullptr,
         SaveAaghsEntypo, LoadAaghsEntypo, "AA", 21},
        {"fma", FmaDef, nullptr, [] { return static_cast<DeclarationRecord*>(&Core().CurFma); },
         SaveFmaEntypo, LoadFmaEntypo, "InCode", 0},
        {"Gonik", GonikDef, nullptr,
         [] { return static_cast<DeclarationRecord*>(&Core().CurGonikes); }, SaveGonikEntypo,
         LoadGonikEntypo, "InCode", 0},
        {"klir", KlirDef, nullptr, [] { return static_cast<DeclarationRecord*>(&Core().CurKlir); },
         SaveKlirEntypo, LoadKlirEntypo, "InCode", 0},
    };
    return kinds;
}

inline const Kind& KindNamed(const char* name) {
    for (const Kind& k : Kinds())
        if (qstrcmp(k.name, name) == 0)
            return k;
    throw std::logic_error("unknown kind");
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override { ResetCore(); }
    void TearDown() override { ResetCore(); }

    // The act table of a kind, created empty on first use and opened.
    QString ActTablePath(const Kind& k) {
        const QString path =
            EnsureOfficeFolder(u"DATA\\000000001\\TABLES"_s) + u"/"_s + k.def().name + u".db"_s;
        if (!QFileInfo::exists(path)) {
            QString error;
            EXPECT_TRUE(CreateTableFile(path, k.def(), &error)) << error.toStdString();
        }
        return path;
    }

    void Open(Table& t, const Kind& k) {
        ASSERT_TRUE(t.Open(ActTablePath(k), k.def())) << t.LastError().toStdString();
    }

    // Saves the kind's record as a new row, as a form's save does; gives the new key.
    qint32 SaveNew(const Kind& k) {
        Table t;
        Open(t, k);
        EXPECT_TRUE(t.Insert());
        k.save(t);
        EXPECT_TRUE(t.Post()) << t.LastError().toStdString();
        return t.FieldByName(QLatin1String(k.key)).AsInteger();
    }

    // A row written past the store: a damaged or empty Details.
    qint32 AddRawRow(const Kind& k, const QString& descr, const QByteArray& details) {
        Table t;
        Open(t, k);
        EXPECT_TRUE(t.Insert());
        if (k.def().FieldIndex(u"EntType"_s) >= 0)
            t.FieldByName(u"EntType"_s).SetInteger(1);
        t.FieldByName(u"EntypoDescr"_s).SetString(descr);
        if (!details.isNull())
            t.FieldByName(u"Details"_s).SetBytes(details);
        EXPECT_TRUE(t.Post()) << t.LastError().toStdString();
        return t.FieldByName(QLatin1String(k.key)).AsInteger();
    }

    // Loads the row with the key, as the lists and the recalculation do.
    bool Load(const Kind& k, qint32 key) {
        Table t;
        Open(t, k);
        if (k.def().FieldIndex(u"EntType"_s) >= 0)
            t.SetIndex({QLatin1String(k.key)});
        EXPECT_TRUE(t.FindKey({key})) << k.name << " " << key;
        return k.load(t);
    }

    QByteArray StoredDetails(const Kind& k, qint32 key) {
        Table t;
        Open(t, k);
        t.SetIndex({QLatin1String(k.key)});
        EXPECT_TRUE(t.FindKey({key}));
        return t.FieldByName(u"Details"_s).AsBytes();
    }

    // The parties register, created on first use.
    QString RegisterPath() {
        const QString path = EnsureOfficeFolder(u"Tables"_s) + u"/Custs.DB"_s;
        if (!QFileInfo::exists(path)) {
            QString error;
            EXPECT_TRUE(CreateTableFile(path, CustsDef(), &error)) << error.toStdString();
        }
        return path;
    }

    void AddParty(qint32 code, const QHash<QString, QString>& fields, qint32 isActive = 1) {
        Table t;
        ASSERT_TRUE(t.Open(RegisterPath(), CustsDef())) << t.LastError().toStdString();
        ASSERT_TRUE(t.Insert());
        t.FieldByName(u"Code"_s).SetInteger(code);
        t.FieldByName(u"IsActive"_s).SetInteger(isActive);
        t.FieldByName(u"CustType"_s).SetInteger(1);
        for (auto it = fields.begin(); it != fields.end(); ++it)
            t.FieldByName(it.key()).SetString(it.value());
        ASSERT_TRUE(t.Post()) << t.LastError().toStdString();
    }

    void SetPartyField(qint32 code, const QString& field, const QString& value) {
        Table t;
        ASSERT_TRUE(t.Open(RegisterPath(), CustsDef()));
        ASSERT_TRUE(t.FindKey({code}));
        ASSERT_TRUE(t.Edit());
        t.FieldByName(field).SetString(value);
        ASSERT_TRUE(t.Post()) << t.LastError().toStdString();
    }

    // Whether any database connection still holds the register's file.
    // The connections open on the register. A load keeps one open, idle, for the next load.
    int RegisterConnections() {
        const QString path = QFileInfo(RegisterPath()).canonicalFilePath();
        int open = 0;
        for (const QString& name : QSqlDatabase::connectionNames()) {
            const QSqlDatabase db = QSqlDatabase::database(name, false);
            // The table layer opens its files by URI.
            const QUrl url(db.databaseName());
            const QString file = url.isLocalFile() ? url.toLocalFile() : db.databaseName();
            if (db.isOpen() && QFileInfo(file).canonicalFilePath() == path)
                ++open;
        }
        return open;
    }

    test::TempOffice office;
    test::ScriptedPrompts prompts;
};

} // namespace entypa
