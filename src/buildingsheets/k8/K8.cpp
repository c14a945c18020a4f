/*
 * Connects the K8 sheet to the application. Its kind record carries a default starting price,
 * K8::kDefaultPrice formatted with two decimals. It builds a frame whose tabs come from K8Sheet's
 * boxes and registers both the form and the stored-record recalculation under "acK8". Calculate
 * does nothing while CanCalculate is false.
 */
#include "K8.h"

#include "buildingsheets/k8/K8Lines.h"
#include "buildingsheets/k8/K8Print.h"
#include "core/sheets/SheetBoxes.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/NumberFormat.h"

using namespace Qt::StringLiterals;

const KapaKind& TfiK8::Kind() {
    static const KapaKind kind{18,
                               u"K8"_s,
                               u"(K8) Υπολογισμός Αξίας Κτίσματος (Αθλητικές εγκαταστάσεις)"_s,
                               FormatNumber(K8::kDefaultPrice, 2),
                               &K8Pages,
                               {u"TabSheet3"_s, u"TabSheet5"_s, u"TabSheet6"_s}};
    return kind;
}

TfiK8::TfiK8(QWidget* parent)
    : KapaFrame(Kind(), parent), boxes_(new SheetBoxes(K8Sheet::Boxes(), this)) {
    AddKapaTabs<K8Sheet>(boxes_);
}

void TfiK8::Register() {
    RegisterWorkForm(u"acK8"_s, [](QWidget* parent) { return new TfiK8(parent); });
    RegisterRecordRecalc(u"acK8"_s, &RecalcKapaRecord<K8Sheet>);
}

void TfiK8::Calculate() {
    if (CanCalculate)
        CalculateSheet<K8Sheet>(*boxes_);
}
