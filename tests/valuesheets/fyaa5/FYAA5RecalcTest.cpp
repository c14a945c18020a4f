#include <gtest/gtest.h>

#include "valuesheets/frame/RecalcBothWays.h"
#include "valuesheets/fyaa5/FYAA5Lines.h"
#include "valuesheets/fyaa5/Fyaa5Fixture.h"

// The act's recalculation of ΦΥΑΑ 5 from the record against the window's: over many generated
// sheets, each first saved once through the form, both ways write the same bytes at another
// valuation date.

namespace {

using namespace Qt::StringLiterals;
using namespace FyaaLayout;
namespace F = FyaaLayout::Fyaa5;

class Fyaa5Recalc : public Fyaa5RefFixture, public GeneratedSheets {
protected:
    Fyaa5Recalc() : GeneratedSheets(2055) {}

    // A parking space as a user may leave it: anywhere, any ticks, a typed area, a permit date
    // and a conditions coefficient or none, any persons.
    FyaaRecord Generated() {
        FyaaRecord rec;
        rec.EntType = 5;
        rec.EntypoDescr = Text({u"ΘΕΣΗ Π1", u""});
        RecordImage& image = rec.image;
        GeneratePlace(image);
        for (int offset = F::cb503.offset; offset <= F::cbOrofos.offset; ++offset)
            image.Set(BoolField{offset}, Chance(0.3));
        image.Set(F::ed505, Text({u"12,00", u"20", u"", u"1.234,567"}));
        image.Set(F::ed509, Text({u"", u"0,85", u"0,5"}));
        image.Set(AdeiaDate, Text({u"31/12/2004", u"", u"01/06/1990", u"  /  /    "}));
        GeneratePersons(image);
        return rec;
    }
};

TEST_F(Fyaa5Recalc, TheRecordAndTheWindowWriteTheSameBytes) {
    TfiFYAA5 saving;
    int changed = 0;
    for (int i = 0; i < 50; ++i) {
        SCOPED_TRACE(i);
        const QString savedAt = Date();
        const FyaaRecord generated = Generated();
        const QString date = Date();
        const BothWays r =
            RecalculateBothWays<TfiFYAA5, Fyaa5Sheet>(saving, generated, savedAt, date);
        changed += !r.kept && r.byRecord.image.bytes() != r.saved.image.bytes();
    }
    EXPECT_GT(changed, 10) << "many sheets change with the date";
}

} // namespace
