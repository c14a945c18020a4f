#pragma once

#include "platform/record/RecordFields.h"

// Rows that the gift and the inheritance records share; offsets within the row.

// An earlier donation, parental gift or dowry (ProgRow). The texts are as typed.
namespace ProgRow {
inline constexpr int Size = 244;
inline constexpr TextField AA{0, 2};
inline constexpr TextField SymbNumDate{3, 40};
inline constexpr TextField AFM{44, 12};
inline constexpr TextField NotaryName{57, 40};
inline constexpr TextField DilDOY{98, 40};
inline constexpr TextField AxiaDrx{139, 15};
inline constexpr TextField AxiaEuro{155, 15};
inline constexpr TextField ForosDrx{171, 15};
inline constexpr TextField ForosEuro{187, 15};
inline constexpr TextField GoneasName{203, 40};
// The columns in the order of their boxes (column c is Columns[c - 1]).
inline constexpr TextField Columns[] = {AA,      SymbNumDate, AFM,      NotaryName, DilDOY,
                                        AxiaDrx, AxiaEuro,    ForosDrx, ForosEuro,  GoneasName};
} // namespace ProgRow

// The representative for service (AntikRow), one block in either record.
namespace AntikRow {
inline constexpr TextField AFM{0, 12};
inline constexpr TextField BigName{13, 40};
inline constexpr TextField Name{54, 15};
inline constexpr TextField Odos{70, 30};
inline constexpr TextField Num{101, 10};
inline constexpr TextField TK{112, 6};
inline constexpr TextField Dimos{119, 30};
inline constexpr TextField DimDiam{150, 30};
inline constexpr TextField Phone{181, 15};
} // namespace AntikRow

// A proxy (PlirexRow).
namespace PlirexRow {
inline constexpr int Size = 221;
inline constexpr TextField AFM{0, 15};
inline constexpr TextField BigName{16, 40};
inline constexpr TextField Name{57, 15};
inline constexpr TextField Odos{73, 30};
inline constexpr TextField Num{104, 10};
inline constexpr TextField TK{115, 6};
inline constexpr TextField Dimos{122, 20};
inline constexpr TextField DimDiam{143, 20};
inline constexpr TextField Phone{164, 15};
inline constexpr TextField Plirexousio{180, 40};
inline constexpr TextField Columns[] = {AFM, BigName, Name,    Odos,  Num,
                                        TK,  Dimos,   DimDiam, Phone, Plirexousio};
} // namespace PlirexRow
