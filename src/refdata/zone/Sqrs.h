#pragma once

#include <QDialog>
#include <QHash>
#include <array>
#include <optional>
#include <vector>

#include "refdata/zone/SqrsRules.h"
#include "refdata/zone/ZoneHost.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QToolButton;
class SqrListModel;

// "Εύρεση του Οικοδομικού Τετραγώνου και προσδιορισμός των Προσόψεων του Ακινήτου": the
// block of a value sheet's property, from the blocks on its main street or around a point of
// the map, with the frontages of the property and its plot and, for premises and parking, the
// position. Every change of row or box runs the zone engine and shows its eight results.
//
// Set up by the block look-up: PresetBlock and PresetFlags, one of the two fills, BindTetraCode,
// SetBoxes for a sheet with a block; then shown, or used without showing for another period.
// After OK: CurrentRow(), Texts(), Boxes() and ZoneWork as the engine left it.
class TfiSqr : public QDialog, public IZoneHost {
    Q_OBJECT
public:
    explicit TfiSqr(QWidget* parent = nullptr);
    ~TfiSqr() override;

    qint16 PresetBlock = 0;
    TProsopsFlags PresetFlags{};

    void FillBlocksByStreet(qint32 municipality, qint16 street);
    void FillBlocksFromMap(qint32 municipality, const std::array<qint32, 5>& codes);
    // From now on a change of row resets the boxes and recomputes.
    void BindTetraCode();
    // The seventeen boxes as the caller gives them (bytes 1 to 17); sides without a street stay
    // unticked. Recomputes.
    void SetBoxes(const TProsopsFlags& flags);

    // The answers the user gave to the position question, by side; a dialog used without being
    // shown answers from them and never asks.
    QHash<int, int> PositionAnswers() const { return answers_; }
    void SetSilentAnswers(const QHash<int, int>& answers);

    const TSqrListRow* CurrentRow() const;
    TSqrTexts Texts() const;
    TSqrBoxes Boxes() const { return boxes_; }
    int ListedCount() const;

    // IZoneHost
    bool BlockGridHasFocus() override;
    void UntickRowBoxes(int row) override;
    void ShowResultBoxes() override;
    int AskPosition(int side, int choiceCount) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // SqrsLayout.cpp
    void BuildWindow();
    QWidget* BuildList();
    QWidget* BuildFrontages();
    QWidget* BuildResults();
    void SetCaptionsByKind();

    void ShowList(std::vector<TSqrListRow> rows, int current);
    void edSQRTetraCodeChange();
    void ShowBlockCoefficients();
    void RunZoneEngine();
    void Recompute();
    void ShowTexts(const TSqrTexts& t, bool withTO);

    void BoxClicked(int group, int index); // group 0 D, 1 O, 2 T
    void ApplyBoxes();
    void BoxesToFlags();
    // The typed Τ.Ζ., Σ.Ε., Σ.Ο. and TSAO; false, having said why once, when one cannot be read.
    bool ReadTypedValues(const TSqrTexts& texts, TSqrUserValues* values);
    void edTSAOExit();
    void RecalcTOAndK();
    void edSAOChange();
    void btEidikoSAOClick();
    void btEidikoSOClick();
    void imgSelectSecRoadClick();
    void miSecRoadClick();
    void miAllRoadsClick();
    void SetSecondStreetFilter(const QString& text);
    void btOkSqrClick();
    void HighlightBox(QWidget* box, bool on);

    SqrListModel* model_ = nullptr;
    QTableView* grSqr = nullptr;
    QLineEdit* edSQRDimCode = nullptr;
    QLineEdit* edSQRTetraCode = nullptr;
    QGroupBox* gbProsop = nullptr;
    QGroupBox* gbProsopOikop = nullptr;
    QWidget* pnThesi = nullptr;
    QGroupBox* gbThesi = nullptr;
    std::array<QCheckBox*, 8> cbD{};
    std::array<QCheckBox*, 8> cbO{};
    std::array<QCheckBox*, 4> cbT{};
    std::array<QLabel*, 8> lbD{};
    std::array<QLabel*, 8> lbO{};
    std::array<QLabel*, 8> resultLabels_{};
    QLineEdit* edZoni = nullptr;
    QLineEdit* edTZ = nullptr;
    QLineEdit* edSE = nullptr;
    QLineEdit* edSAO = nullptr;
    QLineEdit* edTSAO = nullptr;
    QLineEdit* edSO = nullptr;
    QLineEdit* edTO = nullptr;
    QLineEdit* edK = nullptr;
    QPushButton* btEidikoSAO = nullptr;
    QPushButton* btEidikoSO = nullptr;
    QLineEdit* edSecRoad = nullptr;
    QToolButton* imgSelectSecRoad = nullptr;
    QPushButton* btSelectSynts = nullptr;
    QPushButton* btCancelSynts = nullptr;
    QMenu* PopupMenu1 = nullptr;

    TSqrBoxes boxes_ = TSqrBoxes::Reset();
    bool Busy = false;
    bool FirstFill = true;
    bool bound_ = false;
    bool soUnresolved_ = false;
    bool silent_ = false;
    QHash<int, int> answers_;
    std::optional<TSqrTexts> refusedTexts_; // refused already: not told twice
};
