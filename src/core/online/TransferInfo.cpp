/*
 * Builds the status bar with two fixed-width text panels above a thin gauge, stacked with no
 * margins or spacing, and Show copies an UpdateProgress into them.
 */
#include "TransferInfo.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QVBoxLayout>

TransferInfo::TransferInfo(QWidget* parent)
    : QWidget(parent), sbInfo(new QStatusBar(this)), pbInfo(new QProgressBar(this)) {
    sbInfo->setObjectName(QStringLiteral("sbInfo"));
    sbInfo->setSizeGripEnabled(false);
    for (int i = 0; i < 2; ++i) {
        panels_[i] = new QLabel(sbInfo);
        panels_[i]->setObjectName(QStringLiteral("sbInfoPanel%1").arg(i + 1));
        panels_[i]->setFixedWidth(220);
        sbInfo->addWidget(panels_[i]);
    }
    pbInfo->setObjectName(QStringLiteral("pbInfo"));
    pbInfo->setRange(0, 100);
    pbInfo->setValue(0);
    pbInfo->setTextVisible(false);
    pbInfo->setFixedHeight(16);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(sbInfo);
    layout->addWidget(pbInfo);
}

void TransferInfo::Show(const UpdateProgress& progress) {
    panels_[0]->setText(progress.ReceivedText());
    panels_[1]->setText(progress.TotalText());
    // While Percent gives nothing, because no total is known yet, the gauge keeps its last value;
    // a percent above 100 is clamped.
    if (const std::optional<int> percent = progress.Percent())
        pbInfo->setValue(qBound(0, *percent, 100));
}

// index must be 0 or 1; it is not checked.
QString TransferInfo::PanelText(int index) const {
    return panels_[index]->text();
}
