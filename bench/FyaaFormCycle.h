#pragma once

#include <QByteArray>
#include <benchmark/benchmark.h>

#include "BenchAct.h"
#include "Floor.h"
#include "core/records/EntypaRecords.h"
#include "core/state/CoreState.h"
#include "valuesheets/frame/FyaaRecalc.h"

// One off-screen cycle of a ΦΥΑΑ sheet's form (created hidden, loaded, computed, written back
// and closed) beside the least work that leaves the same record: the recalculation from the
// record, which runs the same computation through the same box table without a window. The
// record is first saved once by the form, as every record the act recalculates is; its value box
// must come out filled.
template <class Form, class Sheet>
void FyaaFormCycle(benchmark::State& state, FyaaRecord sheet, NumberTextField value) {
    static BenchAct act;
    if (!act.ready)
        return state.SkipWithError("no office");
    const auto byForm = [&sheet] {
        Core().CurFyaa = sheet;
        Form form;
        form.RecordToForm();
        form.Calculate();
        form.FormToRecord();
        return Core().CurFyaa.image.bytes();
    };
    const auto byRecord = [&sheet] {
        FyaaRecord rec = sheet;
        RecalcFyaaRecord<Sheet>(rec, Core().CurPraxi.AxiesCalcDate());
        return rec.image.bytes();
    };
    byForm();
    sheet = Core().CurFyaa;
    const QByteArray formBytes = byForm();
    if (formBytes != byRecord() || Core().CurFyaa.image.Get(value).isEmpty())
        return state.SkipWithError("the floor does not leave the form's record");
    Alternate(
        state, [&] { return byForm() == formBytes; }, [&] { return byRecord() == formBytes; });
}
