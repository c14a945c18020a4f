#include "EntypaRecords.h"

void SheetRecord::Clear() {
    EntType = 0;
    AA = 0;
    EntypoDescr.clear();
    image.Clear();
}

void DeclarationRecord::Clear() {
    InCode = 0;
    EntypoDescr.clear();
    image.Clear();
}
