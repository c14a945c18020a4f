#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <optional>

#include "core/parties/CustList.h"
#include "core/pickers/PickerWidgets.h"
#include "declarations/fma/FmaFixture.h"
#include "platform/pages/PageJob.h"
#include "valuesheets/pages/PrintAnswers.h"

// The declaration frame as the transfer declaration uses it: keys, party pictures and
// captions, shares, exemptions, the tax-office picture.

namespace {

class FmaFrame : public FmaFixture {
protected:
    static QTabWidget* Tabs(QWidget* form, const char* name) {
        return Box<QTabWidget>(form, QLatin1String(name));
    }
    static void Key(QWidget* form, const QString& box, int key, Qt::KeyboardModifiers mods) {
        QTest::keyClick(Box(form, box), Qt::Key(key), mods);
    }
};

TEST_F(FmaFrame, KeysMoveBetweenTabsAndPartyTabsRoundTheEnds) {
    auto form = NewForm();
    QTabWidget* main = Tabs(form.get(), "pgFMA");
    QTabWidget* buyers = Tabs(form.get(), "pgAgorastes");
    QTabWidget* sellers = Tabs(form.get(), "pgPolites");
    const struct {
        const char* what;
        int tab, inner;
        const char* box;
        int key;
        Qt::KeyboardModifiers mods;
        int tabAfter, innerAfter;
    } cases[] = {
        {"Ctrl+Right on the 5th buyer", 1, 4, "edAgAFM5", Qt::Key_Right, Qt::ControlModifier, 1, 0},
        {"Ctrl+Left on the 1st buyer", 1, 0, "edAgAFM1", Qt::Key_Left, Qt::ControlModifier, 1, 4},
        {"Ctrl+PgDn on the 2nd seller", 2, 1, "edPPK2", Qt::Key_PageDown, Qt::ControlModifier, 2,
         2},
        {"Ctrl+PgUp on the 1st seller", 2, 0, "edPPK1", Qt::Key_PageUp, Qt::ControlModifier, 2, 4},
        {"Ctrl+PgDn on the first tab", 0, 0, "edEtos", Qt::Key_PageDown, Qt::ControlModifier, 0, 0},
        {"PgDn on the last tab", 5, 0, "cbOikopedo", Qt::Key_PageDown, Qt::NoModifier, 0, 0},
        {"PgUp on the first tab", 0, 0, "edEtos", Qt::Key_PageUp, Qt::NoModifier, 5, 0},
        {"PgDn on the first tab", 0, 0, "edDOY", Qt::Key_PageDown, Qt::NoModifier, 1, 0},
        {"Alt+PgDn on a value box", 3, 0, "edEpikDiarkeia", Qt::Key_PageDown, Qt::AltModifier, 3,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        main->setCurrentIndex(c.tab);
        QTabWidget* inner = c.tab == 2 ? sellers : buyers;
        inner->setCurrentIndex(c.inner);
        Key(form.get(), QLatin1String(c.box), c.key, c.mods);
        EXPECT_EQ(main->currentIndex(), c.tabAfter);
        EXPECT_EQ(inner->currentIndex(), c.innerAfter);
    }
    // Entering a side of parties shows its first slot.
    main->setCurrentIndex(0);
    buyers->setCurrentIndex(3);
    main->setCurrentIndex(1);
    EXPECT_EQ(buyers->currentIndex(), 0);
}

TEST_F(FmaFrame, EnterAndDownMoveToTheNextFieldTheDescriptionKeepsThem) {
    auto form = NewForm();
    ASSERT_TRUE(test::ShowActive(form.get()));
    Box(form.get(), u"edEntypoDescr"_s)->setFocus();
    QTest::keyClick(Box(form.get(), u"edEntypoDescr"_s), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"edDOY"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"edEntypoDescr"_s);
    Tabs(form.get(), "pgFMA")->setCurrentIndex(4);
    auto* memo = Box(form.get(), u"mmDetails"_s);
    EXPECT_EQ(QApplication::focusWidget(), memo);
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), memo) << "a line break, not a move";
}

