/*
 * Maps a sheet kind to its table family, and empties a record's header, image and unheld parties,
 * which every load does before reading its row.
 */
#include "EntypaRecords.h"

std::optional<SheetFamily> SheetFamilyOf(qint32 kind) {
    // A kind between the ranges, such as 7, gets no family.
    if (kind >= 1 && kind <= 5)
        return SheetFamily::Fyaa;
    if (kind >= 11 && kind <= 19)
        return SheetFamily::Kapa;
    if (kind == AaghsRecord::Kind)
        return SheetFamily::Aaghs;
    return std::nullopt;
}

void SheetRecord::Clear() {
    EntType = 0;
    AA = 0;
    EntypoDescr.clear();
    image.Clear();
    unheldParties.clear();
}

void DeclarationRecord::Clear() {
    InCode = 0;
    EntypoDescr.clear();
    image.Clear();
    unheldParties.clear();
}
