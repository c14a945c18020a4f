/*
 * Links a value sheet's street map with its block boxes in both directions. ShowOTOnMap reads the
 * municipality and block codes from the sheet's boxes, searches the block-position table through
 * five indexes in turn, and marks and centres the position it finds. MapClickGetOT loads the
 * municipality's block outlines, turns the viewport click into a map point and hit-tests it into
 * the shared MapOT() state. It then presses the sheet's block button and marks the block when
 * OTDialogAccepted has been set.
 */
#include "MapOT.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "platform/base/ObjectNames.h"
#include "refdata/maps/MapAS.h"
#include "refdata/maps/MapOTCalc.h"
#include "refdata/store/DBFiles.h"
#include "refdata/store/Editions.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// In the COLORREF layout that MapView reads, only the low byte is set, which gives pure red.
constexpr qint32 kRed = 255;

void MarkAt(TMap_AS* map, qint32 x, qint32 y) {
    // Earlier marks are cleared first, so exactly one mark is left.
    map->ClearMarks();
    TMapMarkRec mark;
    mark.Color = kRed;
    mark.X = x;
    mark.Y = y;
    map->AddMark(mark);
    map->ShowMarks(true);
    map->update();
}

} // namespace

void ShowOTOnMap(QWidget* form) {
    auto* map = FindByName<TMap_AS>(form, u"Maps"_s);
    auto* dimos = FindByName<QLineEdit>(form, u"edDimosCode"_s);
    auto* ot = FindByName<QLineEdit>(form, u"edOTCode"_s);
    if (!map || !dimos || !ot)
        return;
    map->ClearMarks();
    // Text that is not a number gives 0 through toInt.
    const qint32 dimosCode = dimos->text().trimmed().toInt();
    const qint32 otCode = ot->text().trimmed().toInt();
    RefTable& positions = DBFiles().tblOT_Katax;
    if (!DBFiles().OpenForTheRun(positions))
        return;
    bool found = false;
    // Tries KataxOT1Idx to KataxOT5Idx and stops at the first that finds the pair; the found row
    // stays current for the X and Y reads below.
    for (int n = 1; n <= 5 && !found; ++n) {
        positions.SetIndexName(u"KataxOT%1Idx"_s.arg(n));
        found = positions.FindKey({dimosCode, otCode});
    }
    if (found) {
        const qint32 x = positions.FieldByName(u"X"_s).AsInteger();
        const qint32 y = positions.FieldByName(u"Y"_s).AsInteger();
        MarkAt(map, x, y);
        map->ShowMapAt(DimosCodeStr(dimosCode), x, y);
    }
    // Runs whether or not a row was found, so the table is not left on one of the KataxOT indexes.
    positions.SetIndexName({});
}

void MapClickGetOT(QWidget* form, int x, int y, bool& fromMap) {
    auto* map = FindByName<TMap_AS>(form, u"Maps"_s);
    auto* dimos = FindByName<QLineEdit>(form, u"edDimosCode"_s);
    if (!map || !dimos || map->ToolMode() != TMap_AS::ToolPick)
        return;
    const qint32 dimosCode = dimos->text().trimmed().toInt();
    // A municipality without a map stops here and leaves the previous hit in MapOT() as it was.
    if (!map->MapExists(DimosCodeStr(dimosCode)))
        return;
    MapOTState& state = MapOT();
    RefTable& outlines = DBFiles().tblOTPoly;
    QList<OTOutline> loaded;
    if (outlines.OpenOrReport()) {
        loaded = LoadOTPolygons(outlines, dimosCode);
        outlines.Close();
    }
    const QPoint at =
        mapas::MapPointOfClick({x, y}, {map->GetViewLeft(), map->GetViewTop()}, map->GetZoom());
    // Cleared before the lookup, so a failed table open still leaves a no-hit state and fromMap
    // false.
    state.Hit.Codes.fill(0);
    if (DBFiles().OpenForTheRun(DBFiles().tblOT_Katax))
        FindOTAtPoint(loaded, DBFiles().tblOT_Katax, dimosCode, at.x(), at.y(), &state.Hit);
    fromMap = state.Hit.Codes[0] > 0;
    if (!fromMap)
        return;
    // Reset before the click, so only a dialog accepted during this click counts.
    state.OTDialogAccepted = false;
    if (auto* button = FindByName<QAbstractButton>(form, u"btGetOT"_s))
        button->click();
    if (state.OTDialogAccepted)
        MarkAt(map, state.Hit.LabelX, state.Hit.LabelY);
}
