#pragma once

#include "valuesheets/frame/FyaaFrame.h"

class SheetBoxes;

// The dwelling or apartment sheet (ΦΥΑΑ 1): the frame with five calculation pages built from
// its box table. Every change recomputes the value.
class TfiFYAA1 : public TFyaaFrame {
    Q_OBJECT
public:
    explicit TfiFYAA1(QWidget* parent = nullptr);

protected:
    void SheetToRecord(RecordImage& image) const override;
    void SheetFromRecord(const RecordImage& image) override;
    double CalculateSheet() override;
    const FyaaSheetPages& Pages() const override;

private:
    void BoxClicked(const QString& name);
    void BoxExited(const QString& name);
    void edOrofosExit();
    void edTotalSurfExit();
    void GetSES();
    QString AdeiaDateShown() const;

    SheetBoxes* boxes_;
};
