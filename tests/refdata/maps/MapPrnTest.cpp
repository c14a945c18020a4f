/*
 * The helpers build a plain blue picture of a given size and turn it into a one-page print job
 * with a fixed caption and an optional palette. The MapPrint fixture sends every print to a
 * RecordingSink for its lifetime and keeps scripted prompts. The page tests check paper choice,
 * cutting, placement and labels. The fixture test prints through the docked sheet's map button and
 * through PrintMap, for a sheet with a map and for one without.
 */
#include <QLineEdit>

#include "core/state/CoreState.h"
#include "platform/pages/PageDrawing.h"
#include "refdata/maps/MapFixture.h"
#include "refdata/maps/MapPrn.h"
#include "refdata/maps/MapSheet.h"

// The map print: its page from a map picture, and the print and preview commands on the docked
// sheet.

using namespace Qt::StringLiterals;

namespace {

QImage View(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0x3c, 0x8d, 0xbc));
    return image;
}

DrawnPage MapPage(const QImage& view, const std::optional<QList<QRgb>>& palette = {}) {
    PageJob job;
    QString error;
    EXPECT_TRUE(
        MapPrintJob(view, MapCaption(u"ΔΟΚΙΜΗΣ"_s, u"ΟΔΟΣ"_s, u"1"_s), palette, &job, &error))
        << error.toStdString();
    // Every map print is a single page; value(0) gives an empty page rather than a crash if none
    // was made.
    EXPECT_EQ(job.pages.size(), 1);
    return job.pages.value(0);
}

class MapPrint : public maptest::MapOffice {
protected:
    // The sink is installed before any print runs. The destructor removes it and clears
    // DockedSheet, which may point at a widget on the test's stack.
    MapPrint() { SetPrintOutput(&printer); }
    ~MapPrint() override {
        SetPrintOutput(nullptr);
        Core().DockedSheet = nullptr;
    }
    RecordingSink printer;
    test::ScriptedPrompts prompts;
};

} // namespace

TEST(MapPrintPage, OrientationFollowsThePictureForThatJobOnly) {
    struct Case {
        int width, height;
        Paper paper;
    };
    // The third case repeats the first after a landscape job, so orientation must be decided per
    // job. The 2000 × 2000 case is a square, and it still goes landscape.
    const Case cases[] = {
        {700, 500, Paper::A4Portrait},
        {900, 500, Paper::A4Landscape},
        {700, 500, Paper::A4Portrait}, // the landscape job before leaves nothing behind
        {2000, 2000, Paper::A4Landscape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const DrawnPage page = MapPage(View(c.width, c.height));
        EXPECT_EQ(page.paper, c.paper);
        const QSizeF paper = PaperSize(c.paper);
        ASSERT_EQ(page.pictures.size(), 1);
        const QRectF picture = page.pictures[0].rect;
        EXPECT_TRUE(QRectF(QPointF(), paper).contains(picture)) << "a large view is cut";
        // The picture is never wider than the view: a large view is cut to fit the page, not
        // scaled down.
        EXPECT_LE(picture.width(), c.width);
        EXPECT_NEAR(picture.center().x(), paper.width() / 2, 1) << "centred";
        EXPECT_GT(picture.top(), page.Label(u"QRLabel2"_s)->rect.bottom()) << "below the caption";
        EXPECT_LT(picture.bottom(), page.Label(u"QRLabel3"_s)->rect.top()) << "above the footer";
        // The image size equals the placed rectangle's size, which shows the view is cropped and
        // not resampled.
        EXPECT_EQ(page.pictures[0].image.size(), picture.size().toSize()) << "cut, not scaled";
    }
}

TEST(MapPrintPage, TitleCaptionOurFooterAndThePalette) {
    // With an empty number, the caption ends with the street followed by one space.
    EXPECT_EQ(MapCaption(u"ΔΟΚΙΜΗΣ"_s, u"ΟΔΟΣ ΔΟΚΙΜΗΣ"_s, u""_s),
              u" Γεωγραφική Θέση Ακινήτου - ΔΗΜΟΣ : ΔΟΚΙΜΗΣ ΔΡΟΜΟΣ : ΟΔΟΣ ΔΟΚΙΜΗΣ "_s)
        << "no number: the street and one blank";
    const DrawnPage page = MapPage(View(600, 400));
    EXPECT_EQ(page.Text(u"QRLabel1"_s), u"ΣΥΣΤΗΜΑ ΥΠΟΛΟΓΙΣΜΟΥ ΑΝΤΙΚΕΙΜΕΝΙΚΩΝ ΑΞΙΩΝ ΑΚΙΝΗΤΩΝ "_s);
    EXPECT_EQ(page.Label(u"QRLabel1"_s)->style.pointSize, 12);
    EXPECT_TRUE(page.Label(u"QRLabel1"_s)->style.bold);
    EXPECT_EQ(page.Text(u"QRLabel2"_s),
              u" Γεωγραφική Θέση Ακινήτου - ΔΗΜΟΣ : ΔΟΚΙΜΗΣ ΔΡΟΜΟΣ : ΟΔΟΣ 1"_s);
    EXPECT_EQ(page.Label(u"QRLabel3"_s)->style.pointSize, 7);
    EXPECT_FALSE(page.Text(u"QRLabel3"_s).isEmpty());
    EXPECT_EQ(page.pictures.size(), 1) << "no footer pictures";
    EXPECT_NE(page.pictures[0].image.format(), QImage::Format_Indexed8) << "no palette: colour";

    // Given a palette, the picture is converted to 8-bit indexed form with exactly that colour
    // table.
    const QList<QRgb> palette{qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 0, 255)};
    const QImage indexed = MapPage(View(600, 400), palette).pictures[0].image;
    EXPECT_EQ(indexed.format(), QImage::Format_Indexed8);
    EXPECT_EQ(indexed.colorTable(), palette);
}

