#pragma once

#include "core/records/SheetPersonLayout.h"
#include "platform/record/RecordFields.h"

// The image of the land sheet (AaghsRecord), stored whole in the Details of "AAGHS.db".
namespace AaghsLayout {
inline constexpr int Size = 2906;

inline constexpr TextField Nomarxia{46, 50};
inline constexpr TextField Dimos{97, 50};
inline constexpr TextField DimDiam{148, 50};
inline constexpr TextField Thesi{199, 50};

// PersonCount SheetPerson slots, the first at Persons.
inline constexpr int Persons = 357;
inline constexpr int PersonCount = 3;

inline constexpr NumberTextField ed201{1749}; // the area

inline constexpr TextField AxiesCalcDate{2895, 10}; // the act's valuation date, "yyyy/mm/dd"
} // namespace AaghsLayout
