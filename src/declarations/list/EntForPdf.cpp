/*
 * Exports one saved declaration to PDF: a form of its kind is built, the keyed row is loaded into
 * it, and the form's own PDF action is triggered. The form is deleted on return.
 */
#include "EntForPdf.h"

#include <QAction>
#include <memory>

#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"
#include "core/workforms/WorkForm.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/ObjectNames.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

void ExportDeclarationPdf(DeclKind kind, qint32 inCode) {
    const DeclKindDef& def = DefOf(kind);
    const std::unique_ptr<WorkForm> form(CreateWorkForm(def.action));
    QAction* pdf = form ? FindByName<QAction>(form.get(), u"miPDF"_s) : nullptr;
    // A form that could not be built, or that lacks the action or has it disabled, gets a warning
    // before any table is touched.
    if (!pdf || !pdf->isEnabled()) {
        ShowMessage(u"Η εξαγωγή σε PDF αυτού του είδους δήλωσης δεν είναι ακόμη διαθέσιμη."_s,
                    PromptKind::Warning);
        return;
    }
    bool loaded = false;
    // The load runs inside AtDeclaration while the table is on the row. Its result leaves through
    // loaded, since AtDeclaration's return only tells whether the row was found.
    if (!AtDeclaration(kind, inCode, [&](const Table& t) { loaded = def.load(t); })) {
        ShowMessage(u"Η δήλωση δεν βρέθηκε στο αρχείο της πράξης· δεν εξάχθηκε."_s,
                    PromptKind::Warning);
        return;
    }
    if (!loaded)
        return; // told why
    form->RecordToForm();
    if (auto* code = FindByName<TEditInt>(form.get(), def.codeEdit))
        code->SetValue(DeclarationOf(def.action)->InCode);
    form->SetModified(false);
    pdf->trigger();
}
