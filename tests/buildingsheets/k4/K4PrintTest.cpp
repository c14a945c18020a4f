/*
 * Checks the K4 printed pages against a sheet computed through its box table. It covers that every
 * filled label lands on its page, that pages two and three print each line's value and fixed
 * coefficient, and that the completion and age labels follow the ticked stages. It also checks
 * that the page code appears only on A4 and that the PDF holds three A4 pages or two A3 sheets.
 * Computed() stores its input as the window would, lets a test change the image, then runs
 * RunSheet over a RecordBoxes view of that image, so the results land in the returned record.
 */
#include "buildingsheets/k4/K4Print.h"
#include <QTemporaryDir>

#include "buildingsheets/frame/KapaFactors.h"
#include "buildingsheets/frame/KapaSheetProbe.h"
#include "buildingsheets/k4/K4Lines.h"
#include "buildingsheets/pages/KapaPageProbe.h"
#include "core/records/KapaLayout.h"
#include "core/sheets/RecordBoxes.h"

// The car park and industrial building sheet's pages: its fillers over a computed record, the
// laid-out lines against the calculation, and its PDF.

namespace {

namespace L = KapaLayout;
namespace B = KapaLayout::K4;
using namespace KapaPageProbe;

// A computed sheet: a car park of 1000 m² and 100 m² of deep basements, ramps and lifts, a
// concrete frame, finished; stored as the window would store it.
KapaRecord Computed(const std::function<void(RecordImage&)>& more = {}) {
    KapaRecord sheet;
    sheet.EntypoDescr = u"ΣΤΑΘΜΟΣ Κ4"_s;
    RecordImage& image = sheet.image;
    image.Set(At(L::Persons, SheetPerson::BigName), u"ΒΙΟΜΗΧΑΝΙΑ ΑΕ"_s);
    image.Set(L::Dimos, u"ΔΟΚΙΜΗΣ"_s);
    image.Set(B::ed403, u"1.000,00"_s);
    image.Set(B::ed404, u"100,00"_s);
    image.Set(B::cb406, true);
    image.Set(B::cb408, true);
    image.Set(B::cb413, true);
    image.Set(B::ed433, u"10.000,00"_s);
    // The hook runs before the calculation, so its changes feed the computed boxes, not only the
    // printed labels.
    if (more)
        more(image);
    RecordBoxes record(K4Sheet::Boxes(), image);
    // With 360 as the starting price, as in the calculation tests, 1.000 and 100 m² give
    // 508.032,00. cb406's 1,05 then makes ql432 533.433,60, and the machinery adds 10.000 for
    // ql434.
    RunSheet<K4Sheet>(record, KapaCommon{360, u"2021/03/01"_s});
    return sheet;
}

} // namespace

TEST(K4Pages, EveryFilledLabelIsOnItsPage) {
    ExpectFilledLabelsOnTheirPages(K4Pages(), Computed());
}

TEST(K4Pages, PagesPrintTheCalculationsLinesAndCoefficients) {
    const KapaRecord sheet = Computed();
    const Page two = Laid(K4Pages(), 2, sheet), three = Laid(K4Pages(), 3, sheet);
    ExpectLinesAsComputed({&two}, 401, 420, 3, 4, [](int code) {
        switch (code) {
        case 402:
            return K4::kRaise;
        case 405:
            return K4::kDeepBasement;
        case 410:
            return K4::kAnnexes;
        case 414:
        case 415:
            return K4::kEquipment[code - 414];
        default:
            return code >= 416 ? KapaFactors::kConstruction[code - 416] : 0.0;
        }
    });
    ExpectLinesAsComputed({&three}, 426, 434, 3, 4,
                          [](int code) { return code == 428 ? KapaFactors::kExpropriated : 0.0; });
    // The coefficients printed without a line code must be exactly the normal size table, then the
    // auction table, then the completion factors, in that order.
    EXPECT_EQ(UncodedCoefficients(two), Coefficients(K4::kSizeFactors) +
                                            Coefficients(K4::kAuctionSizeFactors) +
                                            Coefficients(KapaFactors::kWorksCompletion));
    EXPECT_EQ(UncodedCoefficients(three), Coefficients(K4::kAges.Factors()));

    KapaSheetProbe::ExpectPageScalesAsComputed(two, three, K4::kSizes, K4::kAges);

    EXPECT_EQ(two.drawn.Text(u"ql407"_s), u"1.120,00"_s);
    EXPECT_EQ(two.drawn.Text(u"ql413"_s), u"0,90"_s);
    EXPECT_EQ(two.drawn.Text(u"ql414"_s), u"1,05"_s);
    // cb407 is not ticked, so its factor is 0 and the label is left blank.
    EXPECT_EQ(two.drawn.Text(u"ql415"_s), QString()) << "a zero factor prints empty";
    // cb413, finished, prints 1,00 as its completion factor.
    EXPECT_EQ(two.drawn.Text(u"qlSap"_s), u"1,00"_s);
    EXPECT_EQ(three.drawn.Text(u"ql432"_s), u"533.433,60"_s);
    EXPECT_EQ(three.drawn.Text(u"ql434"_s), u"543.433,60"_s);
}

