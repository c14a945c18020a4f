#include "FYAA5Calc.h"

#include "core/common/Common.h"
#include "platform/base/NumberFormat.h"
#include "valuesheets/frame/FyaaLineCalc.h"

namespace Fyaa5 {

namespace {

using namespace Coefficient;
using FyaaLineCalc::If;

} // namespace

int SeBand(double se) {
    // A shown 1,00, 2,00 or 3,00 stays in its row.
    return se > 0 ? FyaaLineCalc::BandUpTo(se, kSeBounds, 0.000001) : -1;
}

double FloorCoefficient(double se, Floor floor) {
    const int band = SeBand(se);
    // For example, an SE of 3,2 on an upper floor gives band 3 and 0,40.
    return band < 0 ? 0.0 : kFloors[band][floor];
}

std::array<double, 18> Result::Lines() const {
    // The area, ed505, is one of the factors.
    return {ed501, ed502, ed503, ed504, ed505, ed506, ed507, ed508, ed509,
            ed510, ed511, ed512, ed513, ed514, ed515, ed516, ed517, ed518};
}

Result Calculate(const Input& in) {
    Result r;
    r.ed501 = RoundTo(in.edTZ, 0);
    // The SE is rounded to 3 decimals before the band lookup, so the row is chosen from the value
    // the box shows.
    const double se = RoundTo(in.edSE, 3);

    // One position: a floor by the SE's row (the last ticked floor, should several be), which
    // leaves no open-air or pilotis position.
    const bool floors[FloorCount] = {in.cbYpogeio, in.cbIsogeio, in.cbOrofos};
    bool onFloor = false;
    // Each ticked floor overwrites ed502; when several are ticked, the last in Basement, Ground,
    // Upper order wins.
    for (int f = 0; f < FloorCount; ++f) {
        if (!floors[f])
            continue;
        onFloor = true;
        r.edSE1 = se;
        r.ed502 = FloorCoefficient(se, Floor(f));
    }
    // The open-air and pilotis ticks survive only with no floor ticked, and the cleared tick is
    // returned so the box shows it cleared.
    r.cb503 = in.cb503 && !onFloor;
    r.cb504 = in.cb504 && !onFloor;
    r.ed503 = If(r.cb503, L503);
    r.ed504 = If(r.cb504, L504);

    r.ed505 = RoundTo(in.ed505, 3);

    r.ed507 = If(in.cb507, L507);
    r.ed508 = If(in.cb508, L508);
    // The factor from the conditions dialog counts only while cb509 is ticked, rounded to 2
    // decimals; otherwise the line is 0.
    r.ed509 = in.cb509 ? RoundTo(in.ed509, 2) : 0.0;

    r.edPalaiotita = CalcPalaiotita(SwapDate(in.calcDate), in.edAdeiaDate);
    r.ed506 = AgeCoefficient(r.edPalaiotita);

    r.ed510 = If(in.cb510, L510);
    r.ed511 = If(in.cb511, L511);
    r.ed512 = If(in.cb512, L512);
    r.ed513 = If(in.cb513, L513);
    if (r.ed511 > 0 || r.ed512 > 0 || r.ed513 > 0) { // unfinished: no age
        r.ed506 = 0;
        r.edPalaiotita = 0;
    }

    r.ed514 = If(in.cb514, L514);
    r.ed515 = If(in.cb515, L515);
    r.ed516 = If(in.cb516, L516);
    r.ed517 = If(in.cb517, L517);
    r.ed518 = If(in.cb518, L518);

    // The product of the already rounded lines is rounded once more, to 2 decimals.
    r.ed519 = RoundTo(FyaaLineCalc::LineProduct(r.Lines()), 2);
    return r;
}

} // namespace Fyaa5
