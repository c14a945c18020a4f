/*
 * Checks WriteReferenceData, which turns a source folder of .csv tables and text files into table
 * files and converted text in a target folder, and refuses to write over what is already there.
 * The test class resets the shared reference-data state around each test and gives each test an
 * empty source and target directory.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Cp1253.h"
#include "RefDataState.h"
#include "RefSeed.h"
#include "RefTables.h"
#include "Table.h"

namespace {

class RefSeed : public ::testing::Test {
protected:
    // Resetting on both sides keeps state loaded by one test out of the next.
    void SetUp() override { ResetRefData(); }
    void TearDown() override { ResetRefData(); }

    void WriteSource(const QString& relative, const QByteArray& text) {
        const QString path = source.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // Runs a generation that must fail and returns its error text.
    QString Generate() {
        QString error;
        EXPECT_FALSE(WriteReferenceData(source.path(), target.path(), &error));
        return error;
    }

    QTemporaryDir source;
    QTemporaryDir target;
};

} // namespace

TEST_F(RefSeed, WritesTablesAndTextInTheOfficesForms) {
    // The source has a comment line, a quoted comma, a blank line, an empty price and a CRLF
    // ending, and must still give two rows. The empty price must read back as null.
    WriteSource(QStringLiteral("DBCnst16/TSAO.DB.csv"),
                "# comment\nDimCode,SAO,Code,SAOPrice\n94,\"X,I\",1,\n\n94,VIII,2,80\r\n");
    WriteSource(QStringLiteral("DBCnst16/TOK2002.TXT"), "Γραμμή\n{BEGIN TO}\n");
    WriteSource(QStringLiteral("README.md"), "not data");
    QString error;
    ASSERT_TRUE(WriteReferenceData(source.path(), target.path(), &error)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(target.filePath(QStringLiteral("README.md"))));
    QFile text(target.filePath(QStringLiteral("DBCnst16/TOK2002.TXT")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    // Text files are written with CRLF line ends and in Cp1253, and README.md, which is no data
    // file, is not copied.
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
        // Both folders are emptied before each case, so output from an earlier case cannot trip
        // the never-overwrite check.
        QDir(source.path()).removeRecursively();
        QDir(target.path()).removeRecursively();
        QDir().mkpath(source.path());
        QDir().mkpath(target.path());
        WriteSource(QString::fromLatin1(c.file), c.text);
        EXPECT_TRUE(Generate().contains(QString::fromLatin1(c.expected)))
            << c.file << ": " << c.text;
    }
}
