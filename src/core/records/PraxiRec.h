#pragma once

#include <QString>

#include "platform/base/TextCut.h"
#include "platform/record/RecordImage.h"

// The open act, as its record is stored: 220 bytes, packed.
namespace PraxiLayout {
inline constexpr int Size = 220;
inline constexpr TextField CrDate{0, 10}; // "yyyy/mm/dd"
inline constexpr TextField IlvaroID{11, 9};
inline constexpr TextField Folder{21, 100}; // "DATA\" + id + "\"
inline constexpr TextField Descr{122, 70};
inline constexpr BoolField AxiesToDate{193};
inline constexpr TextField AxiesCalcDate{194, 10}; // "yyyy/mm/dd" or empty
inline constexpr Int32Field SymbNo{205};
inline constexpr TextField SymbDate{209, 10};
} // namespace PraxiLayout

// All zero means no act is open. The description keeps any letter, as the act's row does: it is
// kept beside the image, whose code page cannot hold every letter, and never read from it.
class TPraxiRec {
public:
    RecordImage image{PraxiLayout::Size};

    bool IsOpen() const { return image.bytes().count('\0') != PraxiLayout::Size; }
    void Clear() {
        image.Clear();
        descr_.clear();
    }

    QString CrDate() const { return image.Get(PraxiLayout::CrDate); }
    QString IlvaroID() const { return image.Get(PraxiLayout::IlvaroID); }
    QString Folder() const { return image.Get(PraxiLayout::Folder); }
    QString Descr() const { return descr_; }
    bool AxiesToDate() const { return image.Get(PraxiLayout::AxiesToDate); }
    QString AxiesCalcDate() const { return image.Get(PraxiLayout::AxiesCalcDate); }
    qint32 SymbNo() const { return image.Get(PraxiLayout::SymbNo); }
    QString SymbDate() const { return image.Get(PraxiLayout::SymbDate); }

    void SetCrDate(const QString& v) { image.Set(PraxiLayout::CrDate, v); }
    void SetIlvaroID(const QString& v) { image.Set(PraxiLayout::IlvaroID, v); }
    void SetFolder(const QString& v) { image.Set(PraxiLayout::Folder, v); }
    // As the row's column keeps it: its first 70 places, a character never parted.
    void SetDescr(const QString& v) {
        descr_ = CutToLength(v, PraxiLayout::Descr.capacity);
        image.Set(PraxiLayout::Descr, descr_);
    }
    void SetAxiesToDate(bool v) { image.Set(PraxiLayout::AxiesToDate, v); }
    void SetAxiesCalcDate(const QString& v) { image.Set(PraxiLayout::AxiesCalcDate, v); }
    void SetSymbNo(qint32 v) { image.Set(PraxiLayout::SymbNo, v); }
    void SetSymbDate(const QString& v) { image.Set(PraxiLayout::SymbDate, v); }

private:
    QString descr_;
};
