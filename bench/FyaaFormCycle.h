#pragma once

#include <QByteArray>
#include <benchmark/benchmark.h>

#include "BenchAct.h"
#include "Floor.h"
#include "core/records/EntypaRecords.h"
#include "core/state/CoreState.h"
#include "valuesheets/frame/FyaaRecalc.h"

// The sheet as its form saves it: put in the family's open record (Current), loaded into the
// form created hidden, computed, written back; the form is closed.
template <class Form, class Record, Record CoreState::*Current>
const Record& ThroughForm(const Record& sheet) {
    Core().*Current = sheet;
    Form form;
    form.RecordToForm();
    form.Calculate();
    form.FormToRecord();
    return Core().*Current;
}

// One off-screen cycle of a sheet's form (created hidden, loaded, computed, written back and
// closed) beside the least work that leaves the same record: its recalculation from the record,
// which runs the same computation through the same box table without a window. The record is
// first saved once by the form, as every record the act recalculates is; its value box must come
// out filled. Current is the family's open record in the core; the caller holds the office.
template <class Form, class Record, Record CoreState::*Current>
void SheetFormCycle(benchmark::State& state, Record sheet, NumberTextField value,
                    QString (*recalc)(SheetRecord&, const QString&)) {
    const auto byForm = [&sheet] {
        return ThroughForm<Form, Record, Current>(sheet).image.bytes();
    };
    const auto byRecord = [&sheet, recalc] {
        Record rec = sheet;
        recalc(rec, Core().CurPraxi.AxiesCalcDate());
        return rec.image.bytes();
    };
    byForm();
    sheet = Core().*Current;
    const QByteArray formBytes = byForm();
    if (formBytes != byRecord() || (Core().*Current).image.Get(value).isEmpty())
        return state.SkipWithError("the floor does not leave the form's record");
    Alternate(
        state, [&] { return byForm() == formBytes; }, [&] { return byRecord() == formBytes; });
}

template <class Form, class Sheet>
void FyaaFormCycle(benchmark::State& state, FyaaRecord sheet, NumberTextField value) {
    static BenchAct act;
    if (!act.ready)
        return state.SkipWithError("no office");
    SheetFormCycle<Form, FyaaRecord, &CoreState::CurFyaa>(state, std::move(sheet), value,
                                                          &RecalcFyaaRecord<Sheet>);
}
