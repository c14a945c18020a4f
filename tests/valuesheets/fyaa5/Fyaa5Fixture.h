#pragma once

#include <memory>

#include "refdata/store/RefFixture.h"
#include "valuesheets/SheetFixture.h"
#include "valuesheets/fyaa5/FYAA5.h"

// ΦΥΑΑ 5 on the sheet fixture, with its worked example on the sample zone (zone price 1.500,
// SE 2).
class Fyaa5Fixture : public SheetFixture<TfiFYAA5> {
protected:
    // A finished basement space of 12 m², permit of 31/12/2004 (12 years at 2018/12/31), a
    // concrete frame: 1.500 × 0,25 × 12 × 1,00 × 0,85 × 1,00 = 3.825,00.
    static void TypeExample(QWidget* form) {
        Tick(form, u"cbYpogeio"_s);
        Type(form, u"ed505"_s, u"12"_s);
        Type(form, u"edAdeiaDate"_s, u"31/12/2004"_s);
        Tick(form, u"cb510"_s);
        Tick(form, u"cb514"_s);
    }
    static bool Ticked(QWidget* form, const char* name) {
        return Box<QCheckBox>(form, QLatin1String(name))->isChecked();
    }
};

// The same in an office that holds the sample reference data (zones, dated prices).
class Fyaa5RefFixture : public Fyaa5Fixture {
protected:
    Fyaa5RefFixture() {
        reftest::CopyTree(reftest::SampleSeed(), office.path());
        module = std::make_unique<TfiDBFiles>();
    }
    ~Fyaa5RefFixture() override {
        module.reset();
        ResetRefData();
    }

    std::unique_ptr<TfiDBFiles> module;
};
