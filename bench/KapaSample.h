#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

#include "BenchAct.h"
#include "core/records/EntypaRecords.h"
#include "core/records/KapaLayout.h"
#include "core/state/CoreState.h"

// A building sheet's sample as a saved record: its kind and description, its typed boxes and
// ticks, its permit date, and the two sample owners; and the act the form cycles run in.

inline KapaRecord KapaSampleRecord(qint32 kind, const QString& descr,
                                   std::initializer_list<std::pair<NumberTextField, QString>> boxes,
                                   std::initializer_list<BoolField> ticks, const QString& permit) {
    KapaRecord rec;
    rec.EntType = kind;
    rec.EntypoDescr = descr;
    for (const auto& [box, text] : boxes)
        rec.image.Set(box, text);
    for (BoolField tick : ticks)
        rec.image.Set(tick, true);
    rec.image.Set(KapaLayout::AdeiaDate, permit);
    FillSampleOwners(rec.image, KapaLayout::Persons);
    return rec;
}

inline constexpr KapaRecord CoreState::*CurBuilding = &CoreState::CurKapa;

inline BenchAct& KapaBenchAct() {
    static BenchAct act;
    return act;
}
