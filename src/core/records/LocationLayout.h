#pragma once

#include "platform/record/RecordFields.h"

// The location record TLocationRec: 716 bytes that every ΦΥΑΑ sheet stores whole in its image
// and that heads the zone engine's working record. Byte-exact, packed.
namespace LocationLayout {
inline constexpr int Size = 716;

inline constexpr Int32Field DimosCode{0}; // ASCode
inline constexpr TextField Periferia{4, 50};
inline constexpr TextField PerEnotita{55, 50};
inline constexpr TextField Dimos{106, 50};
inline constexpr TextField DimEnotita{157, 50};
inline constexpr TextField Oikismos{208, 50};
inline constexpr Int32Field ProgramCode{259}; // number of the data folder

// The main street: district, name in stored form, code.
inline constexpr Int16Field MainDistrict{263};
inline constexpr TextField MainName{265, 30};
inline constexpr Int16Field MainCode{296};

// The block row, F1 to F33 of the block table, plain values; sides 1 to 6.
constexpr Int16Field SqrColumn(int f) {
    return {298 + 2 * (f - 1)};
}
inline constexpr Int16Field SqrDimos = SqrColumn(1);
inline constexpr Int16Field SqrBlock = SqrColumn(2);
inline constexpr BytesField SqrData{302, 62}; // F3 to F33, what the table says of the block
constexpr Int16Field SideStreet(int side) {
    return {302 + 2 * (side - 1)};
}
inline constexpr Int16Field BlockZone{314};
constexpr Int16Field SideZone(int side) {
    return {316 + 2 * (side - 1)};
}
// SE x 100, negative: split.
constexpr Int16Field SideSE(int side) {
    return {328 + 2 * (side - 1)};
}
constexpr Int16Field SideSAO(int side) {
    return {340 + 2 * (side - 1)};
}
constexpr Int16Field SideSAO2(int side) {
    return {352 + 2 * (side - 1)};
}

// The last zones and SAO rows read (ZoneKeyLayout, SAOKeyLayout).
inline constexpr BytesField ZoneKey{364, 32};
inline constexpr BytesField SAOKey{396, 14};

// Flags, one byte each.
constexpr BoolField PlotFront(int i) {
    return {410 + (i - 1)};
} // O1 to O7
constexpr BoolField PropFront(int i) {
    return {417 + (i - 1)};
} // D1 to D7
constexpr BoolField Position(int i) {
    return {424 + (i - 1)};
} // T1 to T3
inline constexpr BoolField BelowGround{427};
inline constexpr BoolField Interior{428};
inline constexpr ByteField Reserved429{429};
constexpr BoolField Asked(int side) {
    return {430 + (side - 1)};
} // position asked for a side
inline constexpr ByteField Reserved436{436};
constexpr ByteField ProsopsSide(int i) {
    return {437 + (i - 1)};
} // 1 to 7

// The searched street of the current block row.
inline constexpr Int16Field FrontDistrict{444};
inline constexpr TextField FrontName{446, 30};
inline constexpr Int16Field FrontCode{477};

// Results, cleared together.
inline constexpr BytesField Results{479, 71};
constexpr ByteField ChosenSlot(int row) {
    return {479 + (row - 1)};
} // 1 to 4 = slot 0 to 3
inline constexpr ByteField BaseRow{485};
inline constexpr ByteField BaseSlot{486};
inline constexpr ByteField WinRow{487};
inline constexpr TextField ResZone{488, 12};
inline constexpr Int32Field ResTZ{501};
inline constexpr Real48Field ResSE{505};
inline constexpr TextField ResSAO{511, 10};
inline constexpr Real48Field ResTSAO{522};
inline constexpr Real48Field ResSO{528};
inline constexpr Int32Field ResTO{534}; // T.O. x 1000
inline constexpr Real48Field ResK{538};
inline constexpr Real48Field ResTSO{544};

inline constexpr TextField Number{550, 3}; // the sheet's street number
inline constexpr BytesField Reserved{554, 162};
} // namespace LocationLayout

// The zone key, at LocationLayout::ZoneKey.
namespace ZoneKeyLayout {
inline constexpr Int16Field DimCode{0};
inline constexpr TextField Zone{2, 15};
inline constexpr Int16Field Code{18};
inline constexpr TextField Linear{20, 1};
inline constexpr Int32Field Price{22};
inline constexpr Int16Field ZSE{26}; // SE x 100
inline constexpr Int16Field ZSO{28}; // SO x 100 or a negative rule code
inline constexpr Int16Field TSO{30};
} // namespace ZoneKeyLayout

// The SAO key, at LocationLayout::SAOKey.
namespace SAOKeyLayout {
inline constexpr Int16Field DimCode{0};
inline constexpr TextField SAO{2, 7};
inline constexpr Int16Field Code{10};
inline constexpr Int16Field Price{12}; // TSAO x 100
} // namespace SAOKeyLayout
