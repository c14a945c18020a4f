#pragma once

#include "buildingsheets/frame/KapaFrame.h"

class SheetBoxes;

// The residence sheet (Κ1): the building sheets' frame with four calculation tabs built from its
// box table (K1Sheet). Every box left and every check box clicked or left recomputes; while both
// cases Α and Β hold an area the value notes it.
class TfiK1 : public KapaFrame {
    Q_OBJECT
public:
    explicit TfiK1(QWidget* parent = nullptr);

    void Calculate() override;

    static const KapaKind& Kind();
    // The form, and the act's recalculation from the record, for the kind acK1.
    static void Register();

private:
    SheetBoxes* boxes_;
};
