/*
 * Tests how the office's parameter files are read into the core state and written back. Each test
 * runs in a temporary office with the core state reset before and after. AAParams is kept as a raw
 * byte image whose getters read fixed offsets, so the tests build the file byte by byte with
 * ShortString. The notary record is saved to Symb.Prm and loaded back. The templates folder comes
 * from the first line of Follder.Prm.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/state/CoreState.h"
#include "platform/pages/PageDrawing.h"
#include "platform/pages/PageJson.h"
#include "platform/record/Cp1253.h"

namespace {

// Resets the core in both SetUp and TearDown, so no test sees parameters loaded by another.
class ParamFiles : public ::testing::Test {
protected:
    void SetUp() override { ResetCore(); }
    void TearDown() override { ResetCore(); }
    test::TempOffice office;
};

// Builds a short string as the files store it: the text in code page 1253, a leading byte with its
// length, then zeros up to capacity + 1 bytes. For "Arial" with capacity 60 that is 1 length byte
// (value 5), 5 characters and 55 zeros, 61 bytes in all.
QByteArray ShortString(const QString& s, int capacity) {
    QByteArray b = ToCp1253(s);
    b.prepend(char(b.size()));
    b.append(QByteArray(capacity + 1 - b.size(), '\0'));
    return b;
}

} // namespace

TEST_F(ParamFiles, MissingParametersLeaveEverythingZero) {
    TfiParams module;
    const TAAParamsRec& p = Core().AAParams;
    // With no parameters file the image stays all zeros, and each getter gives its empty default,
    // black for the font colour.
    EXPECT_EQ(p.image.bytes(), QByteArray(AAParamsLayout::Size, '\0'));
    EXPECT_TRUE(p.FontName().isEmpty());
    EXPECT_EQ(p.FontQColor(), QColor(Qt::black));
    EXPECT_FALSE(p.PrintCode());
}

TEST_F(ParamFiles, ParametersAreReadWholeAtTheirOffsets) {
    QByteArray file(AAParamsLayout::Size, '\0');
    file.replace(0, 61, ShortString(QStringLiteral("Arial"), 60));
    // The four colour bytes 00 00 ff 00 read little-endian as 0x00ff0000, which is 16711680.
    file.replace(61, 4, QByteArray::fromHex("0000ff00")); // 16711680
    file[160] = 1;
    file.replace(711, 51, ShortString(QStringLiteral("1234"), 50));
    // A byte far from the fields checked below, so the whole-image comparison shows the entire
    // file is taken, not just the known fields.
    file[5759] = 7;
    office.WriteFile(QStringLiteral("param/aaparams.prm"), file);
    TfiParams::LoadParams();
    const TAAParamsRec& p = Core().AAParams;
    EXPECT_EQ(p.image.bytes(), file);
    EXPECT_EQ(p.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(p.FontColor(), 16711680);
    EXPECT_EQ(p.FontQColor(), QColor(0, 0, 255)); // blue in the stored BGR order
    EXPECT_TRUE(p.PrintCode());
    EXPECT_EQ(p.StdProgramCode(), QStringLiteral("1234"));
}

TEST_F(ParamFiles, PagesThatAskPrintTheirLabelsInTheParametersFont) {
    QByteArray file(AAParamsLayout::Size, '\0');
    // The trailing space in the stored name is not in the family expected below.
    file.replace(0, 61, ShortString(QStringLiteral("Comic Sans MS "), 60));
    file.replace(61, 4, QByteArray::fromHex("0000ff00")); // blue
    office.WriteFile(QStringLiteral("PARAM/AAParams.Prm"), file);
    TfiParams::LoadParams();
    // The style the label ql101 of a page prints with.
    const auto printed = [](const char* labelFont) {
        PageDef def = ParsePage(QByteArray(R"({"name": "P", )") + labelFont +
                                R"("labels": [{"name": "ql101", "rect": [0, 0, 90, 19]}]})")
                          .value();
        ApplyParamsLabelFont(Core().AAParams, def);
        return LayoutPage(def, PageFill()).Label(QStringLiteral("ql101"))->style;
    };
    const char* const asks = R"("labelFont": "parameters", )";
    EXPECT_EQ(printed(asks).family, QStringLiteral("Comic Sans MS"));
    EXPECT_EQ(printed(asks).colour, QColor(0, 0, 255));
    // A page that does not ask keeps its designed font and black.
    EXPECT_EQ(printed("").family, QStringLiteral("Arial")) << "a page that does not ask";
    EXPECT_EQ(printed("").colour, QColor(Qt::black));

    // Zeroing the 61 name bytes leaves a length byte of 0, so the name is empty while the colour
    // at offsets 61 to 64 stays blue.
    file.replace(0, 61, QByteArray(61, '\0')); // no font name: the designed font, in blue
    office.WriteFile(QStringLiteral("PARAM/AAParams.Prm"), file);
    TfiParams::LoadParams();
    EXPECT_EQ(printed(asks).family, QStringLiteral("Arial"));
    EXPECT_EQ(printed(asks).colour, QColor(0, 0, 255));
}

TEST_F(ParamFiles, ShortParametersFileFillsOnlyItsPrefix) {
    // Set in memory first, to show that a short file leaves untouched whatever lies past its end.
    Core().AAParams.image.Set(AAParamsLayout::PrintCode, true);
    office.WriteFile(QStringLiteral("PARAM/AAParams.Prm"), QByteArray(65, '\x02'));
    TfiParams::LoadParams();
    // The 65 file bytes fill the prefix, and byte 65 keeps the zero it had after the reset.
    EXPECT_EQ(Core().AAParams.image.bytes().left(66), QByteArray(65, '\x02') + '\0');
    EXPECT_TRUE(Core().AAParams.PrintCode()); // the rest stays as it was
}

TEST_F(ParamFiles, NotaryRecordRoundTripsByteExact) {
    // With no Symb.Prm the record loads as all zeros.
    LoadNotaryRecord();
    EXPECT_EQ(Core().NotaryRecord.image.bytes(), QByteArray(NotaryLayout::Size, '\0'));

    TNotaryRec& n = Core().NotaryRecord;
    // 40 characters go into a field that is read back below as 35, so the setter cuts to the
    // field's capacity.
    n.SetBigName(QString(40, QChar(0x03A0))); // 40 × "Π"
    n.SetName(QStringLiteral("ΜΑΡΙΑ"));
    n.SetAFM(QStringLiteral("123456789"));
    n.SetEdra(QStringLiteral("ΑΘΗΝΑ"));
    n.SetAdress(QStringLiteral("ΟΔΟΣ 'ΤΕΣΤ' 5"));
    n.SetPhone(QStringLiteral("2101234567"));
    n.SetAutoUpdateSymb(true);
    const QByteArray written = n.image.bytes();
    ASSERT_TRUE(SaveNotaryRecord());

    const QByteArray file = office.ReadFile(QStringLiteral("PARAM/Symb.Prm"));
    EXPECT_EQ(file, written);
    EXPECT_EQ(quint8(file[0]), 35); // the surname cut to its 35 places
    EXPECT_EQ(quint8(file[191]), 1);

    // Clears the record in memory, so the next load can only get its bytes from the file.
    ResetCore();
    LoadNotaryRecord();
    EXPECT_EQ(Core().NotaryRecord.image.bytes(), written);
    EXPECT_EQ(Core().NotaryRecord.BigName(), QString(35, QChar(0x03A0)));
    EXPECT_EQ(Core().NotaryRecord.Adress(), QStringLiteral("ΟΔΟΣ 'ΤΕΣΤ' 5"));
}

TEST_F(ParamFiles, TemplatesFolderIsTheFirstLine) {
    // Without Follder.Prm the folder stays empty.
    LoadTemplatesFolder();
    EXPECT_TRUE(Core().TemplatesFolder.isEmpty());
    // Only the text before the first CR LF is kept; the second line is ignored and the trailing
    // backslash stays.
    office.WriteFile(QStringLiteral("Param/Follder.Prm"), "C:\\Templates\\\r\nsecond\r\n");
    LoadTemplatesFolder();
    EXPECT_EQ(Core().TemplatesFolder, QStringLiteral("C:\\Templates\\"));
    // Written in code page 1253 with no line break, the whole content is the first line and must
    // come back as the same Greek path.
    office.WriteFile(QStringLiteral("Param/Follder.Prm"),
                     ToCp1253(QStringLiteral("D:\\Πρότυπα\\")));
    LoadTemplatesFolder();
    EXPECT_EQ(Core().TemplatesFolder, QStringLiteral("D:\\Πρότυπα\\"));
}
