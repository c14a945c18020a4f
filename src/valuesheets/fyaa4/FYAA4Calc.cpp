#include "FYAA4Calc.h"

#include "core/common/Common.h"
#include "platform/base/NumberFormat.h"
#include "valuesheets/frame/FyaaLineCalc.h"

namespace Fyaa4 {

using namespace Coefficient;
using FyaaLineCalc::If;

std::array<double, 21> Result::Lines(double area) const {
    return {ed401, ed402, ed403, ed404, ed405, ed406, area,  ed408, ed409, ed410, ed411,
            ed412, ed413, ed414, ed415, ed416, ed418, ed419, ed420, ed421, ed422};
}

Result Calculate(const Input& in) {
    Result r;
    r.ed401 = RoundTo(in.edTZ, 0);
    r.edSE1 = RoundTo(in.edSE, 3);

    // A storage room on both floors (a record, not a click) counts as a basement, as the
    // basement's step comes last.
    if (in.cbIsogeio && !in.cbYpogeio) {
        r.edSE2 = r.edSE1;
        r.edSE3 = r.ed402 = RoundTo(r.edSE2 * kGroundFloor, 3);
    }
    // Only a basement keeps its entrance; the one from inside keeps its tick anywhere, but
    // counts only in a basement.
    if (in.cbYpogeio) {
        const double se = r.edSE1;
        r.cbEis1 = in.cbEis1 && !in.cbIsogeio;
        r.cbEis2 = in.cbEis2 && !in.cbIsogeio;
        r.cbEis3 = in.cbEis3 && !in.cbIsogeio;
        r.ed403 = r.cbEis1 ? RoundTo(se * kFromStreet, 3) : 0.0;
        r.ed404 = r.cbEis2 ? RoundTo(se * kFromYard, 3) : 0.0;
        r.ed405 = r.cbEis3 ? RoundTo(se * kFromShop, 3) : 0.0;
        r.ed406 = If(in.cb406, L406);
    }

    r.ed408 = If(in.cb408, L408);
    r.ed410 = If(in.cb410, L410);
    r.ed411 = If(in.cb411, L411);
    r.ed412 = in.cb412 ? RoundTo(in.ed412, 2) : 0.0;

    r.edPalaiotita = CalcPalaiotita(SwapDate(in.calcDate), in.edAdeiaDate);
    r.ed409 = AgeCoefficient(r.edPalaiotita);

    // Any number of stages may be ticked: each multiplies.
    r.ed413 = If(in.cb413, L413);
    r.ed414 = If(in.cb414, L414);
    r.ed415 = If(in.cb415, L415);
    r.ed416 = If(in.cb416, L416);

    r.ed418 = If(in.cb418, L418);
    r.ed419 = If(in.cb419, L419);
    r.ed420 = If(in.cb420, L420);
    r.ed421 = If(in.cb421, L421);
    r.ed422 = If(in.cb422, L422);

    r.ed423 = RoundTo(FyaaLineCalc::LineProduct(r.Lines(RoundTo(in.ed407, 3))), 2);
    return r;
}

} // namespace Fyaa4
