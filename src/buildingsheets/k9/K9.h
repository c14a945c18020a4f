#pragma once

#include "buildingsheets/frame/KapaFrame.h"

class SheetBoxes;

// The sheet of a building of no other category (Κ9): the building sheets' frame with three
// calculation tabs built from its box table (K9Sheet). A new sheet computes nothing until a box is
// left or a check box clicked or left; each of those recomputes.
class TfiK9 : public KapaFrame {
    Q_OBJECT
public:
    explicit TfiK9(QWidget* parent = nullptr);

    void Calculate() override;

    static const KapaKind& Kind();
    // The form, and the act's recalculation from the record, for the kind acK9.
    static void Register();

private:
    SheetBoxes* boxes_;
};
