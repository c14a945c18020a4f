#pragma once

#include <QString>

#include "core/records/PartySlots.h"
#include "platform/record/RecordImage.h"

// The in-memory record of each kind of work form: the row's header and the image that is
// stored whole in the row's Details field. The image layouts belong to the forms; what the
// store needs of them (size, party slots, the location block) is written here.

// A value, building or land sheet: kind, the row's AA and the description.
struct SheetRecord {
    explicit SheetRecord(int imageSize) : image(imageSize) {}
    qint32 EntType = 0;
    qint32 AA = 0;
    QString EntypoDescr; // at most 50 characters
    RecordImage image;

    void Clear();
};

// A tax declaration: the row's InCode and the description.
struct DeclarationRecord {
    explicit DeclarationRecord(int imageSize) : image(imageSize) {}
    qint32 InCode = 0;
    QString EntypoDescr; // at most 50 characters
    RecordImage image;

    void Clear();
};

inline constexpr int EntypoDescrSize = 50;

// ΦΥΑΑ 1 to 5, rows of "FYAA.db".
struct FyaaRecord : SheetRecord {
    static constexpr int ImageSize = 5032;
    // The sheet's location (TLocationRec), handed to the zone engine on every load.
    static constexpr int ofLocation = 46;
    static constexpr int LocationSize = 716;
    static constexpr int ofPersons = 1718;
    static constexpr int PersonCount = 4;

    FyaaRecord() : SheetRecord(ImageSize) {}
};

// Κ1 to Κ9 (kinds 11 to 19), rows of "KAPA.db".
struct KapaRecord : SheetRecord {
    static constexpr int ImageSize = 2721;
    static constexpr int ofPersons = 1567;
    static constexpr int PersonCount = 4;

    KapaRecord() : SheetRecord(ImageSize) {}
};

// The land sheet, rows of "AAGHS.db". Its kind is always 21 and is not stored in the row.
struct AaghsRecord : SheetRecord {
    static constexpr int ImageSize = 2906;
    static constexpr int Kind = 21;
    static constexpr int ofPersons = 357;
    static constexpr int PersonCount = 3;

    AaghsRecord() : SheetRecord(ImageSize) {}
};

// The transfer declaration, rows of "fma.DB": five buyers, then five sellers.
struct FmaRecord : DeclarationRecord {
    static constexpr int ImageSize = 8688;
    static constexpr int ofBuyers = 0;
    static constexpr int ofSellers = 1755;
    static constexpr int PartyCount = 5;

    FmaRecord() : DeclarationRecord(ImageSize) {}
    static constexpr int Buyer(int i) { return ofBuyers + FmaParty::Size * (i - 1); }
    static constexpr int Seller(int i) { return ofSellers + FmaParty::Size * (i - 1); }
};

// The gift or parental gift declaration, rows of "Gonik.DB".
struct GonikesRecord : DeclarationRecord {
    static constexpr int ImageSize = 6892;
    static constexpr int ofDonor = 73;
    static constexpr int ofDonee = 581;

    GonikesRecord() : DeclarationRecord(ImageSize) {}
};

// The inheritance declaration, rows of "klir.DB": the deceased (KlirDeceased), then five
// heirs.
struct KlirRecord : DeclarationRecord {
    static constexpr int ImageSize = 10508;
    static constexpr int ofHeirs = 1082;
    static constexpr int HeirCount = 5;

    KlirRecord() : DeclarationRecord(ImageSize) {}
    static constexpr int Heir(int i) { return ofHeirs + KlirHeir::Size * (i - 1); }
};
