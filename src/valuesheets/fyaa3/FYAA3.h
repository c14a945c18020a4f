#pragma once

#include <functional>

#include "core/widgets/FinishedDialog.h"
#include "valuesheets/frame/FyaaFrame.h"

class QDialog;
class SheetBoxes;

// The plot sheet (ΦΥΑΑ 3): the ΦΥΑΑ frame with five calculation tabs built from its box table
// (Fyaa3Sheet). Every change recomputes the value. Its plot fraction has two rows that always
// show the same values (the calculation reads line 314's), and the links "Σ.Α.Ο." and "Κ1" of
// both rows open the particular SAO and K1 dialogs on the plot area, once the form's boxes hold
// as for its commands. It has no permit date.
class TfiFYAA3 : public FyaaFrame {
    Q_OBJECT
public:
    explicit TfiFYAA3(QWidget* parent = nullptr);

    void Calculate() override;

    // The form, and the act's recalculation from the record, for the kind acFyaa3.
    static void Register();

protected:
    void Loaded() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BoxClicked(const QString& name);
    void BoxExited(const QString& name);
    // Line 314's row into line 315's, or back, then the computation.
    void OikopKlasmaEnter();
    void OikopKlasmaExit();
    void GetEidikoSAO();
    void GetEidikoK();
    // The dialog's result refused at its «Αποδοχή» while it does not fit the term's boxes.
    void HandOn(FinishedDialog& dialog, const QString& caption, int term,
                const std::function<FinishedDialog::Figure()>& result);
    // The dialog shown; its result (read once it closes) above 0 goes into the fraction's term
    // in both rows; the computation runs in every case.
    void TakeParticular(QDialog& dialog, const double& result, int term);

    SheetBoxes* boxes_;
};
