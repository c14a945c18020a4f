#include "buildingsheets/k7/K7Lines.h"
#include <gtest/gtest.h>

#include "buildingsheets/frame/KapaSheetProbe.h"
#include "buildingsheets/k7/K7PersonCopies.h"
#include "core/records/EntypaRecords.h"
#include "core/sheets/SheetPrint.h"
#include "valuesheets/pages/PageProbe.h"

// The school buildings' sheet's box table, its calculation run over a record as the act's
// recalculation runs it, and the persons' figures it keeps once more.

using namespace KapaSheetProbe;

namespace {

namespace F = KapaLayout::K7;

const SheetBox& Row(const char* name) {
    return TableRow<K7Sheet>(name);
}

// A person's slot as the frame writes it.
void SetPerson(RecordImage& image, int p, int kind, int age, const QString& share,
               const QString& axia, const QString& meridio) {
    const int slot = KapaLayout::Persons + SheetPerson::Size * (p - 1);
    image.Set(At(slot, SheetPerson::Kyriotita), kind);
    image.Set(At(slot, SheetPerson::Age), age);
    image.Set(At(slot, SheetPerson::Pososto), share);
    image.Set(At(slot, SheetPerson::Axia), axia);
    image.Set(At(slot, SheetPerson::AxiaMeridioy), meridio);
}

// A string[15] as stored: its length byte, its code page 1253 bytes, zeros after.
QByteArray Stored(const QByteArray& text) {
    QByteArray bytes(16, '\0');
    bytes[0] = char(text.size());
    bytes.replace(1, text.size(), text);
    return bytes;
}

} // namespace

TEST(K7Sheet, TheBoxTableHolds) {
    EXPECT_EQ(CheckKapaTable<K7Sheet>(8, 25), QStringList());
    for (const SheetBox& box : K7Sheet::Boxes())
        EXPECT_NE(qstrcmp(box.name, "edTotalSurf"), 0) << "no size band, no whole area";
}

TEST(K7Sheet, TheCaptionsShowTheCalculationsFactors) {
    const std::pair<const char*, double> weights[] = {
        {"ed702", K7::kRaise},
        {"ed705", K7::kAccessory},
        {"ed707", K7::kPools},
        {"ed709", K7::kCourts},
    };
    for (const auto& [name, weight] : weights)
        EXPECT_EQ(QString::fromUtf16(Row(name).caption), u"× %1 ="_s.arg(Coefficient(weight)))
            << name;
    EXPECT_EQ(Row("ed712S").constant, K7::kEquipment[0]);
    EXPECT_EQ(Row("ed713S").constant, K7::kEquipment[1]);
    EXPECT_EQ(Row("ed718S").constant, KapaFactors::kCompletion[4]);
    EXPECT_EQ(Row("ed721S").constant, KapaFactors::kExpropriated);
}

// A saved sheet recalculated from its record writes its value and boxes as the window would,
// and nothing outside its blocks.
TEST(K7Sheet, TheRecordRecalculatesItsValue) {
    KapaRecord sheet;
    RecordImage& image = sheet.image;
    image.Set(F::ed703, u"200,00"_s);
    image.Set(F::ed704, u"50,00"_s);
    image.Set(F::ed706, u"10,00"_s);
    image.Set(F::ed708, u"100,00"_s);
    image.Set(F::cb701, true);
    image.Set(F::cb703, true);
    image.Set(KapaLayout::AdeiaDate, u"01/03/1978"_s);
    image.Set(F::ed719, u"99"_s); // typed, always replaced
    const RecordImage before = image;

    EXPECT_EQ(RecalculateRecord<K7Sheet>(image, {570, u"2021/03/01"_s}), 81108.72);
    EXPECT_EQ(image.Get(F::ed725), u"81.108,72"_s);
    EXPECT_EQ(image.Get(F::ed711), u"242,00"_s);
    EXPECT_EQ(image.Get(F::ed712), u"1,05"_s);
    EXPECT_EQ(image.Get(F::ed714), u"1,00"_s);
    EXPECT_EQ(image.Get(F::ed719), u"41"_s);
    EXPECT_EQ(image.Get(F::ed720), u"0,40"_s);
    EXPECT_EQ(image.Get(F::ed724), QString());
    for (int b = 0; b < KapaLayout::Size; ++b) {
        const bool own = (b >= 407 && b < 415) || (b >= 507 && b < 907);
        if (!own) {
            EXPECT_EQ(image.bytes()[b], before.bytes()[b]) << b;
        }
    }
}

// The copies lie where the stored sheet keeps them, byte for byte, and follow the slots: kind
// as its list index, an age of 0 as an empty box, texts as stored.
TEST(K7Sheet, ThePersonCopiesFollowTheSlots) {
    KapaRecord sheet;
    RecordImage& image = sheet.image;
    SetPerson(image, 1, 0, 0, u"50"_s, u"193.116,00"_s, u"96.558,00"_s);
    SetPerson(image, 2, 2, 30, u"50"_s, u"193.116,00"_s, u"67.590,60"_s);
    SetPerson(image, 4, 4, 0, u"12,5"_s, u"193.116,00"_s, u"19.311,60"_s);
    image.Set(BytesField{1147, 352}, QByteArray(352, 'x')); // what an older save left
    K7::WritePersonCopies(image);

    const QByteArray& bytes = image.bytes();
    const std::pair<int, QByteArray> copies[] = {
        {1147, "0"},          {1163, ""},           {1179, "2"},          {1195, "30"},
        {1211, "0"},          {1227, ""},           {1243, "4"},          {1259, ""},
        {1307, "50"},         {1323, "193.116,00"}, {1339, "96.558,00"},  {1355, "50"},
        {1371, "193.116,00"}, {1387, "67.590,60"},  {1403, ""},           {1419, ""},
        {1435, ""},           {1451, "12,5"},       {1467, "193.116,00"}, {1483, "19.311,60"},
    };
    for (const auto& [offset, text] : copies)
        EXPECT_EQ(bytes.mid(offset, 16), Stored(text)) << offset;
    EXPECT_EQ(bytes.mid(1275, 1307 - 1275), QByteArray(1307 - 1275, '\0'));

    // Written again after a change, the copies follow it.
    SetPerson(image, 1, 1, 70, u"100"_s, u"1,00"_s, u"0,20"_s);
    K7::WritePersonCopies(image);
    EXPECT_EQ(bytes.mid(1147, 16), Stored("1"));
    EXPECT_EQ(bytes.mid(1163, 16), Stored("70"));
    EXPECT_EQ(bytes.mid(1339, 16), Stored("0,20"));
}
