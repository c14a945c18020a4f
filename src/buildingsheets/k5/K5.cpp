/*
 * Builds the Κ5 form and registers it. Kind holds the kind number 15, its code and title, a text
 * value, the page set from K5Pages and the names of its three calculation tabs. The constructor
 * makes the box set from K5Sheet's table, follows the auction option, adds the tabs and computes
 * once. Register makes the form and the record recalculation known under acK5.
 */
#include "K5.h"

#include "buildingsheets/k5/K5Lines.h"
#include "buildingsheets/k5/K5Print.h"
#include "core/sheets/SheetBoxes.h"
#include "core/workforms/WorkForms.h"

using namespace Qt::StringLiterals;

const KapaKind& TfiK5::Kind() {
    // Unlike Κ4's, this description also names the tabs TabSheet3, TabSheet5 and TabSheet6.
    static const KapaKind kind{
        15,
        u"K5"_s,
        u"(K5) Υπολογισμός Αξίας Κτίσματος (Γεωργικά και κτηνοτροφικά κτίρια - Αποθήκες)"_s,
        u"200,00"_s,
        &K5Pages,
        {u"TabSheet3"_s, u"TabSheet5"_s, u"TabSheet6"_s}};
    return kind;
}

TfiK5::TfiK5(QWidget* parent)
    : KapaFrame(Kind(), parent), boxes_(new SheetBoxes(K5Sheet::Boxes(), this)) {
    // Ties cbPleist to the boxes, so the band captions switch with the auction option.
    FollowAuction(boxes_, K5Sheet::AuctionBox);
    AddKapaTabs<K5Sheet>(boxes_);
    // Computes at once, so a new sheet already shows a value.
    Calculate();
}

void TfiK5::Register() {
    RegisterWorkForm(u"acK5"_s, [](QWidget* parent) { return new TfiK5(parent); });
    RegisterRecordRecalc(u"acK5"_s, &RecalcKapaRecord<K5Sheet>);
}

void TfiK5::Calculate() {
    // Skipped while CanCalculate is false.
    if (CanCalculate)
        CalculateSheet<K5Sheet>(*boxes_);
}