TEST_F(FmaFrame, PartyPicturesFillAndClearTheSlotAndTheCaptionsFollow) {
    AddRegisterParties({Person(7, u"090000010"_s, u"ΠΡΩΤΟΣ"_s, u"ΑΝΝΑ"_s,
                               {{u"FName"_s, u"ΝΙΚΟΣ"_s}, {u"FBigName"_s, u"ΠΑΤΡΙΚΟΣ"_s}})});
    auto form = NewForm();
    Tabs(form.get(), "pgFMA")->setCurrentIndex(1);
    Tabs(form.get(), "pgAgorastes")->setCurrentIndex(1);
    prompts.OnDialog([](QDialog& d) {
        auto* grid = FindByName<PickerGrid>(&d, u"grCustomers"_s);
        test::TypeText(grid, u"090000010"_s);
        QTest::keyClick(grid, Qt::Key_Return);
        return d.result();
    });
    test::Click(form.get(), u"imFindAFMFDr2"_s);
    EXPECT_EQ(Box<TEditInt>(form.get(), u"edAgCode2"_s)->Value, 7);
    EXPECT_EQ(Shown(form.get(), u"edAgBigName2"_s), u"ΠΡΩΤΟΣ"_s);
    EXPECT_EQ(Shown(form.get(), u"edAgGenos2"_s), u"ΠΑΤΡΙΚΟΣ"_s);
    EXPECT_EQ(Tabs(form.get(), "pgAgorastes")->tabText(1), u"ΠΡΩΤΟΣ"_s);
    auto* grid = Box<QTableWidget>(form.get(), u"grFMA"_s);
    EXPECT_EQ(grid->item(0, 3)->text(), u"ΠΡΩΤΟΣ ΑΝ."_s);
    EXPECT_EQ(Box<QCheckBox>(form.get(), u"cbAgor2"_s)->text(), u"ΠΡΩΤΟΣ"_s);
    EXPECT_TRUE(form->Modified());

    Set(form.get(), u"edAge2"_s, u"55"_s);
    Type(form.get(), u"edAgPK2"_s, u"30"_s);
    test::Click(form.get(), u"imClear2"_s);
    EXPECT_EQ(Box<TEditInt>(form.get(), u"edAgCode2"_s)->Value, 0);
    for (const char* box : {"edAgBigName2", "edAgAFM2", "edAgGenos2", "edAgPK2"})
        EXPECT_EQ(Shown(form.get(), QLatin1String(box)), QString()) << box;
    EXPECT_EQ(Shown(form.get(), u"edAge2"_s), u"55"_s) << "the age stays";
    EXPECT_EQ(Tabs(form.get(), "pgAgorastes")->tabText(1), u"2ος Αγοραστής"_s);
    EXPECT_EQ(grid->item(0, 3)->text(), QString());
    EXPECT_EQ(Box<QCheckBox>(form.get(), u"cbAgor2"_s)->text(), u"2ος Αγοραστής"_s);
    // Each picture carries its slot (sellers from 11).
    EXPECT_EQ(Box(form.get(), u"imEdit13"_s)->property("Tag").toInt(), 13);
    EXPECT_EQ(Box(form.get(), u"imAdd1"_s)->property("Tag").toInt(), 1);
}

TEST_F(FmaFrame, AShareOverAWholeIsRefusedAndKeptForMending) {
    auto form = NewForm();
    ASSERT_TRUE(test::ShowActive(form.get()));
    Tabs(form.get(), "pgFMA")->setCurrentIndex(1);
    auto* share = Box<QLineEdit>(form.get(), u"edAgPK1"_s);
    share->setFocus();
    test::TypeText(share, u"3/2"_s);
    Box(form.get(), u"edAgCK1"_s)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(prompts.texts(), QStringList{u"Δεν έχετε δηλώσει σωστά τα ποσοστά"_s});
    EXPECT_EQ(share->text(), u"3/2"_s);
    EXPECT_EQ(QApplication::focusWidget(), share) << "the focus returns to the share";
    // A share up to a whole passes without a word.
    share->setText(u"1/2"_s);
    Box(form.get(), u"edAgCK1"_s)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(prompts.texts().size(), 1);
}

