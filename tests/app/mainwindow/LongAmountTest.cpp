#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "app/startup/AppFixture.h"
#include "core/records/FmaLayout.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"
#include "core/workforms/WorkForm.h"

// The transfer's values, kept as shown in 20 characters, take no amount written with more
// significant digits than a number keeps: shown, stored and taxed it would be another amount.
// Left or saved from the box, such an amount is refused in Greek, quoted as typed; leaving
// puts back what the box held, a save stops and names the box.

using namespace Qt::StringLiterals;

namespace {

class LongAmounts : public test::MainWindowTest {
protected:
    LongAmounts() {
        OpenNewAct(u"ΠΡΑΞΗ ΔΟΚΙΜΗΣ"_s);
        SizeAsOnSmallScreen(false);
    }

    static WorkForm* Docked() { return qobject_cast<WorkForm*>(Core().DockedSheet.data()); }

    // The box brought forward and given the keyboard, the text typed a key at a time.
    static void TypeInto(QLineEdit* box, const QString& text) {
        BringForward(box);
        box->setFocus(Qt::OtherFocusReason);
        Settle();
        box->selectAll();
        for (const QChar c : text) {
            QTest::keyClick(box, c.toLatin1());
            Settle();
        }
    }
};

struct Value {
    const char* box;
    const char* caption;
    TextField field; // typed in from the record's layout
};

struct Case {
    const char* typed;
    const char* shown;  // once left, or the entry's for a refused amount
    const char* stored; // once saved; null: refused
    int digits = 0;     // of a refused amount
};

TEST_F(LongAmounts, AValueOfMoreDigitsThanANumberKeepsIsRefusedLeftOrSaved) {
    const Value values[] = {
        {"edFullAxia", "Αντικειμενική ολόκληρου του ακινήτου", TextField{4308, 20}},
        {"edAxiaPosost", "Μεταβιβαζόμενου ποσοστού", TextField{4329, 20}},
        {"edTimima", "Καταβληθέν Τίμημα", TextField{4350, 20}},
    };
    const Case cases[] = {
        {"12345678901234,56", "100.000,00", nullptr, 16},
        {"123456789012345678", "100.000,00", nullptr, 18},
        {"99999999999999,99", "100.000,00", nullptr, 16},
        {"1234567890123,45", "1.234.567.890.123,45", "1.234.567.890.123,45"},
        {"100000000000000000", "100.000.000.000.000.000,00", "100000000000000000"},
    };
    for (const Value& v : values) {
        for (const Case& c : cases) {
            for (const bool saved : {false, true}) {
                SCOPED_TRACE(std::string(v.box) + " " + c.typed +
                             (saved ? ", saved in the box" : ", left"));
                // The wait window of the save before may have had the keyboard.
                window->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
                Trigger("acFMA");
                WorkForm* form = Docked();
                ASSERT_NE(form, nullptr);
                FindByName<QLineEdit>(form, u"edEntypoDescr"_s)->setText(u"ΠΟΣΑ"_s);
                auto* box = FindByName<QLineEdit>(form, QLatin1String(v.box));
                TypeInto(box, u"100000"_s);
                QTest::keyClick(box, Qt::Key_Tab);
                Settle();
                ASSERT_EQ(box->text(), u"100.000,00"_s);

                const QString typed = QString::fromUtf8(c.typed);
                const qsizetype told = prompts.texts().size();
                TypeInto(box, typed);
                QTest::keyClick(box, saved ? Qt::Key_S : Qt::Key_Tab,
                                saved ? Qt::ControlModifier : Qt::NoModifier);
                Settle();
                const QStringList said = prompts.texts().mid(told);
                const int code = FindByName<TEditInt>(form, u"edFMACode"_s)->Value;
                if (!c.stored) {
                    ASSERT_EQ(said.size(), 1) << said.join(u'\n').toStdString();
                    const QString expected =
                        u"Το ποσό «%1» του πεδίου «%2» έχει %3 σημαντικά ψηφία, ενώ ένας αριθμός "
                        u"κρατά έως 15: θα αποθηκευόταν στρογγυλεμένο, ως άλλο ποσό. Γράψτε το με "
                        u"έως 15 σημαντικά ψηφία. "_s.arg(typed, QString::fromUtf8(v.caption))
                            .arg(c.digits) +
                        (saved ? u"Διορθώστε το: ως τότε η δήλωση δεν αποθηκεύεται ούτε "
                                 u"τυπώνεται."_s
                               : u"Το πεδίο ξαναπήρε το ποσό που είχε."_s);
                    EXPECT_EQ(said[0], expected);
                    EXPECT_EQ(QApplication::focusWidget(), box);
                    EXPECT_EQ(box->selectedText(), box->text());
                    if (saved) {
                        EXPECT_EQ(code, 0) << "nothing saved";
                        EXPECT_EQ(box->text(), typed) << "kept for mending";
                        EXPECT_TRUE(form->Modified());
                    } else {
                        EXPECT_EQ(box->text(), u"100000,00"_s) << "the entry, as entered";
                        Trigger("AcSave");
                        EXPECT_EQ(Core().CurFma.image.Get(v.field), u"100.000,00"_s);
                    }
                } else {
                    EXPECT_TRUE(said.isEmpty()) << said.join(u'\n').toStdString();
                    if (!saved) {
                        EXPECT_EQ(box->text(), QString::fromUtf8(c.shown));
                        Trigger("AcSave");
                    }
                    EXPECT_GT(FindByName<TEditInt>(form, u"edFMACode"_s)->Value, 0);
                    EXPECT_EQ(Core().CurFma.image.Get(v.field), QString::fromUtf8(c.stored));
                }
                form->SetModified(false);
                Trigger("acClose");
                FreeDeferred();
            }
        }
    }
}

} // namespace
