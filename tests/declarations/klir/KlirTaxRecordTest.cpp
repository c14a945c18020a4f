/*
 * Reads a saved inheritance declaration into the tax calculator's input and checks that it
 * computes the same grid the form shows. Declaration writes texts and a flag at fixed offsets with
 * RecordImage::Set, FromRecord turns that image into a KlirTax::Input, and Grid passes the input
 * through CalcTax and ShowGrid to get the seven displayed rows. The tests then check how the saved
 * texts are read back. Item texts outside their lists fall back to item 0, and only an exact "1"
 * ticks a flag. Texts that are not numbers pass through unchanged, and an amount squeezed to fit
 * its field reopens to the same tax.
 */
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/records/EntypaRecords.h"
#include "core/widgets/KVEditsRules.h"
#include "declarations/klir/KlirTax.h"

// The inheritance tax from a saved declaration. Offsets are typed here apart from the layout.

using namespace Qt::StringLiterals;

namespace {

// The closing texts of the tax tab: string[9] each.
TextField Text(int offset) {
    return {offset, 9};
}
// The offsets are ten apart, so each nine-wide text ends before the next one starts.
constexpr int kKlirNum = 9508, kKatigoria = 9518, kAxia = 9528, kProAxia = 9538, kProForos = 9548,
              kAnapiros = 9558, kAnilikos = 9568, kEggamos = 9578, kTekna = 9588;
constexpr BoolField kApalFirstYes{2986};

// Heir 3 of category Α, a share of 350.000,00, married with three children, who asks the
// first-residence exemption.
KlirRecord Declaration() {
    KlirRecord rec;
    RecordImage& image = rec.image;
    // Item text "2" reads back as klirNum 2, the third heir, because the items count from zero.
    image.Set(Text(kKlirNum), u"2"_s);
    image.Set(Text(kKatigoria), u"0"_s);
    // The value is saved without thousand dots, and FromRecord gives it back as "350.000,00".
    image.Set(Text(kAxia), u"350000,00"_s);
    image.Set(Text(kAnapiros), u"0"_s);
    image.Set(Text(kAnilikos), u"0"_s);
    // Only the exact text "1" ticks a flag; the flags loop below also tries "0", blank, "ΝΑΙ" and
    // "1 ".
    image.Set(Text(kEggamos), u"1"_s);
    image.Set(Text(kTekna), u"3"_s);
    image.Set(kApalFirstYes, true);
    return rec;
}

// Runs the record through the whole chain the tab uses, so each test compares only displayed
// strings.
std::array<QString, KlirTax::RowCount> Grid(const KlirRecord& rec) {
    return KlirTax::ShowGrid(KlirTax::CalcTax(KlirTax::FromRecord(rec)));
}

} // namespace

TEST(KlirTaxRecord, SavedDeclarationComputesAsTheForm) {
    KlirRecord rec = Declaration();
    const KlirTax::Input in = KlirTax::FromRecord(rec);
    EXPECT_EQ(in.klirNum, 2);
    EXPECT_EQ(in.axia, u"350.000,00"_s);
    EXPECT_TRUE(in.apalFirstYes);
    // With the exemption asked, rows 0 and 3 show the remaining 114.000,00 and the tax rows stay
    // empty, so nothing is due.
    const std::array<QString, 7> exempt = {u"114.000,00"_s, QString(), QString(), u"114.000,00"_s,
                                           QString(),       QString(), QString()};
    EXPECT_EQ(Grid(rec), exempt);

    // Β, disabled, earlier gifts, no exemption.
    rec.image.Set(kApalFirstYes, false);
    rec.image.Set(Text(kKatigoria), u"1"_s);
    rec.image.Set(Text(kAnapiros), u"1"_s);
    rec.image.Set(Text(kProAxia), u"50.000,00"_s);
    rec.image.Set(Text(kProForos), u"3.000"_s);
    // The rows are share 350.000, earlier 50.000, total 400.000, tax on the total 39.150, earlier
    // tax 3.000, and due 39.150 − 3.000 = 36.150.
    const std::array<QString, 7> disabled = {u"350.000,00"_s, u"50.000,00"_s, QString(),
                                             u"400.000,00"_s, u"39.150,00"_s, u"3.000,00"_s,
                                             u"36.150,00"_s};
    EXPECT_EQ(Grid(rec), disabled);

    // Α for a minor child.
    rec.image.Set(Text(kKatigoria), u"0"_s);
    rec.image.Set(Text(kAnapiros), u"0"_s);
    rec.image.Set(Text(kAnilikos), u"1"_s);
    // Clearing the earlier gifts leaves the due row to come from the share alone.
    rec.image.Set(Text(kProAxia), QString());
    rec.image.Set(Text(kProForos), QString());
    rec.image.Set(Text(kAxia), u"600000"_s);
    EXPECT_EQ(Grid(rec)[6], u"4.000,00"_s);
}

