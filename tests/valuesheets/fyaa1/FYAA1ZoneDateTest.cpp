#include <QAction>
#include <QLabel>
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
class Fyaa1ZoneDate : public Fyaa1RefFixture {
protected:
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
};

// Municipality 94's zone Α costs 3.400 in the 2016 edition and 3.600 from 2016/06/08 on.
TEST_F(Fyaa1ZoneDate, TheActsRecalculationFollowsADatedPriceCorrection) {
    using namespace FyaaLayout;
    Core().CurPraxi.SetAxiesCalcDate(u"2016/06/07"_s);
    Core().CurFyaa.Clear();
    PlaceOnDatedZone(Core().CurFyaa.image);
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

// A sheet whose block has no zone price in the valuation date's period: the 2018 period of the
// block chosen below is empty, as the block look-up leaves it for a block its tables lack.
class Fyaa1NoZonePrice : public Fyaa1Fixture {
protected:
    // The worked example on block 101, priced in the 2016 period only (that of 2018/12/31).
    std::unique_ptr<TfiFYAA1> PlacedSheet(const QString& descr) {
        Core().CurFyaa.Clear();
        PlaceProperty(Core().CurFyaa.image);
        Core().CurFyaa.image.Set(FyaaLayout::OTCode, u"101"_s);
        auto form = std::make_unique<TfiFYAA1>();
        form->setObjectName(u"fiFYAA1"_s);
        form->RecordToForm();
        form->Calculate();
        TypeExample(form.get());
        Box<QLineEdit>(form.get(), u"edEntypoDescr"_s)->setText(descr);
        return form;
    }
    static void Save(QWidget* form) { test::Find<QAction>(form, u"miSave"_s)->trigger(); }

    const QString notice =
        u"Το Ο.Τ. 101 δεν έχει τιμή ζώνης για την ημερομηνία αποτίμησης 01/06/2019 (περίοδος «μετά "
        u"την 01/01/19»): η αξία του φύλλου δεν υπολογίζεται. Ελέγξτε το Ο.Τ. ή την ημερομηνία "
        u"αποτίμησης της πράξης."_s;
};

TEST_F(Fyaa1NoZonePrice, TheRecalculationKeepsTheSheetAsItWasAndNamesIt) {
    auto placed = PlacedSheet(u"ΔΙΑΜΕΡΙΣΜΑ"_s);
    Save(placed.get());
    EXPECT_EQ(Shown(placed.get(), u"ed128"_s), u"94.500,00"_s);
    // A sheet with no block yet is computed from the lines it has, price or none.
    auto unplaced = NewSheet(false);
    TypeExample(unplaced.get());
    Box<QLineEdit>(unplaced.get(), u"edEntypoDescr"_s)->setText(u"ΧΩΡΙΣ Ο.Τ."_s);
    Save(unplaced.get());
    const auto before = Rows(Files().tblFYAA);
    ASSERT_EQ(before.size(), 2u);

    Core().CurPraxi.SetAxiesCalcDate(u"2019/06/01"_s);
    const RecalcOutcome outcome = RecalcActSheets();
    EXPECT_EQ(outcome.Kept, QStringList{u"ΔΙΑΜΕΡΙΣΜΑ"_s});
    EXPECT_EQ(outcome.Saved, 1);
    EXPECT_TRUE(outcome.Failed.isEmpty());
    EXPECT_EQ(prompts.texts(), QStringList{u"Η αξία του φύλλου «ΔΙΑΜΕΡΙΣΜΑ» δεν υπολογίστηκε ξανά "
                                           u"και έμεινε όπως ήταν αποθηκευμένη.\n"_s +
                                           notice});
    const auto after = Rows(Files().tblFYAA);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], before[0]) << "every byte as it was";
    RecordImage image(FyaaLayout::Size);
    image.Assign(after[1].details);
    EXPECT_EQ(image.Get(FyaaLayout::AxiesCalcDate), u"2019/06/01"_s);
    EXPECT_FALSE(image.Get(FyaaLayout::Fyaa1::ed128).isEmpty());
}

