/*
 * Keeps the list model and selection that the dialog's grid shows, along with the boxes, the
 * result texts and the position answers. It also hosts the zone engine, which gets the session
 * itself through CalcZoneCoefficients. A change of current row reaches RowChanged; once
 * BindTetraCode has run, RowChanged resets the boxes and recomputes. Recompute writes the boxes to
 * ZoneWork's flags, shows the block's coefficients and runs the engine, and each box change ends
 * in it. While the first fill runs, row changes do not recompute; the fill recomputes once at its
 * end.
 */
#include "SqrsSession.h"

#include "refdata/store/SqrCodec.h"
#include "refdata/zone/FrontageRows.h"
#include "refdata/zone/ZoneTables.h"
#include "refdata/zone/ZoneValues.h"
#include "refdata/zonework/ZoneWork.h"

namespace {

RecordImage& Work() {
    return ZoneWork().Image;
}

} // namespace

SqrSession::SqrSession() {
    // This also fires for SelectRow, so filling or filtering the list goes through RowChanged.
    QObject::connect(&selection_, &QItemSelectionModel::currentRowChanged, &selection_,
                     [this] { RowChanged(); });
}

SqrSession::~SqrSession() = default;

void SqrSession::ShowList(std::vector<SqrListRow> rows, int current) {
    model_.SetRows(std::move(rows));
    if (model_.rowCount() > 0)
        SelectRow(current);
    // FrontCode follows the current row's street even before BindTetraCode.
    if (const SqrListRow* row = CurrentRow())
        Work().Set(LocationLayout::FrontCode, DecodeDromosCode(row->DromCode));
}

