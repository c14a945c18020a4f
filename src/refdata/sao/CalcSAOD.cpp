/*
 * Builds and runs the dialog that gathers a plot's facts for a particular Σ.Α.Ο. rule.
 * IsEidikoSAOCase classifies the case from SAOState, DimosCode and SAOCode, then lays the dialog
 * out. On first show, FormShow snapshots the zone working record, focuses the first visible input
 * and computes. CalcEidikoSAO copies the area, the ticks and the last chosen box into an SAOBoxes
 * and hands them, with SAOState and ZoneWork, to the shared computation. It then writes back the
 * ticks and result text. Cancel restores the snapshot.
 */
#include "CalcSAOD.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/BoxExit.h"
#include "core/widgets/FieldKeys.h"
#include "core/widgets/KVEdits.h"
#include "platform/base/Fonts.h"
#include "platform/base/NumberFormat.h"
#include "platform/services/Prompts.h"
#include "refdata/sao/CalcSAODCalc.h"
#include "refdata/sao/CalcSAODLayouts.h"
#include "refdata/sao/CalcSAODParams.h"
#include "refdata/sao/CalcSAODRules.h"
#include "refdata/sao/CalcSAODState.h"
#include "refdata/zonework/ZoneWork.h"

using namespace Qt::StringLiterals;

namespace {

// Returns a plain, unframed, named QFrame; callers set its shape and shadow.
QFrame* Panel(const char* name, QWidget* parent) {
    auto* p = new QFrame(parent);
    p->setObjectName(QString::fromLatin1(name));
    return p;
}

} // namespace

TfiSAOD::TfiSAOD(QWidget* parent) : FinishedDialog(parent) {
    setObjectName(u"fiSAOD"_s);
    setWindowTitle(u"Υπολογισμός Ειδικού Σ.Α.Ο.  D..."_s);
    setFont(ScreenFont(u"MS Sans Serif"_s, 8));

    auto* Panel1 = Panel("Panel1", this);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    auto* Bevel1 = Panel("Bevel1", Panel1);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    auto* Bevel2 = Panel("Bevel2", Panel1);
    Bevel2->setFrameShape(QFrame::VLine);
    Bevel2->setFrameShadow(QFrame::Sunken);

    auto* Panel3 = Panel("Panel3", Panel1);
    Panel3->setMinimumSize(409, 305);
    BuildInputs(Panel3);

    // The result boxes: read by the block dialog, never shown.
    Panel2 = Panel("Panel2", Panel1);
    auto* Label1 = new QLabel(u"Σ.Α.Ο."_s, Panel2);
    Label1->setObjectName(u"Label1"_s);
    auto* Label2 = new QLabel(Panel2);
    Label2->setObjectName(u"Label2"_s);
    edSAO_D = new QLineEdit(Panel2);
    edSAO_D->setObjectName(u"edSAO_D"_s);
    edTelikoSAO = new QLineEdit(Panel2);
    edTelikoSAO->setObjectName(u"edTelikoSAO"_s);
    // Both result boxes are read-only and outside the focus chain, so Tab never lands on them.
    for (QLineEdit* e : {edSAO_D, edTelikoSAO}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        QFont bold = e->font();
        bold.setBold(true);
        e->setFont(bold);
    }
    auto* resultLayout = new QVBoxLayout(Panel2);
    resultLayout->addWidget(Label1);
    resultLayout->addWidget(edSAO_D);
    resultLayout->addWidget(Label2);
    resultLayout->addWidget(edTelikoSAO);
    Panel2->hide();

    btOk = new QPushButton(u"Αποδοχή"_s, Panel1);
    btOk->setObjectName(u"btOk"_s);
    btCancel = new QPushButton(u"Έξοδος"_s, Panel1);
    btCancel->setObjectName(u"btCancel"_s);
    // Not auto-default, so Enter in a box goes to the field keys rather than pressing Αποδοχή.
    for (QPushButton* b : {btOk, btCancel})
        b->setAutoDefault(false);
    connect(btOk, &QPushButton::clicked, this, &TfiSAOD::btOkClick);
    DiscardsWindow(btCancel, this);

    auto* right = new QVBoxLayout;
    right->addWidget(Panel2);
    right->addStretch();
    right->addWidget(btOk);
    right->addWidget(btCancel);
    auto* middle = new QHBoxLayout;
    middle->addWidget(Panel3, 1);
    middle->addWidget(Bevel2);
    middle->addLayout(right);
    auto* panel1Layout = new QVBoxLayout(Panel1);
    panel1Layout->addWidget(Bevel1);
    panel1Layout->addLayout(middle, 1);
    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->addWidget(Panel1);

    // The tab chain runs the area box, the eleven check boxes in number order, then the buttons.
    // Boxes the case leaves hidden cannot take focus and are passed over.
    ChainTabOrder({edTotalSurface, cb[1], cb[2], cb[3], cb[4], cb[5], cb[6], cb[7], cb[8], cb[9],
                   cb[10], cb[11], btOk, btCancel});
    InstallFieldKeys(this);
    // Only cb1 to cb10 report into chosen_, by a click here or by focus through eventFilter. cb11
    // never does, matching CalcBandChoice, which reads only boxes 1 to 10.
    for (int k = 1; k <= 10; ++k) {
        cb[size_t(k)]->installEventFilter(this);
        connect(cb[size_t(k)], &QCheckBox::clicked, this, [this, k] { chosen_ = k; });
    }
    resize(572, 401);
}

