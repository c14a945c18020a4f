#include <QMimeData>

#include "app/mainwindow/CommandsFixture.h"
#include "app/mainwindow/RefusedValueFixture.h"
#include "core/widgets/KVEdits.h"
#include "platform/base/NumberFormat.h"

// A declaration's amount box gives back, when it refuses, what it had: what its field gave or
// what its rule took when it was last left. A text dropped into it while the keyboard was
// elsewhere is never that, however the keyboard comes into the box afterwards: a click, Tab,
// or a command that stopped there.

using namespace Qt::StringLiterals;

namespace {

using namespace boxcommands;

// The transfer's amounts kept as 6-byte reals, which no amount from 8.589.934.592,00 up comes
// back from to the cent.
const char* const kRealAmounts[] = {
    "edAntikAxia1",    "edAntikAxia2",  "edAntikAxia3", "edAntikAxia4", "edAntikAxia5",
    "edDilAxia1",      "edDilAxia2",    "edDilAxia3",   "edDilAxia4",   "edDilAxia5",
    "edTempAxia1",     "edTempAxia2",   "edTempAxia3",  "edTempAxia4",  "edTempAxia5",
    "edKostosProipol", "edKostosApolog"};

const QString kDropped = u"7905896677509,97"_s;
const char* const kNotKept = "δεν αποθηκεύεται ακριβώς";
const char* const kGivenBack = "Το πεδίο ξαναπήρε το ποσό που είχε.";

class DroppedAmount : public CommandsFromTheBox {
protected:
    // The text dropped into the box in place of its own, the keyboard in another box beside it.
    static QLineEdit* DropInto(const char* name, const QString& text) {
        auto* box = Box<QLineEdit>(name);
        if (!box)
            return nullptr;
        ShowTabOf(box);
        QWidget* keyboard = refusedwalk::KeyboardBeside(Docked(), box);
        EXPECT_NE(keyboard, nullptr) << name;
        if (!keyboard)
            return nullptr;
        keyboard->setFocus(Qt::MouseFocusReason);
        Settle();
        box->setText(QString()); // the drop goes in whole, as into an empty box
        QMimeData data;
        data.setText(text);
        EXPECT_TRUE(test::Drop(box, data)) << name;
        Settle();
        EXPECT_EQ(box->text(), text) << name;
        return box;
    }

    // The box entered as a click enters it, typed over where typed is given, and left by Tab.
    static void ClickInAndTab(QLineEdit* box, const QString& typed = {}) {
        box->setFocus(Qt::MouseFocusReason);
        Settle();
        box->selectAll();
        if (!typed.isEmpty())
            test::TypeText(box, typed);
        Press(Qt::Key_Tab);
    }

    // The leave refused once, the box given back the amount it had, the keyboard in it.
    static void ExpectGivenBack(const QStringList& said, const QLineEdit* box, double had) {
        ASSERT_EQ(said.size(), 1) << said.join(u'\n').toStdString();
        EXPECT_TRUE(said[0].endsWith(QString::fromUtf8(kGivenBack))) << said[0].toStdString();
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(Amount(box->text()), had);
    }

    // An amount as the box shows it, with or without the keyboard: what its field would get.
    static double Amount(const QString& shown) {
        double v = 0;
        if (!shown.isEmpty() && !ParseNumber(QString(shown).remove(u'.'), &v))
            ADD_FAILURE() << "no amount: " << shown.toStdString();
        return v;
    }

    // A new transfer, described so that it can be saved.
    WorkForm* NewTransfer() {
        WorkForm* form = Dock("acFMA");
        FreeDeferred();
        Settle();
        Box<QLineEdit>("edEntypoDescr")->setText(u"ΠΟΣΑ"_s);
        return form;
    }

