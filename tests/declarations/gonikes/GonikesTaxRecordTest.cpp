/*
 * Checks that the gift tax computed from a saved record matches the form's. The tests write text
 * and flag fields at fixed offsets in the record image, then pass it through FromRecord, CalcTax
 * and ShowGrid and compare the grid's shown strings. They also check how FromRecord maps stored
 * texts to choice indexes and flags, and how it reformats a value stored without its thousands
 * separators.
 */
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/records/EntypaRecords.h"
#include "declarations/gonikes/GonikesTax.h"

// The gift tax from a saved declaration. Offsets are typed here apart from the layout.

using namespace Qt::StringLiterals;

namespace {

TextField Text(int offset) {
    // Every text field the tax reads is 10 characters wide.
    return {offset, 10};
}

// A parental gift of category Α, 400.000,00, to a married beneficiary with one child who asks
// the first-residence exemption; earlier gifts of 100.000,00.
GonikesRecord Declaration() {
    GonikesRecord rec;
    RecordImage& image = rec.image;
    image.Set(Text(5792), u"0"_s);
    image.Set(Text(5803), u"0"_s);
    image.Set(Text(5814), u"400.000,00"_s);
    image.Set(Text(5825), u"100.000,00"_s);
    image.Set(Text(5847), u"1"_s);
    image.Set(Text(5858), u"1"_s);
    image.Set(Text(5869), u"0"_s);
    image.Set(Text(5880), u"0"_s);
    // The flag at 4096 is the one FromRecord reads as apalFirstYes.
    image.Set(BoolField{4096}, true);
    return rec;
}

std::array<QString, GonikesTax::RowCount> Grid(const GonikesRecord& rec) {
    return GonikesTax::ShowGrid(GonikesTax::CalcTax(GonikesTax::FromRecord(rec)));
}

} // namespace

TEST(GonikesTaxRecord, SavedDeclarationComputesAsTheForm) {
    GonikesRecord rec = Declaration();
    // After the exemption, 234.000,00 is taxable. Adding the earlier 100.000,00 gives 334.000,00,
    // taxed at 3.200,00, and with no earlier tax all of it is due.
    const std::array<QString, 7> want = {u"234.000,00"_s, u"100.000,00"_s, QString(),
                                         u"334.000,00"_s, u"3.200,00"_s,   QString(),
                                         u"3.200,00"_s};
    EXPECT_EQ(Grid(rec), want);

    rec.image.Set(Text(5792), u"1"_s); // a donation: no exemption
    rec.image.Set(Text(5803), u"2"_s); // Γ
    // The earlier gifts' tax, subtracted from the total tax: 164.900,00 minus 3.000,00 leaves
    // 161.900,00 due.
    rec.image.Set(Text(5836), u"3.000,00"_s);
    const auto donation = Grid(rec);
    EXPECT_EQ(donation[0], u"400.000,00"_s);
    EXPECT_EQ(donation[4], u"164.900,00"_s);
    EXPECT_EQ(donation[6], u"161.900,00"_s);
}

TEST(GonikesTaxRecord, ReadsWhatTheReopenedFormShows) {
    GonikesRecord rec = Declaration();
    RecordImage& image = rec.image;
    const struct {
        const char* type;
        const char* katigoria;
        int typeItem, katigoriaItem;
    } choices[] = {
        {"", "", 0, 0}, {"1", "2", 1, 2}, {"1", "1", 1, 1}, {"2", "3", 0, 0}, {"x", "-1", 0, 0}};
    for (const auto& c : choices) {
        image.Set(Text(5792), QString::fromUtf8(c.type));
        image.Set(Text(5803), QString::fromUtf8(c.katigoria));
        const GonikesTax::Input in = GonikesTax::FromRecord(rec);
        EXPECT_EQ(in.type, c.typeItem) << '"' << c.type << '"';
        EXPECT_EQ(in.katigoria, c.katigoriaItem) << '"' << c.katigoria << '"';
    }

    const struct {
        const char* text;
        bool ticked;
    } flags[] = {{"1", true}, {"0", false}, {"", false}, {"ΝΑΙ", false}, {"1 ", false}};
    for (const auto& f : flags) {
        for (int offset : {5847, 5869, 5880})
            image.Set(Text(offset), QString::fromUtf8(f.text));
        const GonikesTax::Input in = GonikesTax::FromRecord(rec);
        EXPECT_EQ(in.eggamos, f.ticked) << '"' << f.text << '"';
        EXPECT_EQ(in.nisia, f.ticked) << '"' << f.text << '"';
        EXPECT_EQ(in.anapiros, f.ticked) << '"' << f.text << '"';
    }

    image.Set(BoolField{4096}, false);
    image.Set(Text(5858), u"3"_s);
    const GonikesTax::Input in = GonikesTax::FromRecord(rec);
    EXPECT_FALSE(in.apalFirstYes);
    // The children count is passed on as text, unparsed. The earlier tax stays empty because
    // Declaration never sets it.
    EXPECT_EQ(in.tekna, u"3"_s);
    EXPECT_EQ(in.proForos, QString());
}

TEST(GonikesTaxRecord, AmountStoredWithoutItsDotsReopensToTheSameTax) {
    GonikesRecord rec = Declaration();
    rec.image.Set(BoolField{4096}, false);
    rec.image.Set(Text(5825), QString());
    // The value is stored without separators and with one decimal. FromRecord turns it into the
    // shown form, so the tax is the same as for the shown value in the tax tests.
    rec.image.Set(Text(5814), u"2345678,9"_s);
    EXPECT_EQ(GonikesTax::FromRecord(rec).axia, u"2.345.678,90"_s);
    const auto grid = Grid(rec);
    EXPECT_EQ(grid[0], u"2.345.678,90"_s);
    EXPECT_EQ(grid[3], u"2.345.678,90"_s);
    EXPECT_EQ(grid[4], u"191.067,89"_s);
    EXPECT_EQ(grid[6], u"191.067,89"_s);
}
