#include "SavedFyaaPdf.h"

#include "core/sheets/SheetPrintRoute.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForm.h"
#include "core/workforms/WorkForms.h"
#include "platform/services/Prompts.h"
#include "valuesheets/fyaa1/FYAA1Print.h"
#include "valuesheets/fyaa2/FYAA2Print.h"
#include "valuesheets/fyaa3/FYAA3Print.h"
#include "valuesheets/fyaa4/FYAA4Print.h"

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
    default:
        return nullptr;
    }
}

void ExportSavedFyaaPdf(const SheetPages<FyaaRecord>& pages, const QString& action) {
    FyaaRecord& sheet = Core().CurFyaa;
    if (const RecordRecalc* recalc = FindRecordRecalc(action)) {
        QString reason;
        try {
            reason = (*recalc)(sheet, Core().CurPraxi.AxiesCalcDate());
        } catch (const WorkFormFailure& failure) {
            ShowMessage(failure.Message(), PromptKind::Error);
            return;
        }
        if (!GoOnPrintingWithoutValue(reason))
            return;
    }
    SheetExportPdf(Printout(pages, sheet));
}
