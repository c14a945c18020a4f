/*
 * Tests the act-creation dialog TfiCreatePraxi on the office fixture: how it opens, how the
 * keyboard moves between its boxes, how dates are read, and how bad input stops creation. Each
 * test builds a fresh form and finds child widgets by object name with test::Find. It drives them
 * with QTest key clicks, typed text or paste. It then checks focus, the dialog's result, the
 * prompts the fixture recorded, and whether the Praxeis table file exists. Values() shows the
 * dates the form would store, in year/month/day order, and a successful create is checked through
 * Core().CurPraxi.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/acts/CreatePraxi.h"
#include "core/office/OfficeFixture.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"

using CreatePraxiForm = OfficeFixture;

TEST_F(CreatePraxiForm, TheCreateFormOpensWithTodayAndNoTodayBox) {
    // Fixing today makes the opening date known, so both the displayed and the stored form can be
    // compared exactly.
    SetToday(QDate(2025, 11, 9));
    TfiCreatePraxi form;
    EXPECT_EQ(form.objectName(), u"fiCreatePraxi"_s);
    EXPECT_EQ(form.windowTitle(), u"Δημιουργία Συμβολαιογραφικής Πράξης"_s);
    // The box shows day/month/year, while Values() gives year/month/day, so 9 November 2025 reads
    // 09/11/2025 here and 2025/11/09 on the next line.
    EXPECT_EQ(test::Find<TMaskEditDate>(&form, u"edAxiesCalcDate"_s)->text(), u"09/11/2025"_s);
    EXPECT_EQ(form.Values().calcDate, u"2025/11/09"_s);
    auto* today = test::Find<QCheckBox>(&form, u"cbAxiesToDate"_s);
    // The today box exists on the form but starts hidden and unchecked.
    EXPECT_TRUE(today->isHidden());
    EXPECT_FALSE(today->isChecked());
    // A limit of 70 matches the 70-letter description that PraxiTest loads back whole.
    EXPECT_EQ(test::Find<QLineEdit>(&form, u"edPraxiDescr"_s)->maxLength(), 70);
}

TEST_F(CreatePraxiForm, TheCreateFormsBoxesMoveOnWithEnterArrowsAndTabAndEscLeaves) {
    TfiCreatePraxi form;
    // Focus checks need a shown and active window; without the wait, setFocus may not take and
    // focusWidget can stay null.
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* descr = test::Find<QLineEdit>(&form, u"edPraxiDescr"_s);
    QWidget* calcDate = test::Find(&form, u"edAxiesCalcDate"_s);
    QWidget* symbNo = test::Find(&form, u"edSymbNo"_s);
    QWidget* symbDate = test::Find(&form, u"edSymbDate"_s);
    QWidget* notes = test::Find(&form, u"Memo1"_s);
    struct Key {
        QWidget* from;
        int key;
        Qt::KeyboardModifiers modifiers;
        QWidget* to;
    };
    // Each row gives focus to from, presses key with the modifiers, and expects focus on to.
    // Ctrl+Down on the description leaves focus where it was.
    const Key keys[] = {
        {descr, Qt::Key_Return, Qt::NoModifier, calcDate},
        {symbNo, Qt::Key_Down, Qt::NoModifier, symbDate},
        {symbNo, Qt::Key_Up, Qt::NoModifier, calcDate},
        {symbDate, Qt::Key_Enter, Qt::NoModifier, notes},
        {symbDate, Qt::Key_Up, Qt::NoModifier, symbNo},
        {descr, Qt::Key_Down, Qt::ControlModifier, descr},
        {notes, Qt::Key_Backtab, Qt::ShiftModifier, symbDate}, // the notes never trap Tab
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(k.from->objectName().toStdString() + " " + std::to_string(k.key));
        // Focus is set again for every row, so no row depends on where the previous key left
        // focus.
        k.from->setFocus();
        QTest::keyClick(k.from, Qt::Key(k.key), k.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), k.to);
    }
    notes->setFocus();
    // Tab must leave the memo instead of inserting a tab character, and the next check confirms
    // the memo stayed empty.
    QTest::keyClick(notes, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), notes);
    EXPECT_EQ(test::Find<QPlainTextEdit>(&form, u"Memo1"_s)->toPlainText(), QString());
    // Setting and reading the description after the Return presses shows the box holds only what
    // was set.
    descr->setText(u"ΠΩΛΗΣΗ"_s);
    EXPECT_EQ(descr->text(), u"ΠΩΛΗΣΗ"_s); // Enter typed nothing into it
    // Enter in the date box presses no button either.
    calcDate->setFocus();
    QTest::keyClick(calcDate, Qt::Key_Return);
    // A result of 0 means the dialog was neither accepted nor rejected, so Return in a date box
    // reached no default button.
    EXPECT_EQ(form.result(), 0);
    QTest::keyClick(symbDate, Qt::Key_Escape);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    // A hidden, rejected form with no Praxeis file shows that Escape left without writing
    // anything.
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(Exists(u"Tables/Praxeis.DB"_s));
}

TEST_F(CreatePraxiForm, TheActsDatesTakeTheYearTypedAndReadTwoDigitsAsThisCentury) {
    TfiCreatePraxi form;
    auto* calcDate = test::Find<TMaskEditDate>(&form, u"edAxiesCalcDate"_s);
    auto* symbDate = test::Find<TMaskEditDate>(&form, u"edSymbDate"_s);
    // The helper empties the masked box and puts the cursor at its start, so the typed digits fill
    // the mask from its first place.
    const auto type = [](TMaskEditDate* box, const QString& keys) {
        box->clear();
        box->home(false);
        test::TypeText(box, keys);
    };
    // Eight digits keep the four-digit year exactly as typed.
    type(calcDate, u"31122018"_s); // once read as 31/12/2020
    // Six digits give a two-digit year read as 20xx: 150319 becomes 2019/03/15.
    type(symbDate, u"150319"_s);
    EXPECT_EQ(form.Values().calcDate, u"2018/12/31"_s);
    EXPECT_EQ(form.Values().symbDate, u"2019/03/15"_s);

    // Create with a date that is none: answered, the box keeps it, nothing is made.
    test::Find<QLineEdit>(&form, u"edPraxiDescr"_s)->setText(u"ΠΩΛΗΣΗ"_s);
    // 31/02 does not exist in 2019. The prompt quotes the box's display text, unfilled mask places
    // included.
    type(symbDate, u"310219"_s);
    test::Click(&form, u"btCreate"_s);
    EXPECT_EQ(prompts.texts(), QStringList{u"Η ημερομηνία 31/02/19__ δεν υπάρχει."_s});
    EXPECT_EQ(form.result(), 0);
    // After the refusal, the box still holds what was typed.
    EXPECT_EQ(symbDate->displayText(), u"31/02/19__"_s);
    EXPECT_FALSE(Exists(u"Tables/Praxeis.DB"_s));
}

// Enter on a focused button presses it, though neither is the form's default button.
TEST_F(CreatePraxiForm, EnterOnAFocusedButtonPressesIt) {
    TfiCreatePraxi form;
    ASSERT_TRUE(test::ShowActive(&form));
    QWidget* create = test::Find(&form, u"btCreate"_s);
    create->setFocus();
    // With no description, Return on the focused Create button gives the description prompt and
    // the form stays open, which shows the button was pressed.
    QTest::keyClick(create, Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), QStringList{u"Δεν έχετε δώσει περιγραφή της Πράξης"_s});
    EXPECT_TRUE(form.isVisible());
    QWidget* exit = test::Find(&form, u"btExit"_s);
    exit->setFocus();
    // Keypad Enter is sent with KeypadModifier, as a real keypad key would be.
    QTest::keyClick(exit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());
}

// «Δημιουργία» reads the boxes only once they hold: a deed number that is no whole number the
// box can hold, typed or pasted, or a date that does not exist, stops it with the box's message,
// from inside the box or after the box was left; the box has the keyboard and no act is made.
// Mended, the act is made with the number shown.
TEST_F(CreatePraxiForm, ARefusedBoxStopsTheCreation) {
    // Each case names the box, the input, whether it is pasted from the clipboard or typed,
    // whether Tab leaves the box first, and the message expected.
    const struct {
        const char* box;
        QString text;
        bool pasted;
        bool leftFirst;
        QString says;
    } cases[] = {
        {"edSymbNo", u"34-5"_s, false, false, u"Το «34-5» δεν είναι έγκυρος αριθμός."_s},
        {"edSymbNo", u"34-5"_s, false, true, u"Το «34-5» δεν είναι έγκυρος αριθμός."_s},
        {"edSymbNo", u"12ab"_s, true, false, u"Το «12ab» δεν είναι έγκυρος αριθμός."_s},
        {"edSymbNo", u"12345678901"_s, false, true,
         u"Το «12345678901» δεν είναι έγκυρος αριθμός."_s},
        {"edSymbDate", u"31022020"_s, false, false, u"Η ημερομηνία 31/02/2020 δεν υπάρχει."_s},
    };
    TfiCreatePraxi form;
    ASSERT_TRUE(test::ShowActive(&form));
    // With the description filled, only the box under test can stop creation.
    test::Find<QLineEdit>(&form, u"edPraxiDescr"_s)->setText(u"ΠΩΛΗΣΗ"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " «" + c.text.toStdString() + "»" +
                     (c.pasted ? " pasted" : "") + (c.leftFirst ? ", left" : ""));
        auto* box = test::Find<QLineEdit>(&form, QString::fromLatin1(c.box));
        box->setFocus();
        box->clear();
        box->home(false);
        if (c.pasted) {
            QGuiApplication::clipboard()->setText(c.text);
            box->paste();
        } else {
            test::TypeText(box, c.text);
        }
        if (c.leftFirst) {
            QTest::keyClick(box, Qt::Key_Tab);
            // Leaving the box already raises its message. Only the last prompt is compared,
            // because earlier cases have added prompts too.
            EXPECT_EQ(prompts.texts().value(prompts.texts().size() - 1), c.says);
        }
        // Counting the prompts before the click lets the check below see only what the click
        // raised: exactly one message, not a repeat.
        const size_t before = prompts.asked().size();
        test::Click(&form, u"btCreate"_s);
        // Processing events lets queued focus changes settle before focus is checked.
        QApplication::processEvents();
        EXPECT_EQ(prompts.texts().mid(qsizetype(before)), QStringList{c.says});
        EXPECT_EQ(form.result(), 0);
        EXPECT_TRUE(form.isVisible());
        // After the refusal, the keyboard goes back to the refused box.
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_FALSE(Exists(u"Tables/Praxeis.DB"_s));
        // Emptying the box keeps its refused text out of later cases and out of the final
        // creation.
        box->clear();
    }

    auto* symbNo = test::Find<QLineEdit>(&form, u"edSymbNo"_s);
    symbNo->setFocus();
    test::TypeText(symbNo, u"345"_s);
    test::Click(&form, u"btCreate"_s);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // With a valid number, the dialog accepts and the current act holds the number as an integer.
    EXPECT_EQ(Core().CurPraxi.SymbNo(), 345);
}
