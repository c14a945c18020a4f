#include <QAction>
#include <gtest/gtest.h>

#include "core/office/Files.h"
#include "core/workforms/RecalcActSheets.h"
#include "valuesheets/frame/RecalcBothWays.h"
#include "valuesheets/fyaa4/FYAA4Lines.h"
#include "valuesheets/fyaa4/Fyaa4Fixture.h"

// The act's recalculation of ΦΥΑΑ 4 from the record against the window's: over many generated
// sheets, each first saved once through the form, both ways write the same bytes at another
// valuation date; the dated price correction follows that date, and a block without a zone
// price at the date keeps the sheet as it was.

namespace {

using namespace Qt::StringLiterals;
using namespace FyaaLayout;
namespace F = FyaaLayout::Fyaa4;

class Fyaa4Recalc : public Fyaa4RefFixture, public GeneratedSheets {
protected:
    Fyaa4Recalc() : GeneratedSheets(2041) {}

    // A storage room as a user may leave it: anywhere, any ticks (both floors or two entrances
    // in a record too), an area, a permit date, a damage factor, any persons.
    FyaaRecord Generated() {
        FyaaRecord rec;
        rec.EntType = 4;
        rec.EntypoDescr = Text({u"ΑΠΟΘΗΚΗ", u""});
        RecordImage& image = rec.image;
        GeneratePlace(image);
        for (int offset = F::cb406.offset; offset <= F::cbEis3.offset; ++offset)
            image.Set(BoolField{offset}, Chance(0.3));
        image.Set(F::ed407, Text({u"10,00", u"", u"7,5", u"1.234,567"}));
        image.Set(F::ed412, Text({u"", u"0,85", u"0,5"}));
        image.Set(AdeiaDate, Text({u"31/12/2004", u"  /  /    ", u"01/06/1980", u""}));
        GeneratePersons(image);
        return rec;
    }
};

TEST_F(Fyaa4Recalc, TheRecordAndTheWindowWriteTheSameBytes) {
    TfiFYAA4 saving;
    int changed = 0, kept = 0;
    for (int i = 0; i < 50; ++i) {
        SCOPED_TRACE(i);
        const QString savedAt = Date();
        const FyaaRecord generated = Generated();
        const QString date = Date();
        const BothWays r =
            RecalculateBothWays<TfiFYAA4, Fyaa4Sheet>(saving, generated, savedAt, date);
        if (r.kept) {
            ++kept;
            continue;
        }
        changed += r.byRecord.image.bytes() != r.saved.image.bytes();
    }
    EXPECT_GT(changed, 10) << "many sheets change with the date";
    EXPECT_GT(kept, 0) << "some have no value at the date";
}

// Municipality 94's zone Α costs 3.400 in the 2016 edition and 3.600 from 2016/06/08 on; the act
// recalculates the saved sheet at the new date, and keeps it when the date has no price.
TEST_F(Fyaa4Recalc, TheActsRecalculationFollowsTheDate) {
    Core().CurPraxi.SetAxiesCalcDate(u"2016/06/07"_s);
    Core().CurFyaa.Clear();
    PlaceOnDatedZone(Core().CurFyaa.image);
    auto form = std::make_unique<TfiFYAA4>();
    form->setObjectName(u"fiFYAA4"_s);
    form->RecordToForm();
    TypeExample(form.get());
    Box<QLineEdit>(form.get(), u"edEntypoDescr"_s)->setText(u"ΑΠΟΘΗΚΗ"_s);
    test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
    // 3.400 × (0,30 × 1,2) × 10 × 0,85 (9 years: 0,90) × 1,00
    const QString before = Shown(form.get(), u"ed423"_s);
    EXPECT_EQ(before, u"11.016,00"_s);
    form.reset();

    const auto stored = [] {
        OfficeTable& t = Files().tblFYAA;
        EXPECT_TRUE(t.Open());
        t.First();
        RecordImage image(FyaaLayout::Size);
        image.Assign(t.FieldByName(u"Details"_s).AsBytes());
        t.Close();
        return image;
    };
    Core().CurPraxi.SetAxiesCalcDate(u"2016/06/08"_s);
    EXPECT_EQ(RecalcActSheets().Saved, 1);
    const RecordImage image = stored();
    EXPECT_EQ(image.Get(F::ed401), u"3600"_s);
    EXPECT_EQ(image.Get(F::ed423), u"11.664,00"_s);

    Core().CurPraxi.SetAxiesCalcDate(u"2015/03/01"_s); // no zone price in the 2015 edition
    const RecalcOutcome outcome = RecalcActSheets();
    EXPECT_EQ(outcome.Kept, QStringList{u"ΑΠΟΘΗΚΗ"_s});
    EXPECT_EQ(stored().bytes(), image.bytes()) << "kept as it was";
}

} // namespace
