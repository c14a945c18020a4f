#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>

class QProgressBar;

// "Παρακαλώ περιμένετε ....": a gauge shown while a long step runs on the user-interface
// thread (saving, printing, recalculating an act's sheets). The caller creates it, shows it
// without waiting, moves the gauge as the work advances and frees it. While it is shown the
// cursor is the hourglass; once it goes, the window that had the keyboard has it again.
class TfiWait : public QDialog {
    Q_OBJECT
public:
    explicit TfiWait(QWidget* parent = nullptr);
    ~TfiWait() override;

    // Now: the gauge repaints at once, since the caller keeps the event loop busy. WithinFrame,
    // for a run of many short steps that lets messages through (LetMessagesThrough): the gauge
    // is painted at most once a screen frame, since faster paints are never seen, and a value
    // held back is painted a frame later at the latest, while messages go through.
    enum class Paint { Now, WithinFrame };
    // 0 to 100.
    void SetProgress(int percent, Paint paint = Paint::Now);
    int Progress() const { return progress_; }
    // Lets pending window messages other than the user's input through, at most once a frame:
    // the wait window stays painted and nothing typed or clicked reaches the work underneath.
    void LetMessagesThrough();
    // The milliseconds the frames are counted in: a steady clock, unless a test gives its own.
    void SetFrameClock(std::function<qint64()> clock) { frameClock_ = std::move(clock); }

Q_SIGNALS:
    // Every value the gauge takes, painted at once or not.
    void ProgressChanged(int percent);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    void SetBusy(bool busy);
    void GiveKeyboardBack();
    void PaintGauge();
    qint64 FrameClock() const;
    bool FrameDue(qint64 since) const;

    QProgressBar* const ProgressBar;
    bool busy_ = false;
    int progress_ = 0;
    QElapsedTimer steady_;
    std::function<qint64()> frameClock_;
    qint64 painted_ = -1; // when the gauge was last painted; -1: never
    qint64 passed_ = -1;  // when messages were last let through
    QTimer heldBack_;     // paints a value held back when messages go through elsewhere
    // The window that had the keyboard as the gauge appeared, and its box: they have it back
    // once the gauge goes.
    QPointer<QWidget> keyboardWindow_, keyboardBox_;
};
