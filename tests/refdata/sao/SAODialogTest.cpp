/*
 * Drives the TfiSAOD dialog through real widgets, found by object name. Open sets the municipality
 * and code, requires IsEidikoSAOCase to find a case, shows the dialog and waits until it is
 * exposed. Each test then checks the panels, boxes, captions, focus, key and mouse handling, and
 * the TelikoSAO result. ScriptedPrompts supplies queued answers for message boxes and records what
 * was asked. The dialog writes into the shared ZoneWork record, so TearDown resets the reference
 * data after each test.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "refdata/sao/CalcSAOD.h"
#include "refdata/sao/CalcSAODRules.h"
#include "refdata/state/RefDataState.h"

namespace {

class SAODialog : public ::testing::Test {
protected:
    // Dialogs change RefData().ZoneWork; without the reset, one test's Σ.Ο. would become the next
    // test's starting value.
    void TearDown() override { ResetRefData(); }

    // A dialog decided for the case and shown.
    std::unique_ptr<TfiSAOD> Open(qint32 dimos, const char* code) {
        // DimosCode and SAOCode must be set before IsEidikoSAOCase, which decides the case and
        // layout. The EXPECT lets the test go on and report its own failures too.
        auto d = std::make_unique<TfiSAOD>();
        d->DimosCode = dimos;
        d->SAOCode = QString::fromUtf8(code);
        EXPECT_TRUE(d->IsEidikoSAOCase()) << dimos << " " << code;
        d->show();
        // Focus and geometry checks rely on the window really being shown.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        return d;
    }

    // Box k is the checkbox named "cb<k>", e.g. k = 3 looks up "cb3".
    static QCheckBox* Box(QWidget* d, int k) {
        return test::Find<QCheckBox>(d, QStringLiteral("cb%1").arg(k));
    }
    // isVisibleTo(d) asks whether the widget would show when d does, so a hidden parent panel
    // counts as hidden.
    static bool Shown(QWidget* d, const char* name) {
        return test::Find(d, QString::fromLatin1(name))->isVisibleTo(d);
    }
    static QString Teliko(QWidget* d) {
        return test::Find<QLineEdit>(d, QStringLiteral("edTelikoSAO"))->text();
    }
    // The Σ.Ο. value the dialog computes and writes into the ZoneWork image.
    static double SO() { return RefData().ZoneWork.Image.Get(LocationLayout::ResSO); }

    // Tests queue answers with Answer before the dialog asks, then read asked() or texts().
    test::ScriptedPrompts prompts;
};

} // namespace

// 16/D1 has limits 100, 200 and 300 and four factors, so cb1 to cb4 show and cb5 stays hidden. The
// first and last captions are padded with 25 and 30 blanks. The result reads 0.00 before any
// choice.
TEST_F(SAODialog, AreaBandsOf16) {
    auto d = Open(16, "D1");
    EXPECT_TRUE(Shown(d.get(), "gb1"));
    EXPECT_FALSE(Shown(d.get(), "pn1"));
    EXPECT_FALSE(Shown(d.get(), "pn2"));
    const QString blanks25(25, u' ');
    const QString blanks30(30, u' ');
    const QStringList captions = {
        QStringLiteral("μικρότερη ή ίση των   100") + blanks25,
        QStringLiteral("μεγαλύτερη των   100 και μικρότερη ή ίση των   200"),
        QStringLiteral("μεγαλύτερη των   200 και μικρότερη ή ίση των   300"),
        QStringLiteral("μεγαλύτερη των   300") + blanks30,
    };
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(Box(d.get(), k)->isVisibleTo(d.get())) << k;
        EXPECT_EQ(Box(d.get(), k)->text(), captions[k - 1]) << k;
    }
    EXPECT_FALSE(Box(d.get(), 5)->isVisibleTo(d.get()));
    EXPECT_EQ(d->focusWidget(), Box(d.get(), 1));
    EXPECT_EQ(Teliko(d.get()), QStringLiteral("0.00"));
}

// The layout follows the case. 10116/D6 shows the plot-area panel and three boxes, with focus on
// the area field. 61 titles the group for road width. 283 has two boxes and an empty title. 667
// shows pn2 and focuses cb7. 145 places cb10 on the row of lb9.
TEST_F(SAODialog, LayoutsOfOtherKinds) {
    auto d10116 = Open(10116, "D6");
    EXPECT_TRUE(Shown(d10116.get(), "pn1"));
    EXPECT_TRUE(Box(d10116.get(), 3)->isVisibleTo(d10116.get()));
    EXPECT_FALSE(Box(d10116.get(), 4)->isVisibleTo(d10116.get()));
    EXPECT_EQ(d10116->focusWidget(), test::Find(d10116.get(), QStringLiteral("edTotalSurface")));

    auto d61 = Open(61, "D1");
    EXPECT_EQ(test::Find<QGroupBox>(d61.get(), QStringLiteral("gb1"))->title(),
              QStringLiteral("Το Πλάτος του Δρόμου σε μέτρα είναι : "));
    EXPECT_EQ(Box(d61.get(), 1)->text(),
              QStringLiteral("μικρότερo ή ίσo των  7.50") + QString(25, u' '));
    EXPECT_EQ(Box(d61.get(), 2)->text(),
              QStringLiteral("μεγαλύτερη ή ίσο των  7.50 και μικρότερη των 10.00"));
    EXPECT_EQ(Box(d61.get(), 4)->text(),
              QStringLiteral("μεγαλύτερo ή ίσο των 12.50") + QString(30, u' '));

    auto d283 = Open(283, "D2");
    EXPECT_EQ(test::Find<QGroupBox>(d283.get(), QStringLiteral("gb1"))->title(), QString());
    EXPECT_EQ(Box(d283.get(), 1)->text(), QStringLiteral("Yπάρχει πρασιά"));
    EXPECT_EQ(Box(d283.get(), 2)->text(), QStringLiteral("Δεν υπάρχει πρασιά"));
    EXPECT_FALSE(Box(d283.get(), 3)->isVisibleTo(d283.get()));

    auto d667 = Open(667, "D3");
    EXPECT_TRUE(Shown(d667.get(), "pn2"));
    EXPECT_EQ(
        test::Find<QLabel>(d667.get(), QStringLiteral("lb2"))->text(),
        QStringLiteral("Το οικόπεδο είναι εντός των ορίων του πυκνοδομημένου τμήματος είναι"));
    EXPECT_EQ(d667->focusWidget(), Box(d667.get(), 7));

    // 145: cb10 stands on the last line.
    auto d145 = Open(145, "D2");
    const int lb9Y = test::Find(d145.get(), QStringLiteral("lb9"))->geometry().center().y();
    // Within 2 pixels of lb9's vertical centre.
    EXPECT_NEAR(Box(d145.get(), 10)->geometry().center().y(), lb9Y, 2);
    EXPECT_FALSE(Box(d145.get(), 8)->isVisibleTo(d145.get()));
}

// 303/D1 loads the fixed value 1.2, so no panel or box shows; OK accepts and hands back "1.20".
TEST_F(SAODialog, FixedValueAsksNothingAndOkHandsItBack) {
    auto d = Open(303, "D1");
    EXPECT_FALSE(Shown(d.get(), "pn1"));
    EXPECT_FALSE(Shown(d.get(), "pn2"));
    EXPECT_FALSE(Shown(d.get(), "gb1"));
    test::Click(d.get(), QStringLiteral("btOk"));
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->TelikoSAO(), QStringLiteral("1.20"));
}

// Two OK answers are queued: one for the no-case message of 12/DX and one for the 75/D1 notice,
// which is asked as a question. Neither dialog is ever shown.
TEST_F(SAODialog, NoCaseAndNoticesKeepTheDialogClosed) {
    prompts.Answer(PromptResult::Ok);
    prompts.Answer(PromptResult::Ok);
    TfiSAOD none;
    none.DimosCode = 12;
    none.SAOCode = QStringLiteral("DX");
    EXPECT_FALSE(none.IsEidikoSAOCase());
    EXPECT_FALSE(none.CaseFound);
    TfiSAOD notice;
    notice.DimosCode = 75;
    notice.SAOCode = QStringLiteral("D1");
    EXPECT_FALSE(notice.IsEidikoSAOCase());
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].text, kNoSAOCaseText);
    EXPECT_EQ(prompts.asked()[1].kind, PromptKind::Question);
}

// Ctrl+Down keeps focus in the area field, and Return moves it to OK without accepting. Up moves
// it back, and Escape does not close the dialog.
TEST_F(SAODialog, KeysMoveBetweenFieldsAndNoneCancels) {
    auto d = Open(16201, "XXXV");
    QWidget* area = test::Find(d.get(), QStringLiteral("edTotalSurface"));
    ASSERT_EQ(d->focusWidget(), area);
    QTest::keyClick(area, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(d->focusWidget(), area);
    QTest::keyClick(area, Qt::Key_Return);
    EXPECT_EQ(d->focusWidget(), test::Find(d.get(), QStringLiteral("btOk")));
    EXPECT_TRUE(d->isVisible());
    QTest::keyClick(d->focusWidget(), Qt::Key_Up);
    EXPECT_EQ(d->focusWidget(), area);
    QTest::keyClick(area, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
}

// Clicking cb1, then cb3, makes cb3 the choice; preset boxes with none clicked leave cb1's.
TEST_F(SAODialog, TheBoxClickedLastDecidesTheBand) {
    auto d = Open(16, "D1");
    QTest::mouseClick(Box(d.get(), 1), Qt::LeftButton);
    QTest::mouseClick(Box(d.get(), 3), Qt::LeftButton);
    test::Click(d.get(), QStringLiteral("btOk"));
    // With factors 1.6, …, 0.8 for 16/D1, cb3's band gives 1.00, and accepting unticks cb1.
    EXPECT_EQ(d->TelikoSAO(), QStringLiteral("1.00"));
    EXPECT_FALSE(Box(d.get(), 1)->isChecked());
    EXPECT_TRUE(Box(d.get(), 3)->isChecked());

    // Entering a box by the keys chooses it too.
    auto entered = Open(16, "D1");
    Box(entered.get(), 1)->setChecked(true);
    Box(entered.get(), 3)->setChecked(true);
    Box(entered.get(), 2)->setFocus();
    // Down from cb2 focuses cb3, and entering it counts as a choice even though both boxes were
    // ticked in code.
    QTest::keyClick(Box(entered.get(), 2), Qt::Key_Down);
    ASSERT_EQ(entered->focusWidget(), Box(entered.get(), 3));
    test::Click(entered.get(), QStringLiteral("btOk"));
    EXPECT_EQ(entered->TelikoSAO(), QStringLiteral("1.00"));
    EXPECT_FALSE(Box(entered.get(), 1)->isChecked());

    auto preset = Open(16, "D1");
    Box(preset.get(), 1)->setChecked(true);
    Box(preset.get(), 3)->setChecked(true);
    test::Click(preset.get(), QStringLiteral("btOk"));
    // When no box was clicked or entered, the first ticked box wins: 1.60 is cb1's factor, and cb3
    // is unticked.
    EXPECT_EQ(preset->TelikoSAO(), QStringLiteral("1.60"));
    EXPECT_FALSE(Box(preset.get(), 3)->isChecked());
}

TEST_F(SAODialog, PlotAreaIsANumberBoxOfTheRun) {
    auto d = Open(10116, "D6");
    auto* area = test::Find<QLineEdit>(d.get(), QStringLiteral("edTotalSurface"));
    area->setFocus();
    test::TypeText(area, QStringLiteral("250.5"));
    // The typed point shows as a comma in the field.
    EXPECT_EQ(area->text(), QStringLiteral("250,5"));
    QTest::mouseClick(Box(d.get(), 2), Qt::LeftButton);
    test::Click(d.get(), QStringLiteral("btOk"));
    // This band's result has three decimals, unlike the two of the fixed value "1.20".
    EXPECT_EQ(d->TelikoSAO(), QStringLiteral("0.399")); // 100 / 250,5

    auto bad = Open(10116, "D6");
    auto* badArea = test::Find<QLineEdit>(bad.get(), QStringLiteral("edTotalSurface"));
    // "12-3" cannot be parsed, so OK shows one message quoting the text and keeps the dialog open.
    badArea->setText(QStringLiteral("12-3"));
    prompts.Answer(PromptResult::Ok);
    test::Click(bad.get(), QStringLiteral("btOk"));
    EXPECT_TRUE(bad->isVisible());
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("Το «12-3» δεν είναι έγκυρος αριθμός."));
}

// The computation on show may set Σ.Ο.; Cancel puts the working record back as it was.
TEST_F(SAODialog, CancelLeavesTheWorkingValuesAsTheyWere) {
    RefData().ZoneWork.Image.Set(LocationLayout::ResSO, 0.9);
    RefData().ZoneWork.Image.Set(ZoneWorkLayout::EidikoSO, 0.5);
    // Snapshot of the whole record after presetting Σ.Ο. 0.9 and the special Σ.Ο. 0.5, taken
    // before the dialog's own computation.
    const QByteArray before = RefData().ZoneWork.Image.bytes();
    auto d = Open(43, "D1");
    EXPECT_NEAR(SO(), 0.5, 1e-9); // the run on show
    test::Find<QLineEdit>(d.get(), QStringLiteral("edTotalSurface"))
        ->setText(QStringLiteral("1000"));
    test::Click(d.get(), QStringLiteral("btCancel"));
    EXPECT_EQ(d->result(), QDialog::Rejected);
    // Both the computation on show and the edited area are undone, byte for byte.
    EXPECT_EQ(RefData().ZoneWork.Image.bytes(), before);

    auto ok = Open(43, "D1");
    test::Find<QLineEdit>(ok.get(), QStringLiteral("edTotalSurface"))
        ->setText(QStringLiteral("1000"));
    test::Click(ok.get(), QStringLiteral("btOk"));
    EXPECT_EQ(ok->TelikoSAO(), QStringLiteral("0.40"));
    // With area 1000, OK writes the result and leaves Σ.Ο. at 0.70, not the 0.5 set on show.
    EXPECT_NEAR(SO(), 0.70, 1e-9);
}
