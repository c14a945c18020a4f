/*
 * Builds the Κ4 form and registers it. Kind holds the sheet's static description: the kind number
 * 14, its code and title, a text value and the page set from K4Pages. The constructor makes the
 * box set from K4Sheet's table, links the auction option to it, adds the calculation tabs and
 * computes once. Register makes the form and the record recalculation known under acK4.
 */
#include "K4.h"

#include "buildingsheets/k4/K4Lines.h"
#include "buildingsheets/k4/K4Print.h"
#include "core/sheets/SheetBoxes.h"
#include "core/workforms/WorkForms.h"

using namespace Qt::StringLiterals;

const KapaKind& TfiK4::Kind() {
    static const KapaKind kind{
        14, u"K4"_s,
        u"(K4) Υπολογισμός Αξίας Κτίσματος (Σταθμοί αυτοκινήτων Βιομηχανικά βιοτεχνικά κτίρια)"_s,
        u"360,00"_s, &K4Pages};
    return kind;
}

TfiK4::TfiK4(QWidget* parent)
    : KapaFrame(Kind(), parent), boxes_(new SheetBoxes(K4Sheet::Boxes(), this)) {
    // Ties cbPleist to the boxes, so the size bands switch captions with the auction option.
    FollowAuction(boxes_, K4Sheet::AuctionBox);
    AddKapaTabs<K4Sheet>(boxes_);
    // Computes at once, so a fresh sheet shows a value before any edit.
    Calculate();
}

void TfiK4::Register() {
    RegisterWorkForm(u"acK4"_s, [](QWidget* parent) { return new TfiK4(parent); });
    RegisterRecordRecalc(u"acK4"_s, &RecalcKapaRecord<K4Sheet>);
}

void TfiK4::Calculate() {
    // Does nothing while CanCalculate is false. Otherwise all bound inputs are read from the boxes
    // and the results written back.
    if (CanCalculate)
        CalculateSheet<K4Sheet>(*boxes_);
}