TfiSAOD::~TfiSAOD() = default;

void TfiSAOD::BuildInputs(QWidget* panel3) {
    pn1 = Panel("pn1", panel3);
    pn1->setFixedHeight(41);
    lb1 = new QLabel(u"Συνολική επιφάνεια του Οικοπέδου σε τ.μ. : "_s, pn1);
    lb1->setObjectName(u"lb1"_s);
    edTotalSurface = new TEditReal(pn1);
    edTotalSurface->setObjectName(u"edTotalSurface"_s);
    QFont bold = edTotalSurface->font();
    bold.setBold(true);
    edTotalSurface->setFont(bold);
    edTotalSurface->setFixedWidth(100);
    auto* areaLayout = new QHBoxLayout(pn1);
    areaLayout->addWidget(lb1);
    areaLayout->addWidget(edTotalSurface);
    areaLayout->addStretch();

    gb1 = new QGroupBox(panel3);
    gb1->setObjectName(u"gb1"_s);
    auto* bandLayout = new QVBoxLayout(gb1);
    bandLayout->setSpacing(2);
    // The six band boxes are created with no caption.
    for (int k = 1; k <= 6; ++k) {
        cb[size_t(k)] = new QCheckBox(gb1);
        cb[size_t(k)]->setObjectName(u"cb%1"_s.arg(k));
        cb[size_t(k)]->setMinimumWidth(361);
        bandLayout->addWidget(cb[size_t(k)]);
    }
    bandLayout->addStretch();

    pn2 = Panel("pn2", panel3);
    BuildLines();

    auto* groups = new QVBoxLayout(panel3);
    groups->setContentsMargins(0, 0, 0, 0);
    groups->addWidget(pn1);
    groups->addWidget(gb1);
    groups->addWidget(pn2);
    groups->addStretch();
    // pn1 and gb1 start hidden, so FormShow's focus choice depends on which of them the case later
    // shows.
    pn1->hide();
    gb1->hide();
}

void TfiSAOD::BuildLines() {
    for (int i = 2; i <= 9; ++i) {
        lb[size_t(i)] = new QLabel(pn2);
        lb[size_t(i)]->setObjectName(u"lb%1"_s.arg(i));
    }
    lb[2]->setText(u"Το οικόπεδο είναι εντός των ορίων του πυκνοδομημένου τμήματος είναι"_s);
    lb[3]->setText(u"2"_s);
    for (int i = 4; i <= 9; ++i)
        lb[size_t(i)]->setText(u"1"_s);
    for (int k = 7; k <= 11; ++k) {
        cb[size_t(k)] = new QCheckBox(pn2);
        cb[size_t(k)]->setObjectName(u"cb%1"_s.arg(k));
        // Of the condition boxes, only cb7 starts visible.
        cb[size_t(k)]->setVisible(k == 7);
    }
    // Called last, once lb2 to lb9 and cb7 to cb11 all exist.
    PlaceLines();
}

