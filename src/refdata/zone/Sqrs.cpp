/*
 * Joins TfiSqr's widgets to its SqrSession in both directions. The session reaches the widgets
 * through the ISqrView calls here, and the slots here hand clicks, typed results and answers from
 * other dialogs back to it. The special SAO and SO buttons, the second-road picker and OK also
 * read ZoneWork's record and the zone engine. The widgets must exist before SetView, and the view
 * and the grid's model are let go before session_ is destroyed.
 */
#include "Sqrs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "core/widgets/BoxExit.h"
#include "core/widgets/CodePageGuard.h"
#include "core/widgets/FieldKeys.h"
#include "core/widgets/KVEditsRules.h"
#include "platform/base/NumberFormat.h"
#include "platform/services/Prompts.h"
#include "refdata/pickers/SecRoad.h"
#include "refdata/sao/CalcSAOD.h"
#include "refdata/sao/CalcSAODRules.h"
#include "refdata/zone/EidSo.h"
#include "refdata/zone/Prosanat.h"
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

TfiSqr::TfiSqr(QWidget* parent) : FinishedDialog(parent) {
    setObjectName(u"fiSqr"_s);
    // BuildWindow creates every widget that SetCaptionsByKind and the view calls touch, so it must
    // come first.
    BuildWindow();
    SetCaptionsByKind();
    session_.SetView(this);
    ShowBoxes(session_.Boxes());
    QList<QWidget*> keyed;
    // The box arrays use slots 1 to 7 (1 to 3 for cbT); slot 0 is never filled.
    for (int i = 1; i <= 7; ++i)
        keyed << cbD[size_t(i)] << cbO[size_t(i)];
    for (int i = 1; i <= 3; ++i)
        keyed << cbT[size_t(i)];
    keyed << edZoni << edTZ << edSE << edSAO << edTSAO << edSO << edTO << edK;
    InstallFieldKeysOn(keyed);
    // The coefficients go into the sheet's record as typed.
    HoldBoxesToCodePage(this);
}

TfiSqr::~TfiSqr() {
    // Its boxes, let go as it goes, judge nothing of a session that is going.
    SilenceExitRules(this);
    // The grid lets go of the session's list before the session goes.
    session_.SetView(nullptr);
    grSqr->setModel(nullptr);
}

bool TfiSqr::GridHasFocus() const {
    return grSqr->hasFocus();
}

void TfiSqr::ShowBlock(const SqrListRow* row) {
    // A null row clears both hidden codes and the six street captions. Caption 7 is not touched,
    // so it keeps the fixed text set by kind.
    edSQRDimCode->setText(row ? QString::number(row->Code1) : QString());
    edSQRTetraCode->setText(row ? QString::number(row->Code2) : QString());
    for (int n = 1; n <= 6; ++n) {
        const QString street = row ? row->Dromos[size_t(n - 1)] : QString();
        lbD[size_t(n)]->setText(street);
        lbO[size_t(n)]->setText(street);
    }
}

void TfiSqr::ShowBoxes(const SqrBoxes& boxes) {
    for (int i = 1; i <= 7; ++i) {
        cbD[size_t(i)]->setChecked(boxes.D[size_t(i)]);
        cbO[size_t(i)]->setChecked(boxes.O[size_t(i)]);
    }
    for (int i = 1; i <= 3; ++i)
        cbT[size_t(i)]->setChecked(boxes.T[size_t(i)]);
}

// Finds the box by comparing the member pointer with kSqrResults, whose order resultBoxes_
// follows. The setText also fires textChanged, which passes the text on to session_.TextTyped.
void TfiSqr::ShowText(QString SqrTexts::*box, const QString& text) {
    for (size_t i = 0; i < kSqrResults.size(); ++i) {
        if (kSqrResults[i] == box)
            resultBoxes_[i]->setText(text);
    }
}

void TfiSqr::ShowResultBoxes(bool shown) {
    for (QLabel* l : resultLabels_)
        l->setVisible(shown);
    for (QLineEdit* e : resultBoxes_)
        e->setVisible(shown);
}

void TfiSqr::ShowEidikoSOButton() {
    btEidikoSO->show();
}

int TfiSqr::AskPosition(int side, int choiceCount, const QStringList& streets) {
    return AskProsanatolismosDialog(this, choiceCount, side, streets);
}

