#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "common/TestSupport.h"
#include "refdata/pickers/SecRoad.h"
#include "refdata/sao/CalcSAODRules.h"
#include "refdata/zone/SqrFixture.h"

using namespace Qt::StringLiterals;

namespace {

using sqrtest::SqrDialog;

// Leaving a box, as the focus moving on does.
void Leave(QWidget* box) {
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(box, &out);
}

TProsopsFlags Flags(std::initializer_list<int> bytes) {
    TProsopsFlags f{};
    for (const int b : bytes)
        f[size_t(b)] = 1;
    return f;
}

} // namespace

TEST(SqrRules, NamesRotateToTheMatchedSide) {
    struct Case {
        int matched, known;
        QString expected;
    };
    const Case cases[] = {
        {1, 4, u"A B C D"_s}, {3, 4, u"C D A B"_s}, {4, 4, u"D A B C"_s},
        {5, 4, u"A B C D"_s}, // sides without a street before the matched one: side order
        {0, 4, u"A B C D"_s},
    };
    for (const Case& c : cases) {
        std::array<QString, 6> names{u"A"_s, u"B"_s, u"C"_s, u"D"_s};
        RotateSideNames(names, c.matched, c.known);
        QStringList shown(names.begin(), names.begin() + 4);
        EXPECT_EQ(shown.join(u' '), c.expected) << c.matched;
    }
}

TEST(SqrRules, ResultTexts) {
    EXPECT_EQ(TZText(1250), u"1.250"_s);
    EXPECT_EQ(TZText(0), QString());
    EXPECT_EQ(SEText(1.05), u"1.05"_s);
    EXPECT_EQ(SEText(0.9), u"0.90"_s);
    EXPECT_EQ(SEText(1.125), u"1.125"_s);
    EXPECT_EQ(SEText(0), QString());
    EXPECT_EQ(TOText(1250), u"1,250"_s);
    EXPECT_EQ(TOText(0), QString());
    EXPECT_EQ(TwoDecText(0.54), u"0.54"_s);
    EXPECT_EQ(TwoDecText(0.004), QString()); // shows as zero
    EXPECT_EQ(TSAOText(1.2, 94, u"XII"_s), u"1.20"_s);
    EXPECT_EQ(TSAOText(0, 94, u"XII"_s), QString());
    EXPECT_EQ(TSAOText(0.185, 58, u"XXIIα"_s), u"0.185"_s);
    EXPECT_EQ(TSAOText(0, 58, u"XXIIα"_s), u"0.000"_s);
    ZoneResults unresolved;
    unresolved.SO = -2;
    unresolved.SOUnresolved = true;
    EXPECT_EQ(ResultTexts(unresolved, 94).SO, QString());
}

TEST(SqrRules, SpecialSAOButtonAndPlotRefusals) {
    EXPECT_TRUE(SAOButtonShows(94, u"D1"_s));
    EXPECT_TRUE(SAOButtonShows(16200, u"XXXV"_s));
    EXPECT_FALSE(SAOButtonShows(16400, u"XXXV"_s));
    EXPECT_TRUE(SAOButtonShows(190, u"XXXIV"_s));
    EXPECT_FALSE(SAOButtonShows(190, QString()));
    // kind, SAO button, SO button, SO unresolved, TSAO text, SO text: refused with SAO/SO/none.
    EXPECT_TRUE(SqrOkRefusal(3, true, false, false, QString(), u"1.00"_s).contains(u"ΣΑΟ"_s));
    EXPECT_TRUE(SqrOkRefusal(3, false, true, false, u"1.20"_s, u"0"_s).contains(u"ΣΟ"_s));
    EXPECT_TRUE(SqrOkRefusal(3, false, false, true, u"1.20"_s, QString()).contains(u"ΣΟ"_s));
    EXPECT_TRUE(SqrOkRefusal(3, false, true, false, u"1.20"_s, u"x"_s).contains(u"ΣΟ"_s));
    EXPECT_EQ(SqrOkRefusal(3, false, true, false, u"1.20"_s, u"0.85"_s), QString());
    EXPECT_EQ(SqrOkRefusal(1, true, true, true, QString(), QString()), QString());
}

