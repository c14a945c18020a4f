#pragma once

#include "core/workforms/WorkForm.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class RecordImage;
class TEditInt;
class FyaaLocationTab;
class TPersonTabs;

// The frame that the five ΦΥΑΑ sheets share: the persons' and the location tab, the header
// boxes, the value display, the keys, the changed flag, save, save-as and the close question,
// and the help sections. A sheet adds its calculation tabs and its own block of the record.
//
// States: new (key 0), changed (Modified, the main window's save notice shown), saved (key
// set, Modified cleared). A load (RecordToForm) computes nothing; whoever loads runs Calculate
// and clears Modified.
class TFyaaFrame : public WorkForm {
    Q_OBJECT
public:
    int Kind() const { return kind_; }

    void RecordToForm() final;
    void FormToRecord() final;

    TPersonTabs* Persons() const { return persons_; }
    FyaaLocationTab* Location() const { return location_; }

protected:
    TFyaaFrame(int kind, const QString& caption, QWidget* parent);

    // The sheet's calculation tab; firstField takes the focus when the tab is entered.
    void AddCalcTab(QWidget* page, const QString& caption, QWidget* firstField);
    // Once the sheet has built its boxes: keys and change events on every one of them.
    void FinishFrame();

    // The sheet's own block of the image, and the boxes it loads from it.
    virtual void SheetToRecord(RecordImage& image) const = 0;
    virtual void SheetFromRecord(const RecordImage& image) = 0;

    // The value computed: shown in lbAxia, then each person's part of it.
    void ShowValue(double value, const QString& shown);

    void ChangeDilosi();
    void LabelHelpClick(const QString& caption);

    QString SaveQuestion() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool CanCalculate = true;

private:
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
    QList<QWidget*> firstFields_; // per tab
};
