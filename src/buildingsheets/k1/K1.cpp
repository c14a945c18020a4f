/*
 * Builds the residence sheet's form and ties it into the program. Kind() describes the kind once:
 * number 11, code, title and the page set K1Pages. The constructor passes that to KapaFrame and
 * builds the calculation tabs from K1Sheet's box table. Register binds the work-form name acK1
 * both to this form and to the recalculation of a stored record, both running through K1Sheet.
 */
#include "K1.h"

#include "buildingsheets/k1/K1Lines.h"
#include "buildingsheets/k1/K1Print.h"
#include "core/sheets/SheetBoxes.h"
#include "core/workforms/WorkForms.h"

using namespace Qt::StringLiterals;

const KapaKind& TfiK1::Kind() {
    // A function-local static is built on the first call, and the same description serves every
    // form of this kind after that.
    static const KapaKind kind{11,
                               u"K1"_s,
                               u"(K1) Υπολογισμός Αξίας Κτίσματος (Κατοικία πλην μονοκατοικίας)"_s,
                               {},
                               &K1Pages};
    return kind;
}

// boxes_ is created in the initializer list, parented to the frame, so it exists before
// AddKapaTabs builds the tabs from it in the body.
TfiK1::TfiK1(QWidget* parent)
    : KapaFrame(Kind(), parent), boxes_(new SheetBoxes(K1Sheet::Boxes(), this)) {
    AddKapaTabs<K1Sheet>(boxes_);
}

void TfiK1::Register() {
    RegisterWorkForm(u"acK1"_s, [](QWidget* parent) { return new TfiK1(parent); });
    RegisterRecordRecalc(u"acK1"_s, &RecalcKapaRecord<K1Sheet>);
}

// While CanCalculate is false this does nothing, and the boxes keep their last computed values.
void TfiK1::Calculate() {
    if (CanCalculate)
        CalculateSheet<K1Sheet>(*boxes_);
}