// A share that reads as none («0», «0/4», a text that is no number) is emptied as its box is
// left, without a word, and so stored, reopened and printed empty; a share up to a whole keeps
// its text as typed. The three share boxes of either side alike, and a box the save leaves.
TEST_F(FmaFrame, AShareThatReadsAsNoneIsEmptiedStoredAndPrintedEmpty) {
    const struct {
        const char* box;
        const char* typed;
        const char* kept;
        int offset;        // its field in the record, typed in apart from the layout
        const char* label; // page 3: the buyers on rows 1 to 5, the sellers on 6 to 10
        bool tab = true;   // left by Tab, or by the save with the keyboard still in it
    } cases[] = {
        {"edAgPK1", "0", "", 311, "ql1_8"},
        {"edAgCK2", "0/4", "", 351 + 320, "ql2_9"},
        {"edPEP5", "abc", "", 1755 + 4 * 351 + 329, "ql10_10"},
        {"edPPK1", "50", "50", 1755 + 311, "ql6_8"},
        {"edAgEP3", "0,5", "0,5", 2 * 351 + 329, "ql3_10"},
        {"edPCK3", "0/4", "", 1755 + 2 * 351 + 320, "ql8_9", false},
    };
    RecordingSink printer;
    SetPrintOutput(&printer);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " " << c.typed);
        const QString box = QLatin1String(c.box), kept = QLatin1String(c.kept);
        auto form = NewForm();
        Set(form.get(), u"edEntypoDescr"_s, u"ΜΕΡΙΔΙΑ"_s);
        ASSERT_TRUE(test::ShowActive(form.get()));
        if (c.tab) {
            Enter(form.get(), box, QLatin1String(c.typed));
            EXPECT_EQ(Shown(form.get(), box), kept);
        } else {
            auto* edit = Box<QLineEdit>(form.get(), box);
            BringForward(edit);
            edit->setFocus(Qt::OtherFocusReason);
            test::TypeText(edit, QLatin1String(c.typed));
        }
        const int code = Save(form.get());
        ASSERT_GT(code, 0);
        EXPECT_EQ(Shown(form.get(), box), kept);
        EXPECT_EQ(Details(code).mid(c.offset, 1 + kept.size()),
                  char(kept.size()) + kept.toLatin1());
        TfiFMA* reopened = Reopen(code);
        ASSERT_TRUE(reopened);
        EXPECT_EQ(Shown(reopened, box), kept);
        printer.jobs.clear();
        prompts.OnDialog([](QDialog& d) { return AnswerPrintSettings(d, false, false); });
        prompts.OnDialog([](QDialog&) { return int(QDialog::Accepted); });
        Item(reopened, "miPrint")->trigger();
        std::optional<QString> printed;
        for (const PageJob& job : printer.jobs) {
            for (const DrawnPage& page : job.pages) {
                if (page.name == u"FMA_3"_s)
                    printed = page.Text(QLatin1String(c.label));
            }
        }
        EXPECT_EQ(printed, kept);
    }
    SetPrintOutput(nullptr);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
}

