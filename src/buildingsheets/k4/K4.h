#pragma once

#include "buildingsheets/frame/KapaFrame.h"

class SheetBoxes;

// The car park and industrial building sheet (Κ4): the building sheets' frame with four
// calculation tabs built from its box table (K4Sheet). It computes as soon as it is made, so a
// new sheet shows the starting cost's value. The public auction's option switches the size
// bands' captions (and shows the last band only while ticked) on every click, before the
// computation, and after every load.
class TfiK4 : public KapaFrame {
    Q_OBJECT
public:
    explicit TfiK4(QWidget* parent = nullptr);

    void Calculate() override;

    static const KapaKind& Kind();
    // The form, and the act's recalculation from the record, for the kind acK4.
    static void Register();

private:
    SheetBoxes* boxes_;
};
