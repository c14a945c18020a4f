#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

#include "core/widgets/FinishedDialog.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TEditReal;
struct SAOLayout;

// The dialog that asks the plot's facts for a particular Σ.Α.Ο. rule and computes it: the plot
// area, a band of plot area or road width, or the legal conditions of the municipality.
//
// The block dialog creates one for each question, sets DimosCode, DimosName and SAOCode,
// and shows it only when IsEidikoSAOCase accepts. On OK the result is TelikoSAO() (the text
// of edTelikoSAO, "." as the decimal point) and the zone working record's Σ.Ο. as the
// computation left it. Cancel and the close box leave the working record as it was when the
// dialog was shown, whatever the computation on show changed.
class TfiSAOD : public FinishedDialog {
    Q_OBJECT
public:
    explicit TfiSAOD(QWidget* parent = nullptr);
    ~TfiSAOD() override;

    qint32 DimosCode = 0;
    QString DimosName;
    QString SAOCode;
    bool CaseFound = false;

    // Decides the case and lays the dialog out for it; false (after its message) when the
    // dialog is not to be shown.
    bool IsEidikoSAOCase();
    // Computes the particular Σ.Α.Ο. from the boxes as they stand.
    void CalcEidikoSAO();
    QString TelikoSAO() const;

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildInputs(QWidget* panel3);
    void BuildLines();
    void SetupEidikoSAOCase();
    void ShowPlotAreaInput(bool caption = true);
    void SetupBands(bool roadWidth);
    void ApplyLayout(const SAOLayout& layout);
    void PlaceLines();
    void FormShow();
    void btOkClick();
    // The plot area as the box shows it; false when its text is no number.
    bool ReadPlotAreaBox(double* area) const;

    QFrame* pn1 = nullptr;
    QLabel* lb1 = nullptr;
    TEditReal* edTotalSurface = nullptr;
    QGroupBox* gb1 = nullptr;
    QFrame* pn2 = nullptr;
    std::array<QCheckBox*, 12> cb{}; // [1] to [11]
    std::array<QLabel*, 10> lb{};    // [2] to [9]
    QFrame* Panel2 = nullptr;
    QLineEdit* edSAO_D = nullptr;
    QLineEdit* edTelikoSAO = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btCancel = nullptr;

    bool cb10OnLb9_ = false;
    bool shown_ = false;
    int chosen_ = 0; // the box the user last clicked or entered
    std::optional<QByteArray> zoneWorkAtShow_;
};
