// The SAO, T.O. and Κ steps of the zone engine, declared in ZoneCalc.h.
#include "platform/base/TextCut.h"
#include "refdata/sao/CalcSAODRules.h"
#include "refdata/store/RefMath.h"
#include "refdata/store/Syn_TO_K.h"
#include "refdata/zone/ZoneCalc.h"
#include "refdata/zone/ZoneFlags.h"
#include "refdata/zone/ZoneValues.h"

using namespace Qt::StringLiterals;
using namespace zoneflags;

namespace {

const QString kPoleodomia = u"ΠΟΛΕΟΔΟΜΙΑ"_s;

struct SAOValue {
    QString code;
    double value = 0;
};

// A frontage's SAO: its own, or its second when that is set and smaller.
SAOValue OfRow(const TFrontageRow& r) {
    if (r.TSAO2 != 0 && r.TSAO2 < r.TSAO) // exact: 0 is "no second value"
        return {r.SAO2, r.TSAO2};
    return {r.SAO, r.TSAO};
}

SAOValue Choose() {
    const TZoneWorkRec& w = ZoneWork();
    const int count = ZoneEngine().ProsopsCount;
    const auto listed = [&w](int i) { return int(w.Image.Get(LocationLayout::ProsopsSide(i))); };
    for (int i = 1; i <= count; ++i) {
        if (w.Row(listed(i)).SAO.isEmpty())
            return {kPoleodomia, 0};
    }
    bool corner = false;
    bool second = false;
    for (int row = 1; row <= 6; ++row) {
        corner = corner || (row < 6 && D(row) && D(row + 1));
        second = second || !w.Row(row).SAO2.isEmpty();
    }
    if (!second) // row 1's, whichever frontage is ticked
        return {w.Row(1).SAO, w.Row(1).TSAO};
    if (count == 1)
        return OfRow(w.Row(listed(1)));
    if (count == 2 && corner) {
        const SAOValue a = OfRow(w.Row(listed(1)));
        const SAOValue b = OfRow(w.Row(listed(2)));
        const SAOValue& larger = b.value > a.value ? b : a;
        return {CutToLength(larger.code + u" Γωνιακό"_s, 10), larger.value};
    }
    return {kPoleodomia, 0};
}

} // namespace

void ChooseSAO() {
    SAOValue sao = Choose();
    if (sao.value == 0) { // exact: no value in the tables
        // The codes of the particular SAO rules, which give their value in the block dialog,
        // keep their label with TSAO 0.
        const int municipality = RuleMunicipality();
        if (municipality == 58 && sao.code == u"XXIIα"_s)
            sao.value = 0.185;
        else if (!SAOButtonShows(municipality, sao.code))
            sao.code = kPoleodomia;
    }
    Image().Set(LocationLayout::ResSAO, sao.code);
    Image().Set(LocationLayout::ResTSAO, sao.value);
}

void CalcZoneTO() {
    const double tsao = Image().Get(LocationLayout::ResTSAO);
    if (tsao == 0) { // exact: no TSAO, no T.O.
        Image().Set(LocationLayout::ResTO, 0);
        return;
    }
    qint32 to = 0;
    qint32 err = 0;
    InterpolateTO(qint32(RoundEven(tsao * 1000)), Image().Get(LocationLayout::ResTZ), to, err);
    if (err == 0)
        Image().Set(LocationLayout::ResTO, to);
}

void CalcZoneK() {
    const double tsao = Image().Get(LocationLayout::ResTSAO);
    qint32 k = 0;
    qint32 err = -1;
    if (tsao != 0) // exact: no TSAO, no Κ
        InterpolateK(qint32(RoundEven(tsao * 1000)),
                     qint32(RoundEven(Image().Get(LocationLayout::ResSE) * 100)), k, err);
    Image().Set(LocationLayout::ResK, err == 0 ? k / 100.0 : 0.0);
}
