#pragma once

#include <memory>

#include "core/state/CoreState.h"
#include "refdata/store/RefFixture.h"
#include "valuesheets/SheetFixture.h"
#include "valuesheets/aaghs/AAGHS.h"

// The land sheet on the sheet fixture, with the whole sheet worked from its rules.
class AaghsFixture : public SheetFixture<TfiAAGHS> {
protected:
    // A new land sheet, as the main window opens one: from an emptied record.
    std::unique_ptr<TfiAAGHS> NewLand() {
        Core().CurAaghs.Clear();
        auto form = std::make_unique<TfiAAGHS>();
        form->setObjectName(u"fiAAGHS"_s);
        form->Calculate();
        form->SetModified(false);
        return form;
    }

    // Area 10.000 m² in 201 and 402, ΑΒΑ 1,20 in 202, annual crop, not irrigated, TO' 12,50 in
    // 301 and 401, within the plan: V = 12.000,00, ΑΔ = 29.062,50, 101 = 41.062,50.
    static void TypeExample(QWidget* form) {
        Type(form, u"ed201"_s, u"10000"_s);
        Type(form, u"ed202"_s, u"1,2"_s);
        Tick(form, u"cb204a"_s);
        Tick(form, u"cb205b"_s);
        Type(form, u"ed301"_s, u"12,5"_s);
        Type(form, u"ed401"_s, u"12,5"_s);
        Type(form, u"ed402"_s, u"10000"_s);
        Tick(form, u"cb403a"_s);
    }
};

// The same in an office that holds the sample reference data (the land zones).
class AaghsRefFixture : public AaghsFixture {
protected:
    AaghsRefFixture() {
        reftest::CopyTree(reftest::SampleSeed(), office.path());
        module = std::make_unique<TfiDBFiles>();
    }
    ~AaghsRefFixture() override {
        module.reset();
        ResetRefData();
    }

    std::unique_ptr<TfiDBFiles> module;
};
