/*
 * Tests the generator that turns a source tree of CSV tables and text files into office reference
 * files. Each test gets empty source and target directories and a reset reference-data state.
 * WriteSource fills the source tree, and Generate expects the generator to fail and returns its
 * message. The tests check the forms written, fault messages that name the file and line, and a
 * round trip through non-identity codecs that the readers must decode.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/record/Cp1253.h"
#include "refdata/store/DBFiles.h"
#include "refdata/store/OdosCodec.h"
#include "refdata/store/RefFixture.h"
#include "refdata/store/RefSeed.h"
#include "refdata/store/SqrCodec.h"
#include "refdata/zone/ZoneTables.h"

namespace {

// Conversions unlike the identity, each its own inverse, keyed by the block where the data
// set's are.
class XorSqrCodec : public ISqrCodec {
public:
    // Each conversion XORs with a fixed mask, or with the block plus a mask, so applying it twice
    // gives the input back. This lets encode and decode share one body.
    qint16 EncodeDromosCode(qint16 v) const override { return v ^ 0x1111; }
    qint16 DecodeDromosCode(qint16 v) const override { return v ^ 0x1111; }
    qint16 EncodeZoneCode(qint16 v, qint16 b) const override { return v ^ (b + 0x0202); }
    qint16 DecodeZoneCode(qint16 v, qint16 b) const override { return v ^ (b + 0x0202); }
    qint16 EncodeSideSE(qint16 v, qint16 b) const override { return v ^ (b + 0x0404); }
    qint16 DecodeSideSE(qint16 v, qint16 b) const override { return v ^ (b + 0x0404); }
    qint16 EncodeSAOCode(qint16 v, qint16 b) const override { return v ^ (b + 0x0808); }
    qint16 DecodeSAOCode(qint16 v, qint16 b) const override { return v ^ (b + 0x0808); }
};

class RefSeed : public ::testing::Test {
protected:
    // Codecs set by a test live in the shared reference-data state, so the state is reset on both
    // sides of each test to keep them from reaching the next one.
    void SetUp() override { ResetRefData(); }
    void TearDown() override { ResetRefData(); }

    void WriteSource(const QString& relative, const QByteArray& text) {
        const QString path = source.filePath(relative);
        // Parent folders are created first, so a relative path such as DBCnst16/TSAO.DB.csv can be
        // written into an empty source tree.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    QString Generate() {
        QString error;
        // Every source given to Generate is faulty, so a success fails the test; the caller checks
        // the returned message.
        EXPECT_FALSE(WriteReferenceData(source.path(), target.path(), &error));
        return error;
    }

    QTemporaryDir source;
    QTemporaryDir target;
};

} // namespace

TEST_F(RefSeed, WritesTablesAndTextInTheOfficesForms) {
    // The CSV holds a comment, a quoted field with a comma, an empty price, a blank line and a
    // CRLF ending. The table must still get exactly two rows, with the empty price stored as null.
    WriteSource(QStringLiteral("DBCnst16/TSAO.DB.csv"),
                "# comment\nDimCode,SAO,Code,SAOPrice\n94,\"X,I\",1,\n\n94,VIII,2,80\r\n");
    WriteSource(QStringLiteral("DBCnst16/TOK2002.TXT"), "Γραμμή\n{BEGIN TO}\n");
    // A file that is neither a table source nor a known text file is not carried into the target.
    WriteSource(QStringLiteral("README.md"), "not data");
    QString error;
    ASSERT_TRUE(WriteReferenceData(source.path(), target.path(), &error)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(target.filePath(QStringLiteral("README.md"))));
    QFile text(target.filePath(QStringLiteral("DBCnst16/TOK2002.TXT")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    // Text files are written in code page 1253, with CRLF line ends in place of LF.
    EXPECT_EQ(text.readAll(), ToCp1253(QStringLiteral("Γραμμή\r\n{BEGIN TO}\r\n")));

    Table t;
    ASSERT_TRUE(t.Open(target.filePath(QStringLiteral("DBCnst16/TSAO.DB")), reftables::SAO()));
    ASSERT_EQ(t.RecordCount(), 2);
    ASSERT_TRUE(t.FindKey({94, QStringLiteral("X,I")}));
    EXPECT_TRUE(t.FieldByName(QStringLiteral("SAOPrice")).IsNull());
    ASSERT_TRUE(t.FindKey({94, QStringLiteral("VIII")}));
    EXPECT_EQ(t.FieldByName(QStringLiteral("SAOPrice")).AsInteger(), 80);
    t.Close();

    // Never over what is there.
    EXPECT_FALSE(WriteReferenceData(source.path(), target.path(), &error));
}

TEST_F(RefSeed, NamesTheFileAndLineOfAFault) {
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"DBCnst16/Other.DB.csv", "A\n1\n", "Other.DB.csv"},
        {"DBCnst16/TSAO.DB.csv", "DimCode,Price\n", "Price"},
        {"DBCnst16/TSAO.DB.csv", "DimCode,SAO\n94,X\n\n94,X\n", "TSAO.DB.csv:4"},
        {"DBCnst16/TSAO.DB.csv", "DimCode,SAO\n94\n", "TSAO.DB.csv:2"},
        {"DBCnst16/TSAO.DB.csv", "DimCode,SAO\nnine,X\n", "TSAO.DB.csv:2"},
        {"DBCnst16/TSAO.DB.csv", "DimCode,SAO\n94,\"X\n", "TSAO.DB.csv:2"},
        {"DBCnst16/TOK2002.TXT", "\xe2\x82\xbd\n", "TOK2002.TXT"},
    };
    for (const Case& c : cases) {
        // Both trees are emptied and recreated, so each case runs alone and never meets a target
        // already written.
        QDir(source.path()).removeRecursively();
        QDir(target.path()).removeRecursively();
        QDir().mkpath(source.path());
        QDir().mkpath(target.path());
        WriteSource(QString::fromLatin1(c.file), c.text);
        EXPECT_TRUE(Generate().contains(QString::fromLatin1(c.expected)))
            << c.file << ": " << c.text;
    }
}

// A data set with conversions of its own: the generator stores through the codecs, and
// nothing reads a block or a street without decoding it.
TEST_F(RefSeed, StoresThroughTheCodecsThatTheReadersDecode) {
    const QString plain = QStringLiteral("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ0123456789 .-()/");
    QString reversed = plain;
    std::reverse(reversed.begin(), reversed.end());
    // Street names are stored with the alphabet reversed and the apostrophe as '~', so a reader
    // that skips decoding sees a different name.
    RefData().OdosCodec = std::make_shared<AlphabetOdosCodec>(plain, reversed, QLatin1Char('~'));
    RefData().SqrCodec = std::make_shared<XorSqrCodec>();
    QString error;
    ASSERT_TRUE(WriteReferenceData(test::SourceDir() + QStringLiteral("/data/refdata"),
                                   target.path(), &error))
        << error.toStdString();

    test::TempOffice office;
    // The generated files are copied into a temporary office, so the module opens them from the
    // office folder as it would at run time.
    reftest::CopyTree(target.path(), office.path());
    {
        TfiDBFiles module;
        Table& sqr = module.tblSqr;
        ASSERT_TRUE(module.OpenZoneTables(94, QStringLiteral("2017/03/01")));
        ASSERT_TRUE(sqr.FindKey({94, 102}));
        // The raw F3 of block 102 must differ from street 3, which shows the generator wrote it
        // through the codec. FindSqrBlock then has to decode it back.
        EXPECT_NE(sqr.FieldByName(QStringLiteral("F3")).AsInteger(), 3); // stored converted
        ASSERT_TRUE(FindSqrBlock(94, 102));
        const RecordImage& w = RefData().ZoneWork.Image;
        // The decoded image holds the sample values: streets, zones, the split SE -1520 and the
        // SAO codes, with unused sides zero.
        EXPECT_EQ(w.Get(LocationLayout::SideStreet(1)), 3);
        EXPECT_EQ(w.Get(LocationLayout::SideStreet(6)), 0);
        EXPECT_EQ(w.Get(LocationLayout::BlockZone), 9402);
        EXPECT_EQ(w.Get(LocationLayout::SideZone(3)), 9406);
        EXPECT_EQ(w.Get(LocationLayout::SideSE(1)), 0);
        EXPECT_EQ(w.Get(LocationLayout::SideSE(2)), -1520);
        EXPECT_EQ(w.Get(LocationLayout::SideSAO(1)), 9401);
        EXPECT_EQ(w.Get(LocationLayout::SideSAO2(1)), 9402);
        EXPECT_EQ(w.Get(LocationLayout::SideSAO2(2)), 0);

        // The street search key is the encoded name, since names are stored encoded.
        module.tblDromoi.SetTableName(QStringLiteral("DBCnst16\\0094\\Dromoi"));
        ASSERT_TRUE(module.tblDromoi.Open());
        ASSERT_TRUE(
            module.FindNearestDromos(94, EncodeOdosName(QStringLiteral("Δ' ΠΑΡΟΔΟΣ ΕΛΙΑΣ"))));
        module.ReadDromosRecord();
        // MainName keeps the stored, encoded form; only DecodeOdosName gives the plain name back.
        const QString stored = w.Get(LocationLayout::MainName);
        EXPECT_NE(stored, QStringLiteral("Δ' ΠΑΡΟΔΟΣ ΕΛΙΑΣ"));
        EXPECT_EQ(DecodeOdosName(stored), QStringLiteral("Δ' ΠΑΡΟΔΟΣ ΕΛΙΑΣ"));
        module.CloseZoneTables();
    }
}
