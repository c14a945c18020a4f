#include "Sqrs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "core/widgets/FieldKeys.h"
#include "platform/base/NumberFormat.h"
#include "platform/services/Prompts.h"
#include "refdata/pickers/SecRoad.h"
#include "refdata/sao/CalcSAOD.h"
#include "refdata/sao/CalcSAODRules.h"
#include "refdata/store/SqrCodec.h"
#include "refdata/zone/EidSo.h"
#include "refdata/zone/FrontageRows.h"
#include "refdata/zone/Prosanat.h"
#include "refdata/zone/SqrsModel.h"
#include "refdata/zone/ZoneTables.h"
#include "refdata/zone/ZoneValues.h"
#include "refdata/zonework/ZoneWork.h"

using namespace Qt::StringLiterals;

namespace {

RecordImage& Work() {
    return ZoneWork().Image;
}

int Kind() {
    return ZoneEngine().ZoneSheetKind;
}

// After the particular dialogs Σ.Ο. is written with two decimals, also when it is 0.
QString SOAfterDialog() {
    return FormatFixed(Work().Get(LocationLayout::ResSO), 2).replace(u',', u'.');
}

} // namespace

TfiSqr::TfiSqr(QWidget* parent) : QDialog(parent) {
    setObjectName(u"fiSqr"_s);
    BuildWindow();
    SetCaptionsByKind();
    ApplyBoxes();
    QList<QWidget*> keyed;
    for (int i = 1; i <= 7; ++i)
        keyed << cbD[size_t(i)] << cbO[size_t(i)];
    for (int i = 1; i <= 3; ++i)
        keyed << cbT[size_t(i)];
    keyed << edZoni << edTZ << edSE << edSAO << edTSAO << edSO << edTO << edK;
    InstallFieldKeysOn(keyed);
}

TfiSqr::~TfiSqr() = default;

void TfiSqr::ShowList(std::vector<TSqrListRow> rows, int current) {
    model_->SetRows(std::move(rows));
    if (model_->rowCount() > 0)
        grSqr->setCurrentIndex(model_->index(current, 0));
    if (const TSqrListRow* row = CurrentRow())
        Work().Set(LocationLayout::FrontCode, DecodeDromosCode(row->DromCode));
}

void TfiSqr::FillBlocksByStreet(qint32 municipality, qint16 street) {
    std::vector<TSqrListRow> rows = ListBlocksByStreet(municipality, street);
    int preset = -1;
    for (int i = 0; i < int(rows.size()); ++i) {
        if (PresetBlock != 0 && rows[size_t(i)].Code2 == PresetBlock)
            preset = i; // the last listing of the block
    }
    ShowList(std::move(rows), std::max(preset, 0));
    if (preset >= 0) {
        boxes_ = TSqrBoxes::FromFlags(PresetFlags);
        UntickEmptySides(boxes_, CurrentRow());
        ApplyBoxes();
    }
    Recompute();
    FirstFill = false;
}

void TfiSqr::FillBlocksFromMap(qint32 municipality, const std::array<qint32, 5>& codes) {
    ShowList(ListBlocksFromMap(municipality, codes), 0);
    Recompute();
    FirstFill = false;
}

void TfiSqr::BindTetraCode() {
    bound_ = true;
    edSQRTetraCodeChange(); // the bound edit takes the current row's code
}

void TfiSqr::SetBoxes(const TProsopsFlags& flags) {
    boxes_ = TSqrBoxes::FromFlags(flags);
    UntickEmptySides(boxes_, CurrentRow());
    ApplyBoxes();
    Recompute();
}

void TfiSqr::SetSilentAnswers(const QHash<int, int>& answers) {
    silent_ = true;
    answers_ = answers;
}

const TSqrListRow* TfiSqr::CurrentRow() const {
    return model_->At(grSqr->currentIndex().row());
}

int TfiSqr::ListedCount() const {
    return model_->rowCount();
}

TSqrTexts TfiSqr::Texts() const {
    return {edZoni->text(), edTZ->text(), edSE->text(), edSAO->text(),
            edTSAO->text(), edSO->text(), edTO->text(), edK->text()};
}

