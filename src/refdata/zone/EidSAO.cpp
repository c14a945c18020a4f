/*
 * Lays out the two cases of the special SAO as grids of caption, box and the operator that
 * follows. Leaving any of the seven input boxes runs Calculate, which gathers every box into one
 * EidikoSAOInput. It hands that to CalcEidikoSAO, shows SAO* and SAO** in the two result boxes,
 * and chooses TelikoSAO from what they show. Preset fills case a's SAO and plot area and
 * recomputes.
 */
#include "EidSAO.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/widgets/FieldKeys.h"
#include "core/widgets/KVEdits.h"
#include "refdata/zone/SpecialCoefCalc.h"
#include "refdata/zone/SpecialDialogParts.h"

using namespace Qt::StringLiterals;

namespace {

// One line of a formula: its caption, its box, what follows the box.
void AddLine(QGridLayout* grid, const QString& caption, QWidget* box, const QString& after = {}) {
    // Each call takes the next row of the grid, so the lines appear in the order the calls are
    // made.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(box, row, 1);
    // The trailing operator text goes in column 2 only when given; the stretch on column 3 keeps
    // the three columns packed to the left.
    if (!after.isEmpty())
        grid->addWidget(new QLabel(after), row, 2);
}

} // namespace

TfiEidikoSAO::TfiEidikoSAO(QWidget* parent)
    : FinishedDialog(parent), edEidSAO(NumberBox(u"edEidSAO"_s, 4)),
      edEpif1(NumberBox(u"edEpif1"_s, 3)), edEidEpifania(NumberBox(u"edEidEpifania"_s, 3)),
      edTelikoSAO1(NumberBox(u"edTelikoSAO1"_s, 4, true)), edEidSAO1(NumberBox(u"edEidSAO1"_s, 4)),
      edEpif2(NumberBox(u"edEpif2"_s, 3)), edEpif3(NumberBox(u"edEpif3"_s, 3)),
      edEidEpifania1(NumberBox(u"edEidEpifania1"_s, 3)),
      edTelikoSAO2(NumberBox(u"edTelikoSAO2"_s, 4, true)) {
    setObjectName(u"fiEidikoSAO"_s);
    setWindowTitle(u"Υπολογισμός Ειδικού ΣΑΟ"_s);

    auto* caseA = new QGroupBox;
    auto* a = new QVBoxLayout(caseA);
    a->addWidget(TextLabel(u"α) Στο κτίριο υπάρχει όροφος ή όροφοι που δεν έχουν προσμετρηθεί "
                           u"στο συντελεστή δόμησης (Σ.Δ.), ως νέος ΣΑΟ λαμβάνεται :"_s));
    auto* gridA = new QGridLayout;
    AddLine(gridA, u"Σ.Α.Ο. των πινάκων"_s, edEidSAO, u" +"_s);
    AddLine(gridA, u"Επιφάνεια ορόφων που δεν προσμετρήθηκαν στο Σ.Δ."_s, edEpif1, u" Χ   0,50 "_s);
    AddLine(gridA, u"διά την Επιφάνεια Οικοπέδου"_s, edEidEpifania);
    AddLine(gridA, u"Σ.Α.Ο.*  = "_s, edTelikoSAO1);
    gridA->setColumnStretch(3, 1);
    a->addLayout(gridA);

    auto* caseB = new QGroupBox;
    auto* b = new QVBoxLayout(caseB);
    b->addWidget(
        TextLabel(u"β) Έχει γίνει μεταφορά συντελεστή δόμησης (Σ.Δ.) σε συγκεκριμένο οικόπεδο "
                  u"(ωφελούμενο), τότε ο παραπάνω Σ.Α.Ο.* προσαυξάνεται κατά το λόγο της συνολικής "
                  u"μεταφερόμενης δομήσιμης επιφάνειας προς το εμβαδόν του ωφελούμενου οικοπέδου. "
                  u"Δηλαδή :"_s));
    auto* gridB = new QGridLayout;
    AddLine(gridB, u"Σ.Α.Ο."_s, edEidSAO1, u" +"_s);
    AddLine(gridB, u"Επιφάνεια ορόφων που δεν προσμετρήθηκαν στο Σ.Δ."_s, edEpif2,
            u" Χ  0,50  +"_s);
    AddLine(gridB, u"Μεταφερόμενη δομήσιμη επιφάνεια"_s, edEpif3);
    AddLine(gridB, u"διά το εμβαδόν του ωφελούμενου οικοπέδου"_s, edEidEpifania1);
    AddLine(gridB, u"Σ.Α.Ο.**  = "_s, edTelikoSAO2);
    gridB->setColumnStretch(3, 1);
    b->addLayout(gridB);

    auto* buttons = AcceptCancelRow(this, u"btOK"_s, u"btCancel"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caseA);
    layout->addWidget(caseB);
    layout->addLayout(buttons);

    // Only the input boxes are connected; the two result boxes are filled by Calculate and never
    // trigger it.
    for (TEditFloat* box :
         {edEidSAO, edEpif1, edEidEpifania, edEidSAO1, edEpif2, edEpif3, edEidEpifania1})
        connect(box, &KVEditBase::Exited, this, &TfiEidikoSAO::Calculate);
    InstallFieldKeys(this);
    resize(640, 460);
}

// Only case a's boxes are preset; case b's SAO and its benefiting plot's area stay as the user
// leaves them.
void TfiEidikoSAO::Preset(double sao, double plotArea) {
    edEidSAO->SetValue(sao);
    edEidEpifania->SetValue(plotArea);
    Calculate();
}

FinishedDialog::Figure TfiEidikoSAO::Result() const {
    // The box chosen follows the same test as TelikoSAO. When SAO** shows 0, the figure comes from
    // case a, so edEidSAO is named.
    return {TelikoSAO, edTelikoSAO2->Value > 0 ? edEidSAO1 : edEidSAO};
}

// TelikoSAO takes SAO** only when that box shows more than 0. A zero or negative SAO** falls back
// to SAO*.
void TfiEidikoSAO::Calculate() {
    EidikoSAOInput in;
    in.sao = edEidSAO->Value;
    in.notCounted = edEpif1->Value;
    in.plotArea = edEidEpifania->Value;
    in.sao1 = edEidSAO1->Value;
    in.notCounted2 = edEpif2->Value;
    in.transferred = edEpif3->Value;
    in.benefitingArea = edEidEpifania1->Value;
    const EidikoSAOResult r = CalcEidikoSAO(in);
    edTelikoSAO1->SetValue(r.sao1);
    edTelikoSAO2->SetValue(r.sao2);
    // The result is what the boxes show.
    TelikoSAO = edTelikoSAO2->Value > 0 ? edTelikoSAO2->Value : edTelikoSAO1->Value;
}
