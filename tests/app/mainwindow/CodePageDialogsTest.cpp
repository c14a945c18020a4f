#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>
#include <vector>

#include "app/mainwindow/CodePageWalk.h"
#include "app/mainwindow/WalkedDialogs.h"
#include "core/acts/PraxeisList.h"
#include "core/office/OfficeTable.h"
#include "core/office/TableDefs.h"
#include "core/parties/CustList.h"
#include "core/parties/CustRow.h"
#include "core/parties/NewCust.h"
#include "core/parties/PartiesFixture.h"
#include "core/settings/NewPraxiFutures.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"
#include "core/widgets/TabPages.h"
#include "core/workforms/NewDescr.h"
#include "declarations/assets/AssetDet.h"
#include "refdata/store/DBFiles.h"
#include "refdata/store/SampleSeed.h"

// The walk (CodePageWalk.h) over the dialogs that the forms and the menu open, and over the act's
// overview. Where their text reaches a record or a page (a party, an asset's text, a block's
// coefficients) a box holds to the code page; the act's own texts, a sheet's description and
// the settings' addresses keep any letter; a list's search box stores nothing, and keeps only
// to its length.

using namespace Qt::StringLiterals;
using namespace test::CodePageWalks;

namespace {

class CodePageDialogs : public Fixture {
protected:
    CodePageDialogs() {
        OpenNewAct(u"ΠΡΑΞΗ ΔΟΚΙΜΗΣ"_s);
        SizeAsOnSmallScreen();
    }

    // The dialog shown over the window, its boxes checked and walked; the boxes that keep any
    // letter go to kept as "dialog/box".
    void WalkDialog(QDialog& dialog, const QString& name, QStringList& kept, QStringList& faults) {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog)) << name.toStdString();
        QStringList mine, found;
        found << Unheld(&dialog, mine, false);
        for (const QString& box : mine)
            kept << name + u'/' + box;
        Walk(&dialog, found);
        for (const QString& fault : found)
            faults << name + u": "_s + fault;
        dialog.hide();
    }
};

TEST_F(CodePageDialogs, EveryDialogHoldsWhatIsTypedOrOnlySearches) {
    reftest::CopyTree(reftest::SampleSeed(), office.path());
    TfiDBFiles module; // the reference data, as start-up opens it
    std::vector<test::WalkedDialog> dialogs(test::WalkedDialogs().begin(),
                                            test::WalkedDialogs().end());
    // Opened from a declaration, from a sheet's save as, from the settings and from the forms'
    // party and act pictures.
    dialogs.insert(dialogs.end(),
                   {{"TfiGonikesDet", &test::Made<TfiGonikesDet>},
                    {"TfiKlironomiesDet", &test::Made<TfiKlironomiesDet>},
                    {"TfiNewDescr", &test::Made<TfiNewDescr>},
                    {"TfiNewPraxiFutures", &test::Made<TfiNewPraxiFutures>},
                    {"TfiCustList", +[](QWidget* p) -> QDialog* { return new TfiCustList({}, p); }},
                    {"TfiPraxeisList", &test::Made<TfiPraxeisList>}});
    QStringList kept, faults;
    for (const auto& [name, make] : dialogs) {
        std::unique_ptr<QDialog> dialog(make(window.get()));
        WalkDialog(*dialog, QString::fromUtf8(name), kept, faults);
    }
    // The land-zone picker, as the land sheet opens it.
    Trigger("acAAGHS");
    BringForward(FindByName<QWidget>(Core().DockedSheet.data(), u"btGetDimo"_s));
    Settle();
    prompts.OnDialog([&](QDialog& d) {
        WalkDialog(d, u"TfiDimoiList_G"_s, kept, faults);
        return int(QDialog::Rejected);
    });
    Click("btGetDimo");
    EXPECT_TRUE(prompts.dialogsShown().contains(u"fiDimoiList_G"_s, Qt::CaseInsensitive));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    kept.sort();
    EXPECT_EQ(kept, (QStringList{u"TfiCreatePraxi/Memo1"_s, u"TfiCreatePraxi/edPraxiDescr"_s,
                                 u"TfiNewDescr/edNewDescr"_s, u"TfiNewPraxiFutures/edPraxiDescr"_s,
                                 u"TfiSettings/edUpdateServer"_s, u"TfiSettings/edVideoServer"_s}));
    EXPECT_GE(walked, 40) << "the walk reached the dialogs' boxes";
}

// The act's description and notes keep any letter, as its row and its notes file do, but no
// control character or lost letter: a tab or a line break in the description reached the main
// window's caption, a NUL the notes file.
TEST_F(CodePageDialogs, TheActsOverviewKeepsAnyLetterButNoControlCharacter) {
    Click("mn1lb1");
    QWidget* overview = Core().DockedSheet.data();
    ASSERT_NE(overview, nullptr);
    QStringList kept, faults;
    EXPECT_EQ(Unheld(overview, kept), QStringList());
    kept.sort();
    EXPECT_EQ(kept, (QStringList{u"edPraxiDescr"_s, u"mmIlvaroDetails"_s}));
    Walk(overview, faults);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_GE(walked, 2);
    for (const char* name : {"edPraxiDescr", "mmIlvaroDetails"}) {
        const QString text = TextOf(FindByName<QWidget>(overview, QLatin1String(name)));
        EXPECT_FALSE(text.contains(u'\t') || text.contains(QChar(0)) || text.contains(u'\uFFFD'))
            << name;
    }
}

