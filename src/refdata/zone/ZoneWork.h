#pragma once

#include <QByteArray>
#include <QString>
#include <array>

#include "platform/record/RecordImage.h"

// The zone engine's working record TZoneWorkRec and its head, the location record
// TLocationRec that every value sheet stores whole at offset 46 of its image. Offsets appear
// here once; the head is byte-exact, the engine part after it is never stored.

namespace loc {

constexpr int Size = 716;

constexpr int DimosCode = 0; // int32, ASCode
constexpr int NameCapacity = 50;
constexpr int Periferia = 4; // the five names: short strings of 50
constexpr int PerEnotita = 55;
constexpr int Dimos = 106;
constexpr int DimEnotita = 157;
constexpr int Oikismos = 208;
constexpr int ProgramCode = 259; // int32, number of the data folder

// A street: district (int16), name in stored form (short string 30), code (int16).
constexpr int StreetNameCapacity = 30;
constexpr int MainDistrict = 263;
constexpr int MainName = 265;
constexpr int MainCode = 296;

// The block row, F1 to F33 of the block table, plain values.
constexpr int SqrDimos = 298;
constexpr int SqrBlock = 300;
constexpr int BlockZone = 314;
constexpr int SideStreet(int side) {
    return 302 + 2 * (side - 1);
} // sides 1 to 6
constexpr int SideZone(int side) {
    return 316 + 2 * (side - 1);
}
constexpr int SideSE(int side) {
    return 328 + 2 * (side - 1);
} // SE x 100, negative: split
constexpr int SideSAO(int side) {
    return 340 + 2 * (side - 1);
}
constexpr int SideSAO2(int side) {
    return 352 + 2 * (side - 1);
}

// The zone key (32 bytes) and the SAO key (14 bytes): the last zones and SAO rows read.
constexpr int ZoneKey = 364;
constexpr int SAOKey = 396;

// Flags, one byte each (0 or 1).
constexpr int PlotFront(int i) {
    return 410 + (i - 1);
} // O1 to O7
constexpr int PropFront(int i) {
    return 417 + (i - 1);
} // D1 to D7
constexpr int Position(int i) {
    return 424 + (i - 1);
} // T1 to T3
constexpr int BelowGround = 427;
constexpr int Interior = 428;
constexpr int Reserved429 = 429;
constexpr int Asked(int side) {
    return 430 + (side - 1);
} // position asked for a side
constexpr int Reserved436 = 436;
constexpr int ProsopsSide(int i) {
    return 437 + (i - 1);
} // 1 to 7

// The searched street of the current block row.
constexpr int FrontDistrict = 444;
constexpr int FrontName = 446;
constexpr int FrontCode = 477;

// Results, cleared together.
constexpr int Results = 479;
constexpr int ResultsSize = 71;
constexpr int ChosenSlot(int row) {
    return 479 + (row - 1);
} // 1 to 4 = slot 0 to 3
constexpr int BaseRow = 485;
constexpr int BaseSlot = 486;
constexpr int WinRow = 487;
constexpr int ResZone = 488; // short string 12
constexpr int ResZoneCapacity = 12;
constexpr int ResTZ = 501;  // int32
constexpr int ResSE = 505;  // Real48
constexpr int ResSAO = 511; // short string 10
constexpr int ResSAOCapacity = 10;
constexpr int ResTSAO = 522; // Real48
constexpr int ResSO = 528;   // Real48
constexpr int ResTO = 534;   // int32, T.O. x 1000
constexpr int ResK = 538;    // Real48
constexpr int ResTSO = 544;  // Real48

constexpr int Number = 550; // short string 3, the sheet's street number
constexpr int NumberCapacity = 3;
constexpr int Reserved = 554; // 162 bytes

} // namespace loc