// Each result read as the dialog writes it; what is no number reads as none, never as 0.
TEST(SqrRules, ResultsReadAsTheDialogWritesThem) {
    struct Case {
        QString SqrTexts::*box;
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {&SqrTexts::TZ, "1.250", 1250}, {&SqrTexts::TZ, " 980 ", 980},
        {&SqrTexts::TZ, "1.250,5", {}}, {&SqrTexts::TZ, "τρία", {}},
        {&SqrTexts::TO, "1,250", 1.25}, {&SqrTexts::TO, "1.900,000", 1900},
        {&SqrTexts::SE, "1.05", 1.05},  {&SqrTexts::SE, "1-2", {}},
        {&SqrTexts::TSAO, "0.000", 0},  {&SqrTexts::SO, "", 0},
        {&SqrTexts::K, "0.58", 0.58},   {&SqrTexts::K, "0.5x", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadResultNumber(c.box, QString::fromUtf8(c.text)), c.value);
    }
    EXPECT_FALSE(HoldsNumber(&SqrTexts::Zoni));
    EXPECT_FALSE(HoldsNumber(&SqrTexts::SAO));
    EXPECT_TRUE(HoldsNumber(&SqrTexts::TO));
}

TEST(SqrRules, UnreadableTextIsRefusedWhole) {
    SqrUserValues v;
    v.TZ = 1;
    SqrTexts t;
    t.TZ = u"3.000"_s;
    t.SE = u"1.x"_s;
    ASSERT_FALSE(ReadUserValues(t, &v));
    EXPECT_EQ(v.TZ, 1); // untouched
    t.SE = u"1.30"_s;
    t.TSAO = u"1,20"_s;
    ASSERT_TRUE(ReadUserValues(t, &v));
    EXPECT_EQ(v.TZ, 3000);
    EXPECT_DOUBLE_EQ(*v.SE, 1.3);
    EXPECT_DOUBLE_EQ(*v.TSAO, 1.2);
    EXPECT_FALSE(v.SO.has_value());
}

// A block listed once per side that carries the street, its names from the matched side on.
TEST_F(SqrDialog, ListsTheBlocksOfAStreet) {
    TfiSqr& d = Open(1, 3); // ΓΑΡΔΕΝΙΑΣ: side 1 of 102, side 3 of 101
    ASSERT_EQ(d.ListedCount(), 2);
    EXPECT_EQ(d.CurrentRow()->Code2, 102);
    GoToRow(1);
    const SqrListRow* row = d.CurrentRow();
    EXPECT_EQ(row->Code2, 101);
    EXPECT_EQ(row->Dromos[0], u"ΓΑΡΔΕΝΙΑΣ"_s);
    EXPECT_EQ(row->Dromos[1], u"ΔΑΦΝΗΣ"_s);
    EXPECT_EQ(row->Dromos[2], u"ΑΝΘΕΩΝ"_s);
    EXPECT_EQ(row->Dromos[3], u"ΒΙΟΛΕΤΑΣ"_s);
    EXPECT_EQ(row->Dromos[4], QString());

    Open(1, 1); // ΑΝΘΕΩΝ borders 103 on sides 1 and 3: listed twice
    QList<qint32> blocks;
    for (int r = 0; r < dialog->ListedCount(); ++r) {
        GoToRow(r);
        blocks << dialog->CurrentRow()->Code2;
    }
    EXPECT_EQ(blocks, (QList<qint32>{101, 103, 103}));
}

TEST_F(SqrDialog, TheGridsColumnsHaveGreekTitles) {
    Open(1, 3);
    const QAbstractItemModel* model = test::Find<QTableView>(dialog.get(), u"grSqr"_s)->model();
    QStringList titles;
    for (int c = 0; c < model->columnCount(); ++c)
        titles << model->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titles,
              (QStringList{u"1ος Δρόμος"_s, u"2ος Δρόμος"_s, u"3ος Δρόμος"_s, u"4ος Δρόμος"_s,
                           u"5ος Δρόμος"_s, u"6ος Δρόμος"_s, u"Κωδ. οδού"_s, u"Κωδ. ζώνης"_s}));
}

TEST_F(SqrDialog, ShowsTheEightResultsAndResetsBoxesOnARowChange) {
    TfiSqr& d = Open(1, 1);
    EXPECT_EQ(d.Texts(), (SqrTexts{u"Α"_s, u"3.600"_s, u"1.20"_s, u"XII"_s, u"1.20"_s, u"1.00"_s,
                                   u"1080,000"_s, u"0.54"_s}));
    EXPECT_EQ(Ticked(), u"D1 O1 T1"_s);
    Click(u"cbD2"_s);
    Click(u"cbO3"_s);
    EXPECT_EQ(Ticked(), u"D1 D2 O1 O3 T1"_s);
    GoToRow(1);
    EXPECT_EQ(Ticked(), u"D1 O1 T1"_s);
    EXPECT_EQ(Text("edZoni"), u"ΑΝ Γραμμική"_s); // block 103's side 1 lies in the linear zone
}

