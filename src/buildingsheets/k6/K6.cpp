/*
 * Sets up the Κ6 work form and registers it together with its record recalculation.
 */
#include "K6.h"

#include "buildingsheets/k6/K6Lines.h"
#include "buildingsheets/k6/K6Print.h"
#include "core/sheets/SheetBoxes.h"
#include "core/workforms/WorkForms.h"

using namespace Qt::StringLiterals;

const KapaKind& TfiK6::Kind() {
    static const KapaKind kind{
        16,
        u"K6"_s,
        u"(K6) Υπολογισμός Αξίας Κτίσματος (Τουριστικές εγκαταστάσεις - Νοσηλευτήρια - Ευαγή "
        u"ιδρύματα)"_s,
        u"850,00"_s,
        &K6Pages,
        {u"TabSheet3"_s, u"TabSheet5"_s, u"TabSheet6"_s}};
    return kind;
}

TfiK6::TfiK6(QWidget* parent)
    : KapaFrame(Kind(), parent), boxes_(new SheetBoxes(K6Sheet::Boxes(), this)) {
    // The auction option is followed before the tabs are added, and the sheet is computed last.
    FollowAuction(boxes_, K6Sheet::OptionBox);
    AddKapaTabs<K6Sheet>(boxes_);
    Calculate();
}

void TfiK6::Register() {
    // The same key, acK6, registers both the form and the record recalculation.
    RegisterWorkForm(u"acK6"_s, [](QWidget* parent) { return new TfiK6(parent); });
    RegisterRecordRecalc(u"acK6"_s, &RecalcKapaRecord<K6Sheet>);
}

void TfiK6::Calculate() {
    // Calculation runs only while CanCalculate holds, so the constructor's call may leave the
    // boxes as loaded.
    if (CanCalculate)
        CalculateSheet<K6Sheet>(*boxes_);
}