// Offsets inside the zone key.
namespace zonekey {
constexpr int Size = 32;
constexpr int DimCode = 0; // int16
constexpr int Zone = 2;    // short string 15
constexpr int ZoneCapacity = 15;
constexpr int Code = 18;   // int16
constexpr int Linear = 20; // short string 1
constexpr int Price = 22;  // int32
constexpr int ZSE = 26;    // int16, SE x 100
constexpr int ZSO = 28;    // int16, SO x 100 or a negative rule code
constexpr int TSO = 30;    // int16
} // namespace zonekey

// Offsets inside the SAO key.
namespace saokey {
constexpr int Size = 14;
constexpr int DimCode = 0; // int16
constexpr int SAO = 2;     // short string 7
constexpr int SAOCapacity = 7;
constexpr int Code = 10;  // int16
constexpr int Price = 12; // int16, TSAO x 100
} // namespace saokey

// The engine part after the head, laid out packed in the order of its fields.
namespace zw {
constexpr int Size = 1712;
constexpr int EidikoSO = 716; // Real48: the SO as the rules of special SO left it
constexpr int Rows = 722;     // six frontage rows
constexpr int GridFocus = 1646;

constexpr int SlotSize = 29;
constexpr int SlotName = 0; // short string 4
constexpr int SlotNameCapacity = 4;
constexpr int SlotLinear = 5;
constexpr int SlotPrice = 6; // int32
constexpr int SlotSE = 10;   // Real48
constexpr int SlotMark = 16;
constexpr int SlotSO = 17;  // Real48
constexpr int SlotTSO = 23; // Real48

constexpr int RowSize = 154;
constexpr int RowSE = 116;    // Real48
constexpr int RowBlock = 122; // int32, row 1 only
constexpr int RowSAO = 126;   // short string 7
constexpr int RowTSAO = 134;  // Real48
constexpr int RowSAO2 = 140;  // short string 7
constexpr int RowTSAO2 = 148; // Real48

constexpr int Row(int row) {
    return Rows + (row - 1) * RowSize;
} // rows 1 to 6
constexpr int Slot(int row, int slot) {
    return Row(row) + slot * SlotSize;
} // slots 0 to 3
} // namespace zw

struct ZoneKeyFields {
    qint16 DimCode = 0;
    QString Zone;
    qint16 Code = 0;
    QString Linear;
    qint32 ZonePrice = 0;
    qint16 ZSE = 0;
    qint16 ZSO = 0;
    qint16 TSO = 0;
};

struct SAOKeyFields {
    qint16 DimCode = 0;
    QString SAO;
    qint16 Code = 0;
    qint16 SAOPrice = 0;
};

// One zone of a frontage row.
struct TZoneSlot {
    QString Name; // the first four characters of the zone
    quint8 Linear = 0;
    qint32 Price = 0;
    double SE = 0;
    quint8 Mark = 0; // slot 2: 2 when filled
    double SO = 0;   // a negative value is a special rule's code
    double TSO = 0;
};

struct TFrontageRow {
    std::array<TZoneSlot, 4> Slots; // the block's zone, the frontage's, a second, a third
    double SE = 0;                  // 0 none, negative a split value
    qint32 BlockCode = 0;           // row 1 only
    QString SAO;
    double TSAO = 0;
    QString SAO2;
    double TSAO2 = 0;
};

class TZoneWorkRec {
public:
    TZoneWorkRec() : Image(zw::Size) {}

    RecordImage Image;

    void Clear() { Image.Clear(); }

    // The head as a sheet stores it.
    QByteArray Location() const { return Image.Slice(0, loc::Size); }
    void SetLocation(const QByteArray& location);
    void ClearResults();

    ZoneKeyFields ZoneKey() const;
    void SetZoneKey(const ZoneKeyFields& key);
    SAOKeyFields SAOKey() const;
    void SetSAOKey(const SAOKeyFields& key);

    TZoneSlot Slot(int row, int slot) const;
    void SetSlot(int row, int slot, const TZoneSlot& value);
    TFrontageRow Row(int row) const;
    void SetRow(int row, const TFrontageRow& value);
    void ClearRows();
};
