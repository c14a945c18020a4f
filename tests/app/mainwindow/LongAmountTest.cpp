#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "app/startup/AppFixture.h"
#include "core/records/FmaLayout.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"
#include "core/widgets/TabPages.h"
#include "core/workforms/WorkForm.h"
#include "platform/base/NumberFormat.h"

// The transfer's values, kept as shown in 20 characters, take no amount written with more
// significant digits than a number keeps: shown, stored and taxed it would be another amount.
// Its amounts kept as 6-byte reals take none that the real does not give back to the cent.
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

    struct Typed {
        WorkForm* form = nullptr;
        QLineEdit* box = nullptr;
        QStringList said; // once the amount was typed
    };

    // A new transfer whose box holds 100.000,00, then the amount typed into it and the box left
    // (Tab) or the declaration saved from inside it (Ctrl+S).
    Typed TypeOverAnAmount(const char* name, const QString& typed, bool saved) {
        Typed t;
        // The wait window of the save before may have had the keyboard.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        Trigger("acFMA");
        t.form = Docked();
        if (!t.form)
            return t;
        FindByName<QLineEdit>(t.form, u"edEntypoDescr"_s)->setText(u"ΠΟΣΑ"_s);
        t.box = FindByName<QLineEdit>(t.form, QLatin1String(name));
        TypeInto(t.box, u"100000"_s);
        QTest::keyClick(t.box, Qt::Key_Tab);
        Settle();
        EXPECT_EQ(t.box->text(), u"100.000,00"_s);
        const qsizetype told = prompts.texts().size();
        TypeInto(t.box, typed);
        QTest::keyClick(t.box, saved ? Qt::Key_S : Qt::Key_Tab,
                        saved ? Qt::ControlModifier : Qt::NoModifier);
        Settle();
        t.said = prompts.texts().mid(told);
        return t;
    }

    static int SavedCode(WorkForm* form) {
        return FindByName<TEditInt>(form, u"edFMACode"_s)->Value;
    }

    void CloseUnchanged(WorkForm* form) {
        form->SetModified(false);
        Trigger("acClose");
        FreeDeferred();
    }

    // Each case typed into each box over its amount, the box left and the declaration saved from
    // the box, and checked.
    template <typename Values, typename Cases, typename Check>
    void TypeEach(const Values& values, const Cases& cases, const Check& check) {
        for (const auto& v : values) {
            for (const auto& c : cases) {
                for (const bool saved : {false, true}) {
                    SCOPED_TRACE(std::string(v.box) + " " + c.typed +
                                 (saved ? ", saved in the box" : ", left"));
                    const QString typed = QString::fromUtf8(c.typed);
                    const Typed t = TypeOverAnAmount(v.box, typed, saved);
                    ASSERT_NE(t.form, nullptr);
                    check(v, c, typed, t, saved);
                    CloseUnchanged(t.form);
                }
            }
        }
    }

    // What a refused amount's message ends with.
    static QString Ending(bool saved) {
        return saved ? u"Διορθώστε το: ως τότε η δήλωση δεν αποθηκεύεται ούτε τυπώνεται."_s
                     : u"Το πεδίο ξαναπήρε το ποσό που είχε."_s;
    }

    // A refused amount: told once, the box selected with the keyboard in it; saved from the
    // box, nothing is saved and the amount stays for mending; left, the box holds its entry
    // again, which a save then keeps.
    void ExpectRefused(const Typed& t, const QString& typed, bool saved, const QString& said,
                       const std::function<QString()>& stored) {
        ASSERT_EQ(t.said.size(), 1) << t.said.join(u'\n').toStdString();
        EXPECT_EQ(t.said[0], said + u' ' + Ending(saved));
        EXPECT_EQ(QApplication::focusWidget(), t.box);
        EXPECT_EQ(t.box->selectedText(), t.box->text());
        if (saved) {
            EXPECT_EQ(SavedCode(t.form), 0) << "nothing saved";
            EXPECT_EQ(t.box->text(), typed) << "kept for mending";
            EXPECT_TRUE(t.form->Modified());
        } else {
            EXPECT_EQ(t.box->text(), u"100000,00"_s) << "the entry, as entered";
            Trigger("AcSave");
            EXPECT_EQ(stored(), u"100.000,00"_s);
        }
    }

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
    TypeEach(
        values, cases,
        [this](const Value& v, const Case& c, const QString& typed, const Typed& t, bool saved) {
            if (!c.stored) {
                ExpectRefused(
                    t, typed, saved,
                    u"Το ποσό «%1» του πεδίου «%2» έχει %3 σημαντικά ψηφία, ενώ ένας αριθμός "
                    u"κρατά έως 15: θα αποθηκευόταν στρογγυλεμένο, ως άλλο ποσό. Γράψτε το με "
                    u"έως 15 σημαντικά ψηφία."_s.arg(typed, QString::fromUtf8(v.caption))
                        .arg(c.digits),
                    [&v] { return Core().CurFma.image.Get(v.field); });
            } else {
                EXPECT_TRUE(t.said.isEmpty()) << t.said.join(u'\n').toStdString();
                if (!saved) {
                    EXPECT_EQ(t.box->text(), QString::fromUtf8(c.shown));
                    Trigger("AcSave");
                }
                EXPECT_GT(SavedCode(t.form), 0);
                EXPECT_EQ(Core().CurFma.image.Get(v.field), QString::fromUtf8(c.stored));
            }
        });
}

