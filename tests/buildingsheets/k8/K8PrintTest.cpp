/*
 * Checks the K8 printed pages without a printer. Page fillers turn a KapaRecord into label texts,
 * and the page designs loaded from K8Pages() are compared against the label positions listed here
 * and against K8's constant tables. Whole sheets are written to PDF and read back as text per
 * page. Filled() gives each box a distinct text, so every printed label can be traced to its
 * record offset.
 */
#include "buildingsheets/k8/K8Print.h"
#include <QTemporaryDir>

#include "buildingsheets/k8/K8Calc.h"
#include "buildingsheets/pages/KapaPageProbe.h"
#include "core/records/KapaLayout.h"

// The sports facility sheet's printed pages: page 1 on the shared design, page 2 filled from the
// record with its labels where the official page has them, and the PDF on A4 and A3.

namespace {

namespace L = KapaLayout;
using namespace KapaPageProbe;

// Pages are numbered from 1 here, while K8Pages().pages is indexed from 0. The load must succeed
// for value() to return a page.
PageDef Design(int page) {
    return LoadPage(K8Pages().pages[page - 1].path).value();
}

// A filled record: the boxes' texts at offsets typed in (ed801 at 507, each box 16 further).
KapaRecord Filled() {
    KapaRecord sheet;
    sheet.EntypoDescr = u"ΓΗΠΕΔΟ"_s;
    sheet.image.Set(L::DOY, u"Α' ΑΘΗΝΩΝ"_s);
    sheet.image.Set(At(L::Persons, SheetPerson::BigName), u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s);
    // Box n gets the text 8nn,00 with n padded to two digits, so ed801 at 507 reads 801,00 and
    // ed824 at 875 reads 824,00.
    for (int n = 1; n <= 24; ++n)
        sheet.image.Set(NumberTextField{507 + 16 * (n - 1)},
                        u"8%1,00"_s.arg(n, 2, 10, QChar(u'0')));
    return sheet;
}

const Qt::Alignment Right = Qt::AlignRight;

// Page 2 as the official page places its labels (inside the band at 38, 38).
const KapaLabelPlace kPage2[] = {
    {"ql1", 246, 61, 207},
    {"ql2", 591, 61, 121},
    {"ql3", 502, 115, 67, Right},
    {"ql4", 374, 136, 70, Right},
    {"ql5", 502, 136, 67, Right},
    {"ql6", 391, 180, 53, Right},
    {"ql7", 502, 180, 67, Right},
    {"ql8", 455, 202, 114, Right},
    {"ql9", 591, 202, 121},
    {"ql10", 591, 288, 121},
    {"ql11", 591, 383, 121},
    {"ql12", 591, 420, 121},
    {"ql13", 591, 517, 121},
    {"ql14", 204, 599, 277},
    {"ql15", 591, 663, 121},
    {"ql16", 591, 751, 121},
    {"ql17", 429, 810, 131},
    {"ql18", 429, 830, 131},
    {"ql19", 591, 810, 121},
    {"ql20", 591, 929, 121},
    {"qlCode", 607, 0, 106, Right, 17, 11},
};

// Page 1 of Κ8 sits where the shared design has its boxes.
const KapaLabelPlace kPage1[] = {
    {"ql1", 165, 161, 241, Qt::AlignLeft, 17, 0}, {"ql4", 195, 278, 126, Qt::AlignLeft, 31, 0},
    {"ql7", 586, 278, 126, Qt::AlignLeft, 31, 0}, {"ql11", 98, 396, 605, Qt::AlignLeft, 17, 0},
    {"ql16", 616, 470, 54, Qt::AlignLeft, 17, 0},
};

} // namespace