TEST(K4Pages, TheCompletionLabelShowsTheLastStageAndAStageClearsTheAge) {
    // Each call clears finished, dates the permit 1988 and ticks only the given stages before
    // computing.
    const auto stages = [](std::initializer_list<BoolField> ticked) {
        return Computed([ticked](RecordImage& image) {
            image.Set(B::cb413, false);
            image.Set(L::AdeiaDate, u"01/03/1988"_s);
            for (const BoolField& box : ticked)
                image.Set(box, true);
        });
    };
    // With no stage ticked, the completion label stays blank.
    EXPECT_EQ(FillK4Page2(stages({}), false).Text(u"qlSap"_s), QString());
    EXPECT_EQ(FillK4Page2(stages({B::cb417}), false).Text(u"qlSap"_s), u"0,85"_s);
    // With finished and cb416 both ticked, the label shows cb416's 0,70, the later stage.
    EXPECT_EQ(FillK4Page2(stages({B::cb413, B::cb416}), false).Text(u"qlSap"_s), u"0,70"_s);

    const PageFill finished = FillK4Page3(stages({B::cb413}), false);
    EXPECT_EQ(finished.Text(u"ql426"_s), u"31"_s);
    EXPECT_EQ(finished.Text(u"ql427"_s), u"0,50"_s);
    // A stage beyond finished empties both the age and its factor on page three.
    const PageFill unfinished = FillK4Page3(stages({B::cb415}), false);
    EXPECT_EQ(unfinished.Text(u"ql426"_s), QString());
    EXPECT_EQ(unfinished.Text(u"ql427"_s), QString());
}

TEST(K4Pages, PageCodeFollowsTheSwitchOnA4Only) {
    ExpectPageCodeOnA4Only(K4Pages(), Computed());
}

TEST(K4Pages, K4PrintsItsPagesIntoItsOwnPdf) {
    EXPECT_EQ(K4Pages().pdfName, u"K4.Pdf"_s);
    EXPECT_EQ(K4Pages().sheetTitles, (QStringList{u"K4 Σελ.1-4"_s, u"K4 Σελ.2-3"_s}));
    EXPECT_EQ(K4Page1Kind().pointSize, 9);
    EXPECT_EQ(K4Pages().pages[0].fill(Computed()).Text(u"qlTitle"_s), K4Page1Kind().title);
    ExpectTitleFits(K4Pages(), Computed());

    QTemporaryDir dir;
    const KapaRecord sheet = Computed();
    const QStringList a4 =
        WrittenPages(K4Pages(), sheet, SheetPaper::A4, dir.filePath(u"a4.pdf"_s));
    ASSERT_EQ(a4.size(), 3);
    EXPECT_TRUE(a4[0].contains(u"ΒΙΟΜΗΧΑΝΙΑ ΑΕ"_s));
    EXPECT_TRUE(a4[1].contains(u"1.120,00"_s));
    EXPECT_TRUE(a4[2].contains(u"543.433,60"_s));
    const QStringList a3 =
        WrittenPages(K4Pages(), sheet, SheetPaper::A3, dir.filePath(u"a3.pdf"_s));
    // A3 pairs the pages, so the first sheet carries page one's name and the second carries both
    // calculation pages.
    ASSERT_EQ(a3.size(), 2) << "pages 4 and 1, then pages 2 and 3";
    EXPECT_TRUE(a3[0].contains(u"ΒΙΟΜΗΧΑΝΙΑ ΑΕ"_s));
    EXPECT_TRUE(a3[1].contains(u"1.120,00"_s) && a3[1].contains(u"543.433,60"_s));
}
