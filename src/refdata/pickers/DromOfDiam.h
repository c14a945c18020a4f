#pragma once

#include "core/pickers/PickerForm.h"

// The streets of the municipal districts of Athens and Thessaloniki together, for a sheet that
// has no municipality yet. The caller fills the rows, fits, sorts by column 1 and shows the
// window; on 1 it reads columns 1 and 3 of the current row.
//
// Columns: 0 street code, 1 street name (shown form), 2 district name, 3 district code, 4 and
// 5 empty, 6 the search marker; only 1 and 2 are shown.
class TfiDromOfDiam : public PickerForm {
    Q_OBJECT
public:
    explicit TfiDromOfDiam(QWidget* parent = nullptr);
};
