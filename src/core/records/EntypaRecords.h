#pragma once

#include <QString>
#include <optional>

#include "core/records/AaghsLayout.h"
#include "core/records/FmaLayout.h"
#include "core/records/FyaaLayout.h"
#include "core/records/GonikesLayout.h"
#include "core/records/KapaLayout.h"
#include "core/records/KlirLayout.h"
#include "core/records/UnheldParty.h"
#include "platform/record/RecordImage.h"

// The in-memory record of each kind of work form: the row's header and the image that is
// stored whole in the row's Details field. Each image is laid out in its own layout file.

// The three tables of sheets: ΦΥΑΑ kinds 1 to 5, Κ kinds 11 to 19, the land sheet 21.
enum class SheetFamily { Fyaa, Kapa, Aaghs };
// None for a kind that is not a sheet's.
std::optional<SheetFamily> SheetFamilyOf(qint32 kind);

// A value, building or land sheet: kind, the row's AA and the description.
struct SheetRecord {
    explicit SheetRecord(int imageSize) : image(imageSize) {}
    qint32 EntType = 0;
    qint32 AA = 0;
    QString EntypoDescr; // at most 50 characters
    RecordImage image;
    // The parties whose register texts the last load could not keep whole, for the form that
    // reopens the record to tell.
    QList<UnheldParty> unheldParties;

    void Clear();
};

// A tax declaration: the row's InCode and the description.
struct DeclarationRecord {
    explicit DeclarationRecord(int imageSize) : image(imageSize) {}
    qint32 InCode = 0;
    QString EntypoDescr; // at most 50 characters
    RecordImage image;
    QList<UnheldParty> unheldParties; // as a sheet's

    void Clear();
};

inline constexpr int EntypoDescrSize = 50;

// ΦΥΑΑ 1 to 5, rows of "FYAA.db".
struct FyaaRecord : SheetRecord {
    FyaaRecord() : SheetRecord(FyaaLayout::Size) {}
};

// Κ1 to Κ9 (kinds 11 to 19), rows of "KAPA.db".
struct KapaRecord : SheetRecord {
    KapaRecord() : SheetRecord(KapaLayout::Size) {}
};

// The land sheet, rows of "AAGHS.db". Its kind is always 21 and is not stored in the row.
struct AaghsRecord : SheetRecord {
    static constexpr int Kind = AaghsLayout::Kind;

    AaghsRecord() : SheetRecord(AaghsLayout::Size) {}
};

// The transfer declaration, rows of "fma.DB".
struct FmaRecord : DeclarationRecord {
    FmaRecord() : DeclarationRecord(FmaLayout::Size) {}
};

// The gift or parental gift declaration, rows of "Gonik.DB".
struct GonikesRecord : DeclarationRecord {
    GonikesRecord() : DeclarationRecord(GonikesLayout::Size) {}
};

// The inheritance declaration, rows of "klir.DB".
struct KlirRecord : DeclarationRecord {
    KlirRecord() : DeclarationRecord(KlirLayout::Size) {}
};

// The open record of each kind of work form. The core's owner object (core/state/CoreState)
// keeps them for the run; the files of this folder, which lies below it, reach them here.
FyaaRecord& CurFyaa();
KapaRecord& CurKapa();
AaghsRecord& CurAaghs();
FmaRecord& CurFma();
GonikesRecord& CurGonikes();
KlirRecord& CurKlir();
