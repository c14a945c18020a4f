#pragma once

#include <QFrame>
#include <array>

#include "core/overview/OverviewDetails.h"

class QLabel;

// The act overview's detail pane of a saved sheet (pnAkinitaDetails): its title with the
// sheet's description (lb0) and nine captioned values (lb1 to lb9).
class PropertyDetailsPane : public QFrame {
    Q_OBJECT
public:
    explicit PropertyDetailsPane(QWidget* parent = nullptr);

    void Show(const PropertyDetails& details);
    void Clear();
    QString Text(int n) const;

private:
    std::array<QLabel*, 10> labels_{};
};
