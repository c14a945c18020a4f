#pragma once

#include "buildingsheets/frame/KapaFrame.h"

class SheetBoxes;

// The detached house sheet (Κ2): the building sheets' frame with three calculation tabs built from
// its box table (K2Sheet). Every box left and every check box clicked or left recomputes.
class TfiK2 : public KapaFrame {
    Q_OBJECT
public:
    explicit TfiK2(QWidget* parent = nullptr);

    void Calculate() override;

    static const KapaKind& Kind();
    // The form, and the act's recalculation from the record, for the kind acK2.
    static void Register();

private:
    SheetBoxes* boxes_;
};
