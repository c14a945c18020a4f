/*
 * Checks K1's three printed pages against a record. It covers the fillers that turn the record
 * into label texts, the label sizes once the kind's settings are applied, the lines and
 * coefficients the pages print against K1's calculation tables, and the PDFs on A4 and A3. The
 * wrappers in the anonymous namespace tie the KapaPageProbe helpers to K1Pages(). Filled() sets a
 * few fields whose texts are then looked for on the page that should print them, including a
 * district text that no page 1 label may show.
 */
#include "buildingsheets/k1/K1Print.h"
#include <QTemporaryDir>

#include "buildingsheets/k1/K1Calc.h"
#include "buildingsheets/pages/KapaPageProbe.h"
#include "core/records/KapaLayout.h"

// The building sheets' printed pages: the shared page 1 and the residence's pages 2 and 3,
// their fillers over a record and their printed lines against the calculation.

namespace {

namespace L = KapaLayout;

using namespace KapaPageProbe;

PageDef LoadKapa(const QString& path) {
    return Load(path);
}

// half chooses the page's A3-half filler instead of its A4 filler.
Page Laid(int page, const KapaRecord& sheet, bool half = false) {
    return KapaPageProbe::Laid(K1Pages(), page, sheet, half);
}

KapaRecord Filled() {
    KapaRecord sheet;
    sheet.EntypoDescr = u"ΔΙΑΜΕΡΙΣΜΑ Α1"_s;
    sheet.image.Set(L::DOY, u"Α' ΑΘΗΝΩΝ"_s);
    sheet.image.Set(L::Nomarxia, u"ΑΤΤΙΚΗΣ"_s);
    // This text must never reach a page; the test below searches every page 1 label for it.
    sheet.image.Set(L::DimDiam, u"ΔΙΑΜΕΡΙΣΜΑ ΠΟΥ ΔΕΝ ΤΥΠΩΝΕΤΑΙ"_s);
    sheet.image.Set(At(L::Persons, SheetPerson::BigName), u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s);
    sheet.image.Set(At(L::Persons, SheetPerson::Name), u"ΓΕΩΡΓΙΟΣ"_s);
    // ed101 and ed128 belong to page 2 and ed140 to page 3, so each PDF page can be told apart by
    // its number.
    sheet.image.Set(L::K1::ed101, u"1.000,00"_s);
    sheet.image.Set(L::K1::ed128, u"0,20"_s);
    sheet.image.Set(L::K1::ed140, u"161.000,00"_s);
    return sheet;
}

QStringList WrittenPages(const KapaRecord& sheet, SheetPaper paper, const QString& path) {
    return KapaPageProbe::WrittenPages(K1Pages(), sheet, paper, path);
}

} // namespace

TEST(KapaPages, A4PagesAndA3SheetsReachThePdfInOrder) {
    QTemporaryDir dir;
    const KapaRecord sheet = Filled();
    const QStringList a4 = WrittenPages(sheet, SheetPaper::A4, dir.filePath(u"a4.pdf"_s));
    ASSERT_EQ(a4.size(), 3);
    EXPECT_TRUE(a4[0].contains(u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s));
    EXPECT_TRUE(a4[1].contains(u"1.000,00"_s));
    EXPECT_TRUE(a4[2].contains(u"161.000,00"_s));
    const QStringList a3 = WrittenPages(sheet, SheetPaper::A3, dir.filePath(u"a3.pdf"_s));
    ASSERT_EQ(a3.size(), 2) << "pages 4 and 1, then pages 2 and 3";
    EXPECT_TRUE(a3[0].contains(u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s));
    EXPECT_TRUE(a3[1].contains(u"1.000,00"_s));
    EXPECT_TRUE(a3[1].contains(u"161.000,00"_s));
}

TEST(KapaPages, EveryLabelAFillerNamesIsOnItsPage) {
    const KapaRecord sheet = Filled();
    ExpectFilledLabelsOnTheirPages(K1Pages(), sheet);
    const PageFill one = K1Pages().pages[0].fill(sheet);
    EXPECT_EQ(one.Text(u"ql1"_s), u"Α' ΑΘΗΝΩΝ"_s);
    // ql4 joins the surname and the first name with one space.
    EXPECT_EQ(one.Text(u"ql4"_s), u"ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΕΩΡΓΙΟΣ"_s);
    EXPECT_EQ(one.Text(u"ql8"_s), u"ΑΤΤΙΚΗΣ"_s);
    EXPECT_EQ(one.Text(u"qlTitle"_s), K1Page1Kind().title);
    // Every label page 1 fills is searched, not only the labels checked above.
    for (const QString& name : one.TextNames())
        EXPECT_FALSE(one.Text(name).contains(u"ΔΕΝ ΤΥΠΩΝΕΤΑΙ"_s)) << "the district is not printed";
    const PageFill two = K1Pages().pages[1].fill(sheet);
    EXPECT_EQ(two.Text(u"ql101"_s), u"1.000,00"_s);
    EXPECT_EQ(two.Text(u"ql128"_s), u"0,20"_s);
    EXPECT_EQ(K1Pages().pages[2].fill(sheet).Text(u"ql140"_s), u"161.000,00"_s);
}

