#pragma once

#include <QDialog>

class QProgressBar;

// "Παρακαλώ περιμένετε ....": a gauge shown while a long step runs on the user-interface
// thread (saving, printing, recalculating an act's sheets). The caller creates it, shows it
// without waiting, moves the gauge as the work advances and frees it. While it is shown the
// cursor is the hourglass.
class TfiWait : public QDialog {
    Q_OBJECT
public:
    explicit TfiWait(QWidget* parent = nullptr);
    ~TfiWait() override;

    // 0 to 100; the gauge repaints at once, since the caller keeps the event loop busy.
    void SetProgress(int percent);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    void SetBusy(bool busy);

    QProgressBar* const ProgressBar;
    bool busy_ = false;
};
