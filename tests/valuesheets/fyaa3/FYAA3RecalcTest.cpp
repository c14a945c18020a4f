#include <QAction>
#include <gtest/gtest.h>
#include <random>

#include "core/office/Files.h"
#include "core/workforms/RecalcActSheets.h"
#include "valuesheets/frame/RecalcBothWays.h"
#include "valuesheets/fyaa3/FYAA3Lines.h"
#include "valuesheets/fyaa3/Fyaa3Fixture.h"

// The act's recalculation of ΦΥΑΑ 3 from the record against the window's: over many generated
// sheets, each first saved once through the form, both ways write the same bytes at another
// valuation date; the dated price correction and the fraction rows' own SAO follow that date.

namespace {

using namespace Qt::StringLiterals;
using namespace FyaaLayout;
namespace F = FyaaLayout::Fyaa3;

class Fyaa3Recalc : public Fyaa3RefFixture, public GeneratedSheets {
protected:
    Fyaa3Recalc() : GeneratedSheets(2031) {}

    // A plot as a user may leave it: anywhere, any ticks, typed areas, a fraction that may
    // take up the whole plot, a particular SAO or the working one, any persons.
    FyaaRecord Generated() {
        FyaaRecord rec;
        rec.EntType = 3;
        rec.EntypoDescr = Text({u"ΟΙΚΟΠΕΔΟ", u""});
        RecordImage& image = rec.image;
        GeneratePlace(image);
        for (int offset = F::cb303.offset; offset <= F::cb318.offset; ++offset)
            image.Set(BoolField{offset}, Chance(0.3));
        image.Set(F::edKB, Text({u"10,00", u"", u"7,5"}));
        image.Set(F::edEpifania, Text({u"250,00", u"500", u"", u"1.234,567"}));
        image.Set(F::edTEp, Text({u"100", u"", u"900"}));
        image.Set(F::edIsog, Text({u"50", u""}));
        image.Set(F::edTE, Text({u"40", u""}));
        image.Set(F::edSAO3, Text({u"", u"0,80", u"1,20", u"0,5"}));
        image.Set(F::edK3, Text({u"0,4", u""}));
        image.Set(F::edEpifVertIdiokt, Text({u"", u"", u"125"}));
        image.Set(F::ed319, Text({u"", u"250"}));
        image.Set(F::edEpifSAO1, Text({u"", u"12,5"}));
        GeneratePersons(image);
        return rec;
    }

