#pragma once

#include "core/widgets/FinishedDialog.h"

class KVEditBase;
class QCheckBox;
class QLabel;

// "Υπολογισμός Ειδικού Σ.Ο.": the plot coefficient of a block under a particular Σ.Ο. case
// (EidikoSOFlag1 or EidikoSOFlag2), from the plot area, the minimum-plot boxes or the
// pre-1923 box. Created for one use: it lays itself out by the flags and the municipality in
// ZoneWork; "Αποδοχή" writes Σ.Ο. (and for some municipalities the particular-rules SO) into
// ZoneWork and closes with OK. An area that is no number its box refuses, and OK stops there
// (FinishedDialog.h); an area it needs and is not given refuses OK with a message of its own.
// Either way nothing changes.
class TfiEidikoSo : public FinishedDialog {
    Q_OBJECT
public:
    explicit TfiEidikoSo(QWidget* parent = nullptr);

    double PlotArea = 0;

private:
    void btOkClick();
    bool ReadArea();

    QLabel* const Label1;
    KVEditBase* const edSurfForSO; // whole square metres for 10331
    QCheckBox* const cbPro1923;
    QCheckBox* const cbArt1;
    QCheckBox* const cbArt2;
    const bool wholeArea_;
};
