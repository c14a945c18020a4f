#include "FYAA3Calc.h"

#include "platform/base/NumberFormat.h"
#include "valuesheets/frame/FyaaLineCalc.h"

using namespace Qt::StringLiterals;

namespace Fyaa3 {

namespace {

using namespace Coefficient;
using FyaaLineCalc::If;

// The starting price of line 302: the plot price, and above an SE of 1 the increase
// Δ.Τ.Ο. = TO ÷ SAO × K × (SE − 1).
void StartingPrice(double se, Result& r) {
    if (se <= 1) {
        r.edTO2 = r.edTO1;
        r.ed302 = r.edTO2;
        return;
    }
    r.edTO3 = r.edTO1;
    r.edTO4 = r.edTO3;
    r.edSAO2 = r.edSAO1;
    r.edK2 = r.edK1;
    r.edSEMeionEna = RoundTo(se - 1, 3);
    if (r.edSAO2 > 0)
        r.edTO5 = RoundTo(r.edTO4 / r.edSAO2 * r.edK2 * r.edSEMeionEna, 3);
    r.edDTO = RoundTo(r.edTO4 + r.edTO5, 3);
    r.ed302 = r.edDTO;
}

// The area of lines 307 and 308: up to the depth criterion whole, the part above it by half.
void Area(double area, Result& r) {
    const double kb = r.edTotalKB;
    if (area <= kb || kb == 0.0) {
        r.edEpifania1 = r.ed307 = area;
        return;
    }
    r.edKB2 = r.edKB3 = kb;
    r.edEpifania2 = area;
    r.edEpifania3 = r.ed308 = RoundTo(kb + (area - kb) / 2, 3);
}

// The plot fraction: the building area, its ground floor weighed by the SE and its basement
// by half, over the area the plot allows.
double PlotFraction(const Input& in, const Result& r) {
    const double built = in.edTEp + in.edIsog * r.edSE3 + in.edTE * kBasementShare;
    const double allowed = r.edEpifania4 * (r.edSAO3 + in.edK3 * r.edSEMeionEna1);
    return allowed > 0 ? built / allowed : 0.0;
}

} // namespace

std::array<double, 19> Result::Lines(double ed319) const {
    // Thousandths that are not above 0 are no part of the plot: the line is left out.
    const double line319 = ed319 > 0 ? ed319 / kThousandths : 0.0;
    return {ed301, ed302, ed303, ed304, ed305, ed306, ed307, ed308, ed309,  ed310,
            ed311, ed312, ed313, ed314, ed315, ed316, ed317, ed318, line319};
}

Result Calculate(const Input& in) {
    Result r;
    const double se = RoundTo(in.edSE, 3);
    const double tsao = RoundTo(in.edTSAO, 4);

    r.edEpifania6 = RoundTo(in.edEpifania, 3);
    r.edSE3 = r.edSE4 = se;
    r.edSEMeionEna1 = r.edSEMeionEna2 = RoundTo(se - 1, 3);
    // A particular SAO once entered stays; K1 has no default.
    r.edSAO3 = r.edSAO4 = in.edSAO3 != 0.0 ? RoundTo(in.edSAO3, 4) : tsao;
    r.edEpifania4 = r.edEpifania5 =
        RoundTo(in.edEpifVertIdiokt > 0 ? in.edEpifVertIdiokt : in.edEpifania, 3);

    r.edTZ1 = RoundTo(in.edTZ, 0);
    r.edSAO1 = tsao;
    r.edSE1 = se;
    r.edTO1 = RoundTo(in.edTO, 3);
    r.edK1 = RoundTo(in.edK, 2);
    r.ed301 = RoundTo(in.edSO, 3);
    StartingPrice(se, r);

    r.ed303 = If(in.cb303, L303);
    r.ed304 = If(in.cb304, L304);
    r.ed305 = If(in.cb305, L305);
    r.ed306 = If(in.cb306, L306);

    r.edKB1 = RoundTo(in.edKB, 3);
    r.edTotalKB = RoundTo(r.edKB1 * r.edKB1 * kDepthFactor, 3);
    Area(r.edEpifania6, r);

    r.ed309 = If(in.cb309, L309);
    r.ed310 = If(in.cb310, L310);
    r.ed311 = If(in.cb311, L311);
    r.ed312 = If(in.cb312, L312);
    r.ed313 = If(in.cb313, L313);

    // A tick of 314 wins over 315.
    const double fraction = PlotFraction(in, r);
    r.cb315 = in.cb315 && !in.cb314;
    if (in.cb314)
        r.ed314 = RoundTo(fraction, 4);
    bool nothingLeft = false;
    if (r.cb315 && fraction != 0.0) {
        r.ed315 = RoundTo(1 - fraction, 4);
        // Built up to what the plot allows (or past it): no remainder to value, and a line
        // of 0 would value the plot whole.
        if (r.ed315 <= 0) {
            r.ed315 = 0;
            nothingLeft = true;
        }
    }

    r.ed316 = If(in.cb316, L316);
    r.ed318 = If(in.cb318, L318);
    if (r.edEpifania6 > 0)
        r.ed317 = RoundTo(RoundTo(in.edEpifVertIdiokt, 3) / r.edEpifania6, 3);

    if (nothingLeft) {
        r.notice = u"Η επιφάνεια των κτισμάτων του οικοπέδου είναι ίση ή μεγαλύτερη από την "
                   u"επιφάνεια που επιτρέπεται να δομηθεί σε αυτό: δεν μένει αδόμητο ποσοστό "
                   u"οικοπέδου για τη γραμμή 315, και η αξία δεν υπολογίζεται. Ελέγξτε τα "
                   u"στοιχεία του οικοπεδικού κλάσματος στον «Υπολογισμό (Σελ. 4)»."_s;
        return r;
    }
    r.ed320 = RoundTo(FyaaLineCalc::LineProduct(r.Lines(in.ed319)), 2);
    return r;
}

double ReloadedSao3(double storedSao3, double storedTsao) {
    // The values as shown, compared exactly.
    return RoundTo(storedSao3, 4) == RoundTo(storedTsao, 4) ? 0.0 : storedSao3;
}

} // namespace Fyaa3
