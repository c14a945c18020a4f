#pragma once

#include "core/records/DeclarationRows.h"
#include "platform/record/RecordFields.h"

// The donor or parent, and the donee, of the gift declaration (GonikesParty); offsets within
// the slot. Its boxes are D1 to D21 in the order below.
namespace GonikesParty {
inline constexpr int Size = 508;
inline constexpr TextField AFM{0, 12};
inline constexpr TextField BigName{13, 40};
inline constexpr TextField Name{54, 15};
inline constexpr TextField FName{70, 15};
inline constexpr TextField SName{86, 15};
inline constexpr TextField DOY{102, 30};
inline constexpr TextField HPhone{133, 15};
inline constexpr TextField Syggeneia{149, 20}; // the kinship, the declaration's own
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
inline constexpr Int32Field Code{504}; // D21
// The texts D1 to D20 (box Dn is Texts[n - 1]).
inline constexpr TextField Texts[] = {
    AFM,  BigName, Name,     FName, SName, DOY,  HPhone, Syggeneia, HOdos,      HNum,
    HZip, HDimos,  HDimDiam, JOdos, JNum,  JZip, JDimos, JDimDiam,  BirthPlace, BirthDate};
} // namespace GonikesParty

// One printed line of the asset table of page 2 (GonikesAssetRow), filled just before the page
// prints; offsets within the row. Only an asset's first line carries its serial and values.
namespace GonikesAssetRow {
inline constexpr int Size = 173;
inline constexpr TextField AA{0, 3};
inline constexpr TextField Text{4, 100};
inline constexpr TextField Eidos{105, 2};
inline constexpr TextField Kategory{108, 2};
inline constexpr TextField AntAxia{111, 30}; // as shown, empty when not above 0
inline constexpr TextField DilAxia{142, 30};
} // namespace GonikesAssetRow

// A burden (BariRow); its boxes are edBari<row>_1 to _4.
namespace BariRow {
inline constexpr int Size = 131;
inline constexpr TextField AA{0, 2};
inline constexpr TextField Bari{3, 80};
inline constexpr TextField Apodeiktika{84, 30};
inline constexpr TextField Axia{115, 15};
inline constexpr TextField Columns[] = {AA, Bari, Apodeiktika, Axia};
} // namespace BariRow

// The image of the gift or parental gift declaration (GonikesRecord), stored whole in the
// Details of "Gonik.DB". Flag bytes are 1 or 0; flag texts "1" or "0"; choice texts a radio
// group's item as a decimal text. The tail from 5891 is never written.
namespace GonikesLayout {
inline constexpr int Size = 6892;

inline constexpr TextField DOY{0, 30};
inline constexpr TextField ForolDate{31, 10};
inline constexpr TextField DilType{42, 30}; // the combo's text
// Where the two GonikesParty slots start.
inline constexpr int Donor = 73;
inline constexpr int Donee = 581;
constexpr int Party(int n) {
    return Donor + GonikesParty::Size * (n - 1);
}

inline constexpr TextField SymbAFM{1089, 12};
inline constexpr TextField SymbBigName{1102, 40};
inline constexpr TextField SymbName{1143, 15};
inline constexpr TextField SymbEdra{1159, 50};
// The representative for service: an AntikRow.
inline constexpr int Antik = 1210;
inline constexpr TextField AntikAFM = At(Antik, AntikRow::AFM);
inline constexpr TextField AntikBigName = At(Antik, AntikRow::BigName);
inline constexpr TextField AntikName = At(Antik, AntikRow::Name);
inline constexpr TextField AntikOdos = At(Antik, AntikRow::Odos);
inline constexpr TextField AntikNum = At(Antik, AntikRow::Num);
inline constexpr TextField AntikTK = At(Antik, AntikRow::TK);
inline constexpr TextField AntikDimos = At(Antik, AntikRow::Dimos);
inline constexpr TextField AntikDimDiam = At(Antik, AntikRow::DimDiam);
inline constexpr TextField AntikPhone = At(Antik, AntikRow::Phone);
inline constexpr TextField Aitia{1407, 100};
inline constexpr BoolField GoneasYes{1508};
inline constexpr BoolField GoneasNo{1509};
inline constexpr TextField DeathDate{1510, 10};
inline constexpr TextField AllosAFM{1521, 12};
inline constexpr TextField AllosStoixeia{1534, 50};

inline constexpr int AssetRows = 13;
inline constexpr BytesField AssetBlock{1585, 2249};
// Where printed asset line n (1 to AssetRows) starts.
constexpr int AssetRow(int n) {
    return 1585 + GonikesAssetRow::Size * (n - 1);
}
inline constexpr int BariRows = 2;
constexpr int Bari(int n) {
    return 3834 + BariRow::Size * (n - 1);
}
inline constexpr BoolField ApalFirstYes{4096};
inline constexpr BoolField ApalFirstNo{4097};
inline constexpr TextField Fyllo{4098, 5};
inline constexpr BoolField ForolPsiliYes{4104};
inline constexpr BoolField ForolPsiliNo{4105};
inline constexpr int ProgRows = 4;
constexpr int Prog(int n) {
    return 4106 + ProgRow::Size * (n - 1);
}
inline constexpr TextField Synolo1DRX{5082, 15};
inline constexpr TextField Synolo1EURO{5098, 15};
inline constexpr TextField Synolo2DRX{5114, 15};
inline constexpr TextField Synolo2EURO{5130, 15};
inline constexpr int PlirexRows = 2;
constexpr int Plirex(int n) {
    return 5146 + PlirexRow::Size * (n - 1);
}
// Supporting document n (1 to 4).
constexpr TextField Dik(int n) {
    return {5588 + 51 * (n - 1), 50};
}
inline constexpr TextField Type{5792, 10};      // "0" parental gift, "1" donation
inline constexpr TextField Katigoria{5803, 10}; // "0" Α, "1" Β, "2" Γ
inline constexpr TextField Axia{5814, 10};      // the declaration's taxable value
inline constexpr TextField ProAxia{5825, 10};
inline constexpr TextField ProForos{5836, 10};
inline constexpr TextField Eggamos{5847, 10};
inline constexpr TextField Tekna{5858, 10};
inline constexpr TextField Nisia{5869, 10};
inline constexpr TextField Anapiros{5880, 10};
} // namespace GonikesLayout
