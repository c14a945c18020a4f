/*
 * Tests K6's page fillers and layouts over Filled, a record whose boxes are set by hand and not
 * computed, so each page prints exactly what is stored. The tests write the PDFs on A4 and A3 and
 * check which category and completion factor print when several boxes are ticked. They also check
 * the size factor read from the band bytes, and compare the printed lines, coefficients, band
 * captions and label alignment with K6's calculation constants.
 */
#include "buildingsheets/k6/K6Print.h"
#include <QTemporaryDir>

#include "buildingsheets/k6/K6Calc.h"
#include "buildingsheets/pages/KapaPageProbe.h"
#include "core/records/KapaLayout.h"

// The pages of the sheet for hotels, hospitals and charitable institutions: their fillers over
// a record, their printed lines against the calculation, and the PDF they make.

using namespace KapaPageProbe;

namespace {

namespace L = KapaLayout;
namespace B = KapaLayout::K6;

// Stores values shaped like a computed auction sheet's, with band c ticked, but none of them are
// derived from one another.
KapaRecord Filled() {
    KapaRecord sheet;
    sheet.EntypoDescr = u"ΞΕΝΟΔΟΧΕΙΟ ΔΟΚΙΜΗΣ"_s;
    sheet.image.Set(At(L::Persons, SheetPerson::BigName), u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s);
    sheet.image.Set(B::ed601, u"850,00"_s);
    sheet.image.Set(B::ed602, u"1.190,00"_s);
    sheet.image.Set(B::ed614, u"1.110,00"_s);
    sheet.image.Set(B::cb602, true);
    sheet.image.Set(B::ed616, u"1,00"_s);
    sheet.image.Set(B::ed629, u"0,40"_s);
    sheet.image.Set(B::ed634, u"1.109.556,00"_s);
    sheet.image.Set(B::cbPleist, true);
    sheet.image.Set(B::cb608c, true);
    return sheet;
}

} // namespace

TEST(K6Pages, A4PagesAndA3SheetsReachThePdfInOrder) {
    QTemporaryDir dir;
    const KapaRecord sheet = Filled();
    const QStringList a4 =
        WrittenPages(K6Pages(), sheet, SheetPaper::A4, dir.filePath(u"a4.pdf"_s));
    // On A4 each of pages 1 to 3 prints as its own PDF page.
    ASSERT_EQ(a4.size(), 3);
    EXPECT_TRUE(a4[0].contains(u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s));
    EXPECT_TRUE(a4[0].contains(u"ΕΥΑΓΗ ΙΔΡΥΜΑΤΑ"_s));
    EXPECT_TRUE(a4[1].contains(u"1.190,00"_s));
    EXPECT_TRUE(a4[2].contains(u"1.109.556,00"_s));
    const QStringList a3 =
        WrittenPages(K6Pages(), sheet, SheetPaper::A3, dir.filePath(u"a3.pdf"_s));
    // A3 pairs the pages two to a sheet, so pages 2 and 3 share the second sheet.
    ASSERT_EQ(a3.size(), 2) << "pages 4 and 1, then pages 2 and 3";
    EXPECT_TRUE(a3[0].contains(u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s));
    EXPECT_TRUE(a3[1].contains(u"1.190,00"_s));
    EXPECT_TRUE(a3[1].contains(u"1.109.556,00"_s));
    EXPECT_EQ(K6Pages().pdfName, u"K6.Pdf"_s);
    EXPECT_EQ(K6Pages().sheetTitles, (QStringList{u"K6 Σελ.1-4"_s, u"K6 Σελ.2-3"_s}));
}

