#pragma once

#include "buildingsheets/frame/KapaFrame.h"

class SheetBoxes;

// The school buildings' sheet (Κ7): the building sheets' frame with three calculation tabs built
// from its box table (K7Sheet). A new sheet computes nothing until a box is left or ticked; every
// save writes the persons' copies, as the act's recalculation does.
class TfiK7 : public KapaFrame {
    Q_OBJECT
public:
    explicit TfiK7(QWidget* parent = nullptr);

    void Calculate() override;

    static const KapaKind& Kind();
    // The form, and the act's recalculation from the record, for the kind acK7.
    static void Register();

private:
    SheetBoxes* boxes_;
};
