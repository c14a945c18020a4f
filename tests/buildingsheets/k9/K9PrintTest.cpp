/*
 * Checks the K9 sheet's printed pages against a hand-filled record. Filled() writes the 24 number
 * boxes so that each box's text names its own box. The tests then look for those texts in the page
 * fillers, in the A4 and A3 PDFs and in the print jobs. Label places are compared with the
 * constant tables through ExpectLabelsAt, which adds the band corner (38, 38) to each entry. The
 * page-code test changes Core().AAParams, and its helper resets them when it ends.
 */
#include "buildingsheets/k9/K9Print.h"
#include <QTemporaryDir>

#include "buildingsheets/k9/K9Calc.h"
#include "buildingsheets/pages/KapaPageProbe.h"
#include "core/records/KapaLayout.h"

// The printed pages of the sheet for a building of no other category: page 1 on a design of its
// own, pages 2 and 3 filled from the record with their labels where the official pages have
// them, the jobs and the PDF on A4 and A3.

namespace {

namespace L = KapaLayout;
using namespace KapaPageProbe;

// Page numbers count from 1, so page n is entry n - 1 of K9Pages().pages; value() is taken from
// LoadPage without a check.
PageDef Design(int page) {
    return LoadPage(K9Pages().pages[page - 1].path).value();
}

// A filled record: the boxes' texts at offsets typed in (ed901 at 507, each box 16 further).
KapaRecord Filled() {
    KapaRecord sheet;
    sheet.EntypoDescr = u"ΑΠΟΘΗΚΗ"_s;
    sheet.image.Set(L::DOY, u"Α' ΑΘΗΝΩΝ"_s);
    sheet.image.Set(At(L::Persons, SheetPerson::BigName), u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s);
    // Box n sits at 507 + 16(n - 1) and gets "9nn,00" with nn zero-padded, so box 1 at 507 holds
    // "901,00" and box 24 at 875 holds "924,00"; no two boxes share a text.
    for (int n = 1; n <= 24; ++n)
        sheet.image.Set(NumberTextField{507 + 16 * (n - 1)},
                        u"9%1,00"_s.arg(n, 2, 10, QChar(u'0')));
    return sheet;
}

// Short names for the alignments the tables compare with the horizontal part of each label's
// alignment.
const Qt::Alignment Right = Qt::AlignRight, Left = Qt::AlignLeft;

// Κ9's own page 1, inside the band at (38, 38); sized when printed.
const KapaLabelPlace kPage1[] = {
    {"ql1", 165, 251, 241, Left, 17, 0},       {"ql2", 165, 273, 138, Left, 17, 0},
    {"ql3", 165, 295, 145, Left, 17, 0},       {"ql4", 195, 368, 126, Left, 31, 0},
    {"ql5", 325, 368, 127, Left, 31, 0},       {"ql6", 456, 368, 126, Left, 31, 0},
    {"ql7", 586, 368, 126, Left, 31, 0},       {"ql8", 74, 430, 216, Left, 17, 0},
    {"ql9", 432, 430, 273, Left, 17, 0},       {"ql10", 150, 450, 554, Left, 17, 0},
    {"ql11", 96, 486, 607, Left, 17, 0},       {"ql12", 39, 524, 664, Left, 17, 0},
    {"ql13", 245, 543, 66, Left, 17, 0},       {"ql14", 347, 543, 64, Left, 17, 0},
    {"ql15", 533, 560, 47, Left, 17, 0},       {"ql16", 616, 560, 54, Left, 17, 0},
    {"qrTestWidth", 10, 317, 77, Left, 17, 0},
};

// Entries without the last fields take the struct's defaults: centred, 19 high and 15 pixels,
// which is 15 * 72 / 96 = 11,25 points; qlCode's 11 pixels give 8,25 points.
const KapaLabelPlace kPage2[] = {
    {"ql1", 310, 54, 145},        {"ql2", 591, 54, 121},
    {"ql3", 501, 111, 66, Right}, {"ql4", 379, 175, 64},
    {"ql5", 504, 175, 63, Right}, {"ql6", 453, 194, 114, Right},
    {"ql7", 591, 195, 121},       {"ql8", 591, 276, 121},
    {"ql9", 591, 370, 121},       {"ql10", 591, 389, 121},
    {"ql11", 591, 425, 121},      {"ql12", 591, 461, 121},
    {"ql13", 591, 545, 121},      {"ql14", 204, 612, 277},
    {"ql15", 591, 671, 121},      {"qlCode", 607, 0, 106, Right, 17, 11},
};

// Every entry here keeps the default height, centring and 15-pixel size.
const KapaLabelPlace kPage3[] = {
    {"ql1", 591, 43, 121},  {"ql2", 428, 99, 132},  {"ql3", 428, 119, 132},
    {"ql4", 591, 101, 121}, {"ql5", 591, 218, 121},
};
// Page 3's code lies on the page itself, outside the band.
const KapaLabelPlace kPage3Code[] = {{"qlCode", 602, 26, 148, Qt::AlignHCenter, 17, 13}};

} // namespace

