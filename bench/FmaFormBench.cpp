// The transfer declaration's window: one off-screen cycle (created hidden, the record loaded,
// the tax computed, written back) beside the least work that leaves the same record (the tax
// computed from the record and its shares stored), with the parts of the cycle as counters; and
// its CalcTax on a loaded window beside the grid's texts computed from the record.
// Targets: creating the form hidden, RecordToForm and FormToRecord under 40 ms; CalcTax under
// 2 ms.

#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <memory>

#include "BenchAct.h"
#include "DeclFormCycle.h"
#include "Floor.h"
#include "core/state/CoreState.h"
#include "declarations/fma/FMA.h"
#include "declarations/fma/FMATax.h"
#include "platform/base/ObjectNames.h"

using namespace Qt::StringLiterals;
namespace L = FmaLayout;
namespace P = FmaParty;

namespace {

// Two buyers and two sellers, half each, 400.000,00 against a price of 350.000,00, married with
// two children asking the first-residence exemption, a description of two paragraphs.
FmaRecord SampleTransfer() {
    FmaRecord rec;
    rec.EntypoDescr = u"ΜΕΤΑΒΙΒΑΣΗ ΔΟΚΙΜΗΣ"_s;
    RecordImage& image = rec.image;
    const char16_t* names[] = {u"ΑΓΟΡΑΣΤΗΣ", u"ΔΕΥΤΕΡΟΣ", u"ΠΩΛΗΤΗΣ", u"ΠΩΛΗΤΡΙΑ"};
    const int starts[] = {L::Buyer(1), L::Buyer(2), L::Seller(1), L::Seller(2)};
    for (int i = 0; i < 4; ++i) {
        image.Set(At(starts[i], P::Code), 10 + i);
        image.Set(At(starts[i], P::BigName), QString::fromUtf16(names[i]));
        image.Set(At(starts[i], P::Name), u"ΑΝΝΑ"_s);
        image.Set(At(starts[i], P::AFM), u"090000010"_s);
        image.Set(At(starts[i], P::PK), u"50"_s);
    }
    for (int k = 1; k <= 10; ++k)
        image.Set(L::Age(k), u"0"_s);
    image.Set(L::DOY, u"Α ΑΘΗΝΩΝ"_s);
    image.Set(L::Etos, u"2024"_s);
    image.Set(L::FullAxia, u"400.000,00"_s);
    image.Set(L::Timima, u"350.000,00"_s);
    image.Set(L::ApalFirst, true);
    image.Set(L::Katast, 0);
    image.Set(L::Tekna, 2);
    image.Set(L::NeosAgrot, -1);
    image.Set(L::Ypoboli, 1);
    image.Set(L::Details, u"ΔΙΑΜΕΡΙΣΜΑ ΠΡΩΤΟΥ ΟΡΟΦΟΥ ΕΠΙ ΤΗΣ ΟΔΟΥ ΑΝΘΕΩΝ 12. ΑΠΟΘΗΚΗ ΥΠΟΓΕΙΟΥ"_s);
    for (int i = 1; i <= 5; ++i)
        image.Set(L::Agor(i), u"0"_s);
    image.Set(L::Oikopedo, u"0"_s);
    image.Set(L::Pirosb, u"0"_s);
    return rec;
}

// The least work that leaves the record as the window's cycle does: the tax from the record,
// its shares stored.
QByteArray FloorCycle(const FmaRecord& sample) {
    FmaRecord rec = sample;
    FmaTax::WriteShares(rec.image, FmaTax::CalcTax(FmaTax::FromRecord(rec)).shares);
    return rec.image.bytes();
}

void BM_FmaFormCycle(benchmark::State& state) {
    static BenchAct act;
    if (!act.ready)
        return state.SkipWithError("no office");
    const FmaRecord sample = SampleTransfer();
    DeclFormCycle<TfiFMA, FmaRecord, &CoreState::CurFma>(state, sample, FloorCycle);
}
BENCHMARK(BM_FmaFormCycle)->UseManualTime()->Unit(benchmark::kMillisecond);

// The grid's texts of the record, as the tax tab shows them.
QStringList FloorGrid(const FmaRecord& rec) {
    QStringList texts;
    for (const auto& row : FmaTax::ShowGrid(FmaTax::CalcTax(FmaTax::FromRecord(rec))))
        for (const QString& cell : row)
            texts << cell;
    return texts;
}

QStringList GridTexts(const QWidget* form) {
    const auto* grid = FindByName<QTableWidget>(form, u"grFMA"_s);
    QStringList texts;
    for (int r = 1; r <= FmaTax::RowCount; ++r)
        for (int c = 1; c <= FmaTax::ColumnCount; ++c)
            texts << grid->item(r, c)->text();
    return texts;
}

void BM_FmaCalcTax(benchmark::State& state) {
    static BenchAct act;
    if (!act.ready)
        return state.SkipWithError("no office");
    Core().CurFma = SampleTransfer();
    TfiFMA form;
    form.RecordToForm();
    form.CalcTax();
    const QStringList shown = GridTexts(&form);
    const FmaRecord rec = Core().CurFma;
    if (shown != FloorGrid(rec) || shown.value(0).isEmpty())
        return state.SkipWithError("the floor does not give the form's grid");
    Alternate(
        state,
        [&] {
            form.CalcTax();
            return GridTexts(&form) == shown;
        },
        [&] { return FloorGrid(rec) == shown; });
}
BENCHMARK(BM_FmaCalcTax)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
