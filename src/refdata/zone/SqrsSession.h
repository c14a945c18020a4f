#pragma once

#include <QHash>
#include <QItemSelectionModel>
#include <QStringList>
#include <array>

#include "refdata/zone/SqrsModel.h"
#include "refdata/zone/SqrsRules.h"
#include "refdata/zone/ZoneHost.h"

// What the block dialog shows of a session, and the questions it asks the user; the dialog
// implements it.
class ISqrView {
public:
    virtual ~ISqrView() = default;

    virtual bool GridHasFocus() const = 0;
    // The codes and the streets of the sides of the current block, or of none.
    virtual void ShowBlock(const SqrListRow* row) = 0;
    virtual void ShowBoxes(const SqrBoxes& boxes) = 0;
    // One of the eight result texts (a member of SqrTexts) changed.
    virtual void ShowText(QString SqrTexts::*box, const QString& text) = 0;
    virtual void ShowResultBoxes(bool shown) = 0;
    virtual void ShowEidikoSOButton() = 0;
    // The position question about a side; its answer, 1 when closed without a button.
    virtual int AskPosition(int side, int choiceCount, const QStringList& streets) = 0;
};

// One use of the block and frontage dialog's rules, without its window: the listed blocks and
// the current one, the seventeen boxes, the position answers and the eight result texts, with
// the zone engine run on every change. It is the engine's host.
//
// Set up as the dialog is: PresetBlock and PresetFlags, one of the two fills, BindTetraCode,
// SetBoxes for a sheet with a block. Without a view (another period computed after the shown
// dialog) it shows nothing, never asks the position and answers from the answers it was given.
// The dialog's grid shows Model() and Selection(), so a row the user moves to is the current
// row here too.
class SqrSession : public IZoneHost {
public:
    SqrSession();
    ~SqrSession() override;
    SqrSession(const SqrSession&) = delete;
    SqrSession& operator=(const SqrSession&) = delete;

    qint16 PresetBlock = 0;
    TProsopsFlags PresetFlags{};

    void SetView(ISqrView* view) { view_ = view; }

    void FillBlocksByStreet(qint32 municipality, qint16 street);
    // The preset block alone, when it lies on the street: the row FillBlocksByStreet would make
    // current, without reading the street's other blocks.
    void FillPresetBlock(qint32 municipality, qint16 street);
    void FillBlocksFromMap(qint32 municipality, const std::array<qint32, 5>& codes);
    // From now on a change of row resets the boxes and recomputes.
    void BindTetraCode();
    // The seventeen boxes as the caller gives them (bytes 1 to 17); sides without a street stay
    // unticked. Recomputes.
    void SetBoxes(const TProsopsFlags& flags);

    // The answers to the position question, by side: those the user gave, or, without a view,
    // those to answer from (a side nobody was asked about gets 0).
    QHash<int, int> PositionAnswers() const { return answers_; }
    void SetPositionAnswers(const QHash<int, int>& answers) { answers_ = answers; }

    const SqrListRow* CurrentRow() const;
    int ListedCount() const;
    SqrTexts Texts() const { return texts_; }
    SqrBoxes Boxes() const { return boxes_; }
    // The Σ.Ο. is a particular rule's code that no rule resolved.
    bool SOUnresolved() const { return soUnresolved_; }
    void SetSOResolved() { soUnresolved_ = false; }

    SqrListModel& Model() { return model_; }
    QItemSelectionModel& Selection() { return selection_; }

    // What the user did in the dialog.
    // A frontage (group 0 D, 1 O) or position box (2) was clicked; shown: all the boxes as shown.
    void BoxClicked(int group, int index, const SqrBoxes& shown);
    void SetSecondStreetFilter(const QString& text);
    // A result box's text as the dialog's box holds it (typed, or set there).
    void TextTyped(QString SqrTexts::*box, const QString& text);
    // A new text for a result box, shown in the dialog's box.
    void SetText(QString SqrTexts::*box, const QString& text);
    // A typed value was left: T.O. and Κ again from the typed Τ.Ζ., Σ.Ε., Σ.Ο. and TSAO, once
    // they all read (the dialog refuses one that does not as its box is left).
    void TypedValuesLeft();

    // IZoneHost
    bool BlockGridHasFocus() override;
    void UntickRowBoxes(int row) override;
    void ShowResultBoxes() override;
    int AskPosition(int side, int choiceCount) override;

private:
    // The listed rows, the preset block's last listing current (else the first).
    void FillWithPreset(std::vector<SqrListRow> rows);
    void ShowList(std::vector<SqrListRow> rows, int current);
    void SelectRow(int row);
    void RowChanged();
    void Recompute();
    void ShowBlockCoefficients();
    void RunZoneEngine();
    // All but T.O., which the engine's run sets.
    void ShowTexts(const SqrTexts& t);
    void ApplyBoxes();
    void BoxesToFlags();

    SqrListModel model_;
    QItemSelectionModel selection_{&model_};
    ISqrView* view_ = nullptr;

    SqrBoxes boxes_ = SqrBoxes::Reset();
    SqrTexts texts_;
    bool busy_ = false;
    bool firstFill_ = true;
    bool bound_ = false;
    bool soUnresolved_ = false;
    QHash<int, int> answers_;
};