// A share left as it reads, as a declaration saved before kept it: emptying it is a change of the
// declaration, so that closing asks; leaving a share that stays changes nothing.
TEST_F(FmaFrame, EmptyingAShareChangesTheDeclaration) {
    int code = 0;
    {
        auto form = NewForm();
        Set(form.get(), u"edEntypoDescr"_s, u"ΠΑΛΙΑ"_s);
        Set(form.get(), u"edAgPK1"_s, u"50"_s);
        Set(form.get(), u"edAgCK1"_s, u"0/4"_s); // never left
        code = Save(form.get());
        ASSERT_GT(code, 0);
    }
    TfiFMA* reopened = Reopen(code);
    ASSERT_TRUE(reopened);
    ASSERT_TRUE(test::ShowActive(reopened));
    ASSERT_EQ(Shown(reopened, u"edAgCK1"_s), u"0/4"_s);
    const auto visit = [reopened](const QString& name) {
        auto* box = Box<QLineEdit>(reopened, name);
        BringForward(box);
        box->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
    };
    visit(u"edAgPK1"_s);
    EXPECT_FALSE(reopened->Modified());
    visit(u"edAgCK1"_s);
    EXPECT_EQ(Shown(reopened, u"edAgCK1"_s), QString());
    EXPECT_TRUE(reopened->Modified());
}

// Two shares over a whole on one party's tab, the second as a saved declaration brought it: the
// one the clerk leaves says so once and gets the keyboard back; the other, which loses it so, was
// not left by the clerk and says nothing, so the two never refuse each other.
TEST_F(FmaFrame, TwoRefusedSharesNeverRefuseEachOther) {
    auto form = NewForm();
    ASSERT_TRUE(test::ShowActive(form.get()));
    Tabs(form.get(), "pgFMA")->setCurrentIndex(1);
    auto* first = Box<QLineEdit>(form.get(), u"edAgPK1"_s);
    auto* second = Box<QLineEdit>(form.get(), u"edAgCK1"_s);
    second->setText(u"3/2"_s);
    first->setFocus();
    test::TypeText(first, u"3/2"_s);
    second->setFocus();
    // Each round of the event loop gives the keyboard back once: boxes that refused each other
    // would say it again at every round, so a few rounds show it, and the run stops there.
    for (int round = 0; round < 10 && prompts.texts().size() < 3; ++round)
        QApplication::processEvents();
    EXPECT_EQ(prompts.texts(), QStringList{u"Δεν έχετε δηλώσει σωστά τα ποσοστά"_s});
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_EQ(first->text(), u"3/2"_s);
    EXPECT_EQ(second->text(), u"3/2"_s) << "kept for mending";
    first->clear();
    second->clear(); // mended, so that no box has anything more to say
    QApplication::processEvents();
}

TEST_F(FmaFrame, UntickingAnExemptionClearsItsDetails) {
    auto form = NewForm();
    Tick(form.get(), u"cbApalFirst"_s);
    Box<RadioGroup>(form.get(), u"rgKatast"_s)->Item(1)->click();
    Type(form.get(), u"edTekna"_s, u"3"_s);
    Tick(form.get(), u"cbApalAgrot"_s);
    for (const char* box : {"edStremata", "edStremataAxia", "edPrevStremata", "edPrevStremataAxia"})
        Type(form.get(), QLatin1String(box), u"10"_s);
    Box<RadioGroup>(form.get(), u"rgNeosAgrot"_s)->Item(0)->click();
    Tick(form.get(), u"cbPrevApal"_s);

    Tick(form.get(), u"cbApalFirst"_s);
    EXPECT_EQ(Box<RadioGroup>(form.get(), u"rgKatast"_s)->ItemIndex(), -1);
    EXPECT_EQ(Shown(form.get(), u"edTekna"_s), QString());
    EXPECT_EQ(Shown(form.get(), u"edStremata"_s), u"10"_s) << "the other exemption stays";
    Tick(form.get(), u"cbApalAgrot"_s);
    for (const char* box : {"edStremata", "edStremataAxia", "edPrevStremata", "edPrevStremataAxia"})
        EXPECT_EQ(Shown(form.get(), QLatin1String(box)), QString()) << box;
    EXPECT_EQ(Box<RadioGroup>(form.get(), u"rgNeosAgrot"_s)->ItemIndex(), -1);
    EXPECT_FALSE(Box<QCheckBox>(form.get(), u"cbPrevApal"_s)->isChecked());
}