TEST_F(MapPrint, PrintsTheDockedSheetsMapAndTellsASheetWithoutOne) {
    // With no palette file, the print stays in colour.
    EXPECT_FALSE(MapPalette()) << "the sample office has no palette file";
    maptest::MapSheet sheet;
    // The line edits are children of the sheet, named as the print expects, and the printed
    // caption must carry their texts.
    for (const auto& [name, text] :
         {std::pair{u"edDimos"_s, u"ΔΟΚΙΜΗΣ"_s}, std::pair{u"edOdos1"_s, u"ΟΔΟΣ ΔΟΚΙΜΗΣ"_s},
          std::pair{u"edNumber"_s, u"12"_s}}) {
        auto* box = new QLineEdit(text, &sheet);
        box->setObjectName(name);
    }
    sheet.map->ShowMapAt(u"0094"_s, 1950, 1400);
    Core().DockedSheet = &sheet;
    // This connects the map's print button so that clicking it prints the docked sheet.
    ConnectMapPrint(*sheet.map);
    test::Click(sheet.map, u"tbMapPrint"_s); // the map's print button
    ASSERT_EQ(printer.jobs.size(), 1u);
    const DrawnPage& page = printer.jobs[0].pages[0];
    EXPECT_EQ(printer.jobs[0].title, u"Εκτύπωση Χάρτη"_s);
    EXPECT_EQ(page.Text(u"QRLabel2"_s),
              u" Γεωγραφική Θέση Ακινήτου - ΔΗΜΟΣ : ΔΟΚΙΜΗΣ ΔΡΟΜΟΣ : ΟΔΟΣ ΔΟΚΙΜΗΣ 12"_s);
    QImage view;
    sheet.map->CopyViewToBitmap(view);
    const QImage& printed = page.pictures[0].image;
    // The printed picture is the top-left part of the current view, cut to the size placed on the
    // page.
    EXPECT_EQ(printed, view.copy(0, 0, printed.width(), printed.height()));
    EXPECT_TRUE(prompts.texts().isEmpty());

    // A bare widget docked in place of a sheet has no map. PrintMap adds no job and shows one
    // prompt instead.
    QWidget bare;
    Core().DockedSheet = &bare;
    PrintMap();
    EXPECT_EQ(printer.jobs.size(), 1u);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].contains(u"δεν έχει χάρτη"_s));
}
