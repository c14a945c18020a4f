#pragma once

#include "platform/record/RecordFields.h"

// A buyer or seller of the transfer declaration (FmaParty); offsets within the slot.
namespace FmaParty {
inline constexpr int Size = 351;
inline constexpr Int32Field Code{0};
inline constexpr TextField BigName{4, 40};
inline constexpr TextField Name{45, 15};
inline constexpr TextField FName{61, 15};
inline constexpr TextField SName{77, 15};
inline constexpr TextField Genos{93, 40};
inline constexpr TextField Odos{134, 30};
inline constexpr TextField Num{165, 7};
inline constexpr TextField TK{173, 6};
inline constexpr TextField Dimos{180, 30};
inline constexpr TextField DimDiam{211, 30};
inline constexpr TextField Phone{242, 15};
inline constexpr TextField BirthDate{258, 10};
inline constexpr TextField Job{269, 20};
inline constexpr TextField DOY{290, 20};
// The three share texts are the declaration's own.
inline constexpr TextField Share1{311, 8};
inline constexpr TextField Share2{320, 8};
inline constexpr TextField Share3{329, 8};
inline constexpr TextField AFM{338, 12};
} // namespace FmaParty

// The image of the transfer declaration (FmaRecord), stored whole in the Details of "fma.DB":
// five buyers, then five sellers.
namespace FmaLayout {
inline constexpr int Size = 8688;

inline constexpr int PartyCount = 5;
// Where buyer or seller i (1 to PartyCount) starts.
constexpr int Buyer(int i) {
    return 0 + FmaParty::Size * (i - 1);
}
constexpr int Seller(int i) {
    return 1755 + FmaParty::Size * (i - 1);
}

inline constexpr TextField AxiaPosost{4329, 20}; // the value of the transferred share
} // namespace FmaLayout