void TfiSqr::edSQRTetraCodeChange() {
    const TSqrListRow* row = CurrentRow();
    edSQRDimCode->setText(row ? QString::number(row->Code1) : QString());
    edSQRTetraCode->setText(row ? QString::number(row->Code2) : QString());
    for (int n = 1; n <= 6; ++n) {
        const QString street = row ? row->Dromos[size_t(n - 1)] : QString();
        lbD[size_t(n)]->setText(street);
        lbO[size_t(n)]->setText(street);
    }
    if (!bound_ || row == nullptr)
        return;
    Work().Set(LocationLayout::FrontCode, DecodeDromosCode(row->DromCode));
    Busy = true;
    boxes_ = TSqrBoxes::Reset();
    ApplyBoxes();
    Busy = false;
    if (!FirstFill)
        Recompute();
    if (ZoneEngine().EidikoSOFlag1 != 0 || ZoneEngine().EidikoSOFlag2 != 0)
        btEidikoSO->show(); // stays for the dialog's life
}

void TfiSqr::Recompute() {
    BoxesToFlags();
    ShowBlockCoefficients();
    RunZoneEngine();
}

void TfiSqr::ShowBlockCoefficients() {
    const TSqrListRow* row = CurrentRow();
    if (row == nullptr || !FindSqrBlock(row->Code1, row->Code2))
        return;
    Work().Set(LocationLayout::BelowGround, cbT[2]->isChecked());
    BuildFrontageRows();
    RunZoneEngine();
    ShowTexts(ResultTexts(ReadZoneResults(), Work().Get(LocationLayout::DimosCode)), false);
}

void TfiSqr::RunZoneEngine() {
    CalcZoneCoefficients(*this);
    const ZoneResults r = ReadZoneResults();
    soUnresolved_ = r.SOUnresolved;
    edTO->setText(TOText(r.TO));
}

void TfiSqr::ShowTexts(const TSqrTexts& t, bool withTO) {
    edZoni->setText(t.Zoni);
    edTZ->setText(t.TZ);
    edSE->setText(t.SE);
    edSAO->setText(t.SAO);
    edTSAO->setText(t.TSAO);
    edSO->setText(t.SO);
    edK->setText(t.K);
    if (withTO)
        edTO->setText(t.TO);
    refusedTexts_.reset();
}

void TfiSqr::ApplyBoxes() {
    for (int i = 1; i <= 7; ++i) {
        cbD[size_t(i)]->setChecked(boxes_.D[size_t(i)]);
        cbO[size_t(i)]->setChecked(boxes_.O[size_t(i)]);
    }
    for (int i = 1; i <= 3; ++i)
        cbT[size_t(i)]->setChecked(boxes_.T[size_t(i)]);
}

void TfiSqr::BoxesToFlags() {
    using namespace LocationLayout;
    for (int i = 1; i <= 7; ++i) {
        Work().Set(PropFront(i), boxes_.D[size_t(i)]);
        Work().Set(PlotFront(i), boxes_.O[size_t(i)]);
    }
    for (int i = 1; i <= 3; ++i)
        Work().Set(Position(i), boxes_.T[size_t(i)]);
}

void TfiSqr::BoxClicked(int group, int index) {
    if (Busy && group != 2)
        return;
    const int kind = Kind();
    if (group == 2 && kind != 2 && kind != 5)
        return;
    for (int i = 1; i <= 7; ++i) {
        boxes_.D[size_t(i)] = cbD[size_t(i)]->isChecked();
        boxes_.O[size_t(i)] = cbO[size_t(i)]->isChecked();
    }
    for (int i = 1; i <= 3; ++i)
        boxes_.T[size_t(i)] = cbT[size_t(i)]->isChecked();
    if (group == 0)
        PropertyFrontageRule(boxes_, index, kind, CurrentRow());
    else if (group == 1)
        PlotFrontageRule(boxes_, index, CurrentRow());
    else
        PositionRule(boxes_, index, kind);
    ApplyBoxes();
    Recompute();
}

bool TfiSqr::BlockGridHasFocus() {
    return !silent_ && grSqr->hasFocus();
}

void TfiSqr::UntickRowBoxes(int row) {
    if (row < 1 || row > 6)
        return;
    boxes_.D[size_t(row)] = boxes_.O[size_t(row)] = false;
    Work().Set(LocationLayout::PropFront(row), false);
    Work().Set(LocationLayout::PlotFront(row), false);
    ApplyBoxes();
    for (QLabel* l : resultLabels_)
        l->hide();
    for (QLineEdit* e : {edZoni, edTZ, edSE, edSAO, edTSAO, edSO, edTO, edK})
        e->hide();
}

