/*
 * Κ9's work form: a kind descriptor that carries the default price formatted to two decimals, the
 * page list and the three tab names. The constructor builds the boxes from K9Sheet's table and
 * then adds the tabs. Register binds the form and the record recalculation under acK9.
 */
#include "K9.h"

#include "buildingsheets/k9/K9Lines.h"
#include "buildingsheets/k9/K9Print.h"
#include "core/sheets/SheetBoxes.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/NumberFormat.h"

using namespace Qt::StringLiterals;

const KapaKind& TfiK9::Kind() {
    static const KapaKind kind{
        19,
        u"K9"_s,
        u"(K9) Υπολογισμός Αξίας Κτίσματος (Κτίρια που δεν υπάγονται σε καμία κατηγορία)"_s,
        FormatNumber(K9::kDefaultPrice, 2),
        &K9Pages,
        {u"TabSheet3"_s, u"TabSheet5"_s, u"TabSheet6"_s}};
    return kind;
}

TfiK9::TfiK9(QWidget* parent)
    : KapaFrame(Kind(), parent), boxes_(new SheetBoxes(K9Sheet::Boxes(), this)) {
    AddKapaTabs<K9Sheet>(boxes_);
}

void TfiK9::Register() {
    RegisterWorkForm(u"acK9"_s, [](QWidget* parent) { return new TfiK9(parent); });
    RegisterRecordRecalc(u"acK9"_s, &RecalcKapaRecord<K9Sheet>);
}

void TfiK9::Calculate() {
    // While CanCalculate is false nothing is recomputed.
    if (CanCalculate)
        CalculateSheet<K9Sheet>(*boxes_);
}
