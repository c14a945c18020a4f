#pragma once

#include "BenchAct.h"
#include "buildingsheets/k1/K1Calc.h"
#include "buildingsheets/k2/K2Calc.h"
#include "buildingsheets/k3/K3Calc.h"
#include "buildingsheets/k4/K4Calc.h"
#include "core/records/EntypaRecords.h"
#include "core/records/KapaLayout.h"
#include "core/sheets/RecordBoxes.h"
#include "platform/base/NumberFormat.h"

// The sample building sheets of the benchmarks as their computations take them, valued on
// 2021/03/01, and any of them as a saved record.

// A flat of 100 m² without common parts in a building with pilotis, 10 m² of ground-floor
// storage, in a building of 250 m², central heating missing, a concrete frame, finished, with a
// permit of 15/09/1975 and some damage to repair.
K1::Input SampleResidence();
// A house of 150 m² with 20 m² of ground-floor storage, 30 m² of auxiliary spaces and a 40 m²
// pool, among buildings of 250 m², central air conditioning, a concrete frame, finished, with a
// permit of 15/09/1975 and some damage to repair.
K2::Input SampleHouse();
// A shop of 80 m² with its common spaces in a building without pilotis, 40 m² of storage,
// among buildings of 250 m², otherwise as the house.
K3::Input SamplePremises();
// A finished concrete workshop of 800 m² with 100 m² of annexes, a permit of 15/05/2005 and
// machinery of 25.000.
K4::Input SampleWorkshop();

// The sheet (Sheet: its box table and inputs) of the kind as a record holds what it was given:
// the starting price, the bound inputs as their boxes show them, the two sample owners.
template <class Sheet>
KapaRecord SampleKapaRecord(qint32 kind, const QString& descr, const typename Sheet::Input& in) {
    KapaRecord rec;
    rec.EntType = kind;
    rec.EntypoDescr = descr;
    rec.image.Set(KapaLayout::Ekkinisi, FormatNumber(in.edEkkinisi, 2));
    RecordBoxes boxes(Sheet::Boxes(), rec.image);
    boxes.Scatter(in, Sheet::Inputs());
    FillSampleOwners(rec.image, KapaLayout::Persons);
    return rec;
}
