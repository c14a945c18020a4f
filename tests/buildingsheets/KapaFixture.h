#pragma once

#include <memory>

#include "core/records/KapaLayout.h"
#include "valuesheets/SheetFixture.h"

// Building sheets of one kind (Form) on the sheet fixture's act (valuation date 2018/12/31),
// built as the main window builds them: the record emptied, then the form, unchanged.
template <class Form> class KapaFixture : public SheetFixture<Form> {
protected:
    std::unique_ptr<Form> NewKapa() {
        Core().CurKapa.Clear();
        auto form = std::make_unique<Form>();
        form->SetModified(false);
        return form;
    }
    // Reopened as the list reopens a saved sheet: load, key, compute, unchanged.
    std::unique_ptr<Form> Reopened(int aa) {
        auto form = std::make_unique<Form>();
        form->RecordToForm();
        test::Find<TEditInt>(form.get(), u"edKCode"_s)->SetValue(aa);
        form->Calculate();
        form->SetModified(false);
        return form;
    }
};