TEST(K6Pages, TheFillersMatchTheirPages) {
    ExpectFilledLabelsOnTheirPages(K6Pages(), Filled());
    // Each label is filled straight from its stored box: ql1 from ed601, ql14 from ed614 and ql21
    // from ed629.
    const PageFill two = FillK6Page2(Filled(), false);
    EXPECT_EQ(two.Text(u"ql1"_s), u"850,00"_s);
    EXPECT_EQ(two.Text(u"ql14"_s), u"1.110,00"_s);
    EXPECT_EQ(two.Text(u"ql21"_s), u"0,40"_s);
    EXPECT_EQ(FillK6Page3(Filled(), false).Text(u"ql5"_s), u"1.109.556,00"_s);
    EXPECT_EQ(K6Page1Kind().pointSize, 10);
}

// The page prints one category and one completion factor: the last ticked one's; a box
// stored empty prints empty.
TEST(K6Pages, TheLastTickedCategoryAndStagePrint) {
    KapaRecord sheet;
    // An empty record leaves both the category and the stage labels blank.
    PageFill two = FillK6Page2(sheet, false);
    EXPECT_EQ(two.Text(u"ql15"_s), QString());
    EXPECT_EQ(two.Text(u"ql19"_s), QString());
    sheet.image.Set(B::cb601, true);
    sheet.image.Set(B::ed615, u"1,10"_s);
    sheet.image.Set(B::cb603, true);
    sheet.image.Set(B::ed617, u"0,90"_s);
    // ed618 is stored but cb604 is not ticked, so ed618 must not print.
    sheet.image.Set(B::ed618, u"0,80"_s); // not ticked
    sheet.image.Set(B::cb610, true);
    sheet.image.Set(B::ed624, u"0,30"_s);
    sheet.image.Set(B::cb613, true);
    sheet.image.Set(B::ed627, u"0,75"_s);
    two = FillK6Page2(sheet, false);
    // cb601 and cb603 are both ticked, and the later one's stored 0,90 prints.
    EXPECT_EQ(two.Text(u"ql15"_s), u"0,90"_s);
    // cb610 and cb613 are both ticked, and cb613's 0,75 prints.
    EXPECT_EQ(two.Text(u"ql19"_s), u"0,75"_s);
    // No age is stored, so the age line prints empty.
    EXPECT_EQ(two.Text(u"ql20"_s), QString());
}

// The size factor comes from the band byte, written with a decimal comma as every other
// factor; none ticked (no auction) prints none.
TEST(K6Pages, PageThreePrintsTheBandsFactor) {
    const BoolField bands[] = {B::cb608a, B::cb608b, B::cb608c, B::cb608d, B::cb608e, B::cb608f};
    const char* printed[] = {"1,00", "0,90", "0,80", "0,70", "0,60", "0,50"};
    // With no band byte set, nothing prints.
    EXPECT_EQ(FillK6Page3(KapaRecord(), false).Text(u"ql6"_s), QString());
    for (int band = 0; band < K6::SizeBandCount; ++band) {
        KapaRecord sheet;
        sheet.image.Set(bands[band], true);
        // Each band byte set alone prints its factor, from 1,00 for band a down to 0,50 for band
        // f.
        EXPECT_EQ(FillK6Page3(sheet, false).Text(u"ql6"_s), QString::fromLatin1(printed[band]));
    }
}

TEST(K6Pages, PageCodeFollowsTheSwitchOnA4Only) {
    ExpectPageCodeOnA4Only(K6Pages(), Filled());
}

