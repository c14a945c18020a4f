#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QTest>

#include "app/startup/AppFixture.h"
#include "common/ActRows.h"
#include "core/acts/ActRegister.h"
#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/state/CoreState.h"
#include "platform/base/ObjectNames.h"

// The docked act overview's boxes: a refused deed number or date stops every save, the close
// question's Ναι too; closed without saving, the overview says nothing more; the keys go from
// box to box past its scroll areas.

namespace {

using namespace Qt::StringLiterals;

const QString kKeepGeneral =
    u"Να γίνει αποθήκευση των αλλαγών στα γενικά στοιχεία της πράξης πριν το κλείσιμο;"_s;
const QString kNoDate = u"Η ημερομηνία 31/02/2020 δεν υπάρχει."_s;

class OverviewBoxes : public test::MainWindowTest {
protected:
    OverviewBoxes() {
        OpenNewAct(u"ΠΩΛΗΣΗ"_s);
        SizeAsOnSmallScreen();
    }
    static QWidget* Overview() { return Core().DockedSheet.data(); }
    template <typename T = QWidget> static T* In(const char* name) {
        auto* w = FindByName<T>(Overview(), QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The box given the keyboard as a click gives it, the text typed or pasted in its place.
    static QLineEdit* Fill(const char* name, const QString& text, bool pasted) {
        auto* box = In<QLineEdit>(name);
        box->setFocus(Qt::MouseFocusReason);
        Settle();
        box->clear();
        box->home(false);
        if (pasted) {
            QGuiApplication::clipboard()->setText(text);
            box->paste();
        } else {
            test::TypeText(box, text);
        }
        Settle();
        return box;
    }
    // The act's row: its deed number and date.
    static QString StoredDeed() {
        OfficeTable& t = Files().tblPraxeis;
        EXPECT_TRUE(t.Open());
        EXPECT_TRUE(t.FindKey({Core().CurPraxi.CrDate(), Core().CurPraxi.IlvaroID()}));
        const QString deed =
            t.FieldByName(u"SymbNo"_s).AsString() + u' ' + t.FieldByName(u"SymbDate"_s).AsString();
        t.Close();
        return deed;
    }
};

// From inside the box, the save button and the close question's Ναι judge it first: refused,
// it says why, keeps the keyboard, the overview and the act stay open and nothing is written.
TEST_F(OverviewBoxes, ARefusedDeedNumberOrDateStopsTheSaveAndTheClosingSave) {
    const struct {
        const char* box;
        QString text;
        bool pasted;
        bool closing; // the close question's Ναι, else the save button
        QString says;
    } cases[] = {
        {"edSymbNo", u"34-5"_s, false, false, u"Το «34-5» δεν είναι έγκυρος αριθμός."_s},
        {"edSymbNo", u"34-5"_s, false, true, u"Το «34-5» δεν είναι έγκυρος αριθμός."_s},
        {"edSymbNo", u"12ab"_s, true, false, u"Το «12ab» δεν είναι έγκυρος αριθμός."_s},
        {"edSymbNo", u"12ab"_s, true, true, u"Το «12ab» δεν είναι έγκυρος αριθμός."_s},
        {"edSymbNo", u"12345678901"_s, false, false,
         u"Το «12345678901» δεν είναι έγκυρος αριθμός."_s},
        {"edSymbNo", u"12345678901"_s, false, true,
         u"Το «12345678901» δεν είναι έγκυρος αριθμός."_s},
        {"edSymbDate", u"31022020"_s, false, false, kNoDate},
        {"edSymbDate", u"31022020"_s, false, true, kNoDate},
    };
    const QString stored = StoredDeed();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " «" + c.text.toStdString() + "»" +
                     (c.pasted ? " pasted, " : ", ") + (c.closing ? "closed, Ναι" : "saved"));
        Click("mn1lb1");
        const QString before = In<QLineEdit>(c.box)->text();
        QLineEdit* box = Fill(c.box, c.text, c.pasted);
        const qsizetype said = prompts.texts().size();
        if (c.closing) {
            prompts.Answer(PromptResult::Yes);
            Trigger("acCloseIlvaro");
        } else {
            test::Click(Overview(), u"btSaveGenika"_s);
        }
        Settle();
        const QStringList says =
            c.closing ? QStringList{kKeepGeneral, c.says} : QStringList{c.says};
        EXPECT_EQ(prompts.texts().mid(said), says);
        EXPECT_TRUE(Core().CurPraxi.IsOpen());
        ASSERT_NE(Overview(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(StoredDeed(), stored);
        EXPECT_EQ(Core().CurPraxi.SymbNo(), 0);
        box->setText(before); // unchanged again: the next overview replaces this one unasked
    }
}

// Closed without saving, with a date its box refused, left first or not, the overview says
// nothing more as it goes.
TEST_F(OverviewBoxes, AnOverviewClosedWithoutSavingSaysNothingMore) {
    for (const bool leftFirst : {true, false}) {
        SCOPED_TRACE(leftFirst ? "left first" : "closed from the box");
        if (!Core().CurPraxi.IsOpen()) {
            NewActData act;
            act.descr = u"ΠΩΛΗΣΗ"_s;
            act.calcDate = u"2018/12/31"_s;
            QString error;
            ASSERT_TRUE(CreateAct(act, &error)) << error.toStdString();
            window->ShowOpenAct();
        }
        Click("mn1lb1");
        QLineEdit* box = Fill("edSymbDate", u"31022020"_s, false);
        const qsizetype said = prompts.texts().size();
        if (leftFirst) {
            QTest::keyClick(box, Qt::Key_Tab);
            Settle();
            EXPECT_EQ(QApplication::focusWidget(), box); // back for mending
        }
        prompts.Answer(PromptResult::No);
        Trigger("acCloseIlvaro");
        Settle();
        const QStringList says =
            leftFirst ? QStringList{kNoDate, kKeepGeneral} : QStringList{kKeepGeneral};
        EXPECT_EQ(prompts.texts().mid(said), says);
        EXPECT_FALSE(Core().CurPraxi.IsOpen());
        EXPECT_EQ(Overview(), nullptr);
    }
}

// Tab from each list page's list goes on through the window and never stops on a scroll area.
TEST_F(OverviewBoxes, TheListPagesScrollAreasAreNoTabStop) {
    AddActRow(Files().tblAAGHS, Core().CurAaghs, u"ΑΓΡΟΣ"_s, {}, SaveAaghsEntypo, u"AA"_s);
    AddActRow(Files().tblFMA, Core().CurFma, u"ΜΕΤΑΒΙΒΑΣΗ"_s, {}, SaveFmaEntypo, u"InCode"_s);
    Click("mn1lb1");
    for (const char* listName : {"lvAkinita", "lvEntypaforologias"}) {
        SCOPED_TRACE(listName);
        In<QListWidget>("lbEpiskopisi")
            ->setCurrentRow(QLatin1String(listName) == QLatin1String("lvAkinita") ? 1 : 2);
        Settle();
        QWidget* list = In(listName);
        ASSERT_TRUE(list->isVisible());
        list->setFocus(Qt::TabFocusReason);
        for (int key = 0; key < 12; ++key) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            Settle();
            QWidget* stop = QApplication::focusWidget();
            ASSERT_NE(stop, nullptr);
            EXPECT_EQ(qobject_cast<QScrollArea*>(stop), nullptr)
                << stop->objectName().toStdString();
        }
    }
}

} // namespace
