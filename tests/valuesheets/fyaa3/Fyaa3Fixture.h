#pragma once

#include <memory>

#include "refdata/store/RefFixture.h"
#include "valuesheets/SheetFixture.h"
#include "valuesheets/fyaa3/FYAA3.h"

// ΦΥΑΑ 3 on the sheet fixture, with its worked example on the sample zone (zone price 1.500,
// SE 2, working SAO 0,8, SO 1,2, TO 100, K 1).
class Fyaa3Fixture : public SheetFixture<TfiFYAA3> {
protected:
    // One street, frontage 10 m (depth criterion 300), a plot of 250 m²: 1,2 × (100 + 100 ÷
    // 0,8 × 1 × 1) × 1 × 250 = 67.500,00.
    static void TypeExample(QWidget* form) {
        Tick(form, u"cb303"_s);
        Type(form, u"edKB"_s, u"10"_s);
        Type(form, u"edEpifania"_s, u"250"_s);
    }
    // The plot fraction's terms in line 314's row: (100 + 50 × 2 + 40 × 0,5) ÷ (250 × (0,8 +
    // 0,4 × 1)) = 220 ÷ 300.
    static void TypeFraction(QWidget* form) {
        for (const auto& [name, typed] : {std::pair{u"edTEp"_s, u"100"_s},
                                          {u"edIsog"_s, u"50"_s},
                                          {u"edTE"_s, u"40"_s},
                                          {u"edK3"_s, u"0,4"_s}})
            Type(form, name, typed);
    }
};

// The same in an office that holds the sample reference data (zones, dated prices).
class Fyaa3RefFixture : public Fyaa3Fixture {
protected:
    Fyaa3RefFixture() {
        reftest::CopyTree(reftest::SampleSeed(), office.path());
        module = std::make_unique<TfiDBFiles>();
    }
    ~Fyaa3RefFixture() override {
        module.reset();
        ResetRefData();
    }

    std::unique_ptr<TfiDBFiles> module;
};
