#pragma once

#include <QString>

#include "platform/record/RecordImage.h"

class ConstTableField;
class Table;

// The party slots that the sheet and declaration records carry at fixed places in their
// images. Each layout is written down here once, as offsets within the slot; the records
// (EntypaRecords.h) say where their slots start. A slot whose customer code is above 0 names
// a row of the parties register, and a load copies that row's current details into it.

inline QString GetText(const RecordImage& image, int slot, TextField f) {
    return image.String(slot + f.offset, f.capacity);
}
inline void PutText(RecordImage& image, int slot, TextField f, const QString& text) {
    image.SetString(slot + f.offset, f.capacity, text);
}
inline qint32 GetInt(const RecordImage& image, int slot, Int32Field f) {
    return image.Int32(slot + f.offset);
}
inline void PutInt(RecordImage& image, int slot, Int32Field f, qint32 value) {
    image.SetInt32(slot + f.offset, value);
}

// One person of a value or building sheet.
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
inline constexpr TextField Axia{251, 15};
inline constexpr TextField AxiaMeridioy{267, 15};
} // namespace SheetPerson

// A buyer or seller of the transfer declaration.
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

// The donor or parent, and the donee, of the gift declaration.
namespace GonikesParty {
inline constexpr int Size = 508;
inline constexpr TextField AFM{0, 12};
inline constexpr TextField BigName{13, 40};
inline constexpr TextField Name{54, 15};
inline constexpr TextField FName{70, 15};
inline constexpr TextField SName{86, 15};
inline constexpr TextField DOY{102, 30};
inline constexpr TextField HPhone{133, 15};
// 21 bytes of the declaration's own at 149.
inline constexpr int OwnBytes = 149;
inline constexpr int OwnBytesSize = 21;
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

// The deceased of the inheritance declaration. Its offsets are image offsets: the block is not
// a slot that repeats.
namespace KlirDeceased {
inline constexpr int Start = 55;
inline constexpr int Size = 512; // 55 to 566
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
inline constexpr Int32Field Code{563};
} // namespace KlirDeceased

// An heir of the inheritance declaration.
namespace KlirHeir {
inline constexpr int Size = 341;
inline constexpr TextField Relation{0, 2}; // the declaration's own
inline constexpr TextField AFM{3, 12};
inline constexpr TextField BigName{16, 40};
inline constexpr TextField Name{57, 15};
inline constexpr TextField FName{73, 15};
inline constexpr TextField SName{89, 15};
inline constexpr TextField HOdos{105, 30};
inline constexpr TextField HNum{136, 7};
inline constexpr TextField HZip{144, 6};
inline constexpr TextField HDimos{151, 40};
inline constexpr TextField HDimDiam{192, 40};
inline constexpr TextField HPhone{233, 15};
inline constexpr TextField BirthDate{249, 10};
inline constexpr TextField DOY{260, 30};
inline constexpr Int32Field Code{337};
} // namespace KlirHeir

// Copy the parties register's current row into the slot that starts at image offset slot
// (the deceased block has no start of its own: pass 0). Only the fields the register holds
// are written, each text cut to its field; the slot's other bytes stay.
void RefreshSheetPerson(RecordImage& image, int slot, const Table& parties);
void RefreshFmaParty(RecordImage& image, int slot, const Table& parties);
void RefreshGonikesParty(RecordImage& image, int slot, const Table& parties);
void RefreshKlirDeceased(RecordImage& image, int slot, const Table& parties);
void RefreshKlirHeir(RecordImage& image, int slot, const Table& parties);

// A slot as the loaders walk them: where it starts, where its customer code lies and how it is
// refreshed.
struct PartySlot {
    int slot;
    int codeOffset;
    void (*refresh)(RecordImage&, int, const Table&);
};
