/*
 * Fills ZoneWork's frontage rows from the location record, one row per side that has a street,
 * starting from StartSide's side. Each row gets the block's zone in slot 0, up to three frontage
 * zones in slots 1 to 3, the side's SE and, for sheet kinds 1 to 3, one or two SAO pairs. Zone and
 * SAO lookups share the key stored in ZoneWork: a helper sets the key, calls FindZone or FindSAO,
 * and FillSlot then builds the slot from whatever key the last lookup left. A slot must therefore
 * be filled straight after its own find.
 */
#include "FrontageRows.h"

#include <algorithm>

#include "platform/base/TextCut.h"
#include "refdata/zone/ZonePriceOverrides.h"
#include "refdata/zone/ZoneTables.h"
#include "refdata/zone/ZoneValues.h"
#include "refdata/zonework/ZoneWork.h"

namespace {

TZoneWorkRec& Work() {
    return ZoneWork();
}

qint16 Municipality() {
    return qint16(Work().Image.Get(LocationLayout::DimosCode));
}

// The key is overwritten even when the find fails, so later lookups must reset DimCode themselves.
bool FindZoneNamed(qint16 dimCode, const QString& name) {
    ZoneKeyFields key = Work().ZoneKey();
    key.DimCode = dimCode;
    key.Zone = name;
    Work().SetZoneKey(key);
    return FindZone();
}

// A zone not found may begin with the code of another municipality ("123Α" is zone Α of
// municipality 123).
bool FindZoneWithRetry(qint16 dimCode, const QString& name) {
    if (FindZoneNamed(dimCode, name))
        return true;
    // The retry happens only when the first three characters parse as an integer. "123Α" becomes
    // municipality 123 with zone "Α"; "12Α" gets no retry. mid caps the remaining zone name at 10
    // characters.
    bool numeric = name.size() >= 3;
    const int code = numeric ? name.left(3).toInt(&numeric) : 0;
    return numeric && FindZoneNamed(qint16(code), name.mid(3, 10));
}

// The slot's contents come from the zone key left by the preceding find. Only Mark is set here.
void FillSlot(int row, int slot, quint8 mark = 0) {
    TZoneSlot s;
    ApplyZonePriceOverrides(Work().ZoneKey(), s);
    s.Mark = mark;
    Work().SetSlot(row, slot, s);
}

// dimCode: the municipality of the zone row the side's code named.
void FillFrontageZones(int row, qint16 dimCode, const QString& name) {
    // With no "$", a single zone fills slot 1.
    const qsizetype dollar = name.indexOf(QLatin1Char('$'));
    if (dollar < 0) {
        if (FindZoneWithRetry(dimCode, name))
            FillSlot(row, 1);
        return;
    }
    // A frontage on two or three zones.
    if (FindZoneWithRetry(dimCode, name.left(dollar)))
        FillSlot(row, 1);
    const QString rest = name.mid(dollar + 1, 10);
    const qsizetype second = rest.indexOf(QLatin1Char('$'));
    // The remainder is tried whole in the block's municipality, not in dimCode. For "Α$Β$Γ", Α
    // goes to slot 1, "Β$Γ" is not found as a whole, then Β goes to slot 2 with mark 2 and Γ to
    // slot 3.
    if (FindZoneNamed(Municipality(), rest) ||
        (second < 0 && FindZoneWithRetry(Municipality(), rest))) {
        FillSlot(row, 2, 2);
        return;
    }
    if (second < 0)
        return;
    if (FindZoneNamed(Municipality(), rest.left(second)))
        FillSlot(row, 2, 2);
    if (FindZoneNamed(Municipality(), rest.mid(second + 1)))
        FillSlot(row, 3);
}

// The SAO of a code into a row's first or second SAO pair. A code without a row leaves the
// pair empty.
void FillSAO(int row, qint16 code, bool second) {
    SAOKeyFields key = Work().SAOKey();
    key.DimCode = Municipality();
    Work().SetSAOKey(key);
    QString name;
    // Either failure returns before any write.
    if (!SAONameOfCode(code, name) || !FindSAO())
        return;
    // The key as FindSAO left it.
    const SAOKeyFields found = Work().SAOKey();
    const int o = ZoneWorkLayout::Row(row);
    using namespace FrontageRowLayout;
    Work().Image.Set(At(o, second ? SAO2 : SAO), found.SAO);
    // A negative value is stored as 0.
    Work().Image.Set(At(o, second ? TSAO2 : TSAO), std::max(found.SAOPrice / 100.0, 0.0));
}

} // namespace

