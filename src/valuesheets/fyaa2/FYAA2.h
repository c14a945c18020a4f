#pragma once

#include "valuesheets/frame/FyaaFrame.h"

class SheetBoxes;

// The professional-premises sheet (ΦΥΑΑ 2): the ΦΥΑΑ frame with six calculation tabs built
// from its box table (Fyaa2Sheet). Every change recomputes the value; leaving a calculation
// check box computes too and marks the sheet changed.
class TfiFYAA2 : public FyaaFrame {
    Q_OBJECT
public:
    explicit TfiFYAA2(QWidget* parent = nullptr);

    void Calculate() override;

    // The form, and the act's recalculation from the record, for the kind acFyaa2.
    static void Register();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BoxClicked(const QString& name);
    void BoxExited(const QString& name);
    bool edOrofosKeyPress(const QString& typed) const;
    void edOrofosExit();

    SheetBoxes* boxes_;
    QWidget* edOrofos_;
};
