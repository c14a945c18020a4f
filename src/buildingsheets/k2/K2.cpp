/*
 * Builds the detached house sheet's form (kind 12, acK2) the same way as Κ1. The tabs come from
 * K2Sheet's box table. Calculate runs K2Sheet over those boxes only while CanCalculate holds.
 * Register ties acK2 to this form and to the stored record's recalculation.
 */
#include "K2.h"

#include "buildingsheets/k2/K2Lines.h"
#include "buildingsheets/k2/K2Print.h"
#include "core/sheets/SheetBoxes.h"
#include "core/workforms/WorkForms.h"

using namespace Qt::StringLiterals;

const KapaKind& TfiK2::Kind() {
    static const KapaKind kind{
        12, u"K2"_s, u"(K2) Υπολογισμός Αξίας Κτίσματος (Μονοκατοικία)"_s, {}, &K2Pages};
    return kind;
}

// boxes_ is built in the initializer list, so the tabs added in the body can read it.
TfiK2::TfiK2(QWidget* parent)
    : KapaFrame(Kind(), parent), boxes_(new SheetBoxes(K2Sheet::Boxes(), this)) {
    AddKapaTabs<K2Sheet>(boxes_);
}

void TfiK2::Register() {
    RegisterWorkForm(u"acK2"_s, [](QWidget* parent) { return new TfiK2(parent); });
    RegisterRecordRecalc(u"acK2"_s, &RecalcKapaRecord<K2Sheet>);
}

void TfiK2::Calculate() {
    if (CanCalculate)
        CalculateSheet<K2Sheet>(*boxes_);
}
