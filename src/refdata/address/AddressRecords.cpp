/*
 * Writes one municipality and program code pair into both the open ΦΥΑΑ record's location block
 * and ZoneWork's head, and builds a program's streets table name from its dated data folder.
 */
#include "AddressRecords.h"

#include "core/records/FyaaLayout.h"
#include "core/state/CoreState.h"
#include "refdata/state/RefDataState.h"
#include "refdata/store/Editions.h"
#include "refdata/store/RefTables.h"

void WriteLocationCodes(qint32 dimosCode, qint32 programCode) {
    using namespace LocationLayout;
    RecordImage& fyaa = Core().CurFyaa.image;
    // At shifts each location field by the block's offset inside the ΦΥΑΑ record, while ZoneWork's
    // image uses the same fields unshifted.
    fyaa.Set(At(FyaaLayout::Location.offset, DimosCode), dimosCode);
    fyaa.Set(At(FyaaLayout::Location.offset, ProgramCode), programCode);
    RecordImage& work = RefData().ZoneWork.Image;
    work.Set(DimosCode, dimosCode);
    work.Set(ProgramCode, programCode);
}

QString StreetsTableOf(qint32 programCode) {
    // The folder depends on the act's valuation date, so the same program code can name different
    // tables for different acts.
    return DataFolderForDate(programCode, Core().CurPraxi.AxiesCalcDate()) + refnames::DromoiTable;
}
