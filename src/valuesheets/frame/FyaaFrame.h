#pragma once

#include "core/workforms/WorkForm.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class RecordImage;
class TEditInt;
class TEditReal;
struct FyaaSheetPages;
class FyaaLocationTab;
class TPersonTabs;

// The frame that the five ΦΥΑΑ sheets share: the persons' and the location tab, the header
// boxes, the value display, the keys, the changed flag, save, save-as and the close question,
// and the help sections. A sheet adds its calculation tabs and its own block of the record.
//
// States: new (key 0), changed (Modified, the main window's save notice shown), saved (key
// set, Modified cleared). A load (RecordToForm) computes nothing; whoever loads runs Calculate
// and clears Modified.
//
// The value is the frame's: a sheet computes it and the frame shows it in the sheet's value box,
// lbAxia and the persons' parts. A sheet whose block is chosen but has no zone price at the
// valuation date (the location tab's notice), or whose value does not fit its box, shows none:
// the boxes stay empty, NoValueReason says why, and saving or printing asks first ("Όχι" the
// default). A sheet with no block yet is computed from the lines it has.
class TFyaaFrame : public WorkForm {
    Q_OBJECT
public:
    int Kind() const { return kind_; }

    void RecordToForm() final;
    void FormToRecord() final;
    // The working values of the valuation date, the sheet's computation, then the value.
    void Calculate() final;
    QString NoValueReason() const override { return noValueReason_; }

    TPersonTabs* Persons() const { return persons_; }
    FyaaLocationTab* Location() const { return location_; }

protected:
    TFyaaFrame(int kind, const QString& caption, QWidget* parent);

    // The sheet's calculation tab; firstField takes the focus when the tab is entered.
    void AddCalcTab(QWidget* page, const QString& caption, QWidget* firstField);
    // The box of the sheet that shows its value; set before FinishFrame.
    void SetValueBox(TEditReal* box) { valueBox_ = box; }
    // Once the sheet has built its boxes: keys and change events on every one of them.
    void FinishFrame();

    // The sheet's own block of the image, and the boxes it loads from it.
    virtual void SheetToRecord(RecordImage& image) const = 0;
    virtual void SheetFromRecord(const RecordImage& image) = 0;
    // The sheet's computation from its boxes and the working values into its boxes, the value
    // box aside; gives the value.
    virtual double CalculateSheet() = 0;
    // The sheet's printed pages, for miPrint and miPDF.
    virtual const FyaaSheetPages& Pages() const = 0;

    void ChangeDilosi();
    void LabelHelpClick(const QString& caption);

    QString SaveQuestion() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool CanCalculate = true;

private:
    // The value into the value box, lbAxia and each person's part, or none and why.
    void ShowValue(double value);
    // True when the sheet has a value, or the user goes on without one.
    bool GoOnWithoutValue(const QString& question) const;
    // miPrint (the print settings first) or miPDF, on the record as the boxes hold it.
    void PrintRoute(bool pdf);
    void miSaveClick();
    void miSaveAsClick();
    void miDispAxiaClick();
    void PageControlChange(int index);
    void NextTab(int step);

    const int kind_;
    QTabWidget* PageControl;
    QLineEdit* edEntypoDescr;
    QLineEdit* edDOY;
    QLineEdit* edEtos;
    TEditInt* edfyaaCode;
    TPersonTabs* persons_;
    FyaaLocationTab* location_;
    QGroupBox* gbAxia;
    QLabel* lbAxia;
    TEditReal* valueBox_ = nullptr;
    QString noValueReason_;
    bool tooLongTold_ = false;    // the message of a value too long was shown for it
    QList<QWidget*> firstFields_; // per tab
};
