/*
 * Filled builds one record with a person's name and a few boxes. The record is run through the
 * page set from K7Pages: written to PDF on A4 and on A3, filled label by label for page 2, checked
 * for the A4-only page code, and compared with the calculation's line numbers, factors and age
 * bands. The page probe helpers do the reading and comparing.
 */
#include "buildingsheets/k7/K7Print.h"
#include <QTemporaryDir>

#include "buildingsheets/k7/K7Calc.h"
#include "buildingsheets/pages/KapaPageProbe.h"
#include "core/records/KapaLayout.h"

// The school buildings' sheet's pages: the filler over a record, the printed lines against the
// calculation, and the PDF they make.

using namespace KapaPageProbe;

namespace {

namespace L = KapaLayout;
namespace B = KapaLayout::K7;

// Only some boxes are set, so ed713 and the stage factors stay empty and the filler's handling of
// empty boxes is exercised.
KapaRecord Filled() {
    KapaRecord sheet;
    sheet.EntypoDescr = u"ΣΧΟΛΕΙΟ ΔΟΚΙΜΗΣ"_s;
    sheet.image.Set(At(L::Persons, SheetPerson::BigName), u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s);
    sheet.image.Set(B::ed701, u"570,00"_s);
    sheet.image.Set(B::ed702, u"798,00"_s);
    sheet.image.Set(B::ed711, u"242,00"_s);
    sheet.image.Set(B::ed712, u"1,05"_s);
    sheet.image.Set(B::ed725, u"202.771,80"_s);
    return sheet;
}

} // namespace

// Two A4 pages; on A3 the sheet of pages 2 and 3 carries page 2 on its left half only.
TEST(K7Pages, A4PagesAndA3SheetsReachThePdfInOrder) {
    // The directory and both PDFs are removed when the test ends.
    QTemporaryDir dir;
    const KapaRecord sheet = Filled();
    const QStringList a4 =
        WrittenPages(K7Pages(), sheet, SheetPaper::A4, dir.filePath(u"a4.pdf"_s));
    // Page 1 carries the owner's name and the title, and page 2 carries the value.
    ASSERT_EQ(a4.size(), 2);
    EXPECT_TRUE(a4[0].contains(u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s));
    EXPECT_TRUE(a4[0].contains(u"ΕΚΠΑΙΔΕΥΤΗΡΙΑ"_s));
    EXPECT_TRUE(a4[1].contains(u"202.771,80"_s));
    const QStringList a3 =
        WrittenPages(K7Pages(), sheet, SheetPaper::A3, dir.filePath(u"a3.pdf"_s));
    // Each A3 sheet holds two A4 pages, so the two sheets still give two page texts.
    ASSERT_EQ(a3.size(), 2) << "pages 4 and 1, then pages 2 and 3";
    EXPECT_TRUE(a3[0].contains(u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s));
    EXPECT_TRUE(a3[1].contains(u"202.771,80"_s));
    // The pair (2, 0) is the expected arrangement of halves for the second A3 sheet, given this
    // page count.
    EXPECT_EQ(SheetHalves(2, K7Pages().pages.size()), std::make_pair(2, 0));
    EXPECT_EQ(K7Pages().pdfName, u"K7.Pdf"_s);
    EXPECT_EQ(K7Pages().sheetTitles, (QStringList{u"K7 Σελ.1-4"_s, u"K7 Σελ.2-3"_s}));
}