    // Saved through the form at the act's date, as the user's save leaves it.
    static FyaaRecord SavedByForm(const FyaaRecord& rec) {
        Core().CurFyaa = rec;
        TfiFYAA3 form;
        form.RecordToForm();
        form.Calculate();
        form.FormToRecord();
        return Core().CurFyaa;
    }
};

TEST_F(Fyaa3Recalc, TheRecordAndTheWindowWriteTheSameBytes) {
    TfiFYAA3 saving;
    int changed = 0, kept = 0, followed = 0;
    for (int i = 0; i < 50; ++i) {
        SCOPED_TRACE(i);
        const QString savedAt = Date();
        const FyaaRecord generated = Generated();
        const QString date = Date();
        const BothWays r =
            RecalculateBothWays<TfiFYAA3, Fyaa3Sheet>(saving, generated, savedAt, date);
        if (r.kept) {
            ++kept;
            continue;
        }
        const RecordImage &saved = r.saved.image, &recalculated = r.byRecord.image;
        changed += recalculated.bytes() != saved.bytes();
        followed += Fyaa3Sheet::ReloadedSao3(saved) == 0.0 && // exact: the rule's 0
                    recalculated.Get(F::edSAO3) != saved.Get(F::edSAO3);
    }
    EXPECT_GT(changed, 15) << "many sheets change with the date";
    EXPECT_GT(kept, 0) << "some have no value at the date";
    EXPECT_GT(followed, 0) << "some fraction rows follow the date's SAO";
}

// The row's SAO that was the working one when saved follows the working SAO of the new date;
// one the user gave stays.
TEST_F(Fyaa3Recalc, TheFractionsSaoFollowsTheDateUnlessTyped) {
    Core().CurPraxi.SetAxiesCalcDate(u"2018/12/31"_s);
    FyaaRecord rec;
    rec.EntType = 3;
    PlaceProperty(rec.image); // 2016 edition: working SAO 0,8
    const char16_t* edition2015[] = {u"Α", u"1.400", u"2,000", u"Α1", u"1,2", u"1,2", u"90", u"1"};
    for (int box = 0; box < EditionBoxes; ++box)
        rec.image.Set(ZoneHistory(0, box), QString::fromUtf16(edition2015[box]));
    rec.image.Set(F::cb314, true);
    for (const auto& [field, text] : {std::pair{F::edEpifania, u"250"_s},
                                      {F::edTEp, u"100"_s},
                                      {F::edIsog, u"50"_s},
                                      {F::edTE, u"40"_s},
                                      {F::edK3, u"0,4"_s}})
        rec.image.Set(field, text);
    const FyaaRecord byDefault = SavedByForm(rec);
    EXPECT_EQ(byDefault.image.Get(F::edSAO3), u"0,80"_s);
    EXPECT_EQ(byDefault.image.Get(F::ed314), u"0,7333"_s);
    rec.image.Set(F::edSAO3, u"0,5"_s);
    const FyaaRecord typed = SavedByForm(rec);
    EXPECT_EQ(typed.image.Get(F::edSAO3), u"0,50"_s);

    const QString date = u"2015/03/01"_s;
    FyaaRecord a = byDefault, b = typed;
    EXPECT_EQ(RecalcFyaaRecord<Fyaa3Sheet>(a, date), QString());
    EXPECT_EQ(RecalcFyaaRecord<Fyaa3Sheet>(b, date), QString());
    EXPECT_EQ(a.image.Get(F::edSAO3), u"1,20"_s);
    EXPECT_EQ(a.image.Get(F::edSE4), u"2,00"_s);
    EXPECT_EQ(a.image.Get(F::ed314), u"0,55"_s) << "220 ÷ (250 × (1,2 + 0,4 × 1))";
    EXPECT_EQ(b.image.Get(F::edSAO3), u"0,50"_s);

    // The window reopening the saved sheet at that date shows the same.
    Core().CurPraxi.SetAxiesCalcDate(date);
    Core().CurFyaa = byDefault;
    TfiFYAA3 form;
    form.RecordToForm();
    form.Calculate();
    EXPECT_EQ(Shown(&form, u"edSAO3"_s), u"1,20"_s);
    EXPECT_EQ(Shown(&form, u"edSAO4"_s), u"1,20"_s);
}

// Municipality 94's zone Α costs 3.400 in the 2016 edition and 3.600 from 2016/06/08 on.
TEST_F(Fyaa3Recalc, TheDatedPriceCorrectionReachesThePlot) {
    Core().CurPraxi.SetAxiesCalcDate(u"2016/06/07"_s);
    FyaaRecord rec;
    rec.EntType = 3;
    PlaceOnDatedZone(rec.image);
    rec.image.Set(F::cb303, true);
    rec.image.Set(F::edEpifania, u"250"_s);
    const FyaaRecord saved = SavedByForm(rec);
    EXPECT_EQ(saved.image.Get(F::edTZ1), u"3.400"_s);

    FyaaRecord later = saved, same = saved;
    EXPECT_EQ(RecalcFyaaRecord<Fyaa3Sheet>(later, u"2016/06/08"_s), QString());
    EXPECT_EQ(RecalcFyaaRecord<Fyaa3Sheet>(same, u"2016/06/07"_s), QString());
    EXPECT_EQ(later.image.Get(F::edTZ1), u"3.600"_s);
    EXPECT_EQ(same.image.Get(F::edTZ1), u"3.400"_s);
    EXPECT_EQ(same.image.Get(F::ed320), saved.image.Get(F::ed320));
}

// A plot on a block with no zone price at the act's date, and one with no unbuilt remainder
// left for line 315, are kept by the act's recalculation as they were, each named with why.
using Fyaa3Kept = Fyaa3Fixture;

TEST_F(Fyaa3Kept, TheActKeepsASheetWithoutAValueAndSaysWhy) {
    const auto saved = [this](const QString& descr, const QString& tep) {
        auto form = NewSheet();
        Core().CurFyaa.image.Set(OTCode, u"101"_s);
        form->RecordToForm();
        TypeExample(form.get());
        TypeFraction(form.get());
        Tick(form.get(), u"cb315"_s);
        Type(form.get(), u"edTEp"_s, tep);
        Box<QLineEdit>(form.get(), u"edEntypoDescr"_s)->setText(descr);
        prompts.Answer(PromptResult::Yes); // saved without a value when it has none
        test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
    };
    saved(u"ΟΙΚΟΠΕΔΟ"_s, u"100"_s);
    saved(u"ΚΤΙΣΜΕΝΟ ΟΙΚΟΠΕΔΟ"_s, u"400"_s); // (400 + 100 + 20) ÷ 300
    ASSERT_EQ(prompts.texts().size(), 1) << "only the sheet without a value asked";
    const auto before = Rows(Files().tblFYAA);
    ASSERT_EQ(before.size(), 2u);

    Core().CurPraxi.SetAxiesCalcDate(u"2019/06/01"_s); // the block has no 2019 price
    const RecalcOutcome outcome = RecalcActSheets();
    EXPECT_EQ(outcome.Kept, (QStringList{u"ΟΙΚΟΠΕΔΟ"_s, u"ΚΤΙΣΜΕΝΟ ΟΙΚΟΠΕΔΟ"_s}));
    EXPECT_EQ(outcome.Saved, 0);
    EXPECT_EQ(Rows(Files().tblFYAA), before) << "every byte as it was";

    Core().CurPraxi.SetAxiesCalcDate(u"2018/12/31"_s);
    EXPECT_EQ(RecalcActSheets().Kept, QStringList{u"ΚΤΙΣΜΕΝΟ ΟΙΚΟΠΕΔΟ"_s});
    EXPECT_TRUE(prompts.texts().last().contains(u"γραμμή 315"_s))
        << prompts.texts().last().toStdString();
}

} // namespace
