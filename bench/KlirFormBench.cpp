// The inheritance declaration's window: one off-screen cycle (created hidden, the record loaded,
// the tax computed, written back) beside the least work that leaves the same record (the tax
// computed from the record), with the parts of the cycle as counters; its RecordToForm beside
// the same boxes given the same texts straight; its FormToRecord beside the box table and the
// unbound fields written without the frame.
// Targets: creating the form hidden, RecordToForm and FormToRecord under 40 ms each.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <memory>
#include <variant>
#include <vector>

#include "BenchAct.h"
#include "DeclFormCycle.h"
#include "Floor.h"
#include "OpenedBeside.h"
#include "core/pickers/PickerWidgets.h"
#include "core/state/CoreState.h"
#include "declarations/klir/KLIR.h"
#include "declarations/klir/KlirLines.h"
#include "declarations/klir/KlirTax.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/ObjectNames.h"

using namespace Qt::StringLiterals;
namespace L = KlirLayout;

namespace {

// A deceased with both addresses, five heirs, eight liabilities, four earlier gifts, two
// proxies, the representative, and the tax of the second heir's share of 385.000,50.
KlirRecord SampleInheritance() {
    KlirRecord rec;
    rec.EntypoDescr = u"ΚΛΗΡΟΝΟΜΙΑ ΔΟΚΙΜΗΣ"_s;
    RecordImage& image = rec.image;
    image.Set(L::DOY, u"Α ΑΘΗΝΩΝ"_s);
    image.Set(L::ForolDate, u"14/02/2024"_s);
    image.Set(L::DilType, u"Αρχική"_s);
    for (const TextField f : KlirDeceased::Texts)
        image.Set(f, u"ΚΕΙΜΕΝΟ ΔΟΚΙΜΗΣ"_s);
    image.Set(KlirDeceased::Code, 1);
    for (int n = 1; n <= L::HeirCount; ++n) {
        const int s = L::Heir(n);
        for (const TextField f : KlirHeir::Texts)
            image.Set(At(s, f), u"ΚΛΗΡΟΝΟΜΟΣ %1"_s.arg(n));
        image.Set(At(s, KlirHeir::Idiotita), n % 8);
        image.Set(At(s, KlirHeir::Code), 1 + n);
    }
    double total = 0;
    for (int r = 1; r <= L::PathRowsShown; ++r) {
        const int row = L::Path(r);
        total += 1000.0 * r;
        image.Set(At(row, KlirPathRow::AA), QString::number(r));
        image.Set(At(row, KlirPathRow::Bari), u"ΔΑΝΕΙΟ %1"_s.arg(r));
        image.Set(At(row, KlirPathRow::Apodeiktika), u"ΒΕΒΑΙΩΣΗ %1"_s.arg(r));
        image.Set(At(row, KlirPathRow::Axia), FormatNumber(1000.0 * r, 2));
    }
    image.Set(L::PathSynolo, total);
    for (int r = 1; r <= L::ProgRows; ++r) {
        image.Set(At(L::Prog(r), ProgRow::SymbNumDate), u"%1/2015"_s.arg(r));
        image.Set(At(L::Prog(r), ProgRow::AxiaEuro), u"10.000,00"_s);
    }
    image.Set(L::ProgSynolo(2), u"40.000,00"_s);
    for (int p = 1; p <= L::PlirexRows; ++p) {
        for (const TextField f : PlirexRow::Columns)
            image.Set(At(L::Plirex(p), f), u"ΠΛΗΡΕΞΟΥΣΙΟΣ %1"_s.arg(p));
    }
    image.Set(L::AntikBigName, u"ΓΕΩΡΓΙΟΥ"_s);
    image.Set(L::ApalFirstYes, true);
    image.Set(L::KlirNum, u"1"_s);
    image.Set(L::Katigoria, u"0"_s);
    image.Set(L::Axia, u"385000,5"_s);
    image.Set(L::ProAxia, u"40.000,00"_s);
    image.Set(L::Anapiros, u"0"_s);
    image.Set(L::Anilikos, u"0"_s);
    image.Set(L::Eggamos, u"1"_s);
    image.Set(L::Tekna, u"2"_s);
    return rec;
}

// The record as a cycle of the form leaves it: every box's field written back as loaded.
KlirRecord Cycled(const KlirRecord& sample) {
    Core().CurKlir = sample;
    Tfiklironomies form;
    form.RecordToForm();
    form.FormToRecord();
    return Core().CurKlir;
}

// The least work that gives the user what the cycle gives: the tax computed from the record.
QByteArray FloorCycle(const KlirRecord& cycled) {
    const KlirRecord rec = cycled;
    benchmark::DoNotOptimize(KlirTax::ShowGrid(KlirTax::CalcTax(KlirTax::FromRecord(rec))));
    return rec.image.bytes();
}

// The office the benchmarks run in, and the sample as a cycle of the form leaves it, in the
// open record; null without an office.
const KlirRecord* OpenSample() {
    static BenchAct act;
    if (!act.ready)
        return nullptr;
    static const KlirRecord sample = Cycled(SampleInheritance());
    Core().CurKlir = sample;
    return &sample;
}

void BM_KlirFormCycle(benchmark::State& state) {
    const KlirRecord* sample = OpenSample();
    if (!sample)
        return state.SkipWithError("no office");
    DeclFormCycle<Tfiklironomies, KlirRecord, &CoreState::CurKlir>(state, *sample, FloorCycle);
}
BENCHMARK(BM_KlirFormCycle)->UseManualTime()->Unit(benchmark::kMillisecond);

// What the user sees of a form's boxes, in the order of its children: texts, ticks, choices.
using Shown = std::vector<std::variant<QString, bool, int>>;

Shown Snapshot(const QWidget& form) {
    Shown shown;
    for (const QWidget* w : form.findChildren<QWidget*>()) {
        if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            shown.emplace_back(edit->text());
        else if (const auto* check = qobject_cast<const QCheckBox*>(w))
            shown.emplace_back(check->isChecked());
        else if (const auto* combo = qobject_cast<const QComboBox*>(w))
            shown.emplace_back(combo->currentIndex());
        else if (const auto* group = qobject_cast<const RadioGroup*>(w))
            shown.emplace_back(group->ItemIndex());
    }
    return shown;
}

// The same boxes given what a load showed, straight: the least work for the same screen.
void ShowStraight(const std::vector<QWidget*>& boxes, const Shown& shown) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        QWidget* w = boxes[i];
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->setText(std::get<QString>(shown[i]));
        else if (auto* check = qobject_cast<QCheckBox*>(w))
            check->setChecked(std::get<bool>(shown[i]));
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            combo->setCurrentIndex(std::get<int>(shown[i]));
        else
            qobject_cast<RadioGroup*>(w)->SetItemIndex(std::get<int>(shown[i]));
    }
}

