#pragma once

#include <QByteArray>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

#include "Floor.h"
#include "core/state/CoreState.h"

// One off-screen cycle of a declaration's form: put in the open record (Current), the form
// created hidden, the record loaded, the tax computed, written back; by turns with floor (the
// least work that leaves the same record from sample), once both are seen to leave the same
// bytes. The parts of the form's cycle are counters; the caller holds the office.
template <class Form, class Record, Record CoreState::*Current>
void DeclFormCycle(benchmark::State& state, const Record& sample,
                   const std::function<QByteArray(const Record&)>& floor) {
    double create = 0, load = 0, save = 0;
    const auto byForm = [&] {
        Core().*Current = sample;
        std::unique_ptr<Form> form;
        create += Seconds([&] { form = std::make_unique<Form>(); });
        load += Seconds([&] { form->RecordToForm(); });
        form->CalcTax();
        save += Seconds([&] { form->FormToRecord(); });
        return (Core().*Current).image.bytes();
    };
    const QByteArray formBytes = byForm();
    if (formBytes != floor(sample))
        return state.SkipWithError("the floor does not leave the form's record");
    create = load = save = 0;
    Alternate(
        state, [&] { return byForm() == formBytes; }, [&] { return floor(sample) == formBytes; });
    const double n = double(state.iterations());
    state.counters["create_ms"] = create * 1000 / n;
    state.counters["record_to_form_ms"] = load * 1000 / n;
    state.counters["form_to_record_ms"] = save * 1000 / n;
}
