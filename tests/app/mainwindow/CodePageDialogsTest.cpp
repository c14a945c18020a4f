#include <QDialog>
#include <QFile>
#include <QPlainTextEdit>
#include <memory>
#include <vector>

#include "app/mainwindow/CodePageWalk.h"
#include "app/mainwindow/WalkedDialogs.h"
#include "core/acts/PraxeisList.h"
#include "core/parties/CustList.h"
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
// the settings' addresses keep any letter; a list's search box stores nothing.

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

} // namespace
