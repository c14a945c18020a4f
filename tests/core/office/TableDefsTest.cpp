/*
 * Tests the core's table definitions and the fixed byte layout of the act record. Each table test
 * makes its own temporary office, creates a file from a definition with CreateTableFile and opens
 * it through Table with the same definition. The record test sets every field of TPraxiRec, checks
 * the bytes at their offsets, and then checks how a long description is cut.
 */
#include <QFileInfo>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/office/TableDefs.h"
#include "core/records/PraxiRec.h"
#include "core/state/CoreState.h"
#include "platform/base/Paths.h"
#include "platform/table/Table.h"

using namespace Qt::StringLiterals;

TEST(TableDefs, EveryCoreTableIsMadeFromItsDefinitionAndOpensEmpty) {
    test::TempOffice office;
    const QList<const TableDef*> defs = {
        &PraxeisDef(), &CustsDef(),    &DOYSDef(),   &KVPraxeisDef(), &CustPraxeisDef(),
        &FyaaDef(),    &KapaDef(),     &AaghsDef(),  &FmaDef(),       &GonikDef(),
        &KlirDef(),    &GonikDetDef(), &KlirDetDef()};
    const QString folder = EnsureOfficeFolder(u"Tables"_s);
    for (const TableDef* def : defs) {
        SCOPED_TRACE(def->name.toStdString());
        // Problem() is empty for a consistent definition; otherwise its text is printed with the
        // failure.
        EXPECT_TRUE(def->Problem().isEmpty()) << def->Problem().toStdString();
        // Each file is named after its definition, with the .db suffix, in the Tables folder.
        const QString path = folder + u"/"_s + def->name + u".db"_s;
        QString error;
        ASSERT_TRUE(CreateTableFile(path, *def, &error)) << error.toStdString();
        Table t;
        ASSERT_TRUE(t.Open(path, *def)) << t.LastError().toStdString();
        EXPECT_EQ(t.RecordCount(), 0);
    }
    // The empty copies are the registers' and the eight act tables'.
    QStringList clean;
    // The comparison checks both the names and their order: ten tables, two registers first, then
    // the eight act tables.
    for (const CleanTable& c : CleanTables())
        clean << c.def->name;
    EXPECT_EQ(clean, (QStringList{u"Praxeis"_s, u"Custs"_s, u"FYAA"_s, u"KAPA"_s, u"AAGHS"_s,
                                  u"fma"_s, u"klir"_s, u"KlirDet"_s, u"Gonik"_s, u"GonikDet"_s}));
}

TEST(TableDefs, LandSheetsAreFoundByCodeAndByDescription) {
    test::TempOffice office;
    const QString path = EnsureOfficeFolder(u"Tables"_s) + u"/AAGHS.db"_s;
    ASSERT_TRUE(CreateTableFile(path, AaghsDef()));
    Table t;
    ASSERT_TRUE(t.Open(path, AaghsDef()));
    // AA is never set here, so finding 2 for the second row inserted shows AA numbers the rows in
    // the order they are added.
    for (const QString& descr : {u"ΑΓΡΟΣ Β"_s, u"ΑΓΡΟΣ Α"_s}) {
        ASSERT_TRUE(t.Insert());
        t.FieldByName(u"EntypoDescr"_s).SetString(descr);
        ASSERT_TRUE(t.Post()) << t.LastError().toStdString();
    }
    t.SetIndexName(u"EntypoDescrIdx"_s);
    ASSERT_TRUE(t.FindKey({u"ΑΓΡΟΣ Α"_s}));
    EXPECT_EQ(t.FieldByName(u"AA"_s).AsInteger(), 2);
    t.SetIndexName(u"CodeIdx"_s);
    // Key 1 on CodeIdx finds the first row inserted, while the description index found the second.
    ASSERT_TRUE(t.FindKey({1}));
    EXPECT_EQ(t.FieldByName(u"EntypoDescr"_s).AsString(), u"ΑΓΡΟΣ Β"_s);
}

TEST(TPraxiRec, FieldsLieAtTheirOffsetsIn220Bytes) {
    TPraxiRec r;
    // A fresh record reports not open; setting fields opens it, and Clear closes it again.
    EXPECT_FALSE(r.IsOpen());
    r.SetCrDate(u"2024/03/05"_s);
    r.SetIlvaroID(u"000000012"_s);
    r.SetFolder(u"DATA\\000000012\\"_s);
    r.SetDescr(u"ΠΩΛΗΣΗ"_s);
    r.SetAxiesToDate(true);
    r.SetAxiesCalcDate(u"2024/03/06"_s);
    // 0x01020304 is stored little-endian, as the bytes 04 03 02 01 at offset 205 show.
    r.SetSymbNo(0x01020304);
    r.SetSymbDate(u"2024/03/07"_s);
    const QByteArray b = r.image.bytes();
    ASSERT_EQ(b.size(), 220);
    // Each string is a length byte followed by its characters, so the 10-character date takes 11
    // bytes from offset 0.
    EXPECT_EQ(b.mid(0, 11), QByteArray("\x0a"
                                       "2024/03/05"));
    EXPECT_EQ(b.mid(11, 10), QByteArray("\x09"
                                        "000000012"));
    EXPECT_EQ(b.mid(21, 16), QByteArray("\x0f"
                                        "DATA\\000000012\\"));
    EXPECT_EQ(b.mid(122, 7), QByteArray("\x06\xd0\xd9\xcb\xc7\xd3\xc7")); // code page 1253
    EXPECT_EQ(b[193], '\x01');
    EXPECT_EQ(b.mid(194, 11), QByteArray("\x0a"
                                         "2024/03/06"));
    EXPECT_EQ(b.mid(205, 4), QByteArray("\x04\x03\x02\x01"));
    EXPECT_EQ(b.mid(209, 11), QByteArray("\x0a"
                                         "2024/03/07"));
    EXPECT_TRUE(r.IsOpen());
    r.SetDescr(QString(80, u'Α'));
    // 80 characters are cut to the field's 70 places.
    EXPECT_EQ(r.Descr().size(), 70);
    // The 70th place ends half of the emoji, or the thumb without its skin tone.
    for (const auto& [before, last] : {std::pair{69, u"😀"_s}, std::pair{68, u"👍🏽"_s}}) {
        // With 69 or 68 letters first, the last character straddles place 70, so only the letters
        // may remain.
        const QString kept(before, u'Α');
        r.SetDescr(kept + last);
        EXPECT_EQ(r.Descr(), kept) << "nothing of a character cut";
    }
    r.Clear();
    EXPECT_FALSE(r.IsOpen());
}
