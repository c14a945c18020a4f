// The SE steps of the zone engine, declared in ZoneCalc.h.
#include <algorithm>

#include "refdata/store/RefMath.h"
#include "refdata/zone/ZoneCalc.h"
#include "refdata/zone/ZoneFlags.h"
#include "refdata/zone/ZoneValues.h"

using namespace Qt::StringLiterals;
using namespace zoneflags;

namespace {

TZoneWorkRec& Work() {
    return ZoneWork();
}

// A row's own SE: the side's, else its chosen zone's, else the base zone's.
double RowSE(int row) {
    double se = Work().Row(row).SE;
    if (se == 0) // exact: 0 stands for "none"
        se = Chosen(row).SE;
    if (se == 0)
        se = Base().SE;
    return se;
}

// The SE a frontage counts with; a split SE is resolved by the position against the axis.
// smaller: storage rooms and parking spaces take the smaller value on the axis.
double FrontageSE(IZoneHost& host, int row, bool smaller) {
    const double se = RowSE(row);
    if (se >= 0)
        return se;
    if (GridFocus() && ZoneEngine().ProsanatAnswer == 0) {
        DropWhileMoving(host, row); // before any question was answered
        return se;
    }
    double first = 0;
    double second = 0;
    SplitSE(se, first, second);
    host.ShowResultBoxes();
    const quint8 kind = 3;
    switch (AskProsanatolismos(host, row, 1, kind)) {
    case 0:
        return 1.0;
    case 1:
        return first;
    case 2:
        return second;
    default:
        return smaller ? std::min(first, second) : std::max(first, second);
    }
}

// The largest (or smallest, from 100) frontage SE over the rows whose plot frontage is ticked.
double OverPlotFrontages(IZoneHost& host, bool smallest) {
    double se = smallest ? 100.0 : 0.0;
    for (int row = 1; row <= 6; ++row) {
        if (!O(row))
            continue;
        const double v = FrontageSE(host, row, smallest);
        se = smallest ? std::min(se, v) : std::max(se, v);
    }
    return se;
}

void SetSE(double se) {
    Image().Set(LocationLayout::ResSE, se);
}

} // namespace

void SplitSE(double se, double& first, double& second) {
    // Written as a whole number x 100 ("-1520"): characters 2-3 and 4-5 are tenths.
    const QString digits = QString::number(qint64(RoundEven(se * 100)));
    first = digits.mid(1, 2).toInt() / 10.0;
    second = digits.mid(3, 2).toInt() / 10.0;
}

void CalcSEDwelling(IZoneHost& host) {
    SetSE(OverPlotFrontages(host, false));
    if (O(7))
        SetSE(Base().SE);
}

void CalcSEPremises(IZoneHost& host) {
    SetSE(0);
    if (O(7)) {
        SetSE(1.0);
    } else if (T(1) && !D(7)) {
        double se = 0;
        for (int i = 1; i <= ZoneEngine().ProsopsCount; ++i) {
            const int row = Image().Get(LocationLayout::ProsopsSide(i));
            se = std::max(se, FrontageSE(host, row, false));
        }
        SetSE(se);
    } else if (T(1)) {
        // An arcade or atrium: the plain average of the plot frontages, split values included.
        double sum = 0;
        int n = 0;
        for (int row = 1; row <= 6; ++row) {
            if (O(row)) {
                sum += RowSE(row);
                ++n;
            }
        }
        SetSE(n > 0 ? sum / n : 0);
    } else if (T(2)) {
        const TZoneSlot base = Base();
        zoneflags::SetD(7, false);
        Image().Set(LocationLayout::ResZone, base.Name);
        Image().Set(LocationLayout::ResTZ, base.Price);
        SetSE(base.SE);
    } else if (T(3)) {
        SetSE(OverPlotFrontages(host, false));
    }
}

void CalcSEStorageParking(IZoneHost& host) {
    double se = OverPlotFrontages(host, true);
    if (O(7))
        se = Base().SE;
    SetSE(se == 100.0 ? 0 : se); // exact: 100 is the untouched start
}

void ParkingZoneRule() {
    if (Image().Get(LocationLayout::BelowGround) ||
        !Image().Get(LocationLayout::ResZone).contains(u"Γραμμ"_s))
        return;
    const TZoneSlot base = Base();
    Image().Set(LocationLayout::ResZone, base.Name);
    Image().Set(LocationLayout::ResTZ, base.Price);
}