// A refused character of the program's text (a register's surname, a description the copy is
// offered from) stays where the program put it; typed over, it is gone, and the clerk cannot
// bring it back, however it comes: the menu pasted it again, and the register stored it.
TEST_F(CodePageDialogs, ARefusedCharacterThatTheProgramsTextHeldIsRefusedWhenTheClerkBringsItIn) {
    const Way ways[] = {
        Way::Typed,   Way::Pasted, Way::PastedFromMenu, Way::Dropped, Way::PastedFromSelection,
        Way::Composed};
    // Each way in turn into box, which holds typed after the program's text was typed over.
    const auto bringIn = [&](QLineEdit* box, const QString& typed, char32_t c) {
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        Enter(box, typed, Way::Typed);
        for (const Way way : ways) {
            SCOPED_TRACE(int(way));
            const size_t told = prompts.asked().size();
            Enter(box, QString::fromUcs4(&c, 1), way);
            Settle();
            ASSERT_EQ(prompts.asked().size(), told + 1);
            EXPECT_EQ(prompts.asked().back().text, RefusedCharMessage(c));
            EXPECT_EQ(box->text(), typed);
        }
    };
    for (const char32_t c : {U'\t', char32_t(0xFFFD)}) {
        SCOPED_TRACE(uint(c));
        const QString held = QString::fromUcs4(&c, 1);
        const qint32 code = c == U'\t' ? 1 : 2;
        const QString afm = code == 1 ? u"090000010"_s : u"090000021"_s; // valid ones
        AddRegisterParties({Person(code, afm, u"ΠΑΠΑΣ"_s + held, u"ΝΙΚΟΣ"_s)});
        TfiNewCust party(window.get());
        party.LoadCust(ReadCustRow(Files().tblCust.TableName(), code), true);
        party.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&party));
        auto* surname = FindByName<QLineEdit>(&party, u"edBigName"_s);
        bringIn(surname, u"ΠΑΠΑΣ"_s, c);
        FindByName<QPushButton>(&party, u"btSave"_s)->click();
        EXPECT_EQ(prompts.texts().last(),
                  u"Η αποθήκευση του συναλλασσόμενου ολοκληρώθηκε με επιτυχία."_s);
        OfficeTable reg(CustsDef(), Files().tblCust.TableName());
        ASSERT_TRUE(reg.Open() && reg.FindKey({code}));
        EXPECT_EQ(reg.FieldByName(u"BigName"_s).AsString(), u"ΠΑΠΑΣ"_s);
        reg.Close();

        prompts.OnDialog([&](QDialog& d) {
            EXPECT_TRUE(test::ShowActive(&d));
            bringIn(FindByName<QLineEdit>(&d, u"edNewDescr"_s), u"ΟΙΚΟΠΕΔΟ"_s, c);
            test::Click(&d, u"btOK"_s);
            return d.result();
        });
        EXPECT_EQ(AskCopyDescr(u"ΟΙΚΟΠΕΔΟ"_s + held), u"ΟΙΚΟΠΕΔΟ"_s);
    }
}

// A character written with two places that the box's length would cut in two does not fit,
// and the box says so, naming it; half of it was named as a lost letter «U+FFFD». A box held to
// the code page refuses it for what it is.
TEST_F(CodePageDialogs, ACharacterThatTheBoxsLengthWouldCutInTwoIsRefusedAsNotFitting) {
    const QString fish = u"🐠"_s;
    const auto bring = [&](QLineEdit* box, Way way) {
        box->setFocus(Qt::OtherFocusReason);
        box->end(false);
        const QString before = box->text();
        const size_t told = prompts.asked().size();
        Enter(box, fish, way);
        Settle();
        EXPECT_EQ(box->text(), before);
        return prompts.asked().size() == told + 1 ? prompts.asked().back().text : QString();
    };
    prompts.OnDialog([&](QDialog& d) {
        EXPECT_TRUE(test::ShowActive(&d));
        auto* descr = FindByName<QLineEdit>(&d, u"edNewDescr"_s);
        descr->setText(QString(49, u'Α'));
        for (const Way way : {Way::Typed, Way::Pasted, Way::PastedFromMenu, Way::Dropped,
                              Way::PastedFromSelection, Way::Composed}) {
            SCOPED_TRACE(int(way));
            EXPECT_EQ(bring(descr, way), UnfitCharMessage(U'🐠', 50));
        }
        return int(QDialog::Rejected);
    });
    AskCopyDescr(u"ΟΙΚΟΠΕΔΟ"_s);

    TfiNewCust party(window.get());
    party.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&party));
    auto* surname = FindByName<QLineEdit>(&party, u"edBigName"_s);
    surname->setText(QString(39, u'Α'));
    for (const Way way : {Way::Pasted, Way::PastedFromMenu}) {
        SCOPED_TRACE(int(way));
        EXPECT_EQ(bring(surname, way), RefusedCharMessage(U'🐠'));
    }
}

} // namespace
