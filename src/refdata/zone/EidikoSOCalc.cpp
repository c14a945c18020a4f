/*
 * Resolves a negative Σ.Ο. code in the location record into a plot coefficient, using the rule
 * tables, a block rule for municipality 1315 and fixed lists of municipalities. CalcEidikoSO reads
 * Σ.Ο., picks a path by its code, and writes the result back to the record. For codes -1, -2 and
 * -3 it also writes the result to ZoneWork's particular-rules SO. Table lookups go through RowOf,
 * which finds the municipality's row. CaseValue then picks the zone by the longest prefix of the
 * zone label and returns the first case that Matches accepts. CaseValue writes its output only on
 * success, so callers preload it with the value to keep.
 */
#include "EidikoSOCalc.h"

#include <QStringView>

#include "refdata/zone/EidikoSOTables.h"
#include "refdata/zone/ZoneFlags.h"
#include "refdata/zone/ZoneValues.h"

using namespace Qt::StringLiterals;
using namespace zoneflags;

namespace {

// The bounds are written with two decimals; TSAO comes out of a 6-byte real.
constexpr double kEps = 1e-9;

// Every bound comparison allows kEps. A TSAO equal to the bound, such as 0.41 against UpTo 0.41,
// satisfies UpTo and Within but neither Below nor Above. Street truncates a to int, so the tables
// store whole street codes there.
bool Matches(const SOCase& c, double tsao, const QString& sao, int street) {
    switch (c.on) {
    case SOOn::Any:
        return true;
    case SOOn::UpTo:
        return tsao <= c.a + kEps;
    case SOOn::Below:
        return tsao < c.a - kEps;
    case SOOn::Above:
        return tsao > c.a + kEps;
    case SOOn::Within:
        return tsao >= c.a - kEps && tsao <= c.b + kEps;
    case SOOn::SAO:
        return sao == QStringView(c.code);
    case SOOn::Street:
        return street == int(c.a);
    }
    // Reached only when on holds a value outside the enumerators.
    return false;
}

// Linear search that returns the first row with the municipality. nullptr means no row, which
// CaseValue turns into false.
const SORow* RowOf(std::span<const SORow> table, int municipality) {
    for (const SORow& row : table) {
        if (row.municipality == municipality)
            return &row;
    }
    return nullptr;
}

// The value of the row's first matching case: among the zone names that begin the label the
// longest decides (ΙΑ before Ι); a label that none begins goes to the cases for any zone.
bool CaseValue(const SORow* row, double& value) {
    if (row == nullptr)
        return false;
    const RecordImage& w = Image();
    const QString label = w.Get(LocationLayout::ResZone);
    const double tsao = w.Get(LocationLayout::ResTSAO);
    const QString sao = w.Get(LocationLayout::ResSAO);
    const int street = w.Get(LocationLayout::MainCode);
    // zone starts empty. When no named zone begins the label, only the u"" cases below can match.
    QStringView zone;
    for (const SOCase& c : row->cases) {
        const QStringView name(c.zone);
        if (!name.isEmpty() && label.startsWith(name) && name.size() > zone.size())
            zone = name;
    }
    // Cases are tried in table order and the first match wins. In kA206, a TSAO of 0.2 passes UpTo
    // 0.21 and gets 1.35 before UpTo 0.31 is reached.
    for (const SOCase& c : row->cases) {
        if (QStringView(c.zone) == zone && Matches(c, tsao, sao, street)) {
            value = c.value;
            return true;
        }
    }
    // Nothing matched and value is untouched. For example, kA127 zone Η with TSAO 1.0 fails both
    // UpTo 0.81 and Above 1.81.
    return false;
}

// Worked values: block 5 gives 0.4, block 45 gives 0.3, and block 30 or block 0 gives 0.15.
double BlockRule1315(int block) {
    if ((block >= 1 && block <= 9) || block == 42)
        return 0.4;
    if ((block >= 10 && block <= 16) || block == 45)
        return 0.3;
    if ((block >= 17 && block <= 24) || block == 43)
        return 0.2;
    return 0.15;
}

} // namespace

void CalcEidikoSO() {
    ZoneEngineValues& s = ZoneEngine();
    RecordImage& w = Image();
    // Nothing is written, flags included, unless ProsopsCount is nonzero or D(6) holds.
    if (s.ProsopsCount == 0 && !D(6))
        return;
    double so = w.Get(LocationLayout::ResSO);
    if (so == 0) // exact: a zone without a coefficient
        so = 0.7;
    // Both flags are cleared before any path, so a flag set for an earlier record does not
    // survive.
    s.EidikoSOFlag1 = 0;
    s.EidikoSOFlag2 = 0;
    const int municipality = RuleMunicipality();
    // The codes are whole numbers, stored exactly.
    if (so == -5) {
        // Outside these three municipalities, -5 is written back unchanged and stays unresolved.
        if (municipality == 145 || municipality == 186 || municipality == 277) {
            so = 0;
            s.EidikoSOFlag2 = 1;
        }
        // The -5 and -9 paths leave ZoneWork's particular-rules SO untouched.
        w.Set(LocationLayout::ResSO, so);
        return;
    }
    if (so == -9) {
        if (municipality == 1315)
            so = BlockRule1315(w.Get(LocationLayout::SqrBlock));
        w.Set(LocationLayout::ResSO, so);
        return;
    }
    // Covers real coefficients and the 0.7 default from above.
    if (so >= 0) {
        w.Set(LocationLayout::ResSO, so);
        return;
    }
    if (so == -1) {
        // On no match, so keeps -1, and -1 is what both fields receive below.
        CaseValue(RowOf(EidikoSOTableA(), municipality), so);
    } else if (so == -2 || so == -3) {
        // The current TSO is the fallback. With no matching case, so becomes that TSO / 100
        // unchanged.
        double tso = w.Get(LocationLayout::ResTSO);
        if (CaseValue(RowOf(EidikoSOTableB(), municipality), tso))
            w.Set(LocationLayout::ResTSO, tso);
        // Table B holds percentages. For example, kB1440 zone Γ gives TSO 30, so Σ.Ο. is 0.3.
        so = tso / 100;
        // The TSO has already been stored; only Σ.Ο. is zeroed here.
        if (municipality == 768 || municipality == 769 || municipality == 770 ||
            municipality == 10331) {
            so = 0;
            s.EidikoSOFlag1 = 1;
        }
    }
    // Negative codes other than -1 to -3, -5 and -9 also reach this point unchanged.
    w.Set(LocationLayout::ResSO, so);
    w.Set(ZoneWorkLayout::EidikoSO, so);
}
