#pragma once

#include "core/records/SheetPersonLayout.h"
#include "platform/record/RecordFields.h"

// The image of a Κ1 to Κ9 sheet (KapaRecord, kinds 11 to 19), stored whole in the Details of
// "KAPA.db". The common part first, then each sheet's own boxes as far as they are read here.
namespace KapaLayout {
inline constexpr int Size = 2721;

inline constexpr TextField Nomarxia{53, 50};
inline constexpr TextField Dimos{104, 50};
inline constexpr TextField DimDiam{155, 50};
inline constexpr TextField Thesi{206, 50};

// PersonCount SheetPerson slots, the first at Persons.
inline constexpr int Persons = 1567;
inline constexpr int PersonCount = 4;

inline constexpr TextField AxiesCalcDate{2710, 10}; // the act's valuation date, "yyyy/mm/dd"

// Each sheet's area box, a second one where the sheet has it, and the check byte that the act
// overview reads as "to be expropriated".
namespace K1 {
inline constexpr NumberTextField ed111{667};
inline constexpr NumberTextField ed118{779};
inline constexpr BoolField Expropriated{428};
} // namespace K1
namespace K2 {
inline constexpr NumberTextField ed211{667};
inline constexpr BoolField Expropriated{426};
} // namespace K2
namespace K3 {
inline constexpr NumberTextField ed311{667};
inline constexpr NumberTextField ed318{779};
inline constexpr BoolField Expropriated{424};
} // namespace K3
namespace K4 {
inline constexpr NumberTextField ed407{603};
inline constexpr NumberTextField ed412{683};
inline constexpr BoolField Expropriated{423};
} // namespace K4
namespace K5 {
inline constexpr NumberTextField ed508{619};
inline constexpr BoolField Expropriated{420};
} // namespace K5
namespace K6 {
inline constexpr NumberTextField ed614{715};
inline constexpr BoolField Expropriated{414};
} // namespace K6
namespace K7 {
inline constexpr NumberTextField ed711{667};
inline constexpr BoolField Expropriated{419};
} // namespace K7
namespace K8 {
inline constexpr NumberTextField ed809{635};
inline constexpr BoolField Expropriated{421};
} // namespace K8
namespace K9 {
inline constexpr NumberTextField ed907{603};
inline constexpr BoolField Expropriated{428};
} // namespace K9
} // namespace KapaLayout