    static int SavedCode() { return Box<TEditInt>("edFMACode")->Value; }
};

TEST_F(DroppedAmount, ADroppedAmountItsRealDoesNotKeepStopsEveryCommandHoweverOftenGiven) {
    for (const char* name : kRealAmounts) {
        SCOPED_TRACE(name);
        ASSERT_NE(NewTransfer(), nullptr);
        GoesOn clerk;
        QLineEdit* box = DropInto(name, kDropped);
        ASSERT_NE(box, nullptr);
        printer_.jobs.clear();
        test::RecordingShell shell;
        const QList<QByteArray> rows = SavedRows();
        for (const auto& [key, pdf] : {std::pair{Qt::Key_S, false},
                                       {Qt::Key_S, false},
                                       {Qt::Key_P, false},
                                       {Qt::Key_P, false},
                                       {Qt::Key_unknown, true},
                                       {Qt::Key_unknown, true}}) {
            clerk.said.clear();
            if (pdf)
                Trigger("acExportPDF");
            else
                Press(key, Qt::ControlModifier);
            Settle();
            ASSERT_EQ(clerk.said.size(), 1) << clerk.said.join(u'\n').toStdString();
            EXPECT_TRUE(clerk.said[0].contains(QString::fromUtf8(kNotKept)))
                << clerk.said[0].toStdString();
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(Amount(box->text()), Amount(kDropped)) << "kept for mending";
        }
        EXPECT_EQ(SavedRows(), rows) << "nothing saved";
        EXPECT_TRUE(printer_.jobs.empty()) << "nothing printed";
        EXPECT_TRUE(shell.opened.isEmpty()) << "no PDF";
    }
}

// Entered by a click and left by Tab, unchanged or typed over with another amount its real does
// not keep, the box refuses once and shows again what it had before the drop; saved then, it
// keeps that.
TEST_F(DroppedAmount, LeftAfterTheDropTheBoxTakesBackWhatItHadNeverTheDroppedText) {
    for (const char* name : kRealAmounts) {
        for (const bool typedOver : {false, true}) {
            SCOPED_TRACE(std::string(name) + (typedOver ? ", typed over" : ", unchanged"));
            ASSERT_NE(NewTransfer(), nullptr);
            GoesOn clerk;
            QLineEdit* box = Box<QLineEdit>(name);
            const double had = Amount(box->text());
            ASSERT_NE(DropInto(name, kDropped), nullptr);
            clerk.said.clear();
            ClickInAndTab(box, typedOver ? u"8905896677509,97"_s : QString());
            ExpectGivenBack(clerk.said, box, had);
        }
    }
}

// In a saved transfer the box gives back its loaded amount, which the save keeps; a control
// amount that its real keeps, dropped, entered and left, is saved to the cent.
TEST_F(DroppedAmount, ASavedTransferKeepsItsLoadedAmountAndADroppedOneItsRealKeeps) {
    ASSERT_NE(NewTransfer(), nullptr);
    GoesOn clerk;
    QLineEdit* box = TypeInto({"edDilAxia5", "1000"});
    Press(Qt::Key_Tab);
    Press(Qt::Key_S, Qt::ControlModifier);
    const int code = SavedCode();
    ASSERT_GT(code, 0);
    ASSERT_NE(ReopenTransfer(code), nullptr);
    box = Box<QLineEdit>("edDilAxia5");
    EXPECT_EQ(box->text(), u"1.000,00"_s);

    ASSERT_NE(DropInto("edDilAxia5", kDropped), nullptr);
    clerk.said.clear();
    ClickInAndTab(box);
    ExpectGivenBack(clerk.said, box, 1000);
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(clerk.said.size(), 1) << clerk.said.join(u'\n').toStdString();
    ASSERT_NE(ReopenTransfer(code), nullptr);
    EXPECT_EQ(Box<QLineEdit>("edDilAxia5")->text(), u"1.000,00"_s);

    box = DropInto("edDilAxia5", u"1234567,89"_s);
    ASSERT_NE(box, nullptr);
    clerk.said.clear();
    ClickInAndTab(box);
    EXPECT_EQ(clerk.said, QStringList());
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(clerk.said, QStringList());
    ASSERT_NE(ReopenTransfer(code), nullptr);
    EXPECT_EQ(Box<QLineEdit>("edDilAxia5")->text(), u"1.234.567,89"_s);
}

// A leave the box refuses changes nothing of what it had: «3-», no amount, stays for mending,
// and an amount that the field cannot keep, typed over it, gives back the amount before «3-». In
// a box of each kind: an amount kept as a 6-byte real, and one kept as text.
TEST_F(DroppedAmount, ARefusedLeaveNeverBecomesWhatTheBoxHad) {
    const struct {
        const char* box;
        QString notKept;
    } rows[] = {{"edDilAxia5", kDropped}, {"edTimima", u"12345678901234,56"_s}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.box);
        ASSERT_NE(NewTransfer(), nullptr);
        GoesOn clerk;
        QLineEdit* box = TypeInto({r.box, "1000"});
        ASSERT_NE(box, nullptr);
        Press(Qt::Key_Tab);
        clerk.said.clear();
        TypeInto({r.box, "3-"});
        Press(Qt::Key_Tab);
        ASSERT_EQ(clerk.said.size(), 1) << "«3-» is no amount";
        EXPECT_EQ(box->text(), u"3-"_s) << "kept for mending";
        clerk.said.clear();
        ClickInAndTab(box, r.notKept);
        ExpectGivenBack(clerk.said, box, 1000);
    }
}

// The inheritance's share, whose field keeps its amount as text: a dropped amount too long for
// it, then typed over with another and left, is told once and gives back what the box had.
TEST_F(DroppedAmount, TheInheritanceShareGivesBackWhatItHadOnce) {
    ASSERT_NE(Dock("acKlir"), nullptr);
    FreeDeferred();
    Settle();
    GoesOn clerk;
    QLineEdit* box = Box<QLineEdit>("edAxia");
    ASSERT_NE(box, nullptr);
    const double had = Amount(box->text());
    ASSERT_NE(DropInto("edAxia", u"99999999999,99"_s), nullptr);
    clerk.said.clear();
    ClickInAndTab(box, u"88888888888,88"_s);
    ExpectGivenBack(clerk.said, box, had);
}

} // namespace
