/*
 * Computes the special-conditions coefficient with CalcSES from the restoration cost and the
 * property value. It recomputes whenever either box is left. A negative result enables the
 * plot-share box and button and shows the note. The result travels in SyntelestisStr as a
 * dot-separated string, which is emptied on cancel or when the result is not positive. Result
 * parses that string back. AskSpecialConditions runs the dialog modally and returns the value only
 * on accept.
 */
#include "SES.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/FieldKeys.h"
#include "core/widgets/KVEdits.h"
#include "platform/base/NumberFormat.h"
#include "platform/services/Prompts.h"
#include "refdata/zone/SpecialCoefCalc.h"
#include "refdata/zone/SpecialDialogParts.h"

using namespace Qt::StringLiterals;

TfiSES::TfiSES(QWidget* parent)
    : FinishedDialog(parent), edDapani(NumberBox(u"edDapani"_s, 2)),
      edAxia(NumberBox(u"edAxia"_s, 2)), edSyntelestis(NumberBox(u"edSyntelestis"_s, 2, true)),
      edAxiaOikopedoy(NumberBox(u"edAxiaOikopedoy"_s, 2)),
      lbAxiaOikopedoy(new QLabel(u"Αξία αναλογούντος οικοπέδου στο κτίσμα **"_s)),
      lbOikopNote(TextLabel(u"** Η δαπάνη αποκατάστασης υπερβαίνει την αξία του ακινήτου: δεν "
                            u"εφαρμόζεται συντελεστής, λαμβάνεται μόνο η αξία του αναλογούντος "
                            u"οικοπέδου, που βρίσκεται με το ΦΥΑΑ 3."_s,
                            u"lbOikopNote"_s)),
      btOikop(new QPushButton(u"Δημιουργία ΦΥΑΑ3"_s)) {
    setObjectName(u"fiSES"_s);
    setWindowTitle(u"Υπολογισμός Συντελεστή Ειδικών Συνθηκών"_s);
    btOikop->setObjectName(u"btOikop"_s);
    lbAxiaOikopedoy->setObjectName(u"lbAxiaOikopedoy"_s);

    auto* intro = new QHBoxLayout;
    intro->setSpacing(0);
    intro->addWidget(
        new QLabel(u"Ο Συντελεστής Ειδικών Συνθηκών εφαρμόζεται στις περιπτώσεις που "_s));
    auto* lbKind1 = new QLabel(u"η κατοικία ή το διαμέρισμα"_s);
    lbKind1->setObjectName(u"lbKind1"_s);
    intro->addWidget(lbKind1);
    intro->addStretch();

    // The formula, drawn as the form writes it: 1 − cost / value.
    auto* formula = new QGridLayout;
    formula->addWidget(new QLabel(u"Σ. Ειδ. Σ.  =   1 -"_s), 0, 0, 3, 1, Qt::AlignVCenter);
    formula->addWidget(new QLabel(u"Δαπάνη αποκατάστασης"_s), 0, 1, Qt::AlignHCenter);
    formula->addWidget(edDapani, 0, 2);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    formula->addWidget(line, 1, 1, 1, 2);
    formula->addWidget(new QLabel(u"Αξία Ακινήτου"_s), 2, 1, Qt::AlignHCenter);
    formula->addWidget(edAxia, 2, 2);
    formula->addWidget(new QLabel(u"  ="_s), 0, 3, 3, 1, Qt::AlignVCenter);
    formula->addWidget(edSyntelestis, 0, 4, 3, 1, Qt::AlignVCenter);
    formula->setColumnStretch(5, 1);

    auto* share = new QHBoxLayout;
    share->addWidget(lbAxiaOikopedoy);
    share->addWidget(edAxiaOikopedoy);
    share->addWidget(btOikop);
    share->addStretch();

    auto* buttons = AcceptCancelRow(this, u"BitBtn1"_s, u"BitBtn2"_s);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(intro);
    layout->addWidget(
        TextLabel(u"έχει υποστεί σοβαρές ζημιές και η αποκατάστασή της απαιτεί σημαντική "
                  u"δαπάνη. Ο συντελεστής βρίσκεται από τη δαπάνη αποκατάστασης και την αξία "
                  u"του ακινήτου :"_s));
    layout->addLayout(formula);
    layout->addLayout(share);
    layout->addWidget(lbOikopNote);
    layout->addStretch();
    layout->addLayout(buttons);

    // The plot-share widgets stay disabled until a computation comes out negative.
    edAxiaOikopedoy->setEnabled(false);
    btOikop->setEnabled(false);
    lbOikopNote->hide();
    // Both boxes share one handler, so the coefficient follows whichever of cost or value changed
    // last.
    connect(edDapani, &KVEditBase::Exited, this, &TfiSES::edDapaniExit);
    connect(edAxia, &KVEditBase::Exited, this, &TfiSES::edDapaniExit);
    // Cancel hands on no coefficient.
    connect(this, &QDialog::rejected, this, [this] { SyntelestisStr.clear(); });
    InstallFieldKeys(this);
    resize(620, 320);
}

// The handler takes whatever both boxes currently hold, so it can run before the second box has
// been filled.
void TfiSES::edDapaniExit() {
    const double s = CalcSES(edDapani->Value, edAxia->Value);
    const bool below = s < 0;
    // Below 0 no coefficient applies: nothing stale may reach the sheet.
    edSyntelestis->SetValue(below ? 0.0 : s);
    edAxiaOikopedoy->setEnabled(below);
    btOikop->setEnabled(below);
    lbOikopNote->setVisible(below);
    // A result of exactly 0 shows 0 in the box but leaves the string empty, so Result gives 0. The
    // replace keeps the stored string dot-separated whatever FormatFixed writes.
    SyntelestisStr = s > 0 ? FormatFixed(s, 2).replace(u',', u'.') : QString();
}

FinishedDialog::Figure TfiSES::Result() const {
    // The dot is turned back into a comma before NumberOr parses it. An empty string falls back to
    // 0.
    return {NumberOr(QString(SyntelestisStr).replace(u'.', u','), 0), edDapani};
}

std::optional<double> AskSpecialConditions(QWidget* parent, const TEditReal* into,
                                           const QString& caption) {
    TfiSES dialog(parent);
    // HandsOn receives a callback, so it reads the result when it needs it rather than at this
    // point.
    dialog.HandsOn(into, caption, [&dialog] { return dialog.Result(); });
    // Any result other than Accepted gives no value.
    if (Prompts().Exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Result().value;
}
