#pragma once

#include "buildingsheets/frame/KapaFrame.h"

class SheetBoxes;

// The farm building and warehouse sheet (Κ5): the building sheets' frame with three calculation
// tabs (TabSheet3, TabSheet5, TabSheet6) built from its box table (K5Sheet). It computes as soon
// as it is made, so a new sheet shows the starting cost's value. The public auction's option
// switches the size bands' captions (and shows the last band only while ticked) on every click,
// before the computation, and after every load.
class TfiK5 : public KapaFrame {
    Q_OBJECT
public:
    explicit TfiK5(QWidget* parent = nullptr);

    void Calculate() override;

    static const KapaKind& Kind();
    // The form, and the act's recalculation from the record, for the kind acK5.
    static void Register();

private:
    SheetBoxes* boxes_;
};
