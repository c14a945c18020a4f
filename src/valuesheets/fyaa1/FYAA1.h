#pragma once

#include "valuesheets/frame/FyaaFrame.h"

class SheetBoxes;

// The dwelling or apartment sheet (ΦΥΑΑ 1): the ΦΥΑΑ frame with five calculation tabs built
// from its box table (Fyaa1Sheet). Every change recomputes the value.
class TfiFYAA1 : public FyaaFrame {
    Q_OBJECT
public:
    explicit TfiFYAA1(QWidget* parent = nullptr);

    void Calculate() override;

    // The form, and the act's recalculation from the record, for the kind acFyaa1.
    static void Register();

private:
    void BoxClicked(const QString& name);
    void BoxExited(const QString& name);
    void edOrofosExit();
    void edTotalSurfExit();

    SheetBoxes* boxes_;
};