TEST_F(FmaFrame, TheTaxOfficePictureAndTheValueCommand) {
    class PickingHost : public HostStub {
    public:
        bool SelectDOY(QString& name) override {
            name = u"Β ΠΕΙΡΑΙΑ"_s;
            return true;
        }
    };
    auto form = NewForm();
    {
        PickingHost picking;
        test::Click(form.get(), u"imNDOY"_s);
    }
    SetMainHost(&host);
    EXPECT_EQ(Shown(form.get(), u"edDOY"_s), u"Β ΠΕΙΡΑΙΑ"_s);
    EXPECT_TRUE(form->Modified());
    test::Click(form.get(), u"imNDOY"_s); // closed without a choice: nothing changes
    EXPECT_EQ(Shown(form.get(), u"edDOY"_s), u"Β ΠΕΙΡΑΙΑ"_s);
    Item(form.get(), "miDispAxia")->trigger();
    EXPECT_EQ(Tabs(form.get(), "pgFMA")->currentWidget()->objectName(), u"tbPerigrafi"_s);
}

// Every component another part of the program or the pages name is there by its name.
TEST_F(FmaFrame, TheNamedComponentsAreThere) {
    auto form = NewForm();
    QStringList names = {u"pgFMA"_s,
                         u"tbFirstPage"_s,
                         u"tbAgorastes"_s,
                         u"tbSales"_s,
                         u"tbDetails"_s,
                         u"tbPerigrafi"_s,
                         u"tbForos"_s,
                         u"edEntypoDescr"_s,
                         u"edEtos"_s,
                         u"edDOY"_s,
                         u"imNDOY"_s,
                         u"gbSymb"_s,
                         u"edFMACode"_s,
                         u"rgDilType"_s,
                         u"rgYpoboli"_s,
                         u"gbLoadFromFYAA"_s,
                         u"clsFromFYAA"_s,
                         u"btSelectedFYAA"_s,
                         u"mmDetails"_s,
                         u"grFMA"_s,
                         u"lbErrorMessage1"_s,
                         u"lbErrormessage2"_s,
                         u"cbOikopedo"_s,
                         u"cbPirosb"_s,
                         u"edApodoxiTempAxias"_s};
    for (int n = 1; n <= 5; ++n) {
        names << u"tbAgorastis%1"_s.arg(n) << u"tbSale%1"_s.arg(n) << u"cbAgor%1"_s.arg(n)
              << u"edAgDoy%1"_s.arg(n) << u"edPBigname%1"_s.arg(n) << u"edAGCK%1"_s.arg(n)
              << u"edAntikAxia%1"_s.arg(n) << u"edTotalAxiaAC%1"_s.arg(n);
        for (int k : {n, n + 5})
            names << u"edAge%1"_s.arg(k) << u"udAge%1"_s.arg(k);
        for (int tag : {n, n + 10})
            names << u"imFindAFMFDr%1"_s.arg(tag) << u"imAdd%1"_s.arg(tag) << u"imEdit%1"_s.arg(tag)
                  << u"imClear%1"_s.arg(tag);
    }
    for (const char* item :
         {"miSave", "miSaveAs", "miSumm", "miDispAxia", "miPrint", "miPDF", "miClose"})
        EXPECT_NE(FindByName<QAction>(form.get(), QLatin1String(item)), nullptr) << item;
    for (const QString& name : names)
        EXPECT_NE(FindByName<QObject>(form.get(), name), nullptr) << name.toStdString();
    EXPECT_TRUE(Box(form.get(), u"cbPirosb"_s)->isHidden());
    EXPECT_EQ(form->windowTitle(), u"Δήλωση Φόρου Μεταβίβασης Ακινήτου"_s);
    EXPECT_EQ(Shown(form.get(), u"edAge1"_s), u"0"_s);
    EXPECT_EQ(Box<RadioGroup>(form.get(), u"rgYpoboli"_s)->ItemIndex(), 1);
}

} // namespace