// Only the first occurrence of each marker is handled. With block zone "Α", "——Β" becomes "ΑΒ" and
// "Β——" becomes "ΒΑ". With "#", "123Α#Β" becomes "123Α$123Β". The second name gets the first three
// characters as a prefix, which FindZoneWithRetry can read as a municipality.
QString ResolveZoneMarkers(const QString& name, const QString& blockZone) {
    QString out = name;
    const QString dashes(2, QChar(0x2014)); // two em dashes, 0x97 in code page 1253
    const qsizetype at = out.indexOf(dashes);
    if (at == 0)
        out = blockZone + out.mid(2, 10);
    else if (at > 0)
        out = out.left(at) + blockZone;
    const qsizetype amp = out.indexOf(QLatin1Char('&'));
    if (amp >= 0)
        out[amp] = QLatin1Char('$');
    const qsizetype hash = out.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        out =
            CutToLength(out.left(hash) + QLatin1Char('$') + out.left(3) + out.mid(hash + 1, 5), 15);
    return out;
}

// Searched street 0 always gives side 1. Otherwise the lowest side with that street wins.
int StartSide(qint16 searchedStreet, const qint16 (&sideStreets)[6]) {
    if (searchedStreet != 0) {
        for (int side = 1; side <= 6; ++side) {
            if (sideStreets[side - 1] == searchedStreet)
                return side;
        }
    }
    return 1;
}

void BuildFrontageRows() {
    TZoneWorkRec& w = Work();
    qint16 streets[6];
    for (int side = 1; side <= 6; ++side)
        streets[side - 1] = w.Image.Get(LocationLayout::SideStreet(side));
    const int start = StartSide(w.Image.Get(LocationLayout::FrontCode), streets);
    // Clears the rows first, so rows from an earlier block cannot remain.
    w.ClearRows();
    w.Image.Set(At(ZoneWorkLayout::Row(1), FrontageRowLayout::Block),
                w.Image.Get(LocationLayout::SqrBlock));

    const qint32 kind = ZoneEngine().ZoneSheetKind;
    int row = 0;
    for (int k = 0; k < 6; ++k) {
        // Wraps around: start 4 visits sides 4, 5, 6, 1, 2, 3.
        const int side = (start - 1 + k) % 6 + 1;
        // Rows are numbered only over sides with a street, so row numbers can differ from side
        // numbers.
        if (streets[side - 1] <= 0)
            continue;
        ++row;

        // The block's own zone. A code without a zone leaves the slot empty.
        ZoneKeyFields key = w.ZoneKey();
        // Resets DimCode, because an earlier retry may have left another municipality in the key.
        key.DimCode = Municipality();
        w.SetZoneKey(key);
        QString blockZone;
        if (ZoneNameOfCode(w.Image.Get(LocationLayout::BlockZone), blockZone))
            FillSlot(row, 0);

        const qint16 sideZone = w.Image.Get(LocationLayout::SideZone(side));
        if (sideZone > 0) {
            key = w.ZoneKey();
            key.DimCode = Municipality();
            w.SetZoneKey(key);
            QString name;
            if (ZoneNameOfCode(sideZone, name))
                FillFrontageZones(row, w.ZoneKey().DimCode, ResolveZoneMarkers(name, blockZone));
        }

        // SE is stored in hundredths: 150 becomes 1.5.
        w.Image.Set(At(ZoneWorkLayout::Row(row), FrontageRowLayout::SE),
                    w.Image.Get(LocationLayout::SideSE(side)) / 100.0);

        if (kind >= 1 && kind <= 3) {
            FillSAO(row, w.Image.Get(LocationLayout::SideSAO(side)), false);
            const qint16 second = w.Image.Get(LocationLayout::SideSAO2(side));
            // A zero second SAO code leaves the second pair untouched.
            if (second != 0)
                FillSAO(row, second, true);
        }
    }
}
