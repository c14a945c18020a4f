#pragma once

#include "buildingsheets/frame/KapaFrame.h"

class SheetBoxes;

// The sheet for hotels, hospitals and charitable institutions (Κ6): the building sheets' frame
// with three calculation tabs built from its box table (K6Sheet). The auction option switches
// the categories' factors and enables the size bands (KapaFrame::FollowAuction); a new sheet is
// computed at once, a loaded one shows its stored option without computing.
class TfiK6 : public KapaFrame {
    Q_OBJECT
public:
    explicit TfiK6(QWidget* parent = nullptr);

    void Calculate() override;

    static const KapaKind& Kind();
    // The form, and the act's recalculation from the record, for the kind acK6.
    static void Register();

private:
    SheetBoxes* boxes_;
};