void TfiSqr::BoxClicked(int group, int index) {
    // The clicked box has already toggled, so the whole visible state is read and handed over, and
    // the session decides what else changes.
    SqrBoxes shown;
    for (int i = 1; i <= 7; ++i) {
        shown.D[size_t(i)] = cbD[size_t(i)]->isChecked();
        shown.O[size_t(i)] = cbO[size_t(i)]->isChecked();
    }
    for (int i = 1; i <= 3; ++i)
        shown.T[size_t(i)] = cbT[size_t(i)]->isChecked();
    session_.BoxClicked(group, index, shown);
}

void TfiSqr::edSAOChange() {
    btEidikoSAO->setVisible(SAOButtonShows(Work().Get(LocationLayout::DimosCode), edSAO->text()));
}

void TfiSqr::ResultLeft(QString SqrTexts::*box, const QLineEdit* edit) {
    // A text that is no number keeps the focus in its box through RefuseExit, and nothing is
    // recomputed.
    if (!ReadResultNumber(box, edit->text())) {
        ShowMessage(KVEditsRules::NotANumberText(edit->text()), PromptKind::Warning);
        RefuseExit();
        return;
    }
    // Only these four results run the engine again when left; the other numeric results are kept
    // as typed.
    if (box == &SqrTexts::TZ || box == &SqrTexts::SE || box == &SqrTexts::SO ||
        box == &SqrTexts::TSAO)
        session_.TypedValuesLeft();
}

void TfiSqr::btEidikoSAOClick() {
    // The SAO dialog decides from the municipality code and SAO text whether it applies. When it
    // does not, nothing is shown or changed.
    RunFinished(this, [this] {
        TfiSAOD dialog(this);
        dialog.DimosCode = Work().Get(LocationLayout::DimosCode);
        dialog.DimosName = Work().Get(LocationLayout::Dimos);
        dialog.SAOCode = edSAO->text();
        if (!dialog.IsEidikoSAOCase())
            return;
        if (Prompts().Exec(dialog) != QDialog::Accepted)
            return;
        session_.SetText(&SqrTexts::TSAO, dialog.TelikoSAO());
        // Σ.Ο. is read again from the work record's ResSO, with two decimals and a dot, before the
        // recompute.
        session_.SetText(&SqrTexts::SO, SOAfterDialog());
        session_.TypedValuesLeft();
    });
}

void TfiSqr::btEidikoSOClick() {
    // With neither special rule flagged, the button does nothing.
    if (ZoneEngine().EidikoSOFlag1 == 0 && ZoneEngine().EidikoSOFlag2 == 0)
        return;
    RunFinished(this, [this] {
        TfiEidikoSo dialog(this);
        if (Prompts().Exec(dialog) == QDialog::Accepted) {
            session_.SetText(&SqrTexts::SO, SOAfterDialog());
            // Marks Σ.Ο. as settled; OK passes this state to SqrOkRefusal through SOUnresolved.
            session_.SetSOResolved();
        }
    });
}

void TfiSqr::imgSelectSecRoadClick() {
    const QString text = edSecRoad->text();
    // Fewer than three letters, an empty box included, clear the filter, so every block is listed
    // again.
    session_.SetSecondStreetFilter(text.size() < 3 ? QString() : text);
}

void TfiSqr::miSecRoadClick() {
    using namespace LocationLayout;
    // The main street's name and code are saved and written back after the road picker closes,
    // accepted or not, so the record keeps the sheet's main street.
    const QString name = Work().Get(MainName);
    const qint16 code = Work().Get(MainCode);
    TfiSecRoad dialog(this);
    const bool ok = Prompts().Exec(dialog) == QDialog::Accepted;
    Work().Set(MainName, name);
    Work().Set(MainCode, code);
    if (ok)
        session_.SetSecondStreetFilter(dialog.Road()); // whatever its length
}

void TfiSqr::miAllRoadsClick() {
    session_.SetSecondStreetFilter(QString());
}

void TfiSqr::btOkSqrClick() {
    RunFinished(this, [this] {
        const SqrTexts texts = session_.Texts();
        // SqrOkRefusal gets the sheet kind, which special buttons are showing, and whether Σ.Ο. is
        // unresolved. A non-empty text is shown and keeps the window open.
        const QString refusal =
            SqrOkRefusal(Kind(), !btEidikoSAO->isHidden(), !btEidikoSO->isHidden(),
                         session_.SOUnresolved(), texts.TSAO, texts.SO);
        if (!refusal.isEmpty()) {
            ShowMessage(refusal);
            return;
        }
        accept();
    });
}
