#pragma once

#include "platform/record/RecordFields.h"

// The deceased of the inheritance declaration. Its offsets are image offsets: the block is not
// a slot that repeats.
namespace KlirDeceased {
inline constexpr BytesField Block{55, 512};
inline constexpr TextField AFM{55, 12};
inline constexpr TextField BigName{68, 40};
inline constexpr TextField Name{109, 15};
inline constexpr TextField FName{125, 15};
inline constexpr TextField SName{141, 15};
inline constexpr TextField Genos{157, 30};
inline constexpr TextField DeathDate{188, 10}; // the declaration's own
inline constexpr TextField HOdos{199, 40};
inline constexpr TextField HNum{240, 10};
inline constexpr TextField HZip{251, 6};
inline constexpr TextField HDimos{258, 40};
inline constexpr TextField HDimDiam{299, 40};
inline constexpr TextField JOdos{340, 40};
inline constexpr TextField JNum{381, 10};
inline constexpr TextField JZip{392, 6};
inline constexpr TextField JDimos{399, 40};
inline constexpr TextField JDimDiam{440, 40};
inline constexpr TextField BirthPlace{481, 40};
inline constexpr TextField BirthDate{522, 40};
inline constexpr Int32Field Code{563};
} // namespace KlirDeceased

// An heir of the inheritance declaration (KlirHeir); offsets within the slot.
namespace KlirHeir {
inline constexpr int Size = 341;
inline constexpr TextField Relation{0, 2}; // the declaration's own
inline constexpr TextField AFM{3, 12};
inline constexpr TextField BigName{16, 40};
inline constexpr TextField Name{57, 15};
inline constexpr TextField FName{73, 15};
inline constexpr TextField SName{89, 15};
inline constexpr TextField HOdos{105, 30};
inline constexpr TextField HNum{136, 7};
inline constexpr TextField HZip{144, 6};
inline constexpr TextField HDimos{151, 40};
inline constexpr TextField HDimDiam{192, 40};
inline constexpr TextField HPhone{233, 15};
inline constexpr TextField BirthDate{249, 10};
inline constexpr TextField DOY{260, 30};
inline constexpr Int32Field Code{337};
} // namespace KlirHeir

// The image of the inheritance declaration (KlirRecord), stored whole in the Details of
// "klir.DB": the deceased, then five heirs.
namespace KlirLayout {
inline constexpr int Size = 10508;

inline constexpr int HeirCount = 5;
// Where heir i (1 to HeirCount) starts.
constexpr int Heir(int i) {
    return 1082 + KlirHeir::Size * (i - 1);
}

inline constexpr Real48Field EnergSynolo{5794}; // the total of the assets
} // namespace KlirLayout
