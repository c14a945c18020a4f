/*
 * Tests K5's page set over a record built by Computed, which sets the input boxes and runs K5Sheet
 * on them. Running it this way leaves the computed boxes in the record just as the window would
 * store them. The tests then fill or lay out pages from that record and compare the printed lines
 * and coefficients with K5's and KapaFactors' constants. They also follow which completion stage
 * the label prints, and read back the text of the PDFs written on A4 and A3.
 */
#include "buildingsheets/k5/K5Print.h"
#include <QTemporaryDir>

#include "buildingsheets/frame/KapaFactors.h"
#include "buildingsheets/frame/KapaSheetProbe.h"
#include "buildingsheets/k5/K5Lines.h"
#include "buildingsheets/pages/KapaPageProbe.h"
#include "core/records/KapaLayout.h"
#include "core/sheets/RecordBoxes.h"

// The farm building and warehouse sheet's pages: its filler over a computed record, the
// laid-out lines against the calculation, and its PDF.

namespace {

namespace L = KapaLayout;
namespace B = KapaLayout::K5;
using namespace KapaPageProbe;

// A computed sheet: 100 m² closed and 50 m² open, a concrete frame, finished, the permit of
// 1988; stored as the window would store it.
KapaRecord Computed(const std::function<void(RecordImage&)>& more = {}) {
    KapaRecord sheet;
    sheet.EntypoDescr = u"ΑΠΟΘΗΚΗ Κ5"_s;
    RecordImage& image = sheet.image;
    image.Set(At(L::Persons, SheetPerson::BigName), u"ΓΕΩΡΓΙΟΥ"_s);
    image.Set(B::ed503, u"100,00"_s);
    image.Set(B::ed505, u"50,00"_s);
    image.Set(B::cb507, true);
    image.Set(B::cb512, true);
    image.Set(L::AdeiaDate, u"01/03/1988"_s);
    // The optional callback runs before the calculation, so whatever it changes feeds the computed
    // boxes.
    if (more)
        more(image);
    // The image is a reference to sheet.image, so the results RunSheet writes through these boxes
    // end up in the returned sheet.
    RecordBoxes record(K5Sheet::Boxes(), image);
    // Starting price 200 and calculation date 2021/03/01.
    RunSheet<K5Sheet>(record, KapaCommon{200, u"2021/03/01"_s});
    return sheet;
}

} // namespace

TEST(K5Pages, EveryFilledLabelIsOnItsPage) {
    ExpectFilledLabelsOnTheirPages(K5Pages(), Computed());
}

TEST(K5Pages, PageTwoPrintsTheCalculationsLinesAndCoefficients) {
    const Page two = Laid(K5Pages(), 2, Computed());
    ExpectLinesAsComputed({&two}, 501, 526, 3, 4,
                          [](int code) {
                              switch (code) {
                              case 502:
                                  return K5::kRaise;
                              case 504:
                                  return K5::kClosed;
                              case 506:
                                  return K5::kOpen;
                              case 522:
                                  return KapaFactors::kExpropriated;
                              default:
                                  return code >= 510 && code <= 514
                                             ? KapaFactors::kConstruction[code - 510]
                                             : 0.0;
                              }
                          },
                          {515, 516, 517, 518, 519});
    // The uncoded coefficients must appear in exactly this order: the size table, the auction size
    // table, the completion table and then the age factors.
    EXPECT_EQ(UncodedCoefficients(two),
              Coefficients(K5::kSizeFactors) + Coefficients(K5::kAuctionSizeFactors) +
                  Coefficients(KapaFactors::kWorksCompletion) + Coefficients(K5::kAges.Factors()));

    KapaSheetProbe::ExpectPageScalesAsComputed(two, two, K5::kSizes, K5::kAges);

    EXPECT_EQ(two.drawn.Text(u"ql508"_s), u"130,00"_s);
    EXPECT_EQ(two.drawn.Text(u"ql509"_s), u"1,00"_s);
    // Zero factors are left blank on the page rather than printed as 0,00.
    EXPECT_EQ(two.drawn.Text(u"ql511"_s), QString()) << "a zero factor prints empty";
    // cb512 is ticked in Computed, so the completion label prints its 1,00.
    EXPECT_EQ(two.drawn.Text(u"qlSap"_s), u"1,00"_s);
    EXPECT_EQ(two.drawn.Text(u"ql520"_s), u"31"_s);
    EXPECT_EQ(two.drawn.Text(u"ql526"_s), u"16.900,00"_s);
}

// The completion label follows the check bytes: the last stage ticked.
TEST(K5Pages, TheCompletionLabelShowsTheLastStageTicked) {
    // Unticks Computed's cb512 first, so only the stages passed in are ticked.
    const auto stages = [](std::initializer_list<BoolField> ticked) {
        return Computed([ticked](RecordImage& image) {
            image.Set(B::cb512, false);
            for (const BoolField& box : ticked)
                image.Set(box, true);
        });
    };
    // With no stage ticked the completion label prints empty.
    EXPECT_EQ(FillK5Page2(stages({}), false).Text(u"qlSap"_s), QString());
    // With cb513 and cb515 both ticked, the later box's 0,70 prints.
    EXPECT_EQ(FillK5Page2(stages({B::cb513, B::cb515}), false).Text(u"qlSap"_s), u"0,70"_s);
    const PageFill frame = FillK5Page2(stages({B::cb513}), false);
    EXPECT_EQ(frame.Text(u"qlSap"_s), u"0,50"_s);
    // An unfinished stage also leaves the age line blank.
    EXPECT_EQ(frame.Text(u"ql520"_s), QString()) << "an unfinished building has no age";
}

TEST(K5Pages, PageCodeFollowsTheSwitchOnA4Only) {
    ExpectPageCodeOnA4Only(K5Pages(), Computed());
}

TEST(K5Pages, K5PrintsTwoPagesIntoItsOwnPdf) {
    EXPECT_EQ(K5Pages().pdfName, u"K5.Pdf"_s);
    EXPECT_EQ(K5Pages().sheetTitles, (QStringList{u"K5 Σελ.1-4"_s, u"K5 Σελ.2-3"_s}));
    EXPECT_EQ(K5Page1Kind().pointSize, 10);
    EXPECT_EQ(K5Pages().pages[0].fill(Computed()).Text(u"qlTitle"_s), K5Page1Kind().title);
    ExpectTitleFits(K5Pages(), Computed());

    QTemporaryDir dir;
    const KapaRecord sheet = Computed();
    const QStringList a4 =
        WrittenPages(K5Pages(), sheet, SheetPaper::A4, dir.filePath(u"a4.pdf"_s));
    // Pages 3 and 4 have no content, so A4 output holds only pages 1 and 2.
    ASSERT_EQ(a4.size(), 2) << "pages 3 and 4 print nothing";
    EXPECT_TRUE(a4[0].contains(u"ΓΕΩΡΓΙΟΥ"_s));
    EXPECT_TRUE(a4[1].contains(u"16.900,00"_s));
    const QStringList a3 =
        WrittenPages(K5Pages(), sheet, SheetPaper::A3, dir.filePath(u"a3.pdf"_s));
    // A3 puts two pages on each sheet, so the same two-page content prints as two sheets.
    ASSERT_EQ(a3.size(), 2) << "pages 4 and 1, then page 2 beside a blank page 3";
    EXPECT_TRUE(a3[0].contains(u"ΓΕΩΡΓΙΟΥ"_s));
    EXPECT_TRUE(a3[1].contains(u"16.900,00"_s));
}
