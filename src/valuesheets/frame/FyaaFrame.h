#pragma once

#include "core/records/EntypaRecords.h"
#include "core/sheets/SheetFrame.h"
#include "valuesheets/frame/FyaaSheetCalc.h"

class FyaaLocationTab;

// The frame of the five ΦΥΑΑ sheets: the sheet frame with the location tab after the persons,
// the record CurFyaa (its location block kept on saving, as the zone procedures hold it) and
// the help file "Param\LhFYAA.TXT". A sheet adds its box table's tabs. A sheet whose block is
// chosen but has no zone price at the valuation date (the location tab's notice) shows no
// value; a sheet with no block yet is computed from the lines it has.
class FyaaFrame : public SheetFrame {
    Q_OBJECT
public:
    FyaaLocationTab* Location() const { return location_; }

protected:
    FyaaFrame(int kind, const QString& caption, const SheetPages<FyaaRecord>& pages,
              QWidget* parent);

    void Loaded() override;

    // A ΦΥΑΑ sheet's Calculate: the zone's working values of the valuation date, the sheet's
    // calculation between its boxes (RunFyaaSheet, as the act's recalculation runs it), then
    // the value shown, or none where the date gives the block no zone price or the sheet's
    // calculation gives a notice (told once while it lasts, on screen).
    template <class Sheet> void CalculateSheet(SheetBoxes& boxes) {
        const FyaaCommon common = CommonInputs();
        QString notice;
        const double value = RunFyaaSheet<Sheet>(boxes, common, &notice);
        ShowFyaaValue(value, notice);
    }

    // The damage box (check) clicked: ticked, the conditions dialog gives its
    // coefficient to the result box, or unticks it when cancelled; then the sheet computes.
    // The dialog refuses a coefficient the result box cannot hold, naming its line.
    void GetSES(SheetBoxes& boxes, const QString& check, const QString& result);

private:
    FyaaCommon CommonInputs();
    void ShowFyaaValue(double value, const QString& notice);

    FyaaLocationTab* location_;
    QString toldNotice_; // the sheet's notice last shown, while it lasts
};

// "[S] 1.4." for the label "(Βλέπε οδηγίες 4)" of sheet 1: the one or two characters from the
// 16th of the caption, less a ")".
QString FyaaHelpKey(int kind, const QString& caption);
