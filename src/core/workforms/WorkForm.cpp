#include "WorkForm.h"

#include <QAction>
#include <QKeyEvent>

#include "core/widgets/BoxExit.h"
#include "platform/services/Prompts.h"

namespace {
// An item with a key answers it while its form is shown in the active window, wherever the
// focus is in that window.
QAction* HiddenItem(QWidget* form, const char* name, const QKeySequence& key = {}) {
    auto* action = new QAction(form);
    action->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) {
        action->setShortcut(key);
        form->addAction(action);
    }
    return action;
}
} // namespace

WorkFormFailure::WorkFormFailure(const QString& message)
    : std::runtime_error(message.toStdString()) {}

QString WorkFormFailure::Message() const {
    return QString::fromUtf8(what());
}

WorkForm::WorkForm(QWidget* parent)
    : QWidget(parent), miSave(HiddenItem(this, "miSave", QKeySequence(Qt::CTRL | Qt::Key_S))),
      miSaveAs(HiddenItem(this, "miSaveAs")),
      miPrint(HiddenItem(this, "miPrint", QKeySequence(Qt::CTRL | Qt::Key_P))),
      miPDF(HiddenItem(this, "miPDF")), miSumm(HiddenItem(this, "miSumm")),
      miDispAxia(HiddenItem(this, "miDispAxia")), miClose(HiddenItem(this, "miClose")) {
    connect(miClose, &QAction::triggered, this, &WorkForm::CloseClick);
}

void WorkForm::SetModified(bool modified) {
    modified_ = modified;
    Q_EMIT ModifiedChanged(modified);
}

bool WorkForm::CloseQuery() {
    if (!modified_)
        return true;
    return SaveBeforeDiscard(SaveQuestion(), [this] {
        miSave->trigger();
        return !modified_;
    });
}

void WorkForm::CloseClick() {
    if (!CloseQuery())
        return;
    // Saved or discarded, the form is done: its boxes, left as it goes, judge nothing more.
    SilenceExitRules(this);
    Q_EMIT Closed();
    // Freed later, not here: the close may have come from one of the form's own handlers.
    deleteLater();
}

void WorkForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        miClose->trigger();
        return;
    }
    QWidget::keyPressEvent(event);
}
