#include "SavedFyaaPdf.h"

#include "core/sheets/SheetPrintRoute.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForm.h"
#include "core/workforms/WorkForms.h"
#include "platform/services/Prompts.h"
#include "valuesheets/aaghs/AAGHSPrint.h"
#include "valuesheets/fyaa1/FYAA1Print.h"
#include "valuesheets/fyaa2/FYAA2Print.h"
#include "valuesheets/fyaa3/FYAA3Print.h"
#include "valuesheets/fyaa4/FYAA4Print.h"
#include "valuesheets/fyaa5/FYAA5Print.h"

namespace {

// False when the sheet is not to be printed: it cannot be computed, or it has no value and the
// user stops.
bool Recomputed(SheetRecord& sheet, const QString& action) {
    const RecordRecalc* recalc = FindRecordRecalc(action);
    if (!recalc)
        return true;
    QString reason;
    try {
        reason = (*recalc)(sheet, Core().CurPraxi.AxiesCalcDate());
    } catch (const WorkFormFailure& failure) {
        ShowMessage(failure.Message(), PromptKind::Error);
        return false;
    }
    return GoOnPrintingWithoutValue(reason);
}

template <class Record>
void ExportFromRecord(const SheetPages<Record>& pages, Record& sheet, const QString& action) {
    if (Recomputed(sheet, action))
        SheetExportPdf(Printout(pages, sheet));
}

// The printed pages of a ΦΥΑΑ kind; null for a kind whose pages are not printed from here.
const SheetPages<FyaaRecord>* FyaaPagesOf(qint32 kind) {
    switch (kind) {
    case 1:
        return &Fyaa1Pages();
    case 2:
        return &Fyaa2Pages();
    case 3:
        return &Fyaa3Pages();
    case 4:
        return &Fyaa4Pages();
    case 5:
        return &Fyaa5Pages();
    default:
        return nullptr;
    }
}

} // namespace

bool ExportSavedSheetPdf(qint32 kind, const QString& action) {
    if (kind == AaghsRecord::Kind) {
        ExportFromRecord(AaghsPages(), Core().CurAaghs, action);
        return true;
    }
    const SheetPages<FyaaRecord>* pages = FyaaPagesOf(kind);
    if (pages)
        ExportFromRecord(*pages, Core().CurFyaa, action);
    return pages != nullptr;
}
