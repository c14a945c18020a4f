#include <gtest/gtest.h>
#include <memory>
#include <random>

#include "core/office/Files.h"
#include "core/workforms/RecalcActSheets.h"
#include "valuesheets/frame/RecalcBothWays.h"
#include "valuesheets/fyaa1/FYAA1Lines.h"
#include "valuesheets/fyaa1/Fyaa1Fixture.h"

// The act's recalculation of ΦΥΑΑ 1 from the record against the window's: over many generated
// sheets, each first saved once through the form (so its texts are as the form writes them),
// both ways write the same bytes at another valuation date.

namespace {

using namespace Qt::StringLiterals;
using namespace FyaaLayout;
namespace F = FyaaLayout::Fyaa1;

class Fyaa1Recalc : public Fyaa1RefFixture, public GeneratedSheets {
protected:
    Fyaa1Recalc() : GeneratedSheets(2024) {}

    // A sheet as a user may leave it: placed or not, in municipality 94 (whose zone Α has a
    // dated price) or another, with ticks in any box, typed areas and dates, four persons.
    FyaaRecord Generated() {
        FyaaRecord rec;
        rec.EntType = 1;
        rec.EntypoDescr = Text({u"ΔΙΑΜΕΡΙΣΜΑ", u"", u"ΚΑΤΟΙΚΙΑ Α΄ ΟΡΟΦΟΥ"});
        RecordImage& image = rec.image;
        GeneratePlace(image);
        for (int offset = F::cb102.offset; offset <= F::cbApop5.offset; ++offset)
            image.Set(BoolField{offset}, Chance(0.25));
        image.Set(F::edOrofos, Text({u"2", u"", u"99"}));
        image.Set(F::ed107, Text({u"80,00", u"25", u"", u"123,456", u"600"}));
        image.Set(F::edMikti, Text({u"", u"", u"100"}));
        image.Set(F::edTotalSurf, Text({u"", u"", u"250,000"}));
        image.Set(F::ed118, Text({u"0,85", u"", u"1,2"}));
        image.Set(AdeiaDate, Text({u"31/12/2004", u"  /  /    ", u"01/06/2016", u"15/03/1960"}));
        GeneratePersons(image);
        return rec;
    }
};

TEST_F(Fyaa1Recalc, TheRecordAndTheWindowWriteTheSameBytes) {
    TfiFYAA1 saving; // the form that first saves each generated sheet
    int corrected = 0, changed = 0, kept = 0;
    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE(i);
        const QString savedAt = Date();
        const FyaaRecord generated = Generated();
        const QString date = Date();
        const BothWays r =
            RecalculateBothWays<TfiFYAA1, Fyaa1Sheet>(saving, generated, savedAt, date);
        if (r.kept) {
            ++kept;
            continue;
        }
        const RecordImage &saved = r.saved.image, &recalculated = r.byRecord.image;
        changed += recalculated.bytes() != saved.bytes();
        corrected += recalculated.Get(ZoneHistory(1, 1)) != saved.Get(ZoneHistory(1, 1));
    }
    EXPECT_GT(changed, 30) << "most sheets change with the date";
    EXPECT_GT(corrected, 0) << "some take the dated price correction";
    EXPECT_GT(kept, 0) << "some have no zone price at the date";
}

} // namespace
