#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFocusEvent>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/widgets/KVEdits.h"

using namespace Qt::StringLiterals;

namespace {

void Enter(QWidget* w) {
    QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &e);
}

void Leave(QWidget* w) {
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &e);
}

void Type(QWidget* w, const QString& keys) {
    test::TypeText(w, keys);
}

} // namespace

TEST(TEditInt, FiltersKeysAndReadsItsValue) {
    TEditInt e;
    e.setObjectName(QStringLiteral("edCustCode1"));
    Type(&e, QStringLiteral("1a,2ΑΒ3"));
    EXPECT_EQ(e.text(), QStringLiteral("123"));
    EXPECT_EQ(e.Value, 123);
    QTest::keyClick(&e, Qt::Key_Return); // dropped
    EXPECT_EQ(e.text(), QStringLiteral("123"));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, u"\x1b"_s);
    QCoreApplication::sendEvent(&e, &esc);
    EXPECT_FALSE(esc.isAccepted()) << "Esc goes on to the window, which it closes";
    e.setText(QStringLiteral("-"));
    EXPECT_EQ(e.Value, 0);
    e.setText(QStringLiteral("-45"));
    EXPECT_EQ(e.Value, -45);
    e.setText(QStringLiteral("4-5")); // no number: the last value stays
    EXPECT_EQ(e.Value, -45);
    e.setText(QStringLiteral("edCustCode1"));
    EXPECT_EQ(e.Value, 0);
    e.clear();
    EXPECT_EQ(e.Value, 0);
    e.SetValue(0);
    EXPECT_TRUE(e.text().isEmpty());
    e.SetValue(77);
    EXPECT_EQ(e.text(), QStringLiteral("77"));
}

