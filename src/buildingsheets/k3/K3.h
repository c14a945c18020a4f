#pragma once

#include "buildingsheets/frame/KapaFrame.h"

class SheetBoxes;

// The professional premises sheet (Κ3): the building sheets' frame with four calculation tabs
// built from its box table (K3Sheet). Every box left and every check box clicked or left
// recomputes. The area's group keeps the box just clicked; while both cases Α and Β hold an
// area the value notes it.
class TfiK3 : public KapaFrame {
    Q_OBJECT
public:
    explicit TfiK3(QWidget* parent = nullptr);

    void Calculate() override;

    static const KapaKind& Kind();
    // The form, and the act's recalculation from the record, for the kind acK3.
    static void Register();

private:
    SheetBoxes* boxes_;
};
