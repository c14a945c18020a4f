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
        image.Set(DOY, Text({u"Α' ΑΘΗΝΩΝ", u""}));
        image.Set(Etos, Text({u"2018", u""}));
        image.Set(DimosCode, Text({u"94", u"94", u"12", u""}));
        if (Chance(0.5))
            image.Set(OTCode, u"101"_s);
        image.Set(Odos1, Text({u"ΑΝΘΕΩΝ", u""}));
        for (int e = 0; e < EditionCount; ++e) {
            const QString column[] = {Text({u"Α", u"Β", u""}),
                                      Text({u"3.400", u"1.500", u"3.600", u"", u"1.234"}),
                                      Text({u"1,2", u"2,000", u"5", u"0,5", u""}),
                                      Text({u"XII", u"Α1", u""}),
                                      Text({u"1,2", u"0,8", u"0,35", u"1,5", u""}),
                                      Text({u"1", u"0,9", u""}),
                                      Text({u"1,02", u"100", u"1.080", u""}),
                                      Text({u"0,54", u"1", u""})};
            for (int b = 0; b < EditionBoxes; ++b)
                image.Set(ZoneHistory(e, b), column[b]);
        }
        for (int offset = F::cb102.offset; offset <= F::cbApop5.offset; ++offset)
            image.Set(BoolField{offset}, Chance(0.25));
        image.Set(F::edOrofos, Text({u"2", u"", u"99"}));
        image.Set(F::ed107, Text({u"80,00", u"25", u"", u"123,456", u"600"}));
        image.Set(F::edMikti, Text({u"", u"", u"100"}));
        image.Set(F::edTotalSurf, Text({u"", u"", u"250,000"}));
        image.Set(F::ed118, Text({u"0,85", u"", u"1,2"}));
        image.Set(AdeiaDate, Text({u"31/12/2004", u"  /  /    ", u"01/06/2016", u"15/03/1960"}));
        for (int n = 0; n < PersonCount; ++n) {
            const int slot = Persons + SheetPerson::Size * n;
            image.Set(At(slot, SheetPerson::BigName), Text({u"ΠΑΠΑΔΟΠΟΥΛΟΥ", u""}));
            image.Set(At(slot, SheetPerson::Pososto), Text({u"50,00", u"100", u"33,33333", u""}));
            image.Set(At(slot, SheetPerson::Kyriotita), Pick({0, 1, 2, 3, 4}));
            image.Set(At(slot, SheetPerson::EpikDate),
                      Text({u"1950/03/01", u"1984/06/01", u"2001/02/29", u""}));
        }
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
