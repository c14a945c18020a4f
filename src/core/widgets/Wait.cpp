#include "Wait.h"

#include <QApplication>
#include <QProgressBar>
#include <QVBoxLayout>

TfiWait::TfiWait(QWidget* parent) : QDialog(parent), ProgressBar(new QProgressBar(this)) {
    setObjectName(QStringLiteral("fiWait"));
    setWindowTitle(QStringLiteral("Παρακαλώ περιμένετε ...."));
    setModal(false);

    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setAlignment(Qt::AlignCenter);
    // The gauge's sky-blue bar, whatever the desktop's style draws.
    ProgressBar->setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid #8c8c8c; background: white; color: black; }"
        "QProgressBar::chunk { background: #a6caf0; }"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ProgressBar);
    setFixedSize(346, 29);
}

TfiWait::~TfiWait() {
    SetBusy(false);
}

void TfiWait::SetProgress(int percent) {
    // The bar paints itself at once when its shown text or fill changes; a second paint here
    // would double a long run's painting for nothing.
    ProgressBar->setValue(qBound(0, percent, 100));
}

void TfiWait::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    SetBusy(true);
}

void TfiWait::hideEvent(QHideEvent* event) {
    SetBusy(false);
    QDialog::hideEvent(event);
}

bool TfiWait::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        SetBusy(true);
    return QDialog::event(event);
}

void TfiWait::SetBusy(bool busy) {
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}