TEST(K8Print, PageTwoPrintsTheStoredBoxesInOrder) {
    KapaRecord sheet = Filled();
    const PageFill fill = FillK8Page2(sheet, false);
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(fill.Text(u"ql%1"_s.arg(n)), u"8%1,00"_s.arg(n, 2, 10, QChar(u'0')));
    // From ql14 on, the labels skip four boxes: ql14 prints 818,00 and ql20 prints 824,00.
    for (int n = 14; n <= 20; ++n)
        EXPECT_EQ(fill.Text(u"ql%1"_s.arg(n)), u"8%1,00"_s.arg(n + 4));
    EXPECT_EQ(fill.Text(u"ql13"_s), QString()) << "no stage ticked";

    // Stages at 414 to 418: the frame and the floors both ticked print the floors' 0,75.
    sheet.image.Set(NumberTextField{715}, u"0,30"_s);
    sheet.image.Set(NumberTextField{763}, u"0,75"_s);
    sheet.image.Set(BoolField{415}, true);
    sheet.image.Set(BoolField{418}, true);
    EXPECT_EQ(FillK8Page2(sheet, false).Text(u"ql13"_s), u"0,75"_s);
    sheet.image.Set(BoolField{418}, false);
    EXPECT_EQ(FillK8Page2(sheet, false).Text(u"ql13"_s), u"0,30"_s);

    // An unfinished building's cleared age prints nothing.
    sheet.image.Set(NumberTextField{779}, QString());
    sheet.image.Set(NumberTextField{795}, QString());
    const PageFill unfinished = FillK8Page2(sheet, false);
    EXPECT_EQ(unfinished.Text(u"ql14"_s), QString());
    EXPECT_EQ(unfinished.Text(u"ql15"_s), QString());

    ExpectFillersMatchTheirPages(K8Pages(), sheet);
}

TEST(K8Print, TheCodeFollowsTheSwitchOnA4Only) {
    ExpectPageCodeOnA4Only(K8Pages(), Filled());
}

TEST(K8Print, LabelsSitWhereTheOfficialPagesHaveThem) {
    ExpectLabelsAt(Design(2), kPage2);
    PageDef one = Design(1);
    EXPECT_EQ(one.name, u"K_1"_s) << "the shared design";
    ExpectLabelsAt(one, kPage1);
    // pageSetting runs after the positions are checked, and it must leave ql1 at 10 points, the
    // same size K8Page1Kind reports.
    K8Pages().pageSetting(one);
    EXPECT_EQ(one.Label(u"ql1"_s)->style.pointSize, 10) << "page 1 starts at the kind's size";
    EXPECT_EQ(K8Page1Kind().pointSize, 10);
    EXPECT_EQ(K8Pages().pages[0].fill(Filled()).Text(u"qlTitle"_s), K8Page1Kind().title);
}

TEST(K8Print, PageTwoPrintsTheCalculationsScales) {
    const PageDef two = Design(2);
    // Each scale printed on page 2 is compared with K8's constants, so changing a factor without
    // changing the page design fails here.
    ExpectSizeScaleAsComputed(two, K8::kSizes);
    ExpectAgeScaleAsComputed(two, K8::kAges);
    ExpectCompletionAsComputed(two, KapaFactors::kCompletion);
    const PageTable* equipment = two.Table(u"equipment"_s);
    ASSERT_NE(equipment, nullptr);
    // Row 5 of the equipment table carries the two equipment coefficients in columns 2 and 3,
    // formatted by Coefficient.
    EXPECT_EQ(equipment->Cell(5, 2)->text, Coefficient(K8::kEquipment[0]));
    EXPECT_EQ(equipment->Cell(5, 3)->text, Coefficient(K8::kEquipment[1]));
    EXPECT_EQ(two.Table(u"conditions"_s)->Cell(5, 2)->text,
              Coefficient(KapaFactors::kExpropriated));
}

TEST(K8Print, A4PagesAndA3SheetsReachThePdfInOrder) {
    QTemporaryDir dir;
    const KapaRecord sheet = Filled();
    EXPECT_EQ(K8Pages().pdfName, u"K8.Pdf"_s);
    EXPECT_EQ(K8Pages().sheetTitles, (QStringList{u"K8 Σελ.1-4"_s, u"K8 Σελ.2-3"_s}));
    // WrittenPages writes the PDF to the temporary directory and returns the text of each page.
    // Page 2 is recognised by box texts from Filled(), such as 801,00 and 824,00.
    const QStringList a4 =
        WrittenPages(K8Pages(), sheet, SheetPaper::A4, dir.filePath(u"a4.pdf"_s));
    ASSERT_EQ(a4.size(), 2);
    EXPECT_TRUE(a4[0].contains(u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s));
    EXPECT_TRUE(a4[1].contains(u"824,00"_s));
    const QStringList a3 =
        WrittenPages(K8Pages(), sheet, SheetPaper::A3, dir.filePath(u"a3.pdf"_s));
    ASSERT_EQ(a3.size(), 2) << "pages 4 and 1, then page 2 beside a blank half";
    EXPECT_TRUE(a3[0].contains(u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s));
    EXPECT_TRUE(a3[1].contains(u"801,00"_s));
    EXPECT_TRUE(a3[1].contains(u"824,00"_s));
}
