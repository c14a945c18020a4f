#pragma once

#include "refdata/zonework/ZoneWork.h"

// Short ways into ZoneWork for the engine's steps.
namespace zoneflags {

inline RecordImage& Image() {
    return ZoneWork().Image;
}
inline bool D(int i) {
    return Image().Get(LocationLayout::PropFront(i));
}
inline bool O(int i) {
    return Image().Get(LocationLayout::PlotFront(i));
}
inline bool T(int i) {
    return Image().Get(LocationLayout::Position(i));
}
inline void SetD(int i, bool on) {
    Image().Set(LocationLayout::PropFront(i), on);
}
inline void SetO(int i, bool on) {
    Image().Set(LocationLayout::PlotFront(i), on);
}
inline void SetT(int i, bool on) {
    Image().Set(LocationLayout::Position(i), on);
}
inline bool GridFocus() {
    return Image().Get(ZoneWorkLayout::GridFocus);
}

// The slot a row's zone was chosen from: 0 to 3, or -1 when none was chosen.
inline int ChosenSlot(int row) {
    return int(Image().Get(LocationLayout::ChosenSlot(row))) - 1;
}
inline TZoneSlot Chosen(int row) {
    const int slot = ChosenSlot(row);
    return slot >= 0 && slot <= 3 ? ZoneWork().Slot(row, slot) : TZoneSlot{};
}
// The base zone: row 1's block zone, or its frontage zone when the block zone is linear.
inline TZoneSlot Base() {
    const TZoneWorkRec& w = ZoneWork();
    return w.Slot(1, w.Slot(1, 0).Linear ? 1 : 0);
}
// The municipality whose SAO row was read for the block; the particular rules go by it.
inline int RuleMunicipality() {
    return ZoneWork().SAOKey().DimCode;
}

} // namespace zoneflags