TEST_F(SqrDialog, EmptySidesCanNeverBeTicked) {
    Open(1, 1); // block 101: sides 5 and 6 without a street
    for (const QString& box : {u"cbD5"_s, u"cbO6"_s}) {
        Click(box);
        EXPECT_FALSE(test::Find<QCheckBox>(dialog.get(), box)->isChecked()) << box.toStdString();
    }
    dialog->SetBoxes(Flags({1, 3 + 5, 10 + 6})); // D5 and O6 from a saved sheet
    EXPECT_EQ(Ticked(), u"T1"_s);
}

TEST_F(SqrDialog, DwellingD7AndStreetSidesExcludeEachOther) {
    Open(1, 1);
    Click(u"cbD2"_s);
    Click(u"cbD7"_s);
    EXPECT_EQ(Ticked(), u"D7 O1 T1"_s);
    Click(u"cbD3"_s);
    EXPECT_EQ(Ticked(), u"D3 O1 T1"_s);
    Click(u"cbO7"_s);
    EXPECT_EQ(Ticked(), u"D3 O7 T1"_s);
}

TEST_F(SqrDialog, PremisesPositionRules) {
    Open(2, 1);
    Click(u"cbT1"_s); // the ticked box stays ticked
    EXPECT_EQ(Ticked(), u"D1 O1 T1"_s);
    Click(u"cbD7"_s); // on the ground floor the atrium drops the street sides
    EXPECT_EQ(Ticked(), u"D7 O1 T1"_s);
    Click(u"cbT2"_s);
    EXPECT_EQ(Ticked(), u"D7 O1 T2"_s);
    Click(u"cbD1"_s); // below ground both stay
    Click(u"cbD7"_s);
    EXPECT_EQ(Ticked(), u"D1 D7 O1 T2"_s);
    Click(u"cbT3"_s);
    EXPECT_EQ(Ticked(), u"D1 D7 O1 T3"_s);
}

TEST_F(SqrDialog, PresetBlockAndFlagsReopenAsSaved) {
    const TProsopsFlags saved = Flags({3, 3 + 2, 3 + 3, 10 + 3}); // T3, D2, D3, O3
    TfiSqr& d = Open(2, 1, 103, saved);
    EXPECT_EQ(d.CurrentRow()->Code2, 103);
    EXPECT_EQ(Ticked(), u"D2 D3 O3 T3"_s);
    TProsopsFlags back{};
    d.Boxes().ToFlags(back);
    EXPECT_EQ(back, saved);
}

TEST_F(SqrDialog, SecondStreetFilterComparesInMemory) {
    test::ScriptedPrompts prompts;
    TfiSqr& d = Open(1, 4); // ΔΑΦΝΗΣ: blocks 104, 102, 101
    auto* second = test::Find<QLineEdit>(&d, u"edSecRoad"_s);
    const auto filtered = [&](const QString& text) {
        second->setText(text);
        Click(u"imgSelectSecRoad"_s);
        return d.ListedCount();
    };
    EXPECT_EQ(filtered(u"ΒΙΟ"_s), 1);
    EXPECT_EQ(d.CurrentRow()->Code2, 101);
    EXPECT_EQ(filtered(u"ΒΙ"_s), 3);   // fewer than three letters: all again
    EXPECT_EQ(filtered(u"Δ' Π"_s), 2); // an apostrophe is a letter like any other
    EXPECT_EQ(d.CurrentRow()->Code2, 104);
    EXPECT_EQ(filtered(u"ΔΑΦ"_s), 0); // the searched street itself is not compared
    test::Find<QAction>(&d, u"miAllRoads"_s)->trigger();
    EXPECT_EQ(d.ListedCount(), 3);
    prompts.OnDialog([](QDialog& secRoad) {
        test::Find<QLineEdit>(&secRoad, u"edSecRoad"_s)->setText(u"Δ"_s); // any length
        return int(QDialog::Accepted);
    });
    test::Find<QAction>(&d, u"miSecRoad"_s)->trigger();
    EXPECT_EQ(d.ListedCount(), 2);
    EXPECT_EQ(Work().Image.Get(LocationLayout::MainCode), 4);
}

