// The street map of the value sheets at its three zooms, with marks and a selection.
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdio>

#include "Shots.h"
#include "platform/base/ObjectNames.h"
#include "refdata/maps/MapAS.h"
#include "refdata/maps/MapView.h"

using namespace Qt::Literals::StringLiterals;

namespace shots {

namespace {

// A missing button is reported on stderr, and the shots go on.
void Press(QWidget* root, const char* name) {
    if (auto* b = FindByName<QToolButton>(root, QLatin1String(name)))
        b->click();
    else
        std::fprintf(stderr, "map shots: no button %s\n", name);
}

// Adds a red mark at map coordinates and turns the display of marks on.
void Mark(TMap_AS* map, qint32 x, qint32 y) {
    map->AddMark({255, 0, 0, x, y});
    map->ShowMarks(true);
}

// Drags with the left button from one viewport point to another, in viewport coordinates.
void Select(TMap_AS* map, QPoint from, QPoint to) {
    QWidget* view = map->Viewport();
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
}

} // namespace

void MapShots(Camera& camera) {
    ShotOffice office(ShotOffice::ReferenceAndMaps);
    if (!office.Ready())
        return;
    QWidget tab;
    tab.setWindowTitle(u"Χάρτης"_s);
    auto* map = new TMap_AS(&tab);
    map->setObjectName(u"Maps"_s);
    auto* layout = new QVBoxLayout(&tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(map);
    tab.resize(1000, 680);
    SetUpSheetMap(*map);
    // Mouse-down on the map is routed to ZoomMouseDown, which makes the right clicks below take
    // effect.
    QObject::connect(map, &TMap_AS::OnMapMouseDown, map, &TMap_AS::ZoomMouseDown);
    tab.show();
    QTest::qWait(30);

    // The map is shown at the given sheet and coordinates. The marks that follow use the same
    // coordinates.
    map->ShowMapAt(u"0094"_s, 2400, 1450);
    Mark(map, 1950, 1400); // block 101
    Mark(map, 2900, 2250); // block 102
    camera.Shoot(&tab, "map-zoom100-marks.png");
    Press(&tab, "tbMapArea");
    Select(map, {120, 90}, {520, 380});
    camera.Shoot(&tab, "map-zoom100-selection.png");
    MapPrintShots(camera, &tab, map);

    Press(&tab, "tbMapZoom");
    // The clicks go to the viewport's middle, so the view stays centred on the same spot.
    const QPoint centre(map->Viewport()->width() / 2, map->Viewport()->height() / 2);
    QTest::mouseClick(map->Viewport(), Qt::RightButton, {}, centre);
    camera.Shoot(&tab, "map-zoom60-marks.png");
    // A second right click at the same point gives the next zoom, and the third mark and selection
    // are made at that zoom.
    QTest::mouseClick(map->Viewport(), Qt::RightButton, {}, centre);
    Mark(map, 1950, 650); // block 103
    Press(&tab, "tbMapArea");
    Select(map, {300, 180}, {640, 460});
    camera.Shoot(&tab, "map-zoom20-marks-selection.png");
}

} // namespace shots
