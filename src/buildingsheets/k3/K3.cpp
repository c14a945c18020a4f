/*
 * Builds the professional premises sheet's form (kind 13, acK3) on the building sheets' frame. The
 * tabs come from K3Sheet's box table, and Calculate runs K3Sheet over the boxes while CanCalculate
 * holds. Register ties acK3 to this form and to the record's recalculation.
 */
#include "K3.h"

#include "buildingsheets/k3/K3Lines.h"
#include "buildingsheets/k3/K3Print.h"
#include "core/sheets/SheetBoxes.h"
#include "core/workforms/WorkForms.h"

using namespace Qt::StringLiterals;

const KapaKind& TfiK3::Kind() {
    static const KapaKind kind{
        13, u"K3"_s, u"(K3) Υπολογισμός Αξίας Κτίσματος (Επαγγελματική Στέγη)"_s, {}, &K3Pages};
    return kind;
}

TfiK3::TfiK3(QWidget* parent)
    : KapaFrame(Kind(), parent), boxes_(new SheetBoxes(K3Sheet::Boxes(), this)) {
    AddKapaTabs<K3Sheet>(boxes_);
}

void TfiK3::Register() {
    RegisterWorkForm(u"acK3"_s, [](QWidget* parent) { return new TfiK3(parent); });
    RegisterRecordRecalc(u"acK3"_s, &RecalcKapaRecord<K3Sheet>);
}

// Skipped while CanCalculate is false.
void TfiK3::Calculate() {
    if (CanCalculate)
        CalculateSheet<K3Sheet>(*boxes_);
}