TEST_F(Fyaa1NoZonePrice, OnScreenTheValueIsEmptyWithTheNoticeAndSavingOrPrintingAsks) {
    auto form = PlacedSheet(u"ΔΙΑΜΕΡΙΣΜΑ"_s);
    Save(form.get());
    auto* lbNotice = Box<QLabel>(form.get(), u"lbNoZonePrice"_s);
    EXPECT_TRUE(lbNotice->isHidden());

    Core().CurPraxi.SetAxiesCalcDate(u"2019/06/01"_s);
    form->Calculate();
    EXPECT_EQ(Shown(form.get(), u"ed128"_s), QString());
    EXPECT_EQ(Box<QLabel>(form.get(), u"lbAxia"_s)->text(), QString());
    EXPECT_FALSE(lbNotice->isHidden());
    EXPECT_EQ(lbNotice->text(), notice);
    EXPECT_EQ(Box(form.get(), u"ed128"_s)->toolTip(), notice);
    EXPECT_EQ(form->NoValueReason(), notice);
    EXPECT_TRUE(prompts.texts().isEmpty()) << "the notice is on the tab, not in a box";

    // Saving asks, "Όχι" first; answered so, nothing is written.
    const auto saved = Rows(Files().tblFYAA);
    Tick(form.get(), u"cb108"_s);
    prompts.Answer(PromptResult::No);
    Save(form.get());
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, notice + u"\n\nΝα αποθηκευτεί το φύλλο χωρίς την αξία;"_s);
    EXPECT_EQ(prompts.asked()[0].buttons, PromptButtons::YesNoDefaultNo);
    EXPECT_EQ(Rows(Files().tblFYAA), saved);
    EXPECT_TRUE(form->Modified());

    // Printing asks the same before any dialog; "Ναι" goes on to the print settings.
    for (const char* item : {"miPrint", "miPDF"}) {
        prompts.Answer(PromptResult::No);
        test::Find<QAction>(form.get(), QLatin1String(item))->trigger();
        EXPECT_EQ(prompts.texts().last(),
                  notice + u"\n\nΝα συνεχιστεί η εκτύπωση χωρίς την αξία;"_s)
            << item;
    }
    EXPECT_TRUE(prompts.dialogsShown().isEmpty());
    prompts.Answer(PromptResult::Yes);
    prompts.OnDialog([](QDialog&) { return int(QDialog::Rejected); });
    test::Find<QAction>(form.get(), u"miPrint"_s)->trigger();
    EXPECT_EQ(prompts.dialogsShown(), QStringList{u"fiPrnSettings"_s});

    // Back in a priced period, the value returns and nothing is asked.
    Core().CurPraxi.SetAxiesCalcDate(u"2018/12/31"_s);
    form->Calculate();
    EXPECT_EQ(Shown(form.get(), u"ed128"_s), u"85.050,00"_s);
    EXPECT_TRUE(lbNotice->isHidden());
    EXPECT_TRUE(form->NoValueReason().isEmpty());
}

// «Αντίγραφο» answered «Όχι» at the question of a save without the value stores nothing and
// leaves the sheet as it was: the save answered «Ναι» then updates its row.
TEST_F(Fyaa1NoZonePrice, ACopyNotSavedWithoutTheValueLeavesTheSheetAsItWas) {
    auto form = PlacedSheet(u"ΔΙΑΜΕΡΙΣΜΑ"_s);
    Save(form.get());
    const auto saved = Rows(Files().tblFYAA);
    ASSERT_EQ(saved.size(), 1u);
    auto* code = Box<TEditInt>(form.get(), u"edfyaaCode"_s);
    ASSERT_EQ(code->Value, saved[0].key);

    Core().CurPraxi.SetAxiesCalcDate(u"2019/06/01"_s);
    Tick(form.get(), u"cb108"_s);
    prompts.Answer(PromptResult::No);
    SaveAs(form.get());
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, notice + u"\n\nΝα αποθηκευτεί το φύλλο χωρίς την αξία;"_s);
    EXPECT_EQ(Rows(Files().tblFYAA), saved);
    EXPECT_EQ(Shown(form.get(), u"edEntypoDescr"_s), u"ΔΙΑΜΕΡΙΣΜΑ"_s);
    EXPECT_EQ(code->Value, saved[0].key);
    EXPECT_TRUE(form->Modified());

    prompts.Answer(PromptResult::Yes);
    Save(form.get());
    const auto after = Rows(Files().tblFYAA);
    ASSERT_EQ(after.size(), 1u) << "no second row";
    EXPECT_EQ(after[0].key, saved[0].key);
    EXPECT_EQ(after[0].descr, u"ΔΙΑΜΕΡΙΣΜΑ"_s);
    EXPECT_NE(after[0].details, saved[0].details) << "updated, without the value";
    EXPECT_FALSE(form->Modified());
}

} // namespace
