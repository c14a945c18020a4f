/*
 * Stops a save or print at the first number box left empty because its figure did not fit.
 * UnshownFiguresTold walks the form's number boxes, builds the message from the box's caption, its
 * unshown text and its largest figure, and TellFigureNotKept shows it and puts the keyboard in
 * that box.
 */
#include "UnshownFigures.h"

#include <QLabel>

#include "core/sheets/SheetValueRules.h"
#include "core/widgets/BoxExit.h"
#include "core/widgets/KVEdits.h"
#include "core/widgets/KVEditsRules.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {

// The box as its window calls it: the label that names it, else its accessible name.
QString Caption(const QWidget* box, const QWidget* form) {
    // The label whose buddy is the box names it; its mnemonic '&' and its ':' are removed.
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        if (label->buddy() == box)
            return label->text().remove(u'&').remove(u':').simplified();
    }
    // With no accessible name, the object name is used instead.
    return box->accessibleName().isEmpty() ? box->objectName() : box->accessibleName();
}

} // namespace

QString LargestFigure(const KVEditBase* box) {
    const auto* real = qobject_cast<const TEditReal*>(box);
    // A real-number box gives its own largest figure; any other box's comes from its maxLength.
    return real ? real->Largest() : KVEditsRules::LargestWhole(box->maxLength());
}

void TellFigureNotKept(QWidget* box, const QString& said) {
    ShowMessage(said + u' ' + SheetValueRules::NotStoredUntilMended(), PromptKind::Warning);
    PutKeyboardIn(box);
}

bool UnshownFiguresTold(QWidget* form) {
    for (KVEditBase* box : form->findChildren<KVEditBase*>()) {
        if (box->Unshown().isEmpty())
            continue;
        TellFigureNotKept(box, SheetValueRules::BoxNotKeptText(Caption(box, form), box->Unshown(),
                                                               LargestFigure(box)));
        // Only the first such box is told; the caller stops there.
        return false;
    }
    return true;
}
