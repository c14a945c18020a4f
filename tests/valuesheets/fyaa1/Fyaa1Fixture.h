#pragma once

#include <memory>

#include "refdata/store/RefFixture.h"
#include "valuesheets/SheetFixture.h"
#include "valuesheets/fyaa1/FYAA1.h"

// ΦΥΑΑ 1 on the sheet fixture, with its worked example.
class Fyaa1Fixture : public SheetFixture<TfiFYAA1> {
protected:
    // The worked example typed in: 2nd floor, 80 m², permit of 31/12/2004, one street, frame.
    static void TypeExample(QWidget* form) {
        Type(form, u"edOrofos"_s, u"2"_s);
        Type(form, u"ed107"_s, u"80"_s);
        Type(form, u"edAdeiaDate"_s, u"31/12/2004"_s);
        Tick(form, u"cb102"_s);
        Tick(form, u"cb121"_s);
    }
};

// The same in an office that holds the sample reference data (zones, dated prices).
class Fyaa1RefFixture : public Fyaa1Fixture {
protected:
    Fyaa1RefFixture() {
        reftest::CopyTree(reftest::SampleSeed(), office.path());
        module = std::make_unique<TfiDBFiles>();
    }
    ~Fyaa1RefFixture() override {
        module.reset();
        ResetRefData();
    }

    std::unique_ptr<TfiDBFiles> module;
};