std::vector<QWidget*> Boxes(const QWidget& form) {
    std::vector<QWidget*> boxes;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w) ||
            qobject_cast<QComboBox*>(w) || qobject_cast<RadioGroup*>(w))
            boxes.push_back(w);
    }
    return boxes;
}

void BM_KlirRecordToForm(benchmark::State& state) {
    if (!OpenSample())
        return state.SkipWithError("no office");
    Tfiklironomies form, straight;
    form.RecordToForm();
    const Shown shown = Snapshot(form);
    const std::vector<QWidget*> boxes = Boxes(straight);
    ShowStraight(boxes, shown);
    if (boxes.size() != shown.size() || Snapshot(straight) != shown)
        return state.SkipWithError("the floor does not show the form's boxes");
    // The floor's boxes emptied first, untimed, as the form's load starts from empty boxes.
    Shown empty = shown;
    for (auto& value : empty)
        std::visit([](auto& v) { v = {}; }, value);
    Alternate(
        state,
        [&] {
            form.RecordToForm();
            return true;
        },
        [&]() -> Lap {
            ShowStraight(boxes, empty);
            return Seconds([&] { ShowStraight(boxes, shown); });
        });
    if (Snapshot(form) != shown)
        state.SkipWithError("the form showed another record");
}
BENCHMARK(BM_KlirRecordToForm)->UseManualTime()->Unit(benchmark::kMillisecond);

// The box table and the unbound fields written into the record without the frame, the
// description and the tax office from their boxes.
QByteArray FloorFormToRecord(const DeclFields& fields, const QLineEdit& descr,
                             const QLineEdit& doy) {
    KlirRecord& rec = Core().CurKlir;
    rec.EntypoDescr = descr.text();
    rec.image.Set(L::DOY, doy.text());
    fields.ToRecord(rec.image);
    KlirLines::Unbound().ToRecord(rec.image);
    return rec.image.bytes();
}

void BM_KlirFormToRecord(benchmark::State& state) {
    const KlirRecord* sample = OpenSample();
    if (!sample)
        return state.SkipWithError("no office");
    Tfiklironomies form;
    form.RecordToForm();
    const DeclFields fields(KlirLines::Fields(), &form);
    const auto& descr = *FindByName<QLineEdit>(&form, u"edEntypoDescr"_s);
    const auto& doy = *FindByName<QLineEdit>(&form, u"edDOY"_s);
    form.FormToRecord();
    const QByteArray bytes = Core().CurKlir.image.bytes();
    Core().CurKlir = *sample;
    if (bytes != sample->image.bytes() || FloorFormToRecord(fields, descr, doy) != bytes)
        return state.SkipWithError("the floor does not write the form's record");
    Alternate(
        state,
        [&] {
            form.FormToRecord();
            return Core().CurKlir.image.bytes() == bytes;
        },
        [&] { return FloorFormToRecord(fields, descr, doy) == bytes; });
}
BENCHMARK(BM_KlirFormToRecord)->UseManualTime()->Unit(benchmark::kMillisecond);

// A saved inheritance opened, beside a copy of its window given the same texts; its tabs are
// built in scroll boxes, whose contents the copy builds as widgets.
void BM_KlirFormLoads(benchmark::State& state) {
    if (!OpenSample())
        return state.SkipWithError("no office");
    OpenedBesideCopy(state, [] {
        auto form = std::make_unique<Tfiklironomies>();
        form->RecordToForm();
        return form;
    });
}
BENCHMARK(BM_KlirFormLoads)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
