#include "buildingsheets/k6/K6Lines.h"
#include <gtest/gtest.h>

#include "buildingsheets/frame/KapaSheetProbe.h"
#include "core/records/EntypaRecords.h"
#include "core/sheets/SheetPrint.h"
#include "valuesheets/pages/PageProbe.h"

// The box table of the sheet for hotels, hospitals and charitable institutions, and its
// calculation run over a record as the act's recalculation runs it.

using namespace KapaSheetProbe;

namespace {

namespace F = KapaLayout::K6;

const SheetBox& Row(const char* name) {
    return TableRow<K6Sheet>(name);
}

QString Caption(const char* name) {
    return QString::fromUtf16(Row(name).caption);
}

} // namespace

TEST(K6Sheet, TheBoxTableHolds) {
    EXPECT_EQ(CheckKapaTable<K6Sheet>(21, 34), QStringList());
}

// What the screen shows beside the boxes is the calculation's: the weights of the areas, each
// band's bounds and factor, the coefficient boxes' factors.
TEST(K6Sheet, TheCaptionsShowTheCalculationsFactors) {
    const std::pair<const char*, double> weights[] = {
        {"ed602", K6::kRaise},     {"ed604", K6::kBungalows}, {"ed606", K6::kMainAreas},
        {"ed608", K6::kAccessory}, {"ed610", K6::kPools},     {"ed612", K6::kCourts},
    };
    for (const auto& [name, weight] : weights)
        EXPECT_EQ(Caption(name), u"× %1 ="_s.arg(Coefficient(weight))) << name;

    const char* bands[] = {"cb608a", "cb608b", "cb608c", "cb608d", "cb608e", "cb608f"};
    static const QRegularExpression form(
        u"^(?:μέχρι (\\d+) τ\\.μ\\.|πάνω από (\\d+) τ\\.μ\\.(?: και μέχρι (\\d+) τ\\.μ\\.)?) "
        u"τότε: (\\S+)$"_s);
    for (int band = 0; band < K6::SizeBandCount; ++band) {
        const QString caption = Caption(bands[band]);
        const QRegularExpressionMatch m = form.match(caption);
        ASSERT_TRUE(m.hasMatch()) << caption.toStdString();
        Band read;
        if (!m.captured(1).isEmpty())
            read.upper = m.captured(1).toDouble();
        if (!m.captured(2).isEmpty())
            read.lower = m.captured(2).toDouble();
        if (!m.captured(3).isEmpty())
            read.upper = m.captured(3).toDouble();
        read.upperIn = true;
        ExpectBandAsComputed(read, band, 0.01, &K6::SizeBand, caption);
        EXPECT_EQ(m.captured(4), Coefficient(K6::kSizeFactors[band]));
    }

    EXPECT_EQ(Row("ed618S").constant, K6::kCategories[3]);
    EXPECT_EQ(Row("ed623S").constant, KapaFactors::kCompletion[0]);
    EXPECT_EQ(Row("ed630S").constant, KapaFactors::kExpropriated);
}

// A sheet saved from an auction, recalculated from its record: the bands and the value as the
// window would write them, and nothing outside the sheet's blocks.
TEST(K6Sheet, TheRecordRecalculatesItsValueAndBand) {
    KapaRecord sheet;
    RecordImage& image = sheet.image;
    image.Set(F::ed603, u"100,00"_s);
    image.Set(F::ed605, u"1.000,00"_s);
    image.Set(F::cb602, true);
    image.Set(F::cb606, true);
    image.Set(F::cb608f, true); // a band the size no longer has
    image.Set(F::ed634, u"9,99"_s);
    const RecordImage before = image;

    EXPECT_EQ(RecalculateRecord<K6Sheet>(image, {850, u"2021/03/01"_s}), 1386945.00);
    EXPECT_EQ(image.Get(F::ed634), u"1.386.945,00"_s);
    EXPECT_EQ(image.Get(F::ed602), u"1.190,00"_s);
    EXPECT_EQ(image.Get(F::ed614), u"1.110,00"_s);
    EXPECT_EQ(image.Get(F::ed616), u"1,00"_s);
    EXPECT_EQ(image.Get(F::ed615), QString());
    EXPECT_EQ(image.Get(F::ed628), QString());
    EXPECT_FALSE(image.Get(F::cb608f)) << "no band without the option";

    image.Set(F::cbPleist, true);
    image.Set(KapaLayout::TotalSurf, u"1.600,000"_s);
    EXPECT_EQ(RecalculateRecord<K6Sheet>(image, {850, u"2021/03/01"_s}), 970861.50);
    EXPECT_EQ(image.Get(F::ed634), u"970.861,50"_s);
    const bool bands[] = {image.Get(F::cb608a), image.Get(F::cb608b), image.Get(F::cb608c),
                          image.Get(F::cb608d), image.Get(F::cb608e), image.Get(F::cb608f)};
    EXPECT_EQ(std::vector<bool>(std::begin(bands), std::end(bands)),
              (std::vector<bool>{false, false, false, true, false, false}));

    // Only the sheet's own bytes and the option's changed.
    for (int b = 0; b < KapaLayout::Size; ++b) {
        const bool own = (b >= 407 && b < 428) || (b >= 507 && b < 1051) || (b >= 1499 && b < 1515);
        if (!own) {
            EXPECT_EQ(image.bytes()[b], before.bytes()[b]) << b;
        }
    }
}