TEST(TEditReal, TypingEnteringAndLeaving) {
    TEditReal e;
    Type(&e, QStringLiteral("1234.5,6x"));
    EXPECT_EQ(e.text(), QStringLiteral("1234,56")); // "." became ",", the second "," dropped
    e.setText(QStringLiteral("1234,5"));
    Leave(&e);
    EXPECT_EQ(e.text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(e.Value, 1234.5);
    Enter(&e);
    EXPECT_EQ(e.text(), QStringLiteral("1234,50"));
    EXPECT_EQ(e.selectedText(), QStringLiteral("1234,50"));
    e.clear();
    Leave(&e);
    EXPECT_EQ(e.Value, 0);

    e.SetValue(1234.567);
    EXPECT_EQ(e.text(), QStringLiteral("1.234,57"));
    EXPECT_EQ(e.Value, 1234.57);
    e.SetValue(0);
    EXPECT_TRUE(e.text().isEmpty());
}

// A figure the program gives a box that cannot hold it leaves the box empty, never cut, and the
// box keeps it as unshown for whoever stores it, until its text changes or a figure fits; a whole
// number beyond an int's range is such a figure too, never cast.
TEST(TEditReal, AFigureTooLongIsKeptAsUnshownUntilTheTextChanges) {
    TEditReal real;
    real.setMaxLength(15);
    real.SetValue(12);
    EXPECT_FALSE(real.SetValue(1599999999.98));
    EXPECT_EQ(real.text(), QString());
    EXPECT_EQ(real.Unshown(), u"1.599.999.999,98"_s);
    EXPECT_EQ(real.Largest(), u"999.999.999,99"_s);
    EXPECT_TRUE(real.SetValue(0));
    EXPECT_EQ(real.Unshown(), QString()) << "a figure that fits";
    EXPECT_FALSE(real.SetValue(-1e12));
    real.setText(u"5"_s);
    EXPECT_EQ(real.Unshown(), QString()) << "typed over";

    TEditInt whole;
    whole.setMaxLength(15);
    const struct {
        double figure;
        const char* shown;   // the box's text
        const char* unshown; // what it keeps as unshown
    } cases[] = {{12.7, "12", ""},
                 {-2147483648.0, "-2147483648", ""},
                 {2147483647.9, "2147483647", ""},
                 {2147483648.0, "", "2.147.483.648"},
                 {-3e9, "", "-3.000.000.000"}};
    for (const auto& c : cases) {
        EXPECT_EQ(whole.SetFigure(c.figure), !*c.unshown) << c.figure;
        EXPECT_EQ(whole.text(), QString::fromUtf8(c.shown)) << c.figure;
        EXPECT_EQ(whole.Unshown(), QString::fromUtf8(c.unshown)) << c.figure;
    }
    whole.setMaxLength(3);
    EXPECT_FALSE(whole.SetFigure(1234)) << "longer than the box";
    EXPECT_EQ(whole.Value, 0);
}

TEST(TEditReal, LeavingGivesTheShownValue) {
    // A box's value is what it shows, so a sheet reopened from its text computes the same.
    TEditReal e;
    e.setText(QStringLiteral("10,005"));
    Leave(&e);
    EXPECT_EQ(e.text(), QStringLiteral("10,01"));
    EXPECT_EQ(e.Value, 10.01);
}

TEST(TEditReal, MalformedNumberIsReportedAndKept) {
    test::ScriptedPrompts prompts;
    TEditReal e;
    e.SetValue(5);
    e.setText(QStringLiteral("1-2"));
    Leave(&e);
    EXPECT_EQ(e.text(), QStringLiteral("1-2"));
    EXPECT_EQ(e.Value, 5);
    EXPECT_EQ(prompts.asked().size(), 1u);
}

TEST(TEditFloat, DecimalsAndTrailingZeros) {
    struct Case {
        int decimals;
        const char* typed;
        const char* shown;
        double value;
    };
    const Case cases[] = {
        {3, "0,5", "0,50", 0.5},
        {4, "2,5", "2,50", 2.5},
        {4, "2,123", "2,123", 2.123},
        {0, "1234,6", "1.235", 1235},
        {2, "-1234,567", "-1.234,57", -1234.57},
        {5, "3", "3,00", 3},
    };
    for (const Case& c : cases) {
        TEditFloat e;
        e.SetDecimalDigits(c.decimals);
        e.setText(QString::fromUtf8(c.typed));
        Leave(&e);
        EXPECT_EQ(e.text(), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(e.Value, c.value) << c.typed;
    }
    TEditFloat e;
    e.SetDecimalDigits(4);
    e.SetValue(2.1230);
    EXPECT_EQ(e.text(), QStringLiteral("2,123"));
}

TEST(TEditAFM, InvalidLookComesAndGoes) {
    TEditAFM e;
    const QColor normal = e.palette().color(QPalette::Base);
    Leave(&e); // empty is valid
    EXPECT_FALSE(e.ShowsInvalid());

    e.setText(QStringLiteral("123456788"));
    Leave(&e);
    EXPECT_TRUE(e.ShowsInvalid());
    EXPECT_EQ(e.palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_EQ(e.palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_TRUE(e.font().bold());
    EXPECT_EQ(e.toolTip(), QStringLiteral("Το ΑΦΜ που δώσατε δεν είναι σωστό"));

    Enter(&e); // the user edits in the normal look
    EXPECT_FALSE(e.ShowsInvalid());
    EXPECT_EQ(e.palette().color(QPalette::Base), normal);
    EXPECT_FALSE(e.font().bold());

    e.setText(QStringLiteral("000000000"));
    Leave(&e);
    EXPECT_FALSE(e.ShowsInvalid());
    EXPECT_EQ(e.palette().color(QPalette::Base), normal);
    EXPECT_TRUE(e.toolTip().isEmpty());
}

TEST(TMaskEditDate, TheYearTypedIsTheYearAndWhatIsNoDateIsAnswered) {
    const char* const fourDigits = " Γράψτε το έτος με τέσσερα ψηφία.";
    const char* const twoOrFour = " Γράψτε το έτος με τέσσερα ή με δύο ψηφία.";
    struct Case {
        bool twoDigitYear; // the act's dates
        const char* typed; // keys into the mask's places from its start
        const char* shown; // after leaving
        const char* stored;
        const char* told; // nullptr: nothing said; else what follows the date's sentence
    };
    const Case cases[] = {
        {true, "31122018", "31/12/2018", "2018/12/31", nullptr}, // no fixed century
        {false, "31122018", "31/12/2018", "2018/12/31", nullptr},
        {false, "15031948", "15/03/1948", "1948/03/15", nullptr},
        {true, "311218", "31/12/2018", "2018/12/31", nullptr}, // two digits: 20yy
        {false, "311218", "31/12/18__", "", fourDigits},       // birth and permit dates
        {true, "31122", "31/12/2___", "", twoOrFour},
        {false, "311220181", "31/12/2018", "2018/12/31", nullptr}, // no fifth digit
        {true, "1503", "15/03/____", "", twoOrFour},
        {false, "31022021", "31/02/2021", "", ""}, // does not exist
        {true, "310221", "31/02/21__", "", ""},
        {false, "29022020", "29/02/2020", "2020/02/29", nullptr}, // a leap day
        {false, "13132020", "13/13/2020", "", ""},
        {false, "00012020", "00/01/2020", "", ""},
        {false, "5 032020", "05/03/2020", "2020/03/05", nullptr}, // one digit and a blank
        {true, "1 1 21", "01/01/2021", "2021/01/01", nullptr},
        {false, "  032021", "__/03/2021", "", ""}, // no day
        {false, "", "__/__/____", "", nullptr},    // nothing typed: empty, nothing said
        {true, "", "__/__/____", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.twoDigitYear ? " act" : " four"));
        test::ScriptedPrompts prompts;
        TMaskEditDate e;
        e.SetTwoDigitYear(c.twoDigitYear);
        e.setFocus();
        e.home(false);
        test::TypeText(&e, QString::fromUtf8(c.typed));
        const QString readBefore = e.ShownDateText();
        Leave(&e);
        EXPECT_EQ(e.displayText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(e.DateText, QString::fromUtf8(c.stored));
        EXPECT_EQ(readBefore, e.DateText) << "read alike before the box is left";
        const QStringList told =
            c.told ? QStringList{u"Η ημερομηνία %1 δεν υπάρχει."_s.arg(QString::fromUtf8(c.shown)) +
                                 QString::fromUtf8(c.told)}
                   : QStringList{};
        EXPECT_EQ(prompts.texts(), told);
        // A save's check agrees with leaving: it passes what left quietly.
        test::ScriptedPrompts again;
        EXPECT_EQ(e.CheckDate(), !c.told);
        EXPECT_EQ(again.texts(), told);
    }
}

TEST(TMaskEditDate, SetDateAndDefaults) {
    TMaskEditDate e;
    EXPECT_FALSE(e.TwoDigitYear());
    EXPECT_FALSE(e.property("twoDigitYear").toBool());
    e.SetDate(QStringLiteral("2020/05/20"));
    EXPECT_EQ(e.displayText(), QStringLiteral("20/05/2020"));
    EXPECT_EQ(e.DateText, QStringLiteral("2020/05/20"));
    e.SetDate(QStringLiteral("20/05/2020")); // not the stored form: empty box, text kept
    EXPECT_EQ(e.displayText(), QStringLiteral("__/__/____"));
    EXPECT_EQ(e.DateText, QStringLiteral("20/05/2020"));
    Leave(&e);
    EXPECT_TRUE(e.DateText.isEmpty());
    e.setText(QStringLiteral("15/03/1880"));
    Leave(&e);
    EXPECT_EQ(e.DateText, QStringLiteral("1880/03/15"));
}

TEST(TMaskEditDate, ASaveChecksTheShownDateBoxesAndBringsTheFirstBadOneForward) {
    test::ScriptedPrompts prompts;
    QWidget form;
    auto* tabs = new QTabWidget(&form);
    auto* first = new QWidget;
    auto* second = new QWidget;
    tabs->addTab(first, u"Α"_s);
    tabs->addTab(second, u"Β"_s);
    auto* hidden = new TMaskEditDate(first);
    hidden->setText(u"31/02/2021"_s);
    hidden->hide(); // a box the form has put away is not the user's to mend
    auto* good = new TMaskEditDate(first);
    good->setText(u"28/02/2021"_s);
    EXPECT_TRUE(CheckDates(&form));
    auto* bad = new TMaskEditDate(second);
    bad->setText(u"31/12/18"_s);
    EXPECT_FALSE(CheckDates(&form));
    EXPECT_EQ(prompts.texts(), QStringList{u"Η ημερομηνία 31/12/18__ δεν υπάρχει. Γράψτε το έτος "
                                           u"με τέσσερα ψηφία."_s});
    EXPECT_EQ(tabs->currentWidget(), second);
    EXPECT_EQ(bad->displayText(), u"31/12/18__"_s) << "kept as typed";
}

// A click or a drop into a date box holding no digit starts at its first place wherever it fell,
// so a whole date typed or dropped there is kept; a click into one holding a digit falls where it
// falls. A date pasted in a form the box takes goes in whole: its mask keeps its places.
TEST(TMaskEditDate, AClickOrADropIntoAnEmptyBoxStartsAtItsFirstPlace) {
    test::ScriptedPrompts prompts;
    TMaskEditDate e;
    e.resize(200, e.sizeHint().height());
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    const QPoint end(e.width() - 8, e.height() / 2); // past the date's last place
    QTest::mouseClick(&e, Qt::LeftButton, {}, end);
    Type(&e, u"01022020"_s);
    EXPECT_EQ(e.displayText(), u"01/02/2020"_s);

    e.clear();
    QMimeData data;
    data.setText(u"01022020"_s);
    QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&e, &enter);
    QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&e, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(e.displayText(), u"01/02/2020"_s);

    e.setText(u"01/02"_s);
    QTest::mouseClick(&e, Qt::LeftButton, {}, end);
    EXPECT_EQ(e.cursorPosition(), 10) << "where the click fell";

    for (const QString& date : {u"01/02/2020"_s, u"01022020"_s}) {
        SCOPED_TRACE(date.toStdString());
        QApplication::clipboard()->setText(date);
        e.clear();
        e.home(false);
        QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(e.displayText(), u"01/02/2020"_s);
        e.clear();
        e.home(false);
        e.paste(); // as the menu pastes
        EXPECT_EQ(e.displayText(), u"01/02/2020"_s);
    }
    EXPECT_EQ(prompts.texts(), QStringList());
}

// A drag onto a date box, the move proposed as Shift proposes it, is answered as a copy, so its
// source never gives up what it dragged; a text holding anything but digits, «/» and blanks is
// refused whole, said once, the box as it was, where its mask would keep the digits alone.
TEST(TMaskEditDate, ADropIsACopyAndATextThatIsNoDateIsRefusedWhole) {
    for (const QString& held : {QString(), u"01/02/2020"_s}) {
        for (const QString& dropped : {u"abc"_s, u"1η"_s, u"1.2.2020"_s}) {
            SCOPED_TRACE((held + u" ← "_s + dropped).toStdString());
            test::ScriptedPrompts prompts;
            TMaskEditDate e;
            e.setText(held);
            const QString before = e.text();
            QMimeData data;
            data.setText(dropped);
            const test::DropAnswer a = test::DropFrom(&e, data, Qt::ShiftModifier);
            ASSERT_EQ(a.proposed, Qt::MoveAction);
            EXPECT_NE(a.entry, Qt::MoveAction);
            EXPECT_NE(a.drop, Qt::MoveAction);
            EXPECT_EQ(e.text(), before);
            EXPECT_EQ(prompts.texts(),
                      QStringList{u"Το «%1» δεν μπαίνει σε ημερομηνία: μια ημερομηνία γράφεται "
                                  u"με ψηφία ως ΗΗ/ΜΜ/ΕΕΕΕ, π.χ. 01/02/2020. Το πεδίο έμεινε "
                                  u"όπως ήταν."_s.arg(dropped)});
        }
    }
    // Digits go in as they always did, at the drop's place (here the first); a whole date written
    // with dots or dashes goes in as that date, in place of what the box held.
    const struct {
        QString held, dropped, shown;
    } taken[] = {
        {QString(), u"12"_s, u"12/__/____"_s},
        {u"01/02/2020"_s, u"12"_s, u"12/02/2020"_s},
        {QString(), u"01.02.2020"_s, u"01/02/2020"_s},
        {u"31/12/2019"_s, u"01-02-2020"_s, u"01/02/2020"_s},
    };
    for (const auto& t : taken) {
        SCOPED_TRACE((t.held + u" ← "_s + t.dropped).toStdString());
        test::ScriptedPrompts prompts;
        TMaskEditDate e;
        e.setText(t.held);
        QMimeData data;
        data.setText(t.dropped);
        const test::DropAnswer a = test::DropFrom(&e, data, Qt::ShiftModifier);
        EXPECT_EQ(a.entry, Qt::CopyAction);
        EXPECT_EQ(a.drop, Qt::CopyAction);
        EXPECT_EQ(e.displayText(), t.shown);
        EXPECT_EQ(prompts.texts(), QStringList());
    }
}
