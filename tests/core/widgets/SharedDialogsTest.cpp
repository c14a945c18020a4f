/*
 * Tests the shared dialogs and helpers: the wait window with its gauge and hourglass cursor, the
 * help window and how help files are read and cut into sections, and the print settings dialog
 * with its two entry points. The dialogs are built directly, or reached through
 * test::ScriptedPrompts, whose OnDialog hook drives a modal dialog and returns its result, so no
 * real window waits for a user. Widgets are found by object name through test::Find and clicked
 * through test::Click.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/settings/PrnSettings.h"
#include "core/widgets/HelpTexts.h"
#include "core/widgets/LHelp.h"
#include "core/widgets/Wait.h"
#include "platform/record/Cp1253.h"

namespace {

// The wait window shows the hourglass as an application override cursor, so both the override and
// its shape are checked.
bool Hourglass() {
    return QApplication::overrideCursor() &&
           QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

// Checks the shown gauge and the title, size and 0–100 range it starts with; hiding the window
// must remove the hourglass, and a second show must not leave an extra override behind once the
// window is freed.
TEST(Wait, GaugeAndHourglassWhileShown) {
    ASSERT_FALSE(Hourglass());
    {
        TfiWait wait;
        EXPECT_EQ(wait.objectName(), QStringLiteral("fiWait"));
        EXPECT_EQ(wait.windowTitle(), QStringLiteral("Παρακαλώ περιμένετε ...."));
        EXPECT_EQ(wait.size(), QSize(346, 29));
        auto* gauge = test::Find<QProgressBar>(&wait, QStringLiteral("ProgressBar"));
        EXPECT_EQ(gauge->minimum(), 0);
        EXPECT_EQ(gauge->maximum(), 100);
        EXPECT_EQ(gauge->value(), 0);
        EXPECT_FALSE(wait.isModal());

        wait.show();
        EXPECT_TRUE(Hourglass());
        wait.SetProgress(40);
        EXPECT_EQ(gauge->value(), 40);
        wait.hide();
        EXPECT_FALSE(Hourglass());
        wait.show();
        wait.show();
        EXPECT_TRUE(Hourglass());
    } // freed while shown
    // The window was destroyed while still shown, so its destruction alone has to take the
    // hourglass away.
    EXPECT_FALSE(Hourglass());
}

// A run of many short steps paints the gauge at most once a frame; every value is still given
// out, and the last one held back is painted when messages go through a frame later. The frames
// are counted on the test's own clock, so the machine's speed changes nothing.
TEST(Wait, StepsWithinAFramePaintOnceAndTheLastIsPaintedAFrameLater) {
    TfiWait wait;
    qint64 now = 1000;
    // The test's own clock replaces the real one, so whether a step falls within a frame depends
    // only on the value of now.
    wait.SetFrameClock([&now] { return now; });
    auto* gauge = test::Find<QProgressBar>(&wait, QStringLiteral("ProgressBar"));
    QList<int> given;
    QObject::connect(&wait, &TfiWait::ProgressChanged, [&](int v) { given << v; });
    wait.show();
    wait.LetMessagesThrough();
    int paints = 0;
    // Counting starts after the first LetMessagesThrough, so the paint that comes with showing the
    // window is not counted.
    QObject::connect(gauge, &QProgressBar::valueChanged, [&] { ++paints; });
    // Five steps move the clock on by 2 each, 10 in all; none of them paints, yet each value is
    // given out and Progress reports the last.
    for (int p = 1; p <= 5; ++p) {
        now += 2;
        wait.SetProgress(p, TfiWait::Paint::WithinFrame);
        wait.LetMessagesThrough();
    }
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(gauge->value(), 0);
    EXPECT_EQ(given, (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(wait.Progress(), 5);
    // Another 16 puts the clock past the frame, so the next pass of messages paints the held-back
    // 5, once.
    now += 16;
    wait.LetMessagesThrough();
    EXPECT_EQ(gauge->value(), 5);
    EXPECT_EQ(paints, 1);
    // Paint::Now paints at once, as before.
    wait.SetProgress(60);
    EXPECT_EQ(gauge->value(), 60);
}

TEST(LHelp, DefaultNoteAndEscCloses) {
    TfiLHelp help;
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Οδηγίες"));
    auto* text = test::Find<QPlainTextEdit>(&help, QStringLiteral("Memo1"));
    const QStringList lines = text->toPlainText().split(QLatin1Char('\n'));
    // The default note has four lines; only the first and the last are checked word for word.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("Ως συντελεστής Οικοπέδου λαμβάμεται αυτός που "
                                       "αναγράφεται στους Πίνακες Τιμών."));
    EXPECT_EQ(lines[3], QStringLiteral("εκείνος της ζώνης με τη μεγαλύτερη τιμή."));
    EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::NoWrap);

    help.show();
    // Esc is sent to the text box, yet it closes the whole dialog as rejected.
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
    EXPECT_EQ(help.result(), QDialog::Rejected);
}

// The indented marker before "two" still ends the 1.10 section, but as a key only a whole line
// matches, so "[S] 2.1." finds nothing; a key on the last line has no lines after it, and an
// absent key gives an empty section.
TEST(HelpTexts, SectionRunsFromItsKeyToTheNextMarker) {
    const QStringList file = {"[S] 1.1.", "one",        "[S] 1.10.", "ten a",   "",
                              "ten b",    "  [S] 2.1.", "two",       "[S] 1.2."};
    struct Case {
        const char* key;
        QStringList expected;
    } cases[] = {
        {"[S] 1.1.", {"one"}},
        {"[S] 1.10.", {"ten a", "", "ten b"}}, // "[S] 1.1." does not match it
        {"[S] 2.1.", {}},                      // the key must be the whole line
        {"[S] 1.2.", {}},                      // the last line: nothing after it
        {"[S] 9.", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpSection(file, QLatin1String(c.key)), c.expected) << c.key;
}

// The files are written under "PARAM/" in mixed case and asked for with a backslash and other
// letter case, and both are still found; one is UTF-8 and the other Cp1253, and both read into the
// same Greek text, with the CRLF endings dropped.
TEST(HelpTexts, FilesReadInUtf8OrTheOldCodePage) {
    test::TempOffice office;
    office.WriteFile(QStringLiteral("PARAM/LhFYAA.TXT"),
                     QStringLiteral("[S] 1.1.\r\nΣυντελεστής\r\n").toUtf8());
    office.WriteFile(QStringLiteral("PARAM/LhAAGHS.TXT"),
                     ToCp1253(QStringLiteral("[S] 1.\r\nΑγροτεμάχιο")));
    QStringList lines;
    ASSERT_TRUE(ReadHelpFile(QStringLiteral("Param\\lhfyaa.txt"), &lines));
    EXPECT_EQ(lines, QStringList({"[S] 1.1.", "Συντελεστής"}));
    ASSERT_TRUE(ReadHelpFile(QStringLiteral("Param\\LhAAGHS.TXT"), &lines));
    EXPECT_EQ(lines, QStringList({"[S] 1.", "Αγροτεμάχιο"}));
    EXPECT_FALSE(ReadHelpFile(QStringLiteral("Param\\None.TXT"), &lines));
}

// With no file there is a single message naming the file and no dialog; once the file exists the
// dialog shows only the lines between the key and the next marker, without the trailing newline.
TEST(LHelp, ShowsTheSectionOrSaysTheFileIsMissing) {
    test::TempOffice office;
    test::ScriptedPrompts prompts;
    ShowHelpSection(QStringLiteral("Param\\LhFYAA.TXT"), QStringLiteral("[S] 1.1."));
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].contains(QStringLiteral("Param\\LhFYAA.TXT")));
    EXPECT_TRUE(prompts.dialogsShown().isEmpty());

    office.WriteFile(QStringLiteral("Param/LhFYAA.TXT"), "[S] 1.1.\nline 1\nline 2\n[S] 1.2.\n");
    QString shown;
    prompts.OnDialog([&shown](QDialog& d) {
        shown = test::Find<QPlainTextEdit>(&d, QStringLiteral("Memo1"))->toPlainText();
        return int(QDialog::Rejected);
    });
    ShowHelpSection(QStringLiteral("Param\\LhFYAA.TXT"), QStringLiteral("[S] 1.1."));
    EXPECT_EQ(prompts.dialogsShown(), QStringList{"fiLHelp"});
    EXPECT_EQ(shown, QStringLiteral("line 1\nline 2"));
}

class PrnSettings : public ::testing::Test {
protected:
    // The dialog is shown first, so the isVisible checks see what the dialog itself hides or
    // shows.
    PrnSettings() { dialog.show(); }
    TfiPrnSettings dialog;
    template <typename T = QWidget> T* W(const char* name) const {
        return test::Find<T>(&dialog, QLatin1String(name));
    }
    bool AssetGroupEnabled() const { return W("gbEnergitikoPrnType")->isEnabled(); }
};

// Paper 1 stands for A4 and 2 for A3, as the clicks on rbA3 and rbA4 show further on.
TEST_F(PrnSettings, StartsOnA4OneSidePdfWithTheAssetGroupGreyed) {
    EXPECT_EQ(dialog.objectName(), QStringLiteral("fiPrnSettings"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Παράμετροι εκτύπωσης"));
    EXPECT_FALSE(dialog.HasAssetTable);
    const PrintChoices c = dialog.Choices();
    EXPECT_EQ(c.Paper, 1);
    EXPECT_FALSE(c.TwoSides);
    EXPECT_FALSE(c.ReverseBack);
    EXPECT_EQ(c.AssetPrintMode, 0);
    EXPECT_TRUE(c.ToPdf);
    EXPECT_FALSE(W<QAbstractButton>("cbDupVer")->isVisible());
    EXPECT_FALSE(AssetGroupEnabled());
    EXPECT_TRUE(W("gbEnergitikoPrnType")->isVisible());
}

// With asset rows the mode is 1 under rbSinimeno and 2 under rbTomos; A3 forces 1 and greys the
// group, and going back to A4 chooses rbSinimeno again even though rbTomos was chosen before.
TEST_F(PrnSettings, PaperDecidesTheAssetChoiceOfADeclarationWithAssets) {
    dialog.SetHasAssetTable(true);
    EXPECT_TRUE(AssetGroupEnabled());
    EXPECT_EQ(dialog.Choices().AssetPrintMode, 1);
    test::Click(&dialog, QStringLiteral("rbTomos"));
    EXPECT_EQ(dialog.Choices().AssetPrintMode, 2);
    test::Click(&dialog, QStringLiteral("rbTomos")); // clicking the chosen one keeps it chosen
    EXPECT_EQ(dialog.Choices().AssetPrintMode, 2);

    // On A3 the table always goes on a separate sheet, and cannot be changed.
    test::Click(&dialog, QStringLiteral("rbA3"));
    EXPECT_FALSE(AssetGroupEnabled());
    EXPECT_EQ(dialog.Choices().AssetPrintMode, 1);
    EXPECT_EQ(dialog.Choices().Paper, 2);

    test::Click(&dialog, QStringLiteral("rbA4"));
    EXPECT_TRUE(AssetGroupEnabled());
    EXPECT_TRUE(W<QAbstractButton>("rbSinimeno")->isChecked());
    EXPECT_FALSE(W<QAbstractButton>("rbTomos")->isChecked());
}

// Without an asset table neither paper enables the group or checks either of its buttons, and the
// mode stays 0.
TEST_F(PrnSettings, WithoutAssetRowsThereIsNothingToChoose) {
    dialog.SetHasAssetTable(false);
    for (const char* paper : {"rbA3", "rbA4"}) {
        test::Click(&dialog, QLatin1String(paper));
        EXPECT_FALSE(AssetGroupEnabled());
        EXPECT_FALSE(W<QAbstractButton>("rbSinimeno")->isChecked());
        EXPECT_FALSE(W<QAbstractButton>("rbTomos")->isChecked());
        EXPECT_EQ(dialog.Choices().AssetPrintMode, 0);
    }
}

// cbDupVer is shown only with two sides, and going back to one side both hides it and clears it.
TEST_F(PrnSettings, ReversedBackSideOnlyWithTwoSides) {
    test::Click(&dialog, QStringLiteral("rbTwoSides"));
    EXPECT_TRUE(W<QAbstractButton>("cbDupVer")->isVisible());
    test::Click(&dialog, QStringLiteral("cbDupVer"));
    EXPECT_TRUE(dialog.Choices().ReverseBack);
    EXPECT_TRUE(dialog.Choices().TwoSides);
    test::Click(&dialog, QStringLiteral("rbOneSide"));
    EXPECT_FALSE(W<QAbstractButton>("cbDupVer")->isVisible());
    EXPECT_FALSE(W<QAbstractButton>("cbDupVer")->isChecked());
    EXPECT_FALSE(dialog.Choices().ReverseBack);
}

// The sheet's gbPrnType must take the same vertical position that the fixture's asset group has.
TEST_F(PrnSettings, ASheetShowsTheMethodWhereTheAssetGroupStood) {
    const int assetTop = W("gbEnergitikoPrnType")->y();
    TfiPrnSettings sheet;
    sheet.HideAssetGroup();
    sheet.show();
    EXPECT_FALSE(test::Find(&sheet, QStringLiteral("gbEnergitikoPrnType"))->isVisible());
    EXPECT_EQ(test::Find(&sheet, QStringLiteral("gbPrnType"))->y(), assetTop);
}

TEST(PrnSettingsRound, PrintReadsTheChoicesAndCancelPrintsNothing) {
    test::ScriptedPrompts prompts;
    // The hook runs while the modal dialog is open, clicks its buttons and returns its result as
    // the dialog's answer.
    prompts.OnDialog([](QDialog& d) {
        EXPECT_FALSE(test::Find(&d, QStringLiteral("gbEnergitikoPrnType"))->isVisibleTo(&d));
        for (const char* button : {"rbA3", "rbTwoSides", "rbPrint", "btPrint"})
            test::Click(&d, QLatin1String(button));
        return d.result();
    });
    // The sheet dialog hides the asset group, so its mode stays 0; rbPrint sets ToPdf to false.
    const std::optional<PrintChoices> sheet = AskSheetPrintSettings();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Paper, 2);
    EXPECT_TRUE(sheet->TwoSides);
    EXPECT_FALSE(sheet->ToPdf);
    EXPECT_EQ(sheet->AssetPrintMode, 0);

    // AskDeclarationPrintSettings(true) opens the dialog with HasAssetTable set, so rbTomos gives
    // mode 2.
    prompts.OnDialog([](QDialog& d) {
        EXPECT_TRUE(static_cast<TfiPrnSettings&>(d).HasAssetTable);
        test::Click(&d, QStringLiteral("rbTomos"));
        test::Click(&d, QStringLiteral("btPrint"));
        return d.result();
    });
    const std::optional<PrintChoices> declaration = AskDeclarationPrintSettings(true);
    ASSERT_TRUE(declaration);
    EXPECT_EQ(declaration->AssetPrintMode, 2);

    // The close box and "Έξοδος" both reject.
    prompts.OnDialog([](QDialog& d) {
        d.close();
        return d.result();
    });
    // A rejected dialog gives an empty optional, whether it was closed from the window or with
    // btExit.
    EXPECT_FALSE(AskDeclarationPrintSettings(true));
    prompts.OnDialog([](QDialog& d) {
        test::Click(&d, QStringLiteral("btExit"));
        return d.result();
    });
    EXPECT_FALSE(AskSheetPrintSettings());
}

} // namespace
