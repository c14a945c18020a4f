/*
 * Connects the K7 sheet to the application. It holds the sheet's kind record and builds a frame
 * whose tabs come from K7Sheet's box table. It also registers, under "acK7", both the form and the
 * recalculation from a stored record. Calculate runs the shared sheet calculation over the boxes,
 * but only while CanCalculate is set.
 */
#include "K7.h"

#include "buildingsheets/k7/K7Lines.h"
#include "buildingsheets/k7/K7Print.h"
#include "core/sheets/SheetBoxes.h"
#include "core/workforms/WorkForms.h"

using namespace Qt::StringLiterals;

const KapaKind& TfiK7::Kind() {
    static const KapaKind kind{
        17,          u"K7"_s,  u"(K7) Υπολογισμός Αξίας Κτίσματος (Εκπαιδευτήρια)"_s,
        u"570,00"_s, &K7Pages, {u"TabSheet3"_s, u"TabSheet5"_s, u"TabSheet6"_s}};
    return kind;
}

TfiK7::TfiK7(QWidget* parent)
    : KapaFrame(Kind(), parent), boxes_(new SheetBoxes(K7Sheet::Boxes(), this)) {
    AddKapaTabs<K7Sheet>(boxes_);
}

void TfiK7::Register() {
    RegisterWorkForm(u"acK7"_s, [](QWidget* parent) { return new TfiK7(parent); });
    RegisterRecordRecalc(u"acK7"_s, &RecalcKapaRecord<K7Sheet>);
}

void TfiK7::Calculate() {
    if (CanCalculate)
        CalculateSheet<K7Sheet>(*boxes_);
}
