#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/records/EntypaRecords.h"
#include "declarations/fma/FMATax.h"

// The transfer tax from a saved declaration. Offsets are typed here apart from the layout.

using namespace Qt::StringLiterals;

namespace {

// Buyer or seller slot n (1 to 10: sellers from 6) at its byte offset.
int Slot(int n) {
    return (n - 1) * 351;
}

void Owner(RecordImage& image, int n, const QString& name, const QString& pk) {
    image.Set(TextField{Slot(n) + 4, 40}, name);
    image.Set(TextField{Slot(n) + 311, 8}, pk);
}

// One buyer and one seller at "100", 400.000,00 above the price 350.000,00; first residence on
// a dwelling, married with two children.
FmaRecord Declaration() {
    FmaRecord rec;
    RecordImage& image = rec.image;
    Owner(image, 1, u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s, u"100"_s);
    Owner(image, 6, u"ΓΕΩΡΓΙΟΥ"_s, u"100"_s);
    image.Set(TextField{4308, 20}, u"400.000,00"_s);
    image.Set(TextField{4350, 20}, u"350.000,00"_s);
    image.Set(BoolField{4433}, true);
    image.Set(Int32Field{4434}, 0);
    image.Set(Int32Field{4438}, 2);
    image.Set(Int32Field{7779}, 1);
    image.Set(TextField{7698, 10}, u"0"_s);
    return rec;
}

} // namespace

TEST(FmaTaxRecord, SavedDeclarationComputesAsTheForm) {
    const FmaTax::Result r = FmaTax::CalcTax(FmaTax::FromRecord(Declaration()));
    ASSERT_TRUE(r.computed);
    const auto shown = FmaTax::ShowGrid(r);
    const struct {
        int row, column;
        const char* text;
    } cells[] = {{1, 1, "400.000,00"}, {2, 1, "300.000,00"}, {2, 2, "300.000,00"},
                 {3, 1, "100.000,00"}, {4, 1, "3.000,00"},   {4, 2, "3.000,00"},
                 {7, 2, "90,00"},      {9, 1, "3.090,00"},   {11, 2, "3.090,00"}};
    for (const auto& c : cells)
        EXPECT_EQ(shown[c.row - 1][c.column - 1], QString::fromUtf8(c.text))
            << "row " << c.row << ", column " << c.column;
}

TEST(FmaTaxRecord, ReadsWhatTheReopenedFormShows) {
    FmaRecord rec = Declaration();
    RecordImage& image = rec.image;
    image.Set(BoolField{4433}, false); // status and children stored, first residence not asked
    image.Set(BoolField{4442}, true);
    image.Set(Int32Field{4443}, 40);
    image.Set(Int32Field{4447}, 2000);
    image.Set(Int32Field{4451}, 0);
    image.Set(BoolField{4455}, true);
    image.Set(Int32Field{4456}, 30);
    image.Set(Int32Field{4460}, 0);
    image.Set(TextField{7588 + 11 * 2, 10}, u"45"_s); // buyer 3's age
    image.Set(TextField{7709 + 11, 10}, u"1"_s);      // buyer 2 on a small island
    image.Set(TextField{7764, 10}, u"1"_s);
    image.Set(TextField{7698, 10}, u"1"_s);
    image.Set(Int32Field{7779}, 0);
    image.Set(Real48Field{8023 + 12}, 1000); // row 1 (a) + (b)
    image.Set(Real48Field{8053 + 12}, 500);  // row 2 (a) + (b)
    image.Set(Real48Field{8053 + 24}, 2000); // row 2 (a) + (c)
    image.Set(TextField{Slot(7) + 320, 8}, u"1/2"_s);
    image.Set(TextField{Slot(7) + 329, 8}, u"50"_s);

    FmaTax::Input in = FmaTax::FromRecord(rec);
    EXPECT_FALSE(in.apalFirst);
    EXPECT_EQ(in.katast, -1);
    EXPECT_EQ(in.tekna, QString());
    EXPECT_TRUE(in.apalAgrot);
    EXPECT_EQ(in.stremata, u"40"_s);
    EXPECT_EQ(in.stremataAxia, u"2000"_s);
    EXPECT_EQ(in.neosAgrot, 0);
    EXPECT_TRUE(in.prevApal);
    EXPECT_EQ(in.prevStremata, u"30"_s);
    EXPECT_EQ(in.prevStremataAxia, QString()); // 0 shows nothing, so no earlier value
    EXPECT_EQ(in.buyers[0].age, u"0"_s);       // the age edit keeps its "0"
    EXPECT_EQ(in.buyers[2].age, u"45"_s);
    EXPECT_EQ(in.sellers[1].ck, u"1/2"_s);
    EXPECT_EQ(in.sellers[1].ep, u"50"_s);
    EXPECT_EQ(in.agor, (std::array<bool, 5>{false, true, false, false, false}));
    EXPECT_TRUE(in.pirosb);
    EXPECT_TRUE(in.oikopedo);
    EXPECT_EQ(in.ypoboli, 0);
    EXPECT_EQ(in.mixedTotal, 1500);
    image.Set(TextField{8173, 51}, u"ΝΑΙ"_s);
    EXPECT_EQ(FmaTax::FromRecord(rec).mixedTotal, 2000);

    image.Set(BoolField{4442}, false); // not asked: the boxes are emptied on reopening
    in = FmaTax::FromRecord(rec);
    EXPECT_EQ(in.stremata, QString());
    EXPECT_EQ(in.prevStremata, QString());
    EXPECT_EQ(in.neosAgrot, -1);
}

TEST(FmaTaxRecord, SharesGoToTheirPlaces) {
    FmaTax::Shares shares;
    for (int k = 0; k < 10; ++k)
        shares.value[k] = (k + 1) / 16.0; // exact in a 6-byte real
    RecordImage image(8688);
    FmaTax::WriteShares(image, shares);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(image.Get(Real48Field{4464 + 6 * i}), (i + 1) / 16.0) << "buyer " << i + 1;
        EXPECT_EQ(image.Get(Real48Field{4494 + 6 * i}), (i + 6) / 16.0) << "seller " << i + 1;
    }
}
