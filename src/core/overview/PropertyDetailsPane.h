#pragma once

#include <QFrame>
#include <array>

#include "core/overview/OverviewDetails.h"

class QLabel;

// The act overview's detail pane of a saved sheet (pnAkinitaDetails): its title with the
// sheet's description (lb0) and nine captioned values (lb1 to lb9).
class TPropertyDetailsPane : public QFrame {
    Q_OBJECT
public:
    explicit TPropertyDetailsPane(QWidget* parent = nullptr);

    void Show(const TPropertyDetails& details);
    void Clear();
    QString Text(int n) const;

private:
    std::array<QLabel*, 10> labels_{};
};
