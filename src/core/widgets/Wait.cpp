#include "Wait.h"

#include <QApplication>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
// A screen frame at 60 Hz.
constexpr int kFrameMs = 16;
} // namespace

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

    steady_.start();
    heldBack_.setSingleShot(true);
    connect(&heldBack_, &QTimer::timeout, this, &TfiWait::PaintGauge);
}

TfiWait::~TfiWait() {
    SetBusy(false);
    if (isVisible()) // hidden by the base class, past this class's hideEvent
        GiveKeyboardBack();
}

void TfiWait::SetProgress(int percent, Paint paint) {
    percent = qBound(0, percent, 100);
    if (percent != progress_) {
        progress_ = percent;
        Q_EMIT ProgressChanged(percent);
    } else if (!heldBack_.isActive()) {
        return; // shown already
    }
    if (paint == Paint::Now || FrameDue(painted_))
        PaintGauge();
    else if (!heldBack_.isActive())
        heldBack_.start(kFrameMs);
}

void TfiWait::LetMessagesThrough() {
    if (!FrameDue(passed_))
        return;
    if (heldBack_.isActive() && FrameDue(painted_))
        PaintGauge();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    passed_ = FrameClock();
}

void TfiWait::PaintGauge() {
    heldBack_.stop();
    // The bar paints itself at once when its shown text or fill changes.
    ProgressBar->setValue(progress_);
    painted_ = FrameClock();
}

qint64 TfiWait::FrameClock() const {
    return frameClock_ ? frameClock_() : steady_.elapsed();
}

bool TfiWait::FrameDue(qint64 since) const {
    return since < 0 || FrameClock() - since >= kFrameMs;
}

void TfiWait::showEvent(QShowEvent* event) {
    if (QApplication::activeWindow() != this) {
        keyboardWindow_ = QApplication::activeWindow();
        keyboardBox_ = QApplication::focusWidget();
    }
    QDialog::showEvent(event);
    SetBusy(true);
    painted_ = FrameClock(); // the window is painted whole as it appears
}

void TfiWait::hideEvent(QHideEvent* event) {
    SetBusy(false);
    QDialog::hideEvent(event);
    GiveKeyboardBack();
}

void TfiWait::GiveKeyboardBack() {
    // The gauge took the keyboard as it appeared; a window system may give it to any window as
    // the gauge goes.
    if (keyboardWindow_ && keyboardWindow_->isVisible()) {
        // Where the work meanwhile put it (a save that stopped at a box), else where it was.
        QWidget* box = keyboardWindow_->focusWidget();
        if (!box || !box->isVisible())
            box = keyboardBox_;
        if (box && box->window() == keyboardWindow_ && box->isVisible())
            box->setFocus(Qt::ActiveWindowFocusReason);
        keyboardWindow_->activateWindow();
    }
    keyboardWindow_ = nullptr;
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
