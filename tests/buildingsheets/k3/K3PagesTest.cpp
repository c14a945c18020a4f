/*
 * Tests K3Pages, the print description of the professional premises sheet, against Filled(), a
 * record whose boxes are set directly and not computed, so the pages are shown to print what is
 * stored. The KapaPageProbe helpers match the fillers with their pages, compare the printed line
 * codes and coefficients with the K3 and K1 constants, read the size and age band captions back
 * through K3::SizeBand and K3::kAges, and check the order of pages in the PDF on both paper sizes.
 */
#include "buildingsheets/k3/K3Print.h"

#include "buildingsheets/k3/K3Calc.h"
#include "buildingsheets/pages/KapaPageProbe.h"
#include "core/records/KapaLayout.h"

// The professional premises' printed pages: their fillers over a record, their printed lines
// against the calculation, and their PDF on A4 and A3.

namespace {

namespace L = KapaLayout;
using namespace KapaPageProbe;
namespace B = KapaLayout::K3;

// 95.200,00 and 0,85 are the figures of the calculation's example; the other boxes hold values
// only so that each one's printed label can be found.
KapaRecord Filled() {
    KapaRecord sheet;
    sheet.EntypoDescr = u"ΚΑΤΑΣΤΗΜΑ"_s;
    sheet.image.Set(At(L::Persons, SheetPerson::BigName), u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s);
    sheet.image.Set(B::ed301, u"1.000,00"_s);
    sheet.image.Set(B::ed311, u"80,00"_s);
    sheet.image.Set(B::ed319, u"0,85"_s);
    sheet.image.Set(B::ed320a, u"1,20"_s);
    sheet.image.Set(B::ed328, u"0,20"_s);
    sheet.image.Set(B::ed333, u"0,75"_s);
    sheet.image.Set(B::ed340, u"95.200,00"_s);
    return sheet;
}

} // namespace

TEST(K3Pages, FillersPrintTheStoredBoxes) {
    const KapaRecord sheet = Filled();
    ExpectFillersMatchTheirPages(K3Pages(), sheet);
    ExpectFilledLabelsOnTheirPages(K3Pages(), sheet);
    ExpectTitleFits(K3Pages(), sheet);
    const PageFill two = FillK3Page2(sheet, false);
    EXPECT_EQ(two.Text(u"ql301"_s), u"1.000,00"_s);
    EXPECT_EQ(two.Text(u"ql311"_s), u"80,00"_s);
    EXPECT_EQ(two.Text(u"ql319"_s), u"0,85"_s);
    EXPECT_EQ(two.Text(u"ql320a"_s), u"1,20"_s) << "kept after the block, at 1147";
    EXPECT_EQ(two.Text(u"ql328"_s), u"0,20"_s);
    const PageFill three = FillK3Page3(sheet, false);
    EXPECT_EQ(three.Text(u"qlSap"_s), u"0,75"_s) << "the floors stage";
    EXPECT_EQ(three.Text(u"ql340"_s), u"95.200,00"_s);

    // A whole building prints no case Α line and no size factor.
    KapaRecord whole;
    // Only ed312 is set, so this record is a whole building of case Β alone.
    whole.image.Set(B::ed312, u"500,00"_s);
    const PageFill b = FillK3Page2(whole, false);
    for (const char* label :
         {"ql303", "ql304", "ql305", "ql308", "ql309", "ql310", "ql311", "ql319"})
        EXPECT_EQ(b.Text(QString::fromLatin1(label)), QString()) << label;
    EXPECT_EQ(b.Text(u"ql312"_s), u"500,00"_s);

    // The first page is reached through the page list's own fill, not through a named filler.
    const PageFill one = K3Pages().pages[0].fill(sheet);
    EXPECT_EQ(one.Text(u"qlTitle"_s), K3Page1Kind().title);
    EXPECT_EQ(K3Page1Kind().pointSize, 10);
    EXPECT_EQ(K3Pages().pdfName, u"K3.Pdf"_s);
    EXPECT_EQ(K3Pages().sheetTitles, (QStringList{u"K3 Σελ.1-4"_s, u"K3 Σελ.2-3"_s}));
}

TEST(K3Pages, PageCodeFollowsTheSwitchOnA4Only) {
    ExpectPageCodeOnA4Only(K3Pages(), Filled());
}

TEST(K3Pages, PagesPrintTheCalculationsLinesAndCoefficients) {
    const KapaRecord sheet = Filled();
    const Page two = Laid(K3Pages(), 2, sheet), three = Laid(K3Pages(), 3, sheet);
    // Escalators (320α) stand before 320, with their own coefficient.
    ExpectLinesAsComputed({&two, &three}, 301, 340, 3, 4,
                          [](int code) {
                              switch (code) {
                              case 302:
                                  return K3::kRaise;
                              case 309:
                              case 316:
                                  return K3::kAccessory;
                              case 336:
                                  return KapaFactors::kExpropriated;
                              default:
                                  return code >= 320 && code <= 328 ? K3::kEquipment[code - 319]
                                                                    : 0.0;
                              }
                          },
                          {306, 307, 313, 314, 329, 330, 331, 332, 333});
    const PageTable& lines = two.Table(u"lines"_s);
    bool escalators = false;
    // Rows are counted from 1 up to the table's size, so the loop ends at cells.size() inclusive.
    for (int row = 2; row <= lines.cells.size(); ++row) {
        if (two.Printed(lines, 1, row) == u"320α"_s) {
            escalators = true;
            EXPECT_EQ(lines.Cell(4, row)->name, u"ql320a"_s);
            EXPECT_EQ(two.Printed(lines, 3, row), Coefficient(K3::kEquipment[0]));
        }
    }
    EXPECT_TRUE(escalators);
    // The coefficients printed without a line code must be exactly the area kinds followed by the
    // size factors on page 2, and the completion stages followed by the age factors on page 3.
    EXPECT_EQ(UncodedCoefficients(two),
              Coefficients(K1::kAreaKinds) + Coefficients(K3::kSizeFactors));
    EXPECT_EQ(UncodedCoefficients(three),
              Coefficients(K1::kCompletion) + Coefficients(K3::kAges.Factors()));

    const QStringList sizes = UncodedCaptions(two, u"τ.μ."_s);
    // One caption per size band; the area read from each caption must fall in that band by
    // K3::SizeBand, to a step of 0,01.
    ASSERT_EQ(sizes.size(), K3::SizeBandCount);
    for (int band = 0; band < K3::SizeBandCount; ++band)
        ExpectBandAsComputed(ReadArea(sizes[band]), band, 0.01, &K3::SizeBand, sizes[band]);
    const QStringList ages = UncodedCaptions(three, u"χρόνια"_s);
    ASSERT_EQ(ages.size(), K3::kAges.bands);
    // The years read from an age caption are turned into a factor by kAges and back into a band
    // through AgeBandOf, which must give the caption's own band.
    for (int band = 0; band < K3::kAges.bands; ++band)
        ExpectBandAsComputed(
            ReadYears(ages[band]), band, 1,
            [](double years) {
                return AgeBandOf(K3::kAges.Factors(), K3::kAges.Factor(int(years)));
            },
            ages[band]);
}

TEST(K3Pages, A4PagesAndA3SheetsReachThePdfInOrder) {
    // The texts that must reach the PDF: the sheet's heading, the size factor and the value.
    ExpectPdfPages(K3Pages(), Filled(), {u"ΕΠΑΓΓΕΛΜΑΤΙΚΗ ΣΤΕΓΗ"_s, u"0,85"_s, u"95.200,00"_s});
}
