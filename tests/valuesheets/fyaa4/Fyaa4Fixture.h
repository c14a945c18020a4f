#pragma once

#include <memory>

#include "refdata/store/RefFixture.h"
#include "valuesheets/SheetFixture.h"
#include "valuesheets/fyaa4/FYAA4.h"

// ΦΥΑΑ 4 on the sheet fixture, with its whole sheet on the sample zone (zone price 1.500, SE 2).
class Fyaa4Fixture : public SheetFixture<TfiFYAA4> {
protected:
    // A storage room on the ground floor (0,30 × 2 = 0,60) of 10 m², a permit of 31/12/2004
    // (12 years: 0,85), a concrete frame: 1.500 × 0,60 × 10 × 0,85 × 1,00 = 7.650,00.
    static void TypeExample(QWidget* form) {
        Tick(form, u"cbIsogeio"_s);
        Type(form, u"ed407"_s, u"10"_s);
        Type(form, u"edAdeiaDate"_s, u"31/12/2004"_s);
        Tick(form, u"cb418"_s);
    }
};

// The same in an office that holds the sample reference data (zones, dated prices).
class Fyaa4RefFixture : public Fyaa4Fixture {
protected:
    Fyaa4RefFixture() {
        reftest::CopyTree(reftest::SampleSeed(), office.path());
        module = std::make_unique<TfiDBFiles>();
    }
    ~Fyaa4RefFixture() override {
        module.reset();
        ResetRefData();
    }

    std::unique_ptr<TfiDBFiles> module;
};
