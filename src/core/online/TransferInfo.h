#pragma once

#include <QWidget>

#include "core/online/UpdateList.h"

class QLabel;
class QProgressBar;
class QStatusBar;

// The foot of both update windows: the status bar sbInfo with its two panels of 220 pixels
// (bytes received, total bytes) and the gauge pbInfo along the bottom.
class TransferInfo : public QWidget {
    Q_OBJECT
public:
    explicit TransferInfo(QWidget* parent);

    void Show(const UpdateProgress& progress);
    QString PanelText(int index) const;

    QStatusBar* const sbInfo;
    QProgressBar* const pbInfo;

private:
    QLabel* panels_[2] = {};
};