// Page 2's ql1 to ql12 carry boxes 1 to 12 and its ql14 and ql15 carry boxes 18 and 19; page 3's
// ql1 to ql5 carry boxes 20 to 24.
TEST(K9Print, PagesTwoAndThreePrintTheStoredBoxes) {
    KapaRecord sheet = Filled();
    const PageFill two = FillK9Page2(sheet, false);
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(two.Text(u"ql%1"_s.arg(n)), u"9%1,00"_s.arg(n, 2, 10, QChar(u'0')));
    EXPECT_EQ(two.Text(u"ql13"_s), QString()) << "no stage ticked";
    EXPECT_EQ(two.Text(u"ql14"_s), u"918,00"_s);
    EXPECT_EQ(two.Text(u"ql15"_s), u"919,00"_s);
    const PageFill three = FillK9Page3(sheet, false);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(three.Text(u"ql%1"_s.arg(n)), u"9%1,00"_s.arg(n + 19));

    // Stages at 416 to 420: the frame and the plaster both ticked print the plaster's 0,50.
    sheet.image.Set(NumberTextField{715}, u"0,30"_s);
    // Under Filled's rule, 715 is box 14 and 747 is box 16, so their earlier "914,00" and "916,00"
    // are replaced.
    sheet.image.Set(NumberTextField{747}, u"0,50"_s);
    sheet.image.Set(BoolField{417}, true);
    sheet.image.Set(BoolField{419}, true);
    EXPECT_EQ(FillK9Page2(sheet, false).Text(u"ql13"_s), u"0,50"_s);

    // The fillers are checked on the record with the stages ticked, so ql13 now has a text to
    // print.
    ExpectFillersMatchTheirPages(K9Pages(), sheet);
}

TEST(K9Print, TheCodeFollowsTheSwitchOnA4Only) {
    // The helper overwrites the description and runs the print-code switch both on and off.
    ExpectPageCodeOnA4Only(K9Pages(), Filled());
}

TEST(K9Print, LabelsSitWhereTheOfficialPagesHaveThem) {
    PageDef one = Design(1);
    ExpectLabelsAt(one, kPage1);
    ExpectLabelsAt(Design(2), kPage2);
    const PageDef three = Design(3);
    ExpectLabelsAt(three, kPage3);
    // Page 3's code is placed from the page's own corner, so the band is {0, 0} and its rect
    // starts at (602, 26).
    ExpectLabelsAt(three, kPage3Code, {0, 0});
    EXPECT_FALSE(three.Label(u"qlCode"_s)->autoSize);

    // Page 1 is Κ9's own design, and the kind's settings reach it.
    EXPECT_EQ(one.name, K9Page1Kind().page);
    EXPECT_NE(one.name, KapaPage1Kind().page);
    // pageSetting changes the loaded design in place. kPage1 leaves the size of ql1 to ql16
    // unchecked (pixels 0), and only after this call do the fitted ones take the kind's 10 points.
    K9Pages().pageSetting(one);
    for (const char* fitted : {"ql1", "ql7", "ql16"})
        EXPECT_EQ(one.Label(QString::fromLatin1(fitted))->style.pointSize, 10) << fitted;
    EXPECT_EQ(K9Page1Kind().pointSize, 10);
    // Page 1's filler writes the kind's title into qlTitle.
    EXPECT_EQ(K9Pages().pages[0].fill(Filled()).Text(u"qlTitle"_s), K9Page1Kind().title);
}