bool TfiSAOD::IsEidikoSAOCase() {
    // Cleared first, so a refused case leaves it false.
    CaseFound = false;
    SAODialogState& s = SAOState();
    const QString message = ClassifySAOCase(s, DimosCode, SAOCode);
    // A non-empty message means the dialog is not shown for this code; the message is put as a
    // question and the caller gets false.
    if (!message.isEmpty()) {
        ShowMessage(message, PromptKind::Question);
        return false;
    }
    SetEidikoSAOParams(s);
    // The preset value is shown with two decimals and a point before any box is read.
    edTelikoSAO->setText(SAOPointText(s.EidikoSAOValue, 2));
    SetupEidikoSAOCase();
    CaseFound = true;
    return true;
}

void TfiSAOD::showEvent(QShowEvent* e) {
    FinishedDialog::showEvent(e);
    // Show events repeat each time the dialog is shown again. shown_ limits FormShow to the first,
    // so the snapshot is taken once.
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

void TfiSAOD::FormShow() {
    edSAO_D->setText(SAOCode);
    // Taken before the CalcEidikoSAO call below changes the record, so reject can put back the
    // state from before the show.
    zoneWorkAtShow_ = ZoneWork().Image.bytes();
    // The plot area wins over the first band box, which wins over the first condition box.
    QWidget* first = nullptr;
    if (pn2->isVisibleTo(this) && cb[7]->isVisibleTo(this))
        first = cb[7];
    if (gb1->isVisibleTo(this) && cb[1]->isVisibleTo(this))
        first = cb[1];
    if (pn1->isVisibleTo(this))
        first = edTotalSurface;
    if (first)
        first->setFocus();
    // Computed once on show, so edTelikoSAO holds a value even if the user accepts at once.
    CalcEidikoSAO();
}

bool TfiSAOD::ReadPlotAreaBox(double* area) const {
    const QString text = edTotalSurface->text().trimmed();
    *area = 0;
    // An empty box counts as a valid area of 0.
    if (text.isEmpty())
        return true;
    double v = 0;
    // Text that does not parse as it stands is tried again with every '.' removed. Only when both
    // fail is it rejected, leaving area at 0.
    if (!ParseNumber(text, &v) && !ParseNumber(QString(text).remove(u'.'), &v))
        return false;
    *area = RoundTo(v, edTotalSurface->DecimalDigits());
    return true;
}

void TfiSAOD::CalcEidikoSAO() {
    SAOBoxes boxes;
    // The false result is not checked here; an unparsable area goes on as 0.
    ReadPlotAreaBox(&boxes.PlotArea);
    for (int k = 1; k <= 11; ++k)
        boxes.Ticked[size_t(k)] = cb[size_t(k)]->isChecked();
    boxes.Chosen = chosen_;
    const QString text = ::CalcEidikoSAO(SAOState(), boxes, ZoneWork());
    // The computation may narrow the ticks (one choice, one sector), so they are written back to
    // the screen.
    for (int k = 1; k <= 11; ++k)
        cb[size_t(k)]->setChecked(boxes.Ticked[size_t(k)]);
    // A ticked condition empties the area, and the box is cleared to match.
    if (boxes.PlotAreaEmptied)
        edTotalSurface->clear();
    edTelikoSAO->setText(text);
}

QString TfiSAOD::TelikoSAO() const {
    return edTelikoSAO->text();
}

void TfiSAOD::btOkClick() {
    // A plot area that is no number stops it in its box, with the box's message alone.
    RunFinished(this, [this] {
        // Recomputed from the boxes as they stand, so TelikoSAO reflects the final input.
        CalcEidikoSAO();
        accept();
    });
}

void TfiSAOD::reject() {
    // Restores only when a snapshot exists, which is once the dialog has been shown.
    if (zoneWorkAtShow_)
        ZoneWork().Image.Assign(*zoneWorkAtShow_);
    FinishedDialog::reject();
}

void TfiSAOD::keyPressEvent(QKeyEvent* e) {
    // No key cancels: only the button and the close box do.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    FinishedDialog::keyPressEvent(e);
}

bool TfiSAOD::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus by Tab, Backtab or mouse counts as a choice. Focus set by code does not, such as
        // FormShow's setFocus on cb1, which arrives as OtherFocusReason.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::MouseFocusReason)
            for (int k = 1; k <= 10; ++k)
                if (watched == cb[size_t(k)])
                    chosen_ = k;
    }
    return FinishedDialog::eventFilter(watched, event);
}
