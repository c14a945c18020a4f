#include "WorkForm.h"

#include <QAction>
#include <QKeyEvent>

#include "platform/services/Prompts.h"

namespace {
QAction* HiddenItem(QWidget* form, const char* name) {
    auto* action = new QAction(form);
    action->setObjectName(QLatin1String(name));
    return action;
}
} // namespace

WorkFormFailure::WorkFormFailure(const QString& message)
    : std::runtime_error(message.toStdString()) {}

QString WorkFormFailure::Message() const {
    return QString::fromUtf8(what());
}

WorkForm::WorkForm(QWidget* parent)
    : QWidget(parent), miSave(HiddenItem(this, "miSave")), miSaveAs(HiddenItem(this, "miSaveAs")),
      miPrint(HiddenItem(this, "miPrint")), miPDF(HiddenItem(this, "miPDF")),
      miSumm(HiddenItem(this, "miSumm")), miDispAxia(HiddenItem(this, "miDispAxia")),
      miClose(HiddenItem(this, "miClose")) {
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
