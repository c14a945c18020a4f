#include <QAction>

#include "core/office/Files.h"
#include "core/sheets/SheetBoxes.h"
#include "valuesheets/fyaa1/Fyaa1Fixture.h"

// ΦΥΑΑ 1's line 118, which the particular-conditions dialog fills: a figure that it cannot hold.

namespace {

class Fyaa1DamageLine : public Fyaa1Fixture {};

// Line 118 both feeds the computation and is written back by it. A figure too long for it,
// written by the sheet's boxes with no dialog in between, leaves it empty: the computation's
// giving it back its own emptied value keeps that known, so the save stops naming the line,
// until its check box, unticked, empties it. A factor that fits is taken as the dialog gives it.
TEST_F(Fyaa1DamageLine, ALineEmptiedForAFigureItCannotHoldStopsTheSaveUntilItsCheckBoxEmptiesIt) {
    auto form = NewSheet();
    TypeExample(form.get());
    AnswerConditions(u"500"_s, u"1000"_s);
    Tick(form.get(), u"cb118"_s);
    EXPECT_EQ(Shown(form.get(), u"ed118"_s), u"0,50"_s);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();

    auto* boxes = form->findChild<SheetBoxes*>();
    ASSERT_NE(boxes, nullptr);
    boxes->SetValue(u"ed118"_s, 100000000001.0);
    form->Calculate();
    EXPECT_EQ(Shown(form.get(), u"ed118"_s), QString());
    test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].startsWith(u"Η γραμμή 118 "_s))
        << prompts.texts()[0].toStdString();
    EXPECT_TRUE(prompts.texts()[0].contains(u"100.000.000.001,00"_s));
    EXPECT_TRUE(Rows(Files().tblFYAA).empty());

    const qsizetype shown = prompts.dialogsShown().size();
    Tick(form.get(), u"cb118"_s);
    EXPECT_FALSE(Box<QCheckBox>(form.get(), u"cb118"_s)->isChecked());
    EXPECT_EQ(prompts.dialogsShown().size(), shown) << "unticked, no dialog";
    EXPECT_EQ(Shown(form.get(), u"ed118"_s), QString());
    test::Find<QAction>(form.get(), u"miSave"_s)->trigger();
    EXPECT_EQ(prompts.texts().size(), 1) << prompts.texts().join(u'|').toStdString();
    EXPECT_EQ(Rows(Files().tblFYAA).size(), 1u);
}

} // namespace
