#pragma once

#include <QByteArray>
#include <QString>
#include <array>

#include "core/records/LocationLayout.h"
#include "platform/record/RecordImage.h"

// The zone engine's working record TZoneWorkRec: the location record TLocationRec
// (LocationLayout), then the engine part, which is never stored.
namespace ZoneWorkLayout {
inline constexpr int Size = 1712;
inline constexpr BytesField Location{0, LocationLayout::Size};
inline constexpr Real48Field EidikoSO{716}; // the SO as the rules of particular SO left it
inline constexpr BytesField Rows{722, 6 * 154};
inline constexpr BoolField GridFocus{1646};
} // namespace ZoneWorkLayout

// One frontage row (TFrontageRow); four zone slots from its start.
namespace FrontageRowLayout {
inline constexpr int Size = 154;
inline constexpr Real48Field SE{116};
inline constexpr Int32Field Block{122}; // row 1 only
inline constexpr TextField SAO{126, 7};
inline constexpr Real48Field TSAO{134};
inline constexpr TextField SAO2{140, 7};
inline constexpr Real48Field TSAO2{148};
} // namespace FrontageRowLayout

// One zone slot of a frontage row (TZoneSlot).
namespace ZoneSlotLayout {
inline constexpr int Size = 29;
inline constexpr TextField Name{0, 4};
inline constexpr ByteField Linear{5};
inline constexpr Int32Field Price{6};
inline constexpr Real48Field SE{10};
inline constexpr ByteField Mark{16};
inline constexpr Real48Field SO{17};
inline constexpr Real48Field TSO{23};
} // namespace ZoneSlotLayout

namespace ZoneWorkLayout {
// Where row 1 to 6, and slot 0 to 3 of a row, start.
constexpr int Row(int row) {
    return Rows.offset + (row - 1) * FrontageRowLayout::Size;
}
constexpr int Slot(int row, int slot) {
    return Row(row) + slot * ZoneSlotLayout::Size;
}
} // namespace ZoneWorkLayout

struct ZoneKeyFields {
    qint16 DimCode = 0;
    QString Zone;
    qint16 Code = 0;
    QString Linear;
    qint32 ZonePrice = 0;
    qint16 ZSE = 0;
    qint16 ZSO = 0;
    qint16 TSO = 0;

    bool operator==(const ZoneKeyFields&) const = default;
};

struct SAOKeyFields {
    qint16 DimCode = 0;
    QString SAO;
    qint16 Code = 0;
    qint16 SAOPrice = 0;

    bool operator==(const SAOKeyFields&) const = default;
};

// One zone of a frontage row.
struct TZoneSlot {
    QString Name; // the first four characters of the zone
    quint8 Linear = 0;
    qint32 Price = 0;
    double SE = 0;
    quint8 Mark = 0; // slot 2: 2 when filled
    double SO = 0;   // a negative value is a particular rule's code
    double TSO = 0;

    bool operator==(const TZoneSlot&) const = default;
};

struct TFrontageRow {
    std::array<TZoneSlot, 4> Slots; // the block's zone, the frontage's, a second, a third
    double SE = 0;                  // 0 none, negative a split value
    qint32 BlockCode = 0;           // row 1 only
    QString SAO;
    double TSAO = 0;
    QString SAO2;
    double TSAO2 = 0;

    bool operator==(const TFrontageRow&) const = default;
};

class TZoneWorkRec {
public:
    TZoneWorkRec() : Image(ZoneWorkLayout::Size) {}

    RecordImage Image;

    void Clear() { Image.Clear(); }

    // The head as a sheet stores it.
    QByteArray Location() const { return Image.Get(ZoneWorkLayout::Location); }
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

private:
    // A key as last read or written, with the bytes it reads from: a look-up reads the keys
    // again and again, and every text read from the record is a new string. The bytes decide,
    // so a write straight into Image is seen.
    template <typename Fields, int Size> struct KeyMemo {
        bool known = false;
        bool written = false; // the bytes are the fields as the setter writes them
        std::array<char, Size> bytes{};
        Fields fields;
    };
    mutable KeyMemo<ZoneKeyFields, LocationLayout::ZoneKey.size> zoneKey_;
    mutable KeyMemo<SAOKeyFields, LocationLayout::SAOKey.size> saoKey_;
};

// The working record of the run. The layer's owner object (refdata/state/RefDataState) keeps it;
// the folders below it reach it here.
TZoneWorkRec& ZoneWork();
