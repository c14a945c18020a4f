#pragma once

#include <QHash>
#include <array>

#include "core/widgets/FinishedDialog.h"
#include "refdata/zone/SqrsRules.h"
#include "refdata/zone/SqrsSession.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QToolButton;

// "Εύρεση του Οικοδομικού Τετραγώνου και προσδιορισμός των Προσόψεων του Ακινήτου": the
// block of a value sheet's property, from the blocks on its main street or around a point of
// the map, with the frontages of the property and its plot and, for premises and parking, the
// position. Every change of row or box runs the zone engine and shows its eight results.
//
// The window of a session (SqrSession), which holds the list, the boxes, the answers and the
// results; the calls below are the session's. Set up by the block look-up through Session()
// (PresetBlock and PresetFlags), then one of the two fills, BindTetraCode, SetBoxes for a sheet
// with a block; then shown. After OK: CurrentRow(), Texts(), Boxes() and ZoneWork as the engine
// left it.
//
// The results that are numbers may be typed over; one that is no number is refused as its box is
// left, and OK, like the buttons that compute into the results, stops at it (FinishedDialog.h).
class TfiSqr : public FinishedDialog, private ISqrView {
    Q_OBJECT
public:
    explicit TfiSqr(QWidget* parent = nullptr);
    ~TfiSqr() override;

    SqrSession& Session() { return session_; }
    const SqrSession& Session() const { return session_; }

    void FillBlocksByStreet(qint32 municipality, qint16 street) {
        session_.FillBlocksByStreet(municipality, street);
    }
    void FillBlocksFromMap(qint32 municipality, const std::array<qint32, 5>& codes) {
        session_.FillBlocksFromMap(municipality, codes);
    }
    void BindTetraCode() { session_.BindTetraCode(); }
    void SetBoxes(const TProsopsFlags& flags) { session_.SetBoxes(flags); }
    QHash<int, int> PositionAnswers() const { return session_.PositionAnswers(); }
    const SqrListRow* CurrentRow() const { return session_.CurrentRow(); }
    SqrTexts Texts() const { return session_.Texts(); }
    SqrBoxes Boxes() const { return session_.Boxes(); }
    int ListedCount() const { return session_.ListedCount(); }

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

    // ISqrView
    bool GridHasFocus() const override;
    void ShowBlock(const SqrListRow* row) override;
    void ShowBoxes(const SqrBoxes& boxes) override;
    void ShowText(QString SqrTexts::*box, const QString& text) override;
    void ShowResultBoxes(bool shown) override;
    void ShowEidikoSOButton() override;
    int AskPosition(int side, int choiceCount, const QStringList& streets) override;

    void BoxClicked(int group, int index); // group 0 D, 1 O, 2 T
    void edSAOChange();
    // The exit rule of a result that is a number.
    void ResultLeft(QString SqrTexts::*box, const QLineEdit* edit);
    void btEidikoSAOClick();
    void btEidikoSOClick();
    void imgSelectSecRoadClick();
    void miSecRoadClick();
    void miAllRoadsClick();
    void btOkSqrClick();
    void HighlightBox(QWidget* box, bool on);

    SqrSession session_;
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
    std::array<QLineEdit*, 8> resultBoxes_{}; // in the order of kSqrResults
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
};
