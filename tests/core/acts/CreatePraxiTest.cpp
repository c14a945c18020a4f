#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "core/acts/CreatePraxi.h"
#include "core/office/OfficeFixture.h"
#include "core/widgets/KVEdits.h"

using CreatePraxiForm = OfficeFixture;

TEST_F(CreatePraxiForm, TheCreateFormOpensWithTodayAndNoTodayBox) {
    SetToday(QDate(2025, 11, 9));
    TfiCreatePraxi form;
    EXPECT_EQ(form.objectName(), u"fiCreatePraxi"_s);
    EXPECT_EQ(form.windowTitle(), u"Δημιουργία Συμβολαιογραφικής Πράξης"_s);
    EXPECT_EQ(form.edAxiesCalcDate->text(), u"09/11/2025"_s);
    EXPECT_EQ(form.Values().calcDate, u"2025/11/09"_s);
    EXPECT_TRUE(form.cbAxiesToDate->isHidden());
    EXPECT_FALSE(form.cbAxiesToDate->isChecked());
    EXPECT_EQ(form.edPraxiDescr->maxLength(), 70);
}

TEST_F(CreatePraxiForm, TheCreateFormsBoxesMoveOnWithEnterAndArrowsAndEscLeaves) {
    TfiCreatePraxi form;
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    struct Key {
        QWidget* from;
        int key;
        Qt::KeyboardModifiers modifiers;
        QWidget* to;
    };
    const Key keys[] = {
        {form.edPraxiDescr, Qt::Key_Return, Qt::NoModifier, form.edAxiesCalcDate},
        {form.edSymbNo, Qt::Key_Down, Qt::NoModifier, form.edSymbDate},
        {form.edSymbNo, Qt::Key_Up, Qt::NoModifier, form.edAxiesCalcDate},
        {form.edSymbDate, Qt::Key_Enter, Qt::NoModifier, form.Memo1},
        {form.edSymbDate, Qt::Key_Up, Qt::NoModifier, form.edSymbNo},
        {form.edPraxiDescr, Qt::Key_Down, Qt::ControlModifier, form.edPraxiDescr},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(k.from->objectName().toStdString() + " " + std::to_string(k.key));
        k.from->setFocus();
        QTest::keyClick(k.from, Qt::Key(k.key), k.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), k.to);
    }
    form.edPraxiDescr->setText(u"ΠΩΛΗΣΗ"_s);
    EXPECT_EQ(form.edPraxiDescr->text(), u"ΠΩΛΗΣΗ"_s); // Enter typed nothing into it
    // Enter in the date box presses no button either.
    form.edAxiesCalcDate->setFocus();
    QTest::keyClick(form.edAxiesCalcDate, Qt::Key_Return);
    EXPECT_EQ(form.result(), 0);
    QTest::keyClick(form.edSymbDate, Qt::Key_Escape);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(Exists(u"Tables/Praxeis.DB"_s));
}
