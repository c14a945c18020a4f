#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "refdata/maps/MapFixture.h"
#include "refdata/maps/MapSheet.h"
#include "refdata/maps/MapView.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class MapPick : public maptest::MapSheetOffice {
protected:
    void SetUp() override {
        MapSheetOffice::SetUp();
        if (HasFatalFailure())
            return;
        sheet->map->ShowMapAt(u"0094"_s, 1950, 1400);
    }
    // A click on the map point of the zoom-100 map, where it is in the view.
    void ClickMapPoint(QPoint at100) {
        // The zoom-100 point is scaled to the current zoom, then the view origin is subtracted,
        // because the mouse position is relative to the scrolled viewport.
        const QPoint at = mapas::FromZoom100(at100, Map().GetZoom()) -
                          QPoint(Map().GetViewLeft(), Map().GetViewTop());
        QTest::mouseClick(Map().Viewport(), Qt::LeftButton, {}, at);
    }
};

} // namespace

TEST_F(MapPick, AClickOnABlockHandsItsBlocksToTheLookUpAndMarksIt) {
    ClickMapPoint({1700, 1200});
    EXPECT_TRUE(sheet->OTFromMap);
    EXPECT_EQ(sheet->lookUps, 1);
    // The click fills only the first block slot here. The label point (1950, 1400) becomes the
    // mark's position.
    EXPECT_EQ(RefData().MapOT.Hit.Codes, (std::array<qint32, 5>{101, 0, 0, 0, 0}));
    EXPECT_EQ(QPoint(RefData().MapOT.Hit.LabelX, RefData().MapOT.Hit.LabelY), QPoint(1950, 1400));
    ASSERT_EQ(Map().Marks().Count, 1);
    EXPECT_EQ(Map().Marks().Marks[0].Color, 255);
    EXPECT_EQ(QPoint(Map().Marks().Marks[0].X, Map().Marks().Marks[0].Y), QPoint(1950, 1400));
    EXPECT_TRUE(Map().Marks().Visible);
    // At zoom 60, scrolled: the same block.
    Map().ClearMarks();
    // The shared look-up state is reset so the second click cannot pass on the first click's hit.
    RefData().MapOT = {};
    // The zoom tool is selected and right-clicked once, then the pick tool is selected again. The
    // assert below confirms that this lands on zoom 60.
    test::Find<QToolButton>(sheet.get(), u"tbMapZoom"_s)->click();
    QTest::mouseClick(Map().Viewport(), Qt::RightButton, {}, {100, 100});
    test::Find<QToolButton>(sheet.get(), u"tbMapPick"_s)->click();
    ASSERT_EQ(Map().GetZoom(), 60);
    Map().ShowMapAt(u"0094"_s, 2900, 2250);
    ClickMapPoint({3400, 2500});
    EXPECT_EQ(RefData().MapOT.Hit.Codes[0], 102);
    EXPECT_EQ(sheet->lookUps, 2);
}

TEST_F(MapPick, ACancelledLookUpLeavesNoMark) {
    sheet->acceptDialog = false;
    ClickMapPoint({1700, 1200});
    EXPECT_TRUE(sheet->OTFromMap);
    EXPECT_EQ(sheet->lookUps, 1);
    EXPECT_EQ(Map().Marks().Count, 0);
}

TEST_F(MapPick, AnOutlineWithoutABlockOrLandIsNoHit) {
    // The flag is set beforehand so the test can see a miss clear it.
    sheet->OTFromMap = true;
    ClickMapPoint({800, 1200}); // outline 5: block code 0
    EXPECT_FALSE(sheet->OTFromMap);
    EXPECT_EQ(RefData().MapOT.Hit.Codes[0], 0);
    // A miss does not run the look-up; the counter stays at 0 across both clicks.
    ClickMapPoint({1400, 1400}); // the street between
    EXPECT_FALSE(sheet->OTFromMap);
    EXPECT_EQ(sheet->lookUps, 0);
    EXPECT_EQ(Map().Marks().Count, 0);
}

TEST_F(MapPick, OnlyThePickToolPicksAndOnlyOnAMunicipalityWithAMap) {
    test::Find<QToolButton>(sheet.get(), u"tbMapArea"_s)->click();
    ClickMapPoint({1700, 1200});
    EXPECT_FALSE(sheet->OTFromMap);
    test::Find<QToolButton>(sheet.get(), u"tbMapPick"_s)->click();
    // Municipality 95 has no map in the sample data, so the click is ignored without any prompt.
    sheet->dimos->setText(u"95"_s);
    ClickMapPoint({1700, 1200});
    EXPECT_FALSE(sheet->OTFromMap);
    EXPECT_EQ(sheet->lookUps, 0);
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(MapPick, ShowOTOnMapMarksTheBlockAndCentresOnIt) {
    sheet->ot->setText(u"103"_s);
    ShowOTOnMap(sheet.get());
    ASSERT_EQ(Map().Marks().Count, 1);
    EXPECT_EQ(QPoint(Map().Marks().Marks[0].X, Map().Marks().Marks[0].Y), QPoint(1950, 650));
    const QSize view = Map().Viewport()->size();
    EXPECT_EQ(QPoint(Map().GetViewLeft(), Map().GetViewTop()),
              QPoint(1950 - view.width() / 2, std::max(0, 650 - view.height() / 2)));
    EXPECT_EQ(Map().Viewport()->ShownPicture().pixel(
                  QPoint(1950, 650) - QPoint(Map().GetViewLeft(), Map().GetViewTop())),
              qRgb(255, 0, 0));
    // A block no position names: the marks go, the view stays.
    const QPoint origin(Map().GetViewLeft(), Map().GetViewTop());
    sheet->ot->setText(u"999"_s);
    ShowOTOnMap(sheet.get());
    EXPECT_EQ(Map().Marks().Count, 0);
    EXPECT_EQ(QPoint(Map().GetViewLeft(), Map().GetViewTop()), origin);
    // After the look-ups, the block-position table's index is still DimosCode then OTCode.
    EXPECT_TRUE(Module().tblOT_Katax.IndexFields() == (QStringList{u"DimosCode"_s, u"OTCode"_s}));
}