TEST_F(SqrDialog, TypedValuesRecomputeTOAndKOrAreRefused) {
    test::ScriptedPrompts prompts;
    TfiSqr& d = Open(1, 1);
    auto* tz = test::Find<QLineEdit>(&d, u"edTZ"_s);
    auto* se = test::Find<QLineEdit>(&d, u"edSE"_s);
    tz->setText(u"3.000"_s);
    se->setText(u"1.30"_s);
    Leave(se);
    EXPECT_EQ(Text("edTO"), u"900,000"_s);
    EXPECT_EQ(Text("edK"), u"0.58"_s);
    tz->setText(u"τρία"_s);
    Leave(tz);
    const QString refusal = u"Το «τρία» δεν είναι έγκυρος αριθμός."_s;
    EXPECT_EQ(prompts.texts(), QStringList{refusal});
    EXPECT_EQ(Work().Image.Get(LocationLayout::ResTZ), 3000);
    EXPECT_EQ(Text("edTO"), u"900,000"_s);
    se->setText(u"1.20"_s);
    Leave(se); // nothing computed while the price is refused, nor said twice
    EXPECT_EQ(Text("edTO"), u"900,000"_s);
    EXPECT_EQ(prompts.texts().size(), 1);
    Click(u"btSelectSynts"_s); // still no number: OK stops at it
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(prompts.texts(), QStringList({refusal, refusal}));
}

TEST_F(SqrDialog, PlotWithSpecialSAORefusesOKUntilTSAO) {
    test::ScriptedPrompts prompts;
    TfiSqr& d = Open(3, 6); // Δ' ΠΑΡΟΔΟΣ ΕΛΙΑΣ: blocks 104 and 102; 104 carries rule D1
    ASSERT_EQ(d.CurrentRow()->Code2, 104);
    EXPECT_FALSE(test::Find<QPushButton>(&d, u"btEidikoSAO"_s)->isHidden());
    Click(u"btSelectSynts"_s);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].startsWith(u"Το Ο.Τ. που έχετε επιλέξει έχει περίπτωση "
                                              u"ειδικού ΣΑΟ"_s));
    EXPECT_EQ(d.result(), 0);
    test::Find<QLineEdit>(&d, u"edTSAO"_s)->setText(u"0.90"_s);
    Click(u"btSelectSynts"_s);
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
}

// A block of municipality 145 in a zone whose Σ.Ο. is the rule code -5: the particular Σ.Ο.
TEST_F(SqrDialog, SpecialSOButtonOpensItsDialog) {
    AddBlockOf(145, 14501, u"Ζ"_s, -5);
    test::ScriptedPrompts prompts;
    TfiSqr& d = Open(3, 1, 0, {}, 145);
    ASSERT_EQ(d.ListedCount(), 1);
    GoToRow(0);
    auto* button = test::Find<QPushButton>(&d, u"btEidikoSO"_s);
    ASSERT_EQ(RefData().EidikoSOFlag2, 1);
    Click(u"btSelectSynts"_s); // a plot: no Σ.Ο. yet
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].contains(u"ειδικού ΣΟ"_s));
    EXPECT_FALSE(button->isHidden());
    prompts.OnDialog([](QDialog&) {
        RefData().ZoneWork.Image.Set(LocationLayout::ResSO, 0.7);
        return int(QDialog::Accepted);
    });
    button->click();
    EXPECT_EQ(prompts.dialogsShown(), QStringList{u"fiEidikoSo"_s});
    EXPECT_EQ(Text("edSO"), u"0.70"_s);
    Click(u"btSelectSynts"_s);
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
}

// Enter in the grid moves on to the boxes; the row is taken only by the accept button. Tab and
// Shift+Tab leave the grid on the block chosen, its coefficients shown; Up and Down choose.
TEST_F(SqrDialog, TheGridsKeysLeaveItOnTheChosenBlockOrChooseAnother) {
    const struct {
        int key;
        const char* to; // the focus after it
        int block;      // the block chosen after it
    } cases[] = {
        {Qt::Key_Return, "cbD1", 101}, {Qt::Key_Enter, "cbD1", 101},
        {Qt::Key_Tab, "cbD1", 101},    {Qt::Key_Backtab, "imgSelectSecRoad", 101},
        {Qt::Key_Up, "grSqr", 102},    {Qt::Key_Down, "grSqr", 101},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << std::hex << c.key);
        TfiSqr& d = Open(1, 3); // ΓΑΡΔΕΝΙΑΣ: blocks 102 and 101
        ASSERT_TRUE(test::ShowActive(&d));
        auto* grid = test::Find<QWidget>(&d, u"grSqr"_s);
        grid->setFocus();
        const SqrTexts first = d.Texts();
        QTest::keyClick(grid, Qt::Key_Down); // the second block, on its first cell
        ASSERT_EQ(d.CurrentRow()->Code2, 101);
        const SqrTexts second = d.Texts();
        ASSERT_NE(second, first);
        QTest::keyClick(grid, Qt::Key(c.key));
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.to);
        EXPECT_EQ(d.CurrentRow()->Code2, c.block);
        if (c.block == 101) {
            EXPECT_EQ(d.Texts(), second) << "the coefficients shown stay the chosen block's";
        }
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.result(), 0);
    }
}