void SqrSession::SelectRow(int row) {
    // As the dialog's grid selects a row it moves to.
    selection_.setCurrentIndex(model_.index(row, 0),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void SqrSession::FillBlocksByStreet(qint32 municipality, qint16 street) {
    FillWithPreset(ListBlocksByStreet(municipality, street));
}

void SqrSession::FillPresetBlock(qint32 municipality, qint16 street) {
    FillWithPreset(ListBlockOnStreet(municipality, street, PresetBlock));
}

void SqrSession::FillWithPreset(std::vector<SqrListRow> rows) {
    int preset = -1;
    // PresetBlock 0 never matches. Example: listed blocks 5, 7, 5 with preset 5 give index 2.
    for (int i = 0; i < int(rows.size()); ++i) {
        if (PresetBlock != 0 && rows[size_t(i)].Code2 == PresetBlock)
            preset = i; // the last listing of the block
    }
    ShowList(std::move(rows), std::max(preset, 0));
    if (preset >= 0) {
        // The preset flags apply only when the preset block is listed; otherwise the boxes stay as
        // they were.
        boxes_ = SqrBoxes::FromFlags(PresetFlags);
        UntickEmptySides(boxes_, CurrentRow());
        ApplyBoxes();
    }
    Recompute();
    firstFill_ = false;
}

void SqrSession::FillBlocksFromMap(qint32 municipality, const std::array<qint32, 5>& codes) {
    ShowList(ListBlocksFromMap(municipality, codes), 0);
    Recompute();
    firstFill_ = false;
}

void SqrSession::BindTetraCode() {
    bound_ = true;
    RowChanged(); // the bound edit takes the current row's code
}

void SqrSession::SetBoxes(const TProsopsFlags& flags) {
    boxes_ = SqrBoxes::FromFlags(flags);
    UntickEmptySides(boxes_, CurrentRow());
    ApplyBoxes();
    Recompute();
}

const SqrListRow* SqrSession::CurrentRow() const {
    return model_.At(selection_.currentIndex().row());
}

int SqrSession::ListedCount() const {
    return model_.rowCount();
}

void SqrSession::RowChanged() {
    const SqrListRow* row = CurrentRow();
    if (view_)
        view_->ShowBlock(row);
    if (!bound_ || row == nullptr)
        return;
    Work().Set(LocationLayout::FrontCode, DecodeDromosCode(row->DromCode));
    // BoxClicked drops frontage clicks that arrive while busy_ is set, such as during this
    // ShowBoxes.
    busy_ = true;
    boxes_ = SqrBoxes::Reset();
    ApplyBoxes();
    busy_ = false;
    if (!firstFill_)
        Recompute();
    // The engine flags are read after the recompute, so they belong to the new row.
    if (view_ && (ZoneEngine().EidikoSOFlag1 != 0 || ZoneEngine().EidikoSOFlag2 != 0))
        view_->ShowEidikoSOButton(); // stays for the dialog's life
}

void SqrSession::Recompute() {
    BoxesToFlags();
    ShowBlockCoefficients();
    RunZoneEngine();
}

void SqrSession::ShowBlockCoefficients() {
    const SqrListRow* row = CurrentRow();
    // Nothing is shown when there is no current row or FindSqrBlock fails.
    if (row == nullptr || !FindSqrBlock(row->Code1, row->Code2))
        return;
    // BelowGround must be set from T2 before the frontage rows are built.
    Work().Set(LocationLayout::BelowGround, boxes_.T[2]);
    BuildFrontageRows();
    RunZoneEngine();
    ShowTexts(ResultTexts(ReadZoneResults(), Work().Get(LocationLayout::DimosCode)));
}

void SqrSession::RunZoneEngine() {
    // The session passes itself as the host, so the engine can call back into AskPosition,
    // UntickRowBoxes and ShowResultBoxes; soUnresolved_ is refreshed on each run.
    CalcZoneCoefficients(*this);
    const ZoneResults r = ReadZoneResults();
    soUnresolved_ = r.SOUnresolved;
    SetText(&SqrTexts::TO, TOText(r.TO));
}

void SqrSession::SetText(QString SqrTexts::*box, const QString& text) {
    texts_.*box = text;
    if (view_)
        view_->ShowText(box, text);
}

void SqrSession::TextTyped(QString SqrTexts::*box, const QString& text) {
    // Unlike SetText, this does not echo the text back to the view it came from.
    texts_.*box = text;
}

void SqrSession::ShowTexts(const SqrTexts& t) {
    for (QString SqrTexts::*box : kSqrResults) {
        if (box != &SqrTexts::TO) // the engine's run sets it
            SetText(box, t.*box);
    }
}

void SqrSession::ApplyBoxes() {
    if (view_)
        view_->ShowBoxes(boxes_);
}

void SqrSession::BoxesToFlags() {
    using namespace LocationLayout;
    for (int i = 1; i <= 7; ++i) {
        Work().Set(PropFront(i), boxes_.D[size_t(i)]);
        Work().Set(PlotFront(i), boxes_.O[size_t(i)]);
    }
    for (int i = 1; i <= 3; ++i)
        Work().Set(Position(i), boxes_.T[size_t(i)]);
}

void SqrSession::BoxClicked(int group, int index, const SqrBoxes& shown) {
    if (busy_ && group != 2)
        return;
    const int kind = ZoneEngine().ZoneSheetKind;
    // Position clicks are taken only for kinds 2 and 5; kind 5 keeps the boxes as shown, since
    // PositionRule changes only kind 2.
    if (group == 2 && kind != 2 && kind != 5)
        return;
    boxes_ = shown;
    if (group == 0)
        PropertyFrontageRule(boxes_, index, kind, CurrentRow());
    else if (group == 1)
        PlotFrontageRule(boxes_, index, CurrentRow());
    else
        PositionRule(boxes_, index, kind);
    ApplyBoxes();
    Recompute();
}

void SqrSession::SetSecondStreetFilter(const QString& text) {
    model_.SetFilter(text);
    // Selecting the first shown row goes through RowChanged, which resets the boxes once the
    // session is bound.
    if (model_.rowCount() > 0)
        SelectRow(0);
}

bool SqrSession::BlockGridHasFocus() {
    return view_ && view_->GridHasFocus();
}

void SqrSession::UntickRowBoxes(int row) {
    if (row < 1 || row > 6)
        return;
    // Called by the engine, this clears both the boxes and ZoneWork's flags for that side, since
    // no Recompute follows to copy them.
    boxes_.D[size_t(row)] = boxes_.O[size_t(row)] = false;
    Work().Set(LocationLayout::PropFront(row), false);
    Work().Set(LocationLayout::PlotFront(row), false);
    ApplyBoxes();
    if (view_)
        view_->ShowResultBoxes(false);
}

void SqrSession::ShowResultBoxes() {
    if (view_)
        view_->ShowResultBoxes(true);
}

int SqrSession::AskPosition(int side, int choiceCount) {
    // Another period's computation takes the answers of the shown dialog; it never asks, and a
    // side nobody was asked about gets no answer.
    if (view_ == nullptr)
        return answers_.value(side, 0);
    QStringList streets;
    if (const SqrListRow* row = CurrentRow()) {
        for (const QString& s : row->Dromos)
            streets << s;
    }
    const int answer = view_->AskPosition(side, choiceCount, streets);
    // A side asked again keeps only its latest answer.
    answers_[side] = answer;
    return answer;
}

void SqrSession::TypedValuesLeft() {
    SqrUserValues values;
    // When any typed value does not read, nothing in ZoneWork or the texts changes.
    if (!ReadUserValues(texts_, &values))
        return;
    ApplyUserValues(values);
    const ZoneResults r = ReadZoneResults();
    soUnresolved_ = r.SOUnresolved;
    SetText(&SqrTexts::TO, TOText(r.TO));
    SetText(&SqrTexts::K, TwoDecText(r.K));
}
