#pragma once

#include "valuesheets/frame/FyaaFrame.h"

class SheetBoxes;

// The storage room sheet (ΦΥΑΑ 4): the ΦΥΑΑ frame with three calculation tabs built from its
// box table (Fyaa4Sheet). Every change recomputes the value; leaving a calculation check box
// computes too and marks the sheet changed; the damage box asks the conditions dialog.
class TfiFYAA4 : public FyaaFrame {
    Q_OBJECT
public:
    explicit TfiFYAA4(QWidget* parent = nullptr);

    void Calculate() override;

    // The form, and the act's recalculation from the record, for the kind acFyaa4.
    static void Register();

private:
    void BoxClicked(const QString& name);

    SheetBoxes* boxes_;
};