// An amount typed where the record keeps a 6-byte real is kept to the cent as typed, or refused
// naming what the field would keep: the test is the round trip, not the count of digits. The
// rows' totals are computed, and keep a cent off as before.
TEST_F(LongAmounts, AnAmountThatItsRealDoesNotGiveBackToTheCentIsRefusedLeftOrSaved) {
    struct RealValue {
        const char* box;
        const char* caption;
        Real48Field field; // typed in from the record's layout
    };
    const RealValue values[] = {
        {"edAntikAxia1", "Αντικειμενική (α), γραμμή 1", Real48Field{8023}},
        {"edDilAxia3", "Δηλωθείσα (β), γραμμή 3", Real48Field{8089}},
        {"edTempAxia5", "Προσωρινή (γ), γραμμή 5", Real48Field{8161}},
        {"edKostosProipol", "Κόστος Προϋπολογιστικό", Real48Field{8225}},
        {"edKostosApolog", "Κόστος Απολογιστικό", Real48Field{8231}},
    };
    struct RealCase {
        const char* typed;
        const char* kept; // as the box shows what its field keeps
        bool refused;
    };
    const RealCase cases[] = {
        {"9999999999,99", "9.999.999.999,98", true},
        {"12345678901234,56", "12.345.678.901.232,00", true},
        {"8589934591,99", "8.589.934.591,99", false},
        {"1234567,891", "1.234.567,89", false}, // the box's two decimals, as every number box
        {"100000000000000000", "100.000.000.000.000.000,00", false},
    };
    TypeEach(
        values, cases,
        [this](const RealValue& v, const RealCase& c, const QString& typed, const Typed& t,
               bool saved) {
            const auto stored = [&v] { return FormatNumber(Core().CurFma.image.Get(v.field), 2); };
            if (c.refused) {
                ExpectRefused(t, typed, saved,
                              u"Το ποσό «%1» του πεδίου «%2» δεν αποθηκεύεται ακριβώς: το "
                              u"πεδίο θα κρατούσε «%3», άλλο ποσό. Ποσά κάτω από "
                              u"8.589.934.592,00 τα κρατά πάντα ως το λεπτό."_s.arg(
                                  typed, QString::fromUtf8(v.caption), QString::fromUtf8(c.kept)),
                              stored);
            } else {
                EXPECT_TRUE(t.said.isEmpty()) << t.said.join(u'\n').toStdString();
                if (!saved)
                    Trigger("AcSave");
                EXPECT_GT(SavedCode(t.form), 0);
                EXPECT_EQ(stored(), QString::fromUtf8(c.kept));
            }
        });

    // A row's total of two amounts each kept is no amount typed: a cent off is accepted.
    const Typed t = TypeOverAnAmount("edAntikAxia1", u"5000000000"_s, false);
    ASSERT_NE(t.form, nullptr);
    EXPECT_TRUE(t.said.isEmpty());
    const qsizetype told = prompts.texts().size();
    auto* dil = FindByName<QLineEdit>(t.form, u"edDilAxia1"_s);
    TypeInto(dil, u"4999999999,99"_s);
    QTest::keyClick(dil, Qt::Key_Tab);
    Settle();
    EXPECT_EQ(FindByName<QLineEdit>(t.form, u"edTotalAxiaAB1"_s)->text(), u"9.999.999.999,99"_s);
    Trigger("AcSave");
    EXPECT_EQ(prompts.texts().mid(told), QStringList());
    EXPECT_EQ(FormatNumber(Core().CurFma.image.Get(Real48Field{8035}), 2), u"9.999.999.999,98"_s);
    CloseUnchanged(t.form);
}

} // namespace
