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
inline constexpr TextField Birth{258, 10};
inline constexpr TextField Job{269, 20};
inline constexpr TextField DOY{290, 20};
// The three share texts are the declaration's own, kept as typed: full, bare ownership,
// usufruct.
inline constexpr TextField PK{311, 8};
inline constexpr TextField CK{320, 8};
inline constexpr TextField EP{329, 8};
inline constexpr TextField AFM{338, 12};
} // namespace FmaParty

// A contact of the declaration (FmaContactSlot): the notary, the buyers' and the sellers'
// representatives; offsets within the slot.
namespace FmaContact {
inline constexpr int Size = 127;
inline constexpr TextField BigName{0, 40};
inline constexpr TextField Name{41, 15};
inline constexpr TextField AFM{57, 12};
inline constexpr TextField Address{70, 40};
inline constexpr TextField Phone{111, 15};
} // namespace FmaContact

// A row of the mixed-system values; offsets within the row.
namespace FmaMixed {
inline constexpr int Size = 30;
inline constexpr Real48Field AntikAxia{0};
inline constexpr Real48Field DilAxia{6};
inline constexpr Real48Field TotalAxiaAB{12};
inline constexpr Real48Field TempAxia{18};
inline constexpr Real48Field TotalAxiaAC{24};
} // namespace FmaMixed

// The image of the transfer declaration (FmaRecord), stored whole in the Details of "fma.DB":
// five buyers, then five sellers, then the declaration's own data. Spans nothing writes (the
// second contact slot, 4281, 4371, 4524 and from 8237 on) pass through a load and a save.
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

inline constexpr TextField DOY{3510, 30};
inline constexpr TextField Etos{3541, 4};
// Contact slot k (1 the notary, 3 the buyers' representative, 4 the sellers'); 2 is never
// written.
constexpr int Contact(int k) {
    return 3546 + FmaContact::Size * (k - 1);
}
inline constexpr TextField Ypotikof{4054, 100};
inline constexpr TextField EpikDiarkeia{4155, 50};
inline constexpr TextField EpikHmerominia{4206, 10};
inline constexpr TextField EpikAFM{4217, 12};
inline constexpr TextField EpikBigName{4230, 50};
inline constexpr TextField FullAxia{4308, 20};   // as shown
inline constexpr TextField AxiaPosost{4329, 20}; // the value of the transferred share, as shown
inline constexpr TextField Timima{4350, 20};     // as shown
inline constexpr TextField Tropos{4392, 40};
inline constexpr BoolField ApalFirst{4433};
inline constexpr Int32Field Katast{4434}; // the item of the family status, -1 none
inline constexpr Int32Field Tekna{4438};
inline constexpr BoolField ApalAgrot{4442};
inline constexpr Int32Field Stremata{4443};
inline constexpr Int32Field StremataAxia{4447};
inline constexpr Int32Field NeosAgrot{4451}; // 0 "ΝΑΙ", 1 "ΟΧΙ", -1 none
inline constexpr BoolField PrevApal{4455};
inline constexpr Int32Field PrevStremata{4456};
inline constexpr Int32Field PrevStremataAxia{4460};
// The computed shares of buyer or seller i (1 to PartyCount).
constexpr Real48Field BuyerShare(int i) {
    return {4464 + 6 * (i - 1)};
}
constexpr Real48Field SellerShare(int i) {
    return {4494 + 6 * (i - 1)};
}
inline constexpr ZeroTextField Details{4588, 3000}; // the property description
// The usufructuary's age on party tab k: 1 to 5 the buyers', 6 to 10 the sellers'.
constexpr TextField Age(int k) {
    return {7588 + 11 * (k - 1), 10};
}
// Check-box flags, the texts "1" and "0".
inline constexpr TextField Oikopedo{7698, 10};
// Buyer i's small-island tick (1 to PartyCount).
constexpr TextField Agor(int i) {
    return {7709 + 11 * (i - 1), 10};
}
inline constexpr TextField Pirosb{7764, 10};
inline constexpr Int32Field DilType{7775};
inline constexpr Int32Field Ypoboli{7779};
inline constexpr TextField Adeia{7783, 30};
inline constexpr TextField Poleodomia{7814, 30};
inline constexpr TextField Ypoxreos{7845, 40};
inline constexpr TextField AFMYpoxreoy{7886, 12};
inline constexpr TextField DOYEdras{7899, 30};
inline constexpr TextField AAYpokat{7930, 10};
inline constexpr TextField Stoixeia3FName{7941, 40};
inline constexpr TextField Stoixeia4FName{7982, 40};
inline constexpr int MixedRows = 5;
// Where mixed-system row r (1 to MixedRows) starts.
constexpr int Mixed(int r) {
    return 8023 + FmaMixed::Size * (r - 1);
}
inline constexpr TextField ApodoxiTempAxias{8173, 51};
inline constexpr Real48Field KostosProipol{8225};
inline constexpr Real48Field KostosApolog{8231};
} // namespace FmaLayout