TEST(K7Pages, TheFillerMatchesItsPageAndPrintsTheLastStage) {
    ExpectFilledLabelsOnTheirPages(K7Pages(), Filled());
    EXPECT_EQ(K7Page1Kind().pointSize, 10);

    KapaRecord sheet = Filled();
    // Each Text call reads a label's filled text, which here is the stored box text unchanged.
    PageFill two = FillK7Page2(sheet, false);
    EXPECT_EQ(two.Text(u"ql1"_s), u"570,00"_s);
    EXPECT_EQ(two.Text(u"ql11"_s), u"242,00"_s);
    EXPECT_EQ(two.Text(u"ql12"_s), u"1,05"_s);
    EXPECT_EQ(two.Text(u"ql13"_s), QString()) << "a factor stored empty prints empty";
    // ql14 prints the factor of a ticked stage, so with no stage ticked it stays empty.
    EXPECT_EQ(two.Text(u"ql14"_s), QString()) << "no stage ticked";
    EXPECT_EQ(two.Text(u"ql21"_s), u"202.771,80"_s);

    // Two stages are ticked: cb703 with 1,00 and cb706 with 0,50.
    sheet.image.Set(B::cb703, true);
    sheet.image.Set(B::ed714, u"1,00"_s);
    sheet.image.Set(B::cb706, true);
    sheet.image.Set(B::ed717, u"0,50"_s);
    sheet.image.Set(B::ed718, u"0,75"_s); // not ticked
    // The later ticked stage wins, so ql14 shows 0,50; ed718 holds a factor, but its stage is not
    // ticked, so it is not printed.
    EXPECT_EQ(FillK7Page2(sheet, false).Text(u"ql14"_s), u"0,50"_s);
}

TEST(K7Pages, PageCodeFollowsTheSwitchOnA4Only) {
    ExpectPageCodeOnA4Only(K7Pages(), Filled());
}

TEST(K7Pages, ThePagePrintsTheCalculationsLines) {
    using namespace K7;
    // Each entry gives the printed line number, the label that carries its value and, where one is
    // shown, the factor printed beside it.
    const Page two = Laid(K7Pages(), 2, Filled());
    // ql14 has no line number of its own, because it prints whichever stage factor applies.
    ExpectPrintedLines(two, {{u"701"_s, u"ql1"_s},
                             {u"702"_s, u"ql2"_s, kRaise},
                             {u"703"_s, u"ql3"_s},
                             {u"704"_s, u"ql4"_s},
                             {u"705"_s, u"ql5"_s, kAccessory},
                             {u"706"_s, u"ql6"_s},
                             {u"707"_s, u"ql7"_s, kPools},
                             {u"708"_s, u"ql8"_s},
                             {u"709"_s, u"ql9"_s, kCourts},
                             {u"710"_s, u"ql10"_s},
                             {u"711"_s, u"ql11"_s},
                             {u"712"_s, u"ql12"_s, kEquipment[0]},
                             {u"713"_s, u"ql13"_s, kEquipment[1]},
                             {QString(), u"ql14"_s},
                             {u"719"_s, u"ql15"_s},
                             {u"720"_s, u"ql16"_s},
                             {u"721"_s, u"ql17"_s, KapaFactors::kExpropriated},
                             {u"722"_s, u"ql18"_s},
                             {u"723"_s, u"ql19"_s},
                             {u"724"_s, u"ql20"_s},
                             {u"725"_s, u"ql21"_s}});
    // Coefficients printed without a line number must be the completion factors followed by the
    // age bands' factors, in that order.
    EXPECT_EQ(UncodedCoefficients(two),
              Coefficients(KapaFactors::kCompletion) + Coefficients(K7::kAges.Factors()));
    // Every caption with "χρόνια" is an age band, and there must be exactly as many as kAges has
    // bands.
    const QStringList ages = UncodedCaptions(two, u"χρόνια"_s);
    ASSERT_EQ(ages.size(), K7::kAges.bands);
    for (int band = 0; band < K7::kAges.bands; ++band)
        ExpectBandAsComputed(
            ReadYears(ages[band]), band, 1,
            [](double years) {
                // A year count maps to its band by taking its factor and finding that factor's
                // place in the factor list.
                return AgeBandOf(K7::kAges.Factors(), K7::kAges.Factor(int(years)));
            },
            ages[band]);
    for (int n = 1; n <= 21; ++n) {
        // The area labels ql3 to ql10 are expected right-aligned, and every other value label
        // centred.
        const bool right = n >= 3 && n <= 10;
        EXPECT_EQ(two.def.Label(u"ql%1"_s.arg(n))->style.align & Qt::AlignHorizontal_Mask,
                  right ? Qt::AlignRight : Qt::AlignHCenter)
            << n;
    }
}