TEST(KapaPages, SquareAndRightOfWayPrintLatinYesOrNo) {
    struct Case {
        bool plateia, doyleia;
        QString ql13, ql14, ql15, ql16;
    };
    // Each case gives ql13 to ql16 as expected; an empty QString means the label stays blank. The
    // answers are the Latin letters NAI and OXI, and the A4 page and the A3 half must agree.
    const Case cases[] = {
        {true, false, u"NAI"_s, {}, {}, u"OXI"_s},
        {false, true, {}, u"OXI"_s, u"NAI"_s, {}},
    };
    for (const Case& c : cases) {
        KapaRecord sheet;
        sheet.image.Set(L::Plateia, c.plateia);
        sheet.image.Set(L::Doyleia, c.doyleia);
        for (bool half : {false, true}) {
            const auto& p = K1Pages().pages[0];
            const PageFill fill = half ? p.half(sheet) : p.fill(sheet);
            EXPECT_EQ(fill.Text(u"ql13"_s), c.ql13);
            EXPECT_EQ(fill.Text(u"ql14"_s), c.ql14);
            EXPECT_EQ(fill.Text(u"ql15"_s), c.ql15);
            EXPECT_EQ(fill.Text(u"ql16"_s), c.ql16);
        }
    }
}

TEST(KapaPages, PageCodeFollowsTheSwitchOnA4Only) {
    ExpectPageCodeOnA4Only(K1Pages(), KapaRecord());
}

TEST(KapaPages, PageThreeShowsTheLastStageThatHoldsAFactor) {
    KapaRecord sheet;
    // With no stage holding a factor, qlSap stays empty.
    EXPECT_EQ(FillK1Page3(sheet, false).Text(u"qlSap"_s), QString());
    sheet.image.Set(L::K1::ed130, u"0,30"_s); // frame
    sheet.image.Set(L::K1::ed133, u"0,75"_s); // floors
    // Frame and floors both hold factors, and floors comes later in the order finished, frame,
    // infill, plaster, floors, so its 0,75 is printed.
    EXPECT_EQ(FillK1Page3(sheet, false).Text(u"qlSap"_s), u"0,75"_s);
}

TEST(KapaPages, PageOneStartsAtTheKindsSizeAndTheOthersKeepTheirDesign) {
    for (int page = 1; page <= 3; ++page) {
        PageDef def = LoadKapa(K1Pages().pages[page - 1].path);
        // The copy is taken before pageSetting changes def in place, so it keeps the designed
        // sizes to compare with.
        const PageDef designed = def;
        K1Pages().pageSetting(def);
        for (const LabelDef& label : def.labels) {
            SCOPED_TRACE(label.name.toStdString());
            // Only page 1's fitted labels move to the kind's size; every other label keeps its
            // designed size.
            const double expected = page == 1 && label.fit
                                        ? K1Page1Kind().pointSize
                                        : designed.Label(label.name)->style.pointSize;
            EXPECT_EQ(label.style.pointSize, expected);
        }
        EXPECT_TRUE(def.labelFont.has_value()) << "the parameters' font";
    }
    EXPECT_EQ(K1Page1Kind().pointSize, 9);
}

TEST(KapaPages, ResidencePagesPrintTheCalculationsLinesAndCoefficients) {
    const KapaRecord sheet = Filled();
    const Page two = Laid(2, sheet), three = Laid(3, sheet);
    // The lambda gives each code's expected coefficient, and 0.0 stands for none. Codes from 120
    // index the equipment factors, so 123 expects K1::kEquipment[3].
    ExpectLinesAsComputed({&two}, 101, 128, 3, 4, [](int code) {
        switch (code) {
        case 102:
            return K1::kRaise;
        case 107:
        case 114:
            return K1::kGroundStorage;
        case 109:
        case 116:
            return K1::kAccessory;
        default:
            return code >= 120 ? K1::kEquipment[code - 120] : 0.0;
        }
    });
    // On page 3 only code 136 carries a coefficient, the expropriation factor.
    ExpectLinesAsComputed({&three}, 134, 140, 3, 4,
                          [](int code) { return code == 136 ? K1::kExpropriated : 0.0; });
    // Read top to bottom, the uncoded rows on page 2 list the area kinds and then the size
    // factors; on page 3 they list the completion stages and then the age factors.
    EXPECT_EQ(UncodedCoefficients(two),
              Coefficients(K1::kAreaKinds) + Coefficients(K1::kSizeFactors));
    EXPECT_EQ(UncodedCoefficients(three),
              Coefficients(K1::kCompletion) + Coefficients(K1::kAgeFactors));

    const QStringList sizes = UncodedCaptions(two, u"τ.μ."_s);
    ASSERT_EQ(sizes.size(), K1::SizeBandCount);
    for (int band = 0; band < K1::SizeBandCount; ++band)
        ExpectBandAsComputed(ReadArea(sizes[band]), band, 0.01, &K1::SizeBand, sizes[band]);
    const QStringList ages = UncodedCaptions(three, u"χρόνια"_s);
    ASSERT_EQ(ages.size(), K1::AgeBandCount);
    for (int band = 0; band < K1::AgeBandCount; ++band) {
        ExpectBandAsComputed(
            ReadYears(ages[band]), band, 1,
            [](double years) {
                // A year is mapped to a band by finding its factor in kAgeFactors. A factor that
                // occurs twice maps to its first band, and one not found gives -1.
                const double factor = K1::AgeFactor(int(years));
                const auto* at =
                    std::find(std::begin(K1::kAgeFactors), std::end(K1::kAgeFactors), factor);
                return at == std::end(K1::kAgeFactors) ? -1 : int(at - std::begin(K1::kAgeFactors));
            },
            ages[band]);
    }
}

TEST(KapaPages, K1PrintsIntoItsOwnPdfWithTheBuildingMessage) {
    EXPECT_EQ(K1Pages().pdfName, u"K1.Pdf"_s);
    // The message is the text K1Pages holds for a PDF that is still open.
    EXPECT_EQ(K1Pages().pdfInUse, u"Υπάρχει ανοιχτό έντυπο υπολογισμού αξίας κτίσματος."_s);
    EXPECT_EQ(K1Pages().sheetTitles, (QStringList{u"K1 Σελ.1-4"_s, u"K1 Σελ.2-3"_s}));
}