void TfiSqr::ShowResultBoxes() {
    for (QLabel* l : resultLabels_)
        l->show();
    for (QLineEdit* e : {edZoni, edTZ, edSE, edSAO, edTSAO, edSO, edTO, edK})
        e->show();
}

int TfiSqr::AskPosition(int side, int choiceCount) {
    // Another period's recomputation takes the answers of the shown dialog; it never asks,
    // and a side nobody was asked about gets no answer.
    if (silent_)
        return answers_.value(side, 0);
    QStringList streets;
    if (const TSqrListRow* row = CurrentRow()) {
        for (const QString& s : row->Dromos)
            streets << s;
    }
    const int answer = AskProsanatolismosDialog(this, choiceCount, side, streets);
    answers_[side] = answer;
    return answer;
}

bool TfiSqr::ReadTypedValues(const TSqrTexts& texts, TSqrUserValues* values) {
    if (const std::optional<QString> refused = ReadUserValues(texts, values)) {
        if (refusedTexts_ != texts)
            ShowMessage(*refused, PromptKind::Warning);
        refusedTexts_ = texts;
        return false;
    }
    return true;
}

void TfiSqr::edTSAOExit() {
    TSqrUserValues values;
    const TSqrTexts texts = Texts();
    if (!ReadTypedValues(texts, &values))
        return;
    refusedTexts_.reset();
    ApplyUserValues(values);
    const ZoneResults r = ReadZoneResults();
    soUnresolved_ = r.SOUnresolved;
    edTO->setText(TOText(r.TO));
    edK->setText(TwoDecText(r.K));
}

void TfiSqr::RecalcTOAndK() {
    edTSAOExit();
}

void TfiSqr::edSAOChange() {
    btEidikoSAO->setVisible(SAOButtonShows(Work().Get(LocationLayout::DimosCode), edSAO->text()));
}

void TfiSqr::btEidikoSAOClick() {
    TfiSAOD dialog(this);
    dialog.DimosCode = Work().Get(LocationLayout::DimosCode);
    dialog.DimosName = Work().Get(LocationLayout::Dimos);
    dialog.SAOCode = edSAO->text();
    if (!dialog.IsEidikoSAOCase())
        return;
    if (Prompts().Exec(dialog) != QDialog::Accepted)
        return;
    edTSAO->setText(dialog.TelikoSAO());
    edSO->setText(SOAfterDialog());
    RecalcTOAndK();
}

void TfiSqr::btEidikoSOClick() {
    if (ZoneEngine().EidikoSOFlag1 == 0 && ZoneEngine().EidikoSOFlag2 == 0)
        return;
    TfiEidikoSo dialog(this);
    if (Prompts().Exec(dialog) == QDialog::Accepted) {
        edSO->setText(SOAfterDialog());
        soUnresolved_ = false;
    }
}

void TfiSqr::imgSelectSecRoadClick() {
    const QString text = edSecRoad->text();
    SetSecondStreetFilter(text.size() < 3 ? QString() : text);
}

void TfiSqr::miSecRoadClick() {
    using namespace LocationLayout;
    const QString name = Work().Get(MainName);
    const qint16 code = Work().Get(MainCode);
    TfiSecRoad dialog(this);
    const bool ok = Prompts().Exec(dialog) == QDialog::Accepted;
    Work().Set(MainName, name);
    Work().Set(MainCode, code);
    if (ok)
        SetSecondStreetFilter(dialog.Road()); // whatever its length
}

void TfiSqr::miAllRoadsClick() {
    SetSecondStreetFilter(QString());
}

void TfiSqr::SetSecondStreetFilter(const QString& text) {
    model_->SetFilter(text);
    if (model_->rowCount() > 0)
        grSqr->setCurrentIndex(model_->index(0, 0));
}

void TfiSqr::btOkSqrClick() {
    TSqrUserValues values;
    const TSqrTexts texts = Texts();
    if (!ReadTypedValues(texts, &values))
        return;
    const QString refusal = SqrOkRefusal(Kind(), !btEidikoSAO->isHidden(), !btEidikoSO->isHidden(),
                                         soUnresolved_, texts.TSAO, texts.SO);
    if (!refusal.isEmpty()) {
        ShowMessage(refusal);
        return;
    }
    accept();
}
