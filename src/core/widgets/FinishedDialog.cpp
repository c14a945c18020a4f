/*
 * Closes the dialog only after its finishing steps have run and each figure handed on to a
 * TEditReal box fits that box as the box would show it. A figure that does not fit keeps the
 * dialog open, with a warning.
 */
#include "FinishedDialog.h"

#include "core/widgets/BoxExit.h"
#include "core/widgets/KVEdits.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

void FinishedDialog::accept() {
    RunFinished(this, [this] {
        if (HandedFiguresFit())
            QDialog::accept();
    });
}

void FinishedDialog::HandsOn(const TEditReal* into, const QString& caption,
                             std::function<Figure()> figure) {
    if (into)
        handed_.push_back({into, caption, std::move(figure)});
}

bool FinishedDialog::HandedFiguresFit() {
    for (const Handed& h : handed_) {
        const Figure f = h.figure();
        const QString shown = h.into->Shown(f.value);
        if (h.into->Fits(shown))
            continue;
        // The number named is the figure as the box would show it, beside the largest the box
        // takes.
        ShowMessage(u"Το «%1» του φύλλου δεν χωράει τον αριθμό %2: ο μεγαλύτερος που παίρνει "
                    u"είναι %3. Διορθώστε τον αριθμό· ως τότε το φύλλο κρατά ό,τι είχε."_s.arg(
                        h.caption, shown, h.into->Largest()),
                    PromptKind::Warning);
        if (f.holder)
            PutKeyboardIn(f.holder);
        // Only the first figure that does not fit is reported; the ones after it are not checked
        // until the next accept.
        return false;
    }
    return true;
}
