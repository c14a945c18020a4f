/*
 * Tests the detached house's page set, K2Pages, and its page fillers against a stored record, with
 * no window. Filled puts known texts into some of the record's boxes. The fillers copy each box to
 * the label with the same number, and page 1 is the shared first page with this kind's title. The
 * remaining tests compare the printed lines and coefficients with the constants K2Calc uses, then
 * the PDF on A4 and A3. K2 prints K1's completion and age scales, so those lines are checked
 * against K1's constants.
 */
#include "buildingsheets/k2/K2Print.h"

#include "buildingsheets/k2/K2Calc.h"
#include "buildingsheets/pages/KapaPageProbe.h"
#include "core/records/KapaLayout.h"

// The detached house's printed pages: its fillers over a record, its printed lines against the
// calculation, and its PDF on A4 and A3.

namespace {

namespace L = KapaLayout;
using namespace KapaPageProbe;
namespace B = KapaLayout::K2;

// Leaves ed226 unset so an empty box can be seen printing empty; ed224 also feeds the completion
// line on page 2.
KapaRecord Filled() {
    KapaRecord sheet;
    sheet.EntypoDescr = u"ΜΟΝΟΚΑΤΟΙΚΙΑ"_s;
    sheet.image.Set(At(L::Persons, SheetPerson::BigName), u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s);
    sheet.image.Set(B::ed201, u"1.000,00"_s);
    sheet.image.Set(B::ed211, u"185,50"_s);
    sheet.image.Set(B::ed220, u"0,20"_s);
    sheet.image.Set(B::ed224, u"0,50"_s);
    sheet.image.Set(B::ed227, u"0,60"_s);
    sheet.image.Set(B::ed228, u"0,70"_s);
    sheet.image.Set(B::ed232, u"222.600,00"_s);
    return sheet;
}

} // namespace

TEST(K2Pages, FillersPrintTheStoredBoxes) {
    const KapaRecord sheet = Filled();
    ExpectFillersMatchTheirPages(K2Pages(), sheet);
    ExpectFilledLabelsOnTheirPages(K2Pages(), sheet);
    ExpectTitleFits(K2Pages(), sheet);
    // Page 2 prints boxes up to ed227 and page 3 prints ed228 and ed232, each under the label with
    // the box's number.
    const PageFill two = FillK2Page2(sheet, false);
    EXPECT_EQ(two.Text(u"ql201"_s), u"1.000,00"_s);
    EXPECT_EQ(two.Text(u"ql211"_s), u"185,50"_s);
    EXPECT_EQ(two.Text(u"ql220"_s), u"0,20"_s);
    EXPECT_EQ(two.Text(u"ql227"_s), u"0,60"_s);
    EXPECT_EQ(two.Text(u"ql226"_s), QString()) << "an empty box prints empty";
    const PageFill three = FillK2Page3(sheet, false);
    EXPECT_EQ(three.Text(u"ql228"_s), u"0,70"_s);
    EXPECT_EQ(three.Text(u"ql232"_s), u"222.600,00"_s);

    // Page 1 is the shared one, with this kind's title at 10 points.
    const PageFill one = K2Pages().pages[0].fill(sheet);
    EXPECT_EQ(one.Text(u"qlTitle"_s), K2Page1Kind().title);
    EXPECT_TRUE(one.Text(u"ql4"_s).startsWith(u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s));
    EXPECT_EQ(K2Page1Kind().pointSize, 10);
    EXPECT_EQ(K2Pages().pdfName, u"K2.Pdf"_s);
    // Each A3 sheet is titled by the pages it pairs: 4 with 1, and 2 with 3.
    EXPECT_EQ(K2Pages().sheetTitles, (QStringList{u"K2 Σελ.1-4"_s, u"K2 Σελ.2-3"_s}));
}

// No stage prints nothing; one stage its factor; two the later one.
TEST(K2Pages, TheCompletionShowsTheLastStageThatHoldsAFactor) {
    KapaRecord sheet;
    EXPECT_EQ(FillK2Page2(sheet, false).Text(u"qlSap"_s), QString());
    sheet.image.Set(B::ed224, u"0,50"_s); // plaster
    EXPECT_EQ(FillK2Page2(sheet, false).Text(u"qlSap"_s), u"0,50"_s);
    sheet.image.Set(B::ed222, u"0,30"_s); // frame, earlier in the order
    EXPECT_EQ(FillK2Page2(sheet, false).Text(u"qlSap"_s), u"0,50"_s);
    sheet.image.Set(B::ed225, u"0,75"_s); // floors
    EXPECT_EQ(FillK2Page2(sheet, false).Text(u"qlSap"_s), u"0,75"_s);
}

TEST(K2Pages, PageCodeFollowsTheSwitchOnA4Only) {
    ExpectPageCodeOnA4Only(K2Pages(), Filled());
}

TEST(K2Pages, PagesPrintTheCalculationsLinesAndCoefficients) {
    const KapaRecord sheet = Filled();
    const Page two = Laid(K2Pages(), 2, sheet), three = Laid(K2Pages(), 3, sheet);
    ExpectLinesAsComputed({&two, &three}, 201, 232, 3, 4,
                          [](int code) {
                              switch (code) {
                              case 202:
                                  return K2::kRaise;
                              case 205:
                                  return K2::kGroundStorage;
                              case 207:
                                  return K2::kAccessory;
                              case 209:
                                  return K2::kPool;
                              case 228:
                                  return KapaFactors::kExpropriated;
                              default:
                                  return code >= 213 && code <= 220 ? K2::kEquipment[code - 213]
                                                                    : 0.0;
                              }
                          },
                          {221, 222, 223, 224, 225});
    // On page 2, the coefficients without a line code are the size factors, then K1's completion
    // scale, then K1's age scale, in that order.
    EXPECT_EQ(UncodedCoefficients(two), Coefficients(K2::kSizeFactors) +
                                            Coefficients(K1::kCompletion) +
                                            Coefficients(K1::kAgeFactors));

    // Each size caption ending in τ.μ. is read back as an area and must fall in its own band by
    // K2::SizeBand, to within 0,01.
    const QStringList sizes = UncodedCaptions(two, u"τ.μ."_s);
    ASSERT_EQ(sizes.size(), K2::SizeBandCount);
    for (int band = 0; band < K2::SizeBandCount; ++band)
        ExpectBandAsComputed(ReadArea(sizes[band]), band, 0.01, &K2::SizeBand, sizes[band]);
    // Each age caption is read as years and mapped through K1's age factor back to a band, to
    // within one year.
    const QStringList ages = UncodedCaptions(two, u"χρόνια"_s);
    ASSERT_EQ(ages.size(), K1::AgeBandCount);
    for (int band = 0; band < K1::AgeBandCount; ++band)
        ExpectBandAsComputed(
            ReadYears(ages[band]), band, 1,
            [](double years) { return AgeBandOf(K1::kAgeFactors, K1::AgeFactor(int(years))); },
            ages[band]);
}

TEST(K2Pages, A4PagesAndA3SheetsReachThePdfInOrder) {
    // The PDF must carry the description, the area 185,50 and the value, in that order.
    ExpectPdfPages(K2Pages(), Filled(), {u"ΜΟΝΟΚΑΤΟΙΚΙΑ"_s, u"185,50"_s, u"222.600,00"_s});
}
