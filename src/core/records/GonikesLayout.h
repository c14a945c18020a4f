#pragma once

#include "platform/record/RecordFields.h"

// The donor or parent, and the donee, of the gift declaration (GonikesParty); offsets within
// the slot.
namespace GonikesParty {
inline constexpr int Size = 508;
inline constexpr TextField AFM{0, 12};
inline constexpr TextField BigName{13, 40};
inline constexpr TextField Name{54, 15};
inline constexpr TextField FName{70, 15};
inline constexpr TextField SName{86, 15};
inline constexpr TextField DOY{102, 30};
inline constexpr TextField HPhone{133, 15};
inline constexpr BytesField Own{149, 21}; // the declaration's own
inline constexpr TextField HOdos{170, 40};
inline constexpr TextField HNum{211, 10};
inline constexpr TextField HZip{222, 6};
inline constexpr TextField HDimos{229, 40};
inline constexpr TextField HDimDiam{270, 40};
inline constexpr TextField JOdos{311, 40};
inline constexpr TextField JNum{352, 10};
inline constexpr TextField JZip{363, 6};
inline constexpr TextField JDimos{370, 40};
inline constexpr TextField JDimDiam{411, 40};
inline constexpr TextField BirthPlace{452, 40};
inline constexpr TextField BirthDate{493, 10};
inline constexpr Int32Field Code{504};
} // namespace GonikesParty

// The image of the gift or parental gift declaration (GonikesRecord), stored whole in the
// Details of "Gonik.DB".
namespace GonikesLayout {
inline constexpr int Size = 6892;

// Where the two GonikesParty slots start.
inline constexpr int Donor = 73;
inline constexpr int Donee = 581;

inline constexpr TextField Axia{5814, 10}; // the declaration's value
} // namespace GonikesLayout
