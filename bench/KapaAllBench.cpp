// The act's recalculation of 90 saved building sheets, ten of each kind Κ1–Κ9, beside reading each
// row, checking its value against the one its form gave and writing it back. Target: under 150 ms.

#include <benchmark/benchmark.h>
#include <memory>

#include "BenchAct.h"
#include "Floor.h"
#include "buildingsheets/k1/K1.h"
#include "buildingsheets/k2/K2.h"
#include "buildingsheets/k3/K3.h"
#include "buildingsheets/k4/K4.h"
#include "buildingsheets/k5/K5.h"
#include "buildingsheets/k6/K6.h"
#include "buildingsheets/k7/K7.h"
#include "buildingsheets/k8/K8.h"
#include "buildingsheets/k9/K9.h"
#include "core/office/Files.h"
#include "core/office/TableDefs.h"
#include "core/records/Entypa.h"
#include "core/records/SheetKindBoxes.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForm.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/NumberFormat.h"

using namespace Qt::StringLiterals;

namespace {

// The kind numbers pick each form by name in SavedSample, and their count sets how many samples
// the rows cycle through.
constexpr int kKinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr int kEach = 10;
// Ten rows for each of the nine kinds: 10 × 9 = 90 rows.
constexpr int kSheets = kEach * int(std::size(kKinds));

// A sheet of the kind with its starting price of 1.000 and the two sample owners, as its form
// saves it.
KapaRecord SavedSample(int n) {
    // CurKapa is shared state reused for every kind, so it is cleared first, or boxes from the
    // previous kind's sample would be saved into this one.
    Core().CurKapa.Clear();
    KapaRecord& rec = Core().CurKapa;
    rec.image.Set(KapaLayout::Ekkinisi, u"1.000,00"_s);
    FillSampleOwners(rec.image, KapaLayout::Persons);
    // The form is built by name, e.g. n = 3 gives "acK3", and deleted on return; it loads the
    // record, computes, and writes back into CurKapa, whose copy is returned.
    const std::unique_ptr<WorkForm> form(CreateWorkForm(u"acK%1"_s.arg(n)));
    form->RecordToForm();
    form->Calculate();
    form->FormToRecord();
    return Core().CurKapa;
}

struct AllKindsOffice : BenchAct {
    AllKindsOffice() {
        TfiK1::Register();
        TfiK2::Register();
        TfiK3::Register();
        TfiK4::Register();
        TfiK5::Register();
        TfiK6::Register();
        TfiK7::Register();
        TfiK8::Register();
        TfiK9::Register();
        if (!ready)
            return;
        // Samples are kept in kKinds order, so index i % 9 picks the kind.
        for (int n : kKinds)
            samples.push_back(SavedSample(n));
        ready = HoldRows(Files().tblKapa, kSheets, [&](Table& t, int i) {
            // Row i takes sample i % 9; e.g. row 13 gets the fifth sample, the Κ5.
            Core().CurKapa = samples[size_t(i) % samples.size()];
            SaveKapaEntypo(t, Core().CurKapa.EntType);
        });
    }
    std::vector<KapaRecord> samples;
};

AllKindsOffice& TheOffice() {
    static AllKindsOffice office;
    return office;
}

bool FloorRecalc() {
    const std::vector<KapaRecord>& samples = TheOffice().samples;
    return FloorRecalcRows(
        Files().tblKapa, KapaDef(), kSheets, [&](qint32 kind, RecordImage& image) {
            // The row's own kind decides which box holds its value.
            const NumberTextField value = *KapaBoxesOfKind(kind)->value;
            for (const KapaRecord& s : samples) {
                if (s.EntType == kind)
                    return !image.Get(value).isEmpty() && image.Get(value) == s.image.Get(value);
            }
            // A row whose kind has no sample fails the check.
            return false;
        });
}

void BM_AllKindsRecalcActSheets(benchmark::State& state) {
    if (!TheOffice().ready)
        return state.SkipWithError("no office");
    RecalcActBeside(state, kSheets, &FloorRecalc);
}
BENCHMARK(BM_AllKindsRecalcActSheets)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

} // namespace
