#pragma once

#include <memory>

#include "refdata/store/RefFixture.h"
#include "valuesheets/SheetFixture.h"
#include "valuesheets/fyaa2/FYAA2.h"

// ΦΥΑΑ 2 on the sheet fixture, with its worked example.
class Fyaa2Fixture : public SheetFixture<TfiFYAA2> {
protected:
    // The worked example typed in: a shop on the ground floor entered from inside the building,
    // 150 m² on a frontage of 5 m with a mezzanine of 20 m², a permit of 31/12/2004, one street,
    // a concrete frame.
    static void TypeExample(QWidget* form) {
        Type(form, u"edOrofos"_s, u"0"_s);
        Tick(form, u"cb210"_s);
        Type(form, u"edKB"_s, u"5"_s);
        Type(form, u"edEpifania"_s, u"150"_s);
        Type(form, u"edPatari"_s, u"20"_s);
        Type(form, u"edAdeiaDate"_s, u"31/12/2004"_s);
        Tick(form, u"cb202"_s);
        Tick(form, u"cb228"_s);
    }
};

// The same in an office that holds the sample reference data (zones, dated prices).
class Fyaa2RefFixture : public Fyaa2Fixture {
protected:
    Fyaa2RefFixture() {
        reftest::CopyTree(reftest::SampleSeed(), office.path());
        module = std::make_unique<TfiDBFiles>();
    }
    ~Fyaa2RefFixture() override {
        module.reset();
        ResetRefData();
    }

    std::unique_ptr<TfiDBFiles> module;
};
