/*
 * TZoneWorkRec's accessors convert between the plain structs and the packed bytes of its
 * RecordImage, using the offsets of loc, zonekey, saokey and zw. Each getter decodes field by
 * field at a base offset plus the field's offset. Each setter first zeroes the whole area it owns
 * and then writes the fields, so no earlier value survives in bytes no field covers or in the tail
 * of a shorter text. Row and SetRow build on Slot and SetSlot, so a frontage row is its four slots
 * followed by its own fields.
 */
#include "ZoneWork.h"

void TZoneWorkRec::SetLocation(const QByteArray& location) {
    Q_ASSERT(location.size() == loc::Size);
    // When asserts are off, left keeps at most the head's 716 bytes, so the engine part from
    // offset 716 is never written here.
    Image.SetSlice(0, location.left(loc::Size));
}

void TZoneWorkRec::ClearResults() {
    // Zeroes offsets 479 to 549 (479 + 71 = 550): the chosen slots, the base and winning row, and
    // every result value; the street number at 550 stays.
    Image.SetSlice(loc::Results, QByteArray(loc::ResultsSize, '\0'));
}

ZoneKeyFields TZoneWorkRec::ZoneKey() const {
    constexpr int k = loc::ZoneKey;
    ZoneKeyFields key;
    key.DimCode = Image.Int16(k + zonekey::DimCode);
    key.Zone = Image.String(k + zonekey::Zone, zonekey::ZoneCapacity);
    key.Code = Image.Int16(k + zonekey::Code);
    key.Linear = Image.String(k + zonekey::Linear, 1);
    key.ZonePrice = Image.Int32(k + zonekey::Price);
    key.ZSE = Image.Int16(k + zonekey::ZSE);
    key.ZSO = Image.Int16(k + zonekey::ZSO);
    key.TSO = Image.Int16(k + zonekey::TSO);
    return key;
}

void TZoneWorkRec::SetZoneKey(const ZoneKeyFields& key) {
    constexpr int k = loc::ZoneKey;
    // Zeroing all 32 bytes first keeps a shorter zone name from leaving characters of the previous
    // one behind.
    Image.SetSlice(k, QByteArray(zonekey::Size, '\0'));
    Image.SetInt16(k + zonekey::DimCode, key.DimCode);
    Image.SetString(k + zonekey::Zone, zonekey::ZoneCapacity, key.Zone);
    Image.SetInt16(k + zonekey::Code, key.Code);
    Image.SetString(k + zonekey::Linear, 1, key.Linear);
    Image.SetInt32(k + zonekey::Price, key.ZonePrice);
    Image.SetInt16(k + zonekey::ZSE, key.ZSE);
    Image.SetInt16(k + zonekey::ZSO, key.ZSO);
    Image.SetInt16(k + zonekey::TSO, key.TSO);
}

SAOKeyFields TZoneWorkRec::SAOKey() const {
    constexpr int k = loc::SAOKey;
    SAOKeyFields key;
    key.DimCode = Image.Int16(k + saokey::DimCode);
    key.SAO = Image.String(k + saokey::SAO, saokey::SAOCapacity);
    key.Code = Image.Int16(k + saokey::Code);
    // The price is read at int16 width, the width the SAO key gives it.
    key.SAOPrice = Image.Int16(k + saokey::Price);
    return key;
}

void TZoneWorkRec::SetSAOKey(const SAOKeyFields& key) {
    constexpr int k = loc::SAOKey;
    Image.SetSlice(k, QByteArray(saokey::Size, '\0'));
    Image.SetInt16(k + saokey::DimCode, key.DimCode);
    Image.SetString(k + saokey::SAO, saokey::SAOCapacity, key.SAO);
    Image.SetInt16(k + saokey::Code, key.Code);
    Image.SetInt16(k + saokey::Price, key.SAOPrice);
}

TZoneSlot TZoneWorkRec::Slot(int row, int slot) const {
    // Rows count from 1 and slots from 0: row 2, slot 1 starts at 722 + 154 + 29 = 905.
    const int o = zw::Slot(row, slot);
    TZoneSlot s;
    s.Name = Image.String(o + zw::SlotName, zw::SlotNameCapacity);
    s.Linear = Image.Byte(o + zw::SlotLinear);
    s.Price = Image.Int32(o + zw::SlotPrice);
    s.SE = Image.Real48(o + zw::SlotSE);
    s.Mark = Image.Byte(o + zw::SlotMark);
    s.SO = Image.Real48(o + zw::SlotSO);
    s.TSO = Image.Real48(o + zw::SlotTSO);
    return s;
}

void TZoneWorkRec::SetSlot(int row, int slot, const TZoneSlot& s) {
    const int o = zw::Slot(row, slot);
    Image.SetSlice(o, QByteArray(zw::SlotSize, '\0'));
    Image.SetString(o + zw::SlotName, zw::SlotNameCapacity, s.Name);
    Image.SetByte(o + zw::SlotLinear, s.Linear);
    Image.SetInt32(o + zw::SlotPrice, s.Price);
    Image.SetReal48(o + zw::SlotSE, s.SE);
    Image.SetByte(o + zw::SlotMark, s.Mark);
    Image.SetReal48(o + zw::SlotSO, s.SO);
    Image.SetReal48(o + zw::SlotTSO, s.TSO);
}

TFrontageRow TZoneWorkRec::Row(int row) const {
    const int o = zw::Row(row);
    TFrontageRow r;
    // The four slots take 4 x 29 = 116 bytes, which is where the row's own SE begins.
    for (int s = 0; s < 4; ++s)
        r.Slots[s] = Slot(row, s);
    r.SE = Image.Real48(o + zw::RowSE);
    r.BlockCode = Image.Int32(o + zw::RowBlock);
    r.SAO = Image.String(o + zw::RowSAO, saokey::SAOCapacity);
    r.TSAO = Image.Real48(o + zw::RowTSAO);
    r.SAO2 = Image.String(o + zw::RowSAO2, saokey::SAOCapacity);
    r.TSAO2 = Image.Real48(o + zw::RowTSAO2);
    return r;
}

void TZoneWorkRec::SetRow(int row, const TFrontageRow& r) {
    const int o = zw::Row(row);
    // Clears all 154 bytes of the row before the slots and the row fields are written.
    Image.SetSlice(o, QByteArray(zw::RowSize, '\0'));
    for (int s = 0; s < 4; ++s)
        SetSlot(row, s, r.Slots[s]);
    Image.SetReal48(o + zw::RowSE, r.SE);
    Image.SetInt32(o + zw::RowBlock, r.BlockCode);
    Image.SetString(o + zw::RowSAO, saokey::SAOCapacity, r.SAO);
    Image.SetReal48(o + zw::RowTSAO, r.TSAO);
    Image.SetString(o + zw::RowSAO2, saokey::SAOCapacity, r.SAO2);
    Image.SetReal48(o + zw::RowTSAO2, r.TSAO2);
}

void TZoneWorkRec::ClearRows() {
    // Six rows of 154 bytes end at 722 + 924 = 1646, so GridFocus keeps its value.
    Image.SetSlice(zw::Rows, QByteArray(6 * zw::RowSize, '\0'));
}