// The lines and factors the pages print are the calculation's, each value in its label with
// the alignment of the official form.
TEST(K6Pages, ThePagesPrintTheCalculationsLines) {
    using namespace K6;
    const KapaRecord sheet = Filled();
    const Page two = Laid(K6Pages(), 2, sheet), three = Laid(K6Pages(), 3, sheet);
    // Each entry gives a line code, the label that prints it and, where given, the constant factor
    // expected on that line; an empty code marks a label that has no line number.
    ExpectPrintedLines(two, {{u"601"_s, u"ql1"_s},
                             {u"602"_s, u"ql2"_s, kRaise},
                             {u"603"_s, u"ql3"_s},
                             {u"604"_s, u"ql4"_s, kBungalows},
                             {u"605"_s, u"ql5"_s},
                             {u"606"_s, u"ql6"_s, kMainAreas},
                             {u"607"_s, u"ql7"_s},
                             {u"608"_s, u"ql8"_s, kAccessory},
                             {u"609"_s, u"ql9"_s},
                             {u"610"_s, u"ql10"_s, kPools},
                             {u"611"_s, u"ql11"_s},
                             {u"612"_s, u"ql12"_s, kCourts},
                             {u"613"_s, u"ql13"_s},
                             {u"614"_s, u"ql14"_s},
                             {QString(), u"ql15"_s},
                             {u"620"_s, u"ql16"_s, kEquipment[0]},
                             {u"621"_s, u"ql17"_s, kEquipment[1]},
                             {u"622"_s, u"ql18"_s, kEquipment[2]},
                             {QString(), u"ql19"_s},
                             {u"628"_s, u"ql20"_s},
                             {u"629"_s, u"ql21"_s}});
    ExpectPrintedLines(three, {{QString(), u"ql6"_s},
                               {u"630"_s, u"ql1"_s, KapaFactors::kExpropriated},
                               {u"631"_s, u"ql2"_s},
                               {u"632"_s, u"ql3"_s},
                               {u"633"_s, u"ql4"_s},
                               {u"634"_s, u"ql5"_s}});
    // Page 2's uncoded coefficients are the categories, then the completion factors, then the age
    // factors; page 3 carries only the size factors.
    EXPECT_EQ(UncodedCoefficients(two), Coefficients(kCategories) +
                                            Coefficients(KapaFactors::kCompletion) +
                                            Coefficients(K6::kAges.Factors()));
    EXPECT_EQ(UncodedCoefficients(three), Coefficients(kSizeFactors));
    // Exactly one uncoded caption on page 2 mentions the auction, and it must quote the auction
    // factors for categories Γ' and Δ'.
    const QStringList auction = UncodedCaptions(two, u"πλειστηριασμό"_s);
    ASSERT_EQ(auction.size(), 1);
    EXPECT_TRUE(auction[0].contains(u"Γ' %1"_s.arg(Coefficient(kAuctionCategories[3]))));
    EXPECT_TRUE(auction[0].contains(u"Δ' %1"_s.arg(Coefficient(kAuctionCategories[4]))));

    // Reads the area from each size caption and expects it to fall in that band under SizeBand,
    // checking with a step of 0,01.
    const QStringList sizes = UncodedCaptions(three, u"τ.μ."_s);
    ASSERT_EQ(sizes.size(), SizeBandCount);
    for (int band = 0; band < SizeBandCount; ++band)
        ExpectBandAsComputed(ReadArea(sizes[band]), band, 0.01, &SizeBand, sizes[band]);
    const QStringList ages = UncodedCaptions(two, u"χρόνια"_s);
    ASSERT_EQ(ages.size(), K6::kAges.bands);
    for (int band = 0; band < K6::kAges.bands; ++band)
        ExpectBandAsComputed(
            ReadYears(ages[band]), band, 1,
            [](double years) {
                // Turns the years into a factor and then into the band whose factor it is, since
                // the ages are checked by factor.
                return AgeBandOf(K6::kAges.Factors(), K6::kAges.Factor(int(years)));
            },
            ages[band]);

    for (int n = 1; n <= 21; ++n) {
        // Labels ql3 to ql13 are right-aligned and every other label on page 2 is centred.
        const bool right = n >= 3 && n <= 13;
        // The mask drops the vertical alignment bits so only the horizontal alignment is compared.
        EXPECT_EQ(two.def.Label(u"ql%1"_s.arg(n))->style.align & Qt::AlignHorizontal_Mask,
                  right ? Qt::AlignRight : Qt::AlignHCenter)
            << n;
    }
    // Every label from ql1 to ql6 on page 3 is centred.
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(three.def.Label(u"ql%1"_s.arg(n))->style.align & Qt::AlignHorizontal_Mask,
                  Qt::AlignHCenter)
            << n;
}