TEST(K9Print, PageTwoPrintsTheCalculationsScales) {
    const PageDef two = Design(2);
    ExpectSizeScaleAsComputed(two, K9::kSizes);
    ExpectAgeScaleAsComputed(two, K9::kAges);
    ExpectCompletionAsComputed(two, KapaFactors::kCompletion);
    const PageTable* equipment = two.Table(u"equipment"_s);
    ASSERT_NE(equipment, nullptr);
    // The equipment table lists its factors from row 2 in column 6, so factor i is checked at row
    // i + 2.
    for (int i = 0; i < K9::EquipmentCount; ++i)
        EXPECT_EQ(equipment->Cell(6, i + 2)->text, Coefficient(K9::kEquipment[i])) << i;
    EXPECT_EQ(Design(3).Table(u"conditions"_s)->Cell(3, 2)->text,
              Coefficient(KapaFactors::kExpropriated));
}

TEST(K9Print, TwoSidedPagesOneToThreeAndARangeOfPageThree) {
    const KapaRecord sheet = Filled();
    const SheetPrintout printout = Printout(K9Pages(), sheet);
    // With two-sided printing asked for, pages 1 and 2 go as one two-sided job and page 3 goes
    // alone, one-sided.
    const QList<SheetJob> jobs = PlanSheetJobs(printout, {1, 2, 3}, true, false);
    ASSERT_EQ(jobs.size(), 2);
    EXPECT_EQ(jobs[0].pages, (QList<int>{1, 2}));
    EXPECT_NE(jobs[0].duplex, Duplex::None);
    EXPECT_EQ(jobs[1].pages, (QList<int>{3}));
    EXPECT_EQ(jobs[1].duplex, Duplex::None);
    // Asking for page 3 alone gives a single job holding just that page.
    const QList<SheetJob> third = PlanSheetJobs(printout, {3}, false, false);
    ASSERT_EQ(third.size(), 1);
    EXPECT_EQ(third[0].pages, (QList<int>{3}));
}

TEST(K9Print, A4PagesAndA3SheetsReachThePdfInOrder) {
    QTemporaryDir dir;
    const KapaRecord sheet = Filled();
    EXPECT_EQ(K9Pages().pdfName, u"K9.Pdf"_s);
    EXPECT_EQ(K9Pages().sheetTitles, (QStringList{u"K9 Σελ.1-4"_s, u"K9 Σελ.2-3"_s}));
    const QStringList a4 =
        WrittenPages(K9Pages(), sheet, SheetPaper::A4, dir.filePath(u"a4.pdf"_s));
    // One PDF page per sheet page: the name on page 1, box 1 on page 2 and box 24 on page 3.
    ASSERT_EQ(a4.size(), 3);
    EXPECT_TRUE(a4[0].contains(u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s));
    EXPECT_TRUE(a4[1].contains(u"901,00"_s));
    EXPECT_TRUE(a4[2].contains(u"924,00"_s));
    const QStringList a3 =
        WrittenPages(K9Pages(), sheet, SheetPaper::A3, dir.filePath(u"a3.pdf"_s));
    // On A3, page 1 shares the first sheet, and pages 2 and 3 share the second, which must hold
    // both boxes' texts.
    ASSERT_EQ(a3.size(), 2) << "pages 4 and 1, then pages 2 and 3";
    EXPECT_TRUE(a3[0].contains(u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s));
    EXPECT_TRUE(a3[1].contains(u"901,00"_s));
    EXPECT_TRUE(a3[1].contains(u"924,00"_s));
}
