/*
 * Shows the special S.O. dialog, whose fields depend on EidikoSOFlag1 and on the municipality code
 * in the work record's SAO key; both are read once, when the dialog is built. On OK the work
 * record's zone, S.O. and base S.O., the engine flags, the three check boxes and, when needed, the
 * plot area go into CalcEidikoSoDialog. The new S.O. and base S.O. are written back into the work
 * record before the dialog is accepted. If a needed area is missing, the dialog stays open with a
 * warning.
 */
#include "EidSo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/BoxExit.h"
#include "core/widgets/FieldKeys.h"
#include "core/widgets/KVEdits.h"
#include "platform/base/NumberFormat.h"
#include "platform/services/Prompts.h"
#include "refdata/zone/SpecialCoefCalc.h"
#include "refdata/zone/ZoneValues.h"
#include "refdata/zonework/ZoneWork.h"

using namespace Qt::StringLiterals;

namespace {

int Municipality() {
    return ZoneWork().SAOKey().DimCode;
}

// Whole-number areas are asked for only when EidikoSOFlag1 is set and the municipality code is
// 10331.
bool WholeArea() {
    return ZoneEngine().EidikoSOFlag1 != 0 && Municipality() == 10331;
}

// A whole area gets a TEditInt; any other area gets a TEditFloat with 2 decimals.
KVEditBase* MakeAreaBox(bool whole) {
    if (whole)
        return new TEditInt;
    auto* box = new TEditFloat;
    box->SetDecimalDigits(2);
    return box;
}

QCheckBox* Check(const QString& name, const QString& text) {
    auto* box = new QCheckBox(text);
    box->setObjectName(name);
    return box;
}

} // namespace

TfiEidikoSo::TfiEidikoSo(QWidget* parent)
    : FinishedDialog(parent), Label1(new QLabel(u"Δώστε την επιφάνεια του οικοπέδου σε τ.μ."_s)),
      edSurfForSO(MakeAreaBox(WholeArea())),
      cbPro1923(Check(u"cbPro1923"_s,
                      u"Το οικοδομικό τετράγωνο ανήκει σε οικισμό προϋφιστάμενο του 1923"_s)),
      cbArt1(Check(u"cbArt1"_s, u"Η αρτιότητα είναι 1000 τ.μ. (συνεκ. τμήμα)"_s)),
      cbArt2(Check(u"cbArt2"_s, u"Η αρτιότητα είναι 2000 τ.μ. (μη συνεκ. τμήμα)"_s)),
      wholeArea_(WholeArea()) {
    setObjectName(u"fiEidikoSo"_s);
    setWindowTitle(u"Υπολογισμός Ειδικού Σ.Ο."_s);
    Label1->setObjectName(u"Label1"_s);
    edSurfForSO->setObjectName(u"edSurfForSO"_s);
    edSurfForSO->setFixedWidth(120);
    auto* btOk = new QPushButton(u"Αποδοχή"_s);
    btOk->setObjectName(u"btOk"_s);
    btOk->setDefault(true);
    auto* btCancel = new QPushButton(u"Έξοδος"_s);
    btCancel->setObjectName(u"btCancel"_s);

    auto* area = new QHBoxLayout;
    area->addWidget(Label1);
    area->addWidget(edSurfForSO);
    area->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btOk);
    buttons->addWidget(btCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(area);
    layout->addWidget(cbPro1923);
    layout->addWidget(cbArt1);
    layout->addWidget(cbArt2);
    layout->addStretch();
    layout->addLayout(buttons);

    // The layout follows the particular case the engine met.
    cbArt1->hide();
    // With flag 1 off, the area and the pre-1923 box show. With flag 1 on and code 10331, only the
    // area shows. With flag 1 on and any other code, only the two lot-size boxes show, with the
    // 500 and 1000 texts for code 769.
    cbArt2->hide();
    if (ZoneEngine().EidikoSOFlag1 != 0) {
        cbPro1923->hide();
        if (Municipality() != 10331) {
            Label1->hide();
            edSurfForSO->hide();
            cbArt1->show();
            cbArt2->show();
            if (Municipality() == 769) {
                cbArt1->setText(u"Η αρτιότητα είναι 500 τ.μ. (συνεκ. τμήμα)"_s);
                cbArt2->setText(u"Η αρτιότητα είναι 1000 τ.μ. (μη συνεκ. τμήμα)"_s);
            }
        }
    }
    connect(btOk, &QPushButton::clicked, this, &TfiEidikoSo::btOkClick);
    DiscardsWindow(btCancel, this);
    InstallFieldKeys(this);
    resize(560, 200);
}

// Whole areas go through toInt, so "1.200" is refused there. Otherwise every '.' is removed before
// ParseNumber, turning "1.250" into "1250". PlotArea changes only on success and keeps its earlier
// value otherwise.
bool TfiEidikoSo::ReadArea() {
    const QString text = edSurfForSO->text().trimmed();
    bool ok = !text.isEmpty();
    double area = 0;
    if (ok && wholeArea_)
        area = text.toInt(&ok);
    else if (ok)
        ok = ParseNumber(QString(text).remove(u'.'), &area);
    if (ok)
        PlotArea = area;
    return ok;
}

void TfiEidikoSo::btOkClick() {
    RunFinished(this, [this] {
        ZoneEngineValues& s = ZoneEngine();
        RecordImage& w = ZoneWork().Image;
        EidikoSoInput in;
        in.municipality = Municipality();
        in.zone = w.Get(LocationLayout::ResZone);
        in.so = w.Get(LocationLayout::ResSO);
        in.baseSO = w.Get(ZoneWorkLayout::EidikoSO);
        in.flag1 = s.EidikoSOFlag1 != 0;
        in.flag2 = s.EidikoSOFlag2 != 0;
        in.art1 = cbArt1->isChecked();
        in.art2 = cbArt2->isChecked();
        in.pre1923 = cbPro1923->isChecked();
        // A text that is no number its box has refused already; here it is an empty box.
        if (EidikoSoNeedsArea(in) && !ReadArea()) {
            ShowMessage(u"Δώστε την επιφάνεια του οικοπέδου σε τ.μ. (ένας αριθμός%1)."_s.arg(
                            wholeArea_ ? u" χωρίς δεκαδικά"_s : QString()),
                        PromptKind::Warning);
            edSurfForSO->setFocus();
            return;
        }
        // When the calculation needs no area, PlotArea is passed as it stands.
        in.plotArea = PlotArea;
        const EidikoSoResult r = CalcEidikoSoDialog(in);
        // The record is written and the dialog accepted only on this path; a refused area returns
        // earlier and leaves both untouched.
        w.Set(LocationLayout::ResSO, r.so);
        w.Set(ZoneWorkLayout::EidikoSO, r.baseSO);
        accept();
    });
}