TEST(KlirTaxRecord, ReadsWhatTheReopenedFormShows) {
    KlirRecord rec = Declaration();
    RecordImage& image = rec.image;
    const struct {
        const char* heir;
        const char* katigoria;
        int heirItem, katigoriaItem;
    } choices[] = {{"", "", 0, 0},   {"4", "2", 4, 2},  {"1", "1", 1, 1},
                   {"5", "3", 0, 0}, {"x", "-1", 0, 0}, {"3", "Β", 3, 0}};
    for (const auto& c : choices) {
        image.Set(Text(kKlirNum), QString::fromUtf8(c.heir));
        image.Set(Text(kKatigoria), QString::fromUtf8(c.katigoria));
        const KlirTax::Input in = KlirTax::FromRecord(rec);
        EXPECT_EQ(in.klirNum, c.heirItem) << '"' << c.heir << '"';
        EXPECT_EQ(in.katigoria, c.katigoriaItem) << '"' << c.katigoria << '"';
    }

    const struct {
        const char* text;
        bool ticked;
    } flags[] = {{"1", true}, {"0", false}, {"", false}, {"ΝΑΙ", false}, {"1 ", false}};
    for (const auto& f : flags) {
        for (int offset : {kAnapiros, kAnilikos, kEggamos})
            image.Set(Text(offset), QString::fromUtf8(f.text));
        const KlirTax::Input in = KlirTax::FromRecord(rec);
        EXPECT_EQ(in.anapiros, f.ticked) << '"' << f.text << '"';
        EXPECT_EQ(in.anilikos, f.ticked) << '"' << f.text << '"';
        EXPECT_EQ(in.eggamos, f.ticked) << '"' << f.text << '"';
    }

    // Texts that are no number come back as stored, for the tab to show and refuse.
    image.Set(kApalFirstYes, false);
    // The exemption is off here, yet the children's text still comes back unchanged.
    image.Set(Text(kTekna), u"τρία"_s);
    image.Set(Text(kProForos), u"χίλια"_s);
    const KlirTax::Input in = KlirTax::FromRecord(rec);
    EXPECT_FALSE(in.apalFirstYes);
    EXPECT_EQ(in.tekna, u"τρία"_s);
    EXPECT_EQ(in.proForos, u"χίλια"_s);
    EXPECT_EQ(in.proAxia, QString());
    // Only the earlier tax is named as not a number here. The earlier value was never set, so it
    // reads back empty, not as a bad number.
    EXPECT_EQ(KlirTax::CalcTax(in).notANumber, u"edProForos"_s);
}

TEST(KlirTaxRecord, AmountTooLongForItsFieldReopensToTheSameTax) {
    const struct {
        const char* shown;
        const char* stored;
        const char* due;
    } cases[] = {
        {"350.000,00", "350000,00", "4.000,00"},
        {"1.234.567,50", "1234567,5", "79.956,75"},
        {"1.234.567,00", "1234567", "79.956,70"},
        {"99.999,99", "99.999,99", ""},
    };
    for (const auto& c : cases) {
        const QString shown = QString::fromUtf8(c.shown);
        const std::optional<QString> stored =
            KVEditsRules::StoredRealText(shown, KlirLayout::Axia.capacity);
        ASSERT_TRUE(stored) << c.shown;
        EXPECT_EQ(*stored, QString::fromUtf8(c.stored)) << c.shown;

        KlirRecord rec;
        rec.image.Set(Text(kAxia), *stored);
        EXPECT_EQ(rec.image.Get(Text(kAxia)), *stored) << c.shown;
        const KlirTax::Input reopened = KlirTax::FromRecord(rec);
        EXPECT_EQ(reopened.axia, shown) << c.shown;
        // A typed input with only the value set must give the same grid as one reopened from an
        // otherwise empty record. So empty saved fields read as the input's defaults.
        KlirTax::Input typed;
        typed.axia = shown;
        const auto grid = KlirTax::ShowGrid(KlirTax::CalcTax(reopened));
        EXPECT_EQ(grid, KlirTax::ShowGrid(KlirTax::CalcTax(typed))) << c.shown;
        EXPECT_EQ(grid[6], QString::fromUtf8(c.due)) << c.shown;
    }
    // Even without its dots and zeros this one does not fit: the box refuses it.
    EXPECT_FALSE(KVEditsRules::StoredRealText(u"12.345.678,12"_s, KlirLayout::Axia.capacity));
}
