// The print dialog and the print preview, over ΦΥΑΑ 1's pages.

#include <QSpinBox>

#include "Shots.h"
#include "platform/pages/PageJson.h"
#include "platform/pages/PagePreview.h"
#include "platform/pages/PrintDialog.h"
#include "valuesheets/pages/SheetPages.h"

using namespace Qt::StringLiterals;

namespace shots {

void PagesShots(Camera& camera) {
    PrintSettings state;
    // The dialog-shown flag is set on the settings before the dialog is built from them.
    state.PrintDialogShow();
    PrintDialogWindow dialog(state);
    dialog.show();
    camera.Shoot(&dialog, "print-dialog.png");
    if (auto* from = qobject_cast<QSpinBox*>(Find(&dialog, "edFromPage")))
        from->setValue(2);
    camera.Shoot(&dialog, "print-dialog-pages.png");

    PageJob job;
    job.title = u"Φ.Υ.Α.Α.(1)"_s;
    // A page that fails to load is skipped. Each label is filled with its own name, so the preview
    // shows where every label falls.
    for (const QString& name : {u"FYAA1_1"_s, u"FYAA1_21"_s, u"FYAA1_22"_s}) {
        const std::optional<PageDef> def = LoadPage(SheetPagePath(name));
        if (!def)
            continue;
        PageFill fill;
        for (const LabelDef& label : def->labels)
            fill.SetText(label.name, label.name);
        job.pages << LayoutPage(*def, fill);
    }
    PagePreview preview(job);
    preview.resize(1366, 768);
    preview.show();
    camera.Shoot(&preview, "print-preview.png");
}

} // namespace shots
