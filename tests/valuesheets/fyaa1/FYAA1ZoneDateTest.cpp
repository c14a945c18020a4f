#include <QAction>
#include <gtest/gtest.h>
#include <memory>

#include "core/office/Files.h"
#include "core/workforms/RecalcActSheets.h"
#include "platform/base/ObjectNames.h"
#include "refdata/store/RefFixture.h"
#include "valuesheets/fyaa1/Fyaa1Fixture.h"

namespace {

using namespace Qt::StringLiterals;

// Saved ΦΥΑΑ 1 sheets in an office that holds the sample reference data.
class Fyaa1ZoneDate : public Fyaa1Fixture {
protected:
    Fyaa1ZoneDate() {
        reftest::CopyTree(reftest::SampleSeed(), office.path());
        module = std::make_unique<TfiDBFiles>();
    }
    ~Fyaa1ZoneDate() override {
        module.reset();
        ResetRefData();
    }

    // The saved sheets' zone price and value, after the act's recalculation at that date.
    std::pair<QString, QString> RecalculatedAt(const QString& date) {
        Core().CurPraxi.SetAxiesCalcDate(date);
        const RecalcOutcome outcome = RecalcActSheets();
        EXPECT_EQ(outcome.Saved, 1);
        EXPECT_TRUE(outcome.Failed.isEmpty());
        OfficeTable& t = Files().tblFYAA;
        EXPECT_TRUE(t.Open());
        t.First();
        RecordImage image(FyaaLayout::Size);
        image.Assign(t.FieldByName(u"Details"_s).AsBytes());
        t.Close();
        return {image.Get(FyaaLayout::Fyaa1::edTZ), image.Get(FyaaLayout::Fyaa1::ed128)};
    }

    std::unique_ptr<TfiDBFiles> module;
};

// Municipality 94's zone Α costs 3.400 in the 2016 edition and 3.600 from 2016/06/08 on.
TEST_F(Fyaa1ZoneDate, TheActsRecalculationFollowsADatedPriceCorrection) {
    using namespace FyaaLayout;
    Core().CurPraxi.SetAxiesCalcDate(u"2016/06/07"_s);
    Core().CurFyaa.Clear();
    RecordImage& image = Core().CurFyaa.image;
    image.Set(DimosCode, u"94"_s);
    image.Set(ProgramCode, u"94"_s);
    image.Set(DromosCode, u"1"_s);
    image.Set(OTCode, u"101"_s);
    image.Set(Odos1, u"ΑΝΘΕΩΝ"_s);
    const char16_t* column[] = {u"Α", u"3.400", u"1,2", u"XII", u"1,2", u"1", u"1,02", u"0,54"};
    for (int box = 0; box < EditionBoxes; ++box)
        image.Set(ZoneHistory(1, box), QString::fromUtf16(column[box]));
    TfiFYAA1 form;
    form.setObjectName(u"fiFYAA1"_s);
    form.RecordToForm();
    form.Calculate();
    TypeExample(&form);
    FindByName<QAction>(&form, u"miSave"_s)->trigger();
    EXPECT_EQ(Shown(&form, u"edTZ"_s), u"3.400"_s);

    const auto [tz8, value8] = RecalculatedAt(u"2016/06/08"_s);
    EXPECT_EQ(tz8, u"3.600"_s);
    const auto [tz7, value7] = RecalculatedAt(u"2016/06/07"_s);
    EXPECT_EQ(tz7, u"3.400"_s);
    EXPECT_NE(value8, value7);
}

} // namespace
