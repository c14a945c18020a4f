#pragma once

#include "valuesheets/frame/FyaaFrame.h"

class SheetBoxes;

// The parking-space sheet (ΦΥΑΑ 5): the ΦΥΑΑ frame with three calculation tabs built from its
// box table (Fyaa5Sheet), and the floor table beside the floor boxes. Every change recomputes
// the value; leaving a calculation check box computes too and marks the sheet changed.
class TfiFYAA5 : public FyaaFrame {
    Q_OBJECT
public:
    explicit TfiFYAA5(QWidget* parent = nullptr);

    void Calculate() override;

    // The form, and the act's recalculation from the record, for the kind acFyaa5.
    static void Register();

private:
    void BoxClicked(const QString& name);

    SheetBoxes* boxes_;
};
