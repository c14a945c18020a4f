#pragma once

#include "core/records/LocationLayout.h"
#include "core/records/SheetPersonLayout.h"
#include "platform/record/RecordFields.h"

// The image of a ΦΥΑΑ 1 to 5 sheet (FyaaRecord), stored whole in the Details of "FYAA.db".
// The common part first, then each sheet's own block, named after the sheet's boxes; the
// same offset is a different box on each sheet.
namespace FyaaLayout {
inline constexpr int Size = 5032;

// The sheet's location (TLocationRec), handed to the zone engine on every load.
inline constexpr BytesField Location{46, LocationLayout::Size};

// PersonCount SheetPerson slots, the first at Persons.
inline constexpr int Persons = 1718;
inline constexpr int PersonCount = 4;

inline constexpr TextField AxiesCalcDate{5021, 10}; // the act's valuation date, "yyyy/mm/dd"

namespace Fyaa1 {
inline constexpr BoolField cb116{2861}; // listed
inline constexpr BoolField cb117{2862}; // to be expropriated
inline constexpr BoolField cbYpogeio{2872};
inline constexpr BoolField cbIsogeio{2873};
inline constexpr BoolField cbA{2874};
inline constexpr BoolField cbB{2875};
inline constexpr BoolField cbC{2876};
inline constexpr BoolField cbD{2877};
inline constexpr BoolField cbE{2878};
inline constexpr BoolField cbST{2879};
inline constexpr NumberTextField ed107{3078}; // the area
} // namespace Fyaa1

namespace Fyaa2 {
inline constexpr BoolField cb223{2866}; // listed
inline constexpr BoolField cb224{2867}; // to be expropriated
inline constexpr BoolField cbYpogeio{2878};
inline constexpr BoolField cbIsogeio{2879};
inline constexpr BoolField cbAOr{2883};
inline constexpr BoolField cbBOr{2884};
inline constexpr BoolField cbCOr{2885};
inline constexpr BoolField cbDOr{2886};
inline constexpr BoolField cbEOr{2887};
inline constexpr NumberTextField edEpifania{3094}; // the area
} // namespace Fyaa2

namespace Fyaa3 {
inline constexpr BoolField cb309{2854};            // building permits suspended
inline constexpr BoolField cb310{2855};            // building permits suspended
inline constexpr BoolField cb311{2856};            // to be expropriated
inline constexpr BoolField cb312{2857};            // not buildable
inline constexpr BoolField cb313{2858};            // reserved
inline constexpr NumberTextField edEpifania{3094}; // the area
} // namespace Fyaa3

namespace Fyaa4 {
inline constexpr BoolField cb410{2852}; // listed
inline constexpr BoolField cb411{2853}; // to be expropriated
inline constexpr BoolField cbYpogeio{2864};
inline constexpr BoolField cbIsogeio{2865};
inline constexpr NumberTextField ed407{3078}; // the area
} // namespace Fyaa4

namespace Fyaa5 {
inline constexpr BoolField cb507{2852};       // listed
inline constexpr BoolField cb508{2853};       // to be expropriated
inline constexpr NumberTextField ed505{3078}; // the area
} // namespace Fyaa5
} // namespace FyaaLayout
