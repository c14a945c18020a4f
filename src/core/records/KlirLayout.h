#pragma once

#include "core/records/DeclarationRows.h"
#include "platform/record/RecordFields.h"

// The deceased of the inheritance declaration. Its offsets are image offsets: the block is not
// a slot that repeats. Its boxes are edKlir1D1 to D20 in the order below.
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
inline constexpr Int32Field Code{563}; // D20
// The texts D1 to D19 (box Dn is Texts[n - 1]).
inline constexpr TextField Texts[] = {
    AFM,    BigName,  Name,  FName, SName, Genos,  DeathDate, HOdos,      HNum,     HZip,
    HDimos, HDimDiam, JOdos, JNum,  JZip,  JDimos, JDimDiam,  BirthPlace, BirthDate};
} // namespace KlirDeceased

// An heir of the inheritance declaration (KlirHeir); offsets within the slot. Its boxes are
// edKlir<n>_2 to _16 for the texts AFM to YpovDilosi, cbKlir<n>_17 and edKlir<n>_18.
namespace KlirHeir {
inline constexpr int Size = 341;
inline constexpr TextField Reserved{0, 2}; // written empty
inline constexpr TextField AFM{3, 12};
inline constexpr TextField BigName{16, 40};
inline constexpr TextField Name{57, 15};
inline constexpr TextField FName{73, 15};
inline constexpr TextField SName{89, 15};
inline constexpr TextField Odos{105, 30};
inline constexpr TextField Num{136, 7};
inline constexpr TextField TK{144, 6};
inline constexpr TextField Dimos{151, 40};
inline constexpr TextField DimDiam{192, 40};
inline constexpr TextField Phone{233, 15};
inline constexpr TextField Birth{249, 10};
inline constexpr TextField DOY{260, 30};
inline constexpr TextField Syggeneia{291, 20};  // the declaration's own, typed
inline constexpr TextField YpovDilosi{312, 20}; // the declaration's own, typed
inline constexpr Int32Field Idiotita{333};      // the capacity's item, 0 the prompt
inline constexpr Int32Field Code{337};          // box 18
// The texts of boxes 2 to 16 (box b is Texts[b - 2]).
inline constexpr TextField Texts[] = {AFM,   BigName, Name,  FName, SName, Odos,      Num,       TK,
                                      Dimos, DimDiam, Phone, Birth, DOY,   Syggeneia, YpovDilosi};
} // namespace KlirHeir

// One printed line of the asset table of page 2 (KlirEnergRow), filled just before the page
// prints; offsets within the row.
namespace KlirEnergRow {
inline constexpr int Size = 140;
inline constexpr TextField AA{0, 5};
inline constexpr TextField Line{6, 80};
inline constexpr TextField Eidos{87, 1};
inline constexpr TextField Kategory{89, 2};
inline constexpr TextField AntAxia{92, 15}; // as shown, empty when not above 0
inline constexpr TextField AgorAxia{108, 15};
inline constexpr TextField TotalAxia{124, 15};
} // namespace KlirEnergRow

// A liability (KlirPathRow); its boxes are edPath<row>_1 to _4.
namespace KlirPathRow {
inline constexpr int Size = 111;
inline constexpr TextField AA{0, 2};
inline constexpr TextField Bari{3, 50};
inline constexpr TextField Apodeiktika{54, 40};
inline constexpr TextField Axia{95, 15};
inline constexpr TextField Columns[] = {AA, Bari, Apodeiktika, Axia};
} // namespace KlirPathRow

// The image of the inheritance declaration (KlirRecord), stored whole in the Details of
// "klir.DB": the deceased, then five heirs, then the declaration's own data. Flag texts and
// choice texts are string[9]. Liability rows 9 to 20 and the tail from 9598 are never written.
namespace KlirLayout {
inline constexpr int Size = 10508;

inline constexpr TextField DOY{0, 20};
inline constexpr TextField ForolDate{21, 12};
inline constexpr TextField DilType{34, 20}; // the combo's text
inline constexpr TextField PubDate{567, 10};
inline constexpr TextField Arxi{578, 40};
// The word ending typed into gap n (1 to 5) of the certification sentence.
constexpr TextField Bebai(int n) {
    return {619 + 11 * (n - 1), 10};
}
// Supporting document n (1 to 8).
constexpr TextField Dik(int n) {
    return {674 + 51 * (n - 1), 50};
}

inline constexpr int HeirCount = 5;
// Where heir i (1 to HeirCount) starts.
constexpr int Heir(int i) {
    return 1082 + KlirHeir::Size * (i - 1);
}

// The representative for service: an AntikRow.
inline constexpr int Antik = 2787;
inline constexpr TextField AntikAFM = At(Antik, AntikRow::AFM);
inline constexpr TextField AntikBigName = At(Antik, AntikRow::BigName);
inline constexpr TextField AntikName = At(Antik, AntikRow::Name);
inline constexpr TextField AntikOdos = At(Antik, AntikRow::Odos);
inline constexpr TextField AntikNum = At(Antik, AntikRow::Num);
inline constexpr TextField AntikTK = At(Antik, AntikRow::TK);
inline constexpr TextField AntikDimos = At(Antik, AntikRow::Dimos);
inline constexpr TextField AntikDimDiam = At(Antik, AntikRow::DimDiam);
inline constexpr TextField AntikPhone = At(Antik, AntikRow::Phone);
inline constexpr BoolField ForolPsiliYes{2984};
inline constexpr BoolField ForolPsiliNo{2985};
inline constexpr BoolField ApalFirstYes{2986};
inline constexpr BoolField ApalFirstNo{2987};
inline constexpr TextField Fyllo{2988, 5};

inline constexpr int EnergRows = 20;
inline constexpr BytesField EnergBlock{2994, 2800};
// Where printed asset line n (1 to EnergRows) starts.
constexpr int Energ(int n) {
    return 2994 + KlirEnergRow::Size * (n - 1);
}
inline constexpr Real48Field EnergSynolo{5794}; // the total of the assets
inline constexpr int PathRows = 20;
inline constexpr int PathRowsShown = 8;
constexpr int Path(int n) {
    return 5800 + KlirPathRow::Size * (n - 1);
}
inline constexpr Real48Field PathSynolo{8020};
inline constexpr int ProgRows = 4;
constexpr int Prog(int n) {
    return 8026 + ProgRow::Size * (n - 1);
}
// The totals of the earlier gifts: values in drachmas and euros, taxes in drachmas and euros.
constexpr TextField ProgSynolo(int n) {
    return {9002 + 16 * (n - 1), 15};
}
inline constexpr int PlirexRows = 2;
constexpr int Plirex(int n) {
    return 9066 + PlirexRow::Size * (n - 1);
}
inline constexpr TextField KlirNum{9508, 9};   // "0" to "4": the heir whose tax is computed
inline constexpr TextField Katigoria{9518, 9}; // "0" Α, "1" Β, "2" Γ
inline constexpr TextField Axia{9528, 9};
inline constexpr TextField ProAxia{9538, 9};
inline constexpr TextField ProForos{9548, 9};
inline constexpr TextField Anapiros{9558, 9};
inline constexpr TextField Anilikos{9568, 9};
inline constexpr TextField Eggamos{9578, 9};
inline constexpr TextField Tekna{9588, 9};
} // namespace KlirLayout
