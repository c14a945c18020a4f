#pragma once

#include "platform/record/RecordFields.h"

// One person of a value or building sheet (SheetPerson), as the ΦΥΑΑ, Κ and land records
// repeat it; offsets within the slot.
namespace SheetPerson {
inline constexpr int Size = 283;
inline constexpr Int32Field Code{0};
inline constexpr TextField BigName{4, 40};
inline constexpr TextField Name{45, 15};
inline constexpr TextField FName{61, 15};
inline constexpr TextField AFM{77, 12};
inline constexpr TextField Adress{90, 30};
inline constexpr TextField ZipCity{121, 20};
inline constexpr TextField Phone{142, 16};
inline constexpr TextField TaytNum{159, 8};
inline constexpr TextField Job{168, 25};
inline constexpr TextField DOYEisod{194, 25};
// The sheet's own, never taken from the register.
inline constexpr TextField Pososto{220, 7};
inline constexpr Int32Field Kyriotita{228};
inline constexpr TextField EpikDate{232, 10};
inline constexpr Int32Field Age{243};
inline constexpr Int32Field EpikDekata{247};
inline constexpr NumberTextField Axia{251};
inline constexpr NumberTextField AxiaMeridioy{267};
} // namespace SheetPerson
