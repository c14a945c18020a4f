/*
 * Checks the particular dialogs: TfiEidikoSo, TfiProsanatolismos, TfiEidikoSAO, TfiEidikoK and
 * TfiSES. SpecialCase writes the working record and the two reference flags that a TfiEidikoSo
 * case reads, and it runs after ResetRefData and before the dialog is built. Enter types into a
 * number box and leaves it as a user would, so each dialog recomputes through its own edit
 * handling. Each test then reads the working record or the dialog's public results after a click,
 * a focus change or a typed value.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/widgets/KVEdits.h"
#include "refdata/zone/EidK.h"
#include "refdata/zone/EidSAO.h"
#include "refdata/zone/EidSo.h"
#include "refdata/zone/Prosanat.h"
#include "refdata/zone/SES.h"
#include "refdata/zone/ZoneTestHost.h"

using namespace Qt::StringLiterals;
using namespace zonetest;

namespace {

// The working record as the engine leaves it for a block under a particular Σ.Ο. case.
void SpecialCase(int municipality, int flag, const QString& zone, double so, double baseSO) {
    // The dialog lays itself out by the municipality and the flags.
    SetMunicipality(municipality);
    Work().Image.Set(LocationLayout::ResZone, zone);
    Work().Image.Set(LocationLayout::ResSO, so);
    Work().Image.Set(ZoneWorkLayout::EidikoSO, baseSO);
    // A flag of 1 or 2 sets just that flag; any other value clears both.
    RefData().EidikoSOFlag1 = flag == 1 ? 1 : 0;
    RefData().EidikoSOFlag2 = flag == 2 ? 1 : 0;
}

// The result SO the dialog writes back on OK.
double SO() {
    return Work().Image.Get(LocationLayout::ResSO);
}

// Types into a number box and leaves it, as the user does.
void Enter(QWidget* root, const QString& name, const QString& typed) {
    // Focus comes first so the keys reach the box, and clear drops any earlier value.
    auto* box = test::Find<KVEditBase>(root, name);
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, typed);
    // Leave is called only for a TEditReal; other boxes get the typed keys alone.
    if (auto* real = qobject_cast<TEditReal*>(box))
        real->Leave();
}

using SpecialDialogs = ZoneTest;

} // namespace

TEST_F(SpecialDialogs, EidikoSoByMunicipality) {
    struct Case {
        const char* what;
        int municipality, flag;
        QString zone;
        double so, baseSO;
        const char* area;
        bool pre1923, art1, art2;
        double result, resultBase;
    };
    // At 10331, 550 m² gives 0.10 and 1100 m² gives 0.14, with the base left alone. At 145, zone Β
    // pre-1923 gives 1.26 above 500 m² and 0.90 at or below, also with a base of 0.90. At 768, 769
    // and 770 the two boxes pick the minimum, and with neither box, or in zone Γ, both values
    // become 0.
    const Case cases[] = {
        {"10331, 550 m²", 10331, 1, u"Α"_s, 0, 0.5, "550", false, false, false, 0.10, 0.5},
        {"10331, 1100 m²", 10331, 1, u"Α"_s, 0, 0.5, "1100", false, false, false, 0.14, 0.5},
        {"145, zone Β, pre-1923, 1000 m²", 145, 2, u"Β"_s, 0, 0, "1000", true, false, false, 1.26,
         0.90},
        {"145, zone Β, typed the Latin way", 145, 2, u"Β"_s, 0, 0, "1000.5", true, false, false,
         1.26, 0.90},
        {"145, zone Β, 500 m² or less", 145, 2, u"Β"_s, 0, 0, "480", true, false, false, 0.90,
         0.90},
        {"145, zone Β, settled later", 145, 2, u"Β"_s, 0, 0.3, "", false, false, false, 0.90, 0.3},
        {"145, zone Ζ unchanged", 145, 2, u"Ζ"_s, 0, 0, "", false, false, false, 0, 0},
        {"186, zone Α", 186, 2, u"Α"_s, 0, 0, "", false, false, false, 0.70, 0},
        {"186, zone Γ", 186, 2, u"Γ"_s, 0, 0, "", false, false, false, 0.65, 0},
        {"277", 277, 2, u"Δ"_s, 0, 0, "", false, false, false, 0.80, 0},
        {"769 with neither box", 769, 1, u"Α"_s, 0, 0.2, "", false, false, false, 0, 0},
        {"769, the smaller minimum", 769, 1, u"Α"_s, 0, 0.2, "", false, true, false, 0.50, 0.50},
        {"769, the larger minimum", 769, 1, u"Α"_s, 0, 0.2, "", false, false, true, 0.55, 0.55},
        {"768, zone Α, both boxes", 768, 1, u"Α"_s, 0, 0.2, "", false, true, true, 0.60, 0.60},
        {"770, zone Α, the larger", 770, 1, u"Α"_s, 0, 0.2, "", false, false, true, 0.65, 0.65},
        {"768, zone Β", 768, 1, u"Β"_s, 0, 0.2, "", false, true, false, 0.70, 0.70},
        {"770, zone Β, the larger", 770, 1, u"Β"_s, 0, 0.2, "", false, false, true, 0.75, 0.75},
        {"770, zone Β, neither", 770, 1, u"Β"_s, 0, 0.2, "", false, false, false, 0, 0},
        {"768, zone Γ unchanged", 768, 1, u"Γ"_s, 0, 0.2, "", false, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetRefData();
        SpecialCase(c.municipality, c.flag, c.zone, c.so, c.baseSO);
        TfiEidikoSo dialog;
        dialog.show();
        // An empty area means the box is not touched.
        if (*c.area)
            Enter(&dialog, u"edSurfForSO"_s, QString::fromUtf8(c.area));
        test::Find<QCheckBox>(&dialog, u"cbPro1923"_s)->setChecked(c.pre1923);
        test::Find<QCheckBox>(&dialog, u"cbArt1"_s)->setChecked(c.art1);
        test::Find<QCheckBox>(&dialog, u"cbArt2"_s)->setChecked(c.art2);
        // Every case is accepted, so the expected values are those written on OK.
        test::Click(&dialog, u"btOk"_s);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_NEAR(SO(), c.result, 1e-9);
        EXPECT_NEAR(Work().Image.Get(ZoneWorkLayout::EidikoSO), c.resultBase, 1e-9);
    }
}

TEST_F(SpecialDialogs, EidikoSoLaysItselfOutByTheCase) {
    struct Case {
        int municipality, flag;
        bool area, pre1923, art;
        const char* art1;
    };
    // area covers the area box and its label, pre1923 its checkbox, and art the second minimum box
    // along with the first box's text.
    const Case cases[] = {
        {10331, 1, true, false, false, ""},
        {768, 1, false, false, true, "Η αρτιότητα είναι 1000 τ.μ. (συνεκ. τμήμα)"},
        {769, 1, false, false, true, "Η αρτιότητα είναι 500 τ.μ. (συνεκ. τμήμα)"},
        {186, 2, true, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.municipality);
        ResetRefData();
        SpecialCase(c.municipality, c.flag, u"Α"_s, 0, 0);
        TfiEidikoSo dialog;
        dialog.show();
        EXPECT_EQ(test::Find(&dialog, u"edSurfForSO"_s)->isVisible(), c.area);
        EXPECT_EQ(test::Find(&dialog, u"Label1"_s)->isVisible(), c.area);
        EXPECT_EQ(test::Find(&dialog, u"cbPro1923"_s)->isVisible(), c.pre1923);
        EXPECT_EQ(test::Find(&dialog, u"cbArt2"_s)->isVisible(), c.art);
        if (c.art) {
            EXPECT_EQ(test::Find<QCheckBox>(&dialog, u"cbArt1"_s)->text(),
                      QString::fromUtf8(c.art1));
        }
    }
    // 10331's area is in whole square metres.
    ResetRefData();
    SpecialCase(10331, 1, u"Α"_s, 0, 0);
    TfiEidikoSo dialog;
    // Found without showing the dialog, so the box's type is settled when the dialog is built.
    EXPECT_NE(test::Find<TEditInt>(&dialog, u"edSurfForSO"_s), nullptr);
}

TEST_F(SpecialDialogs, EidikoSoRefusesAnAreaItNeedsAndCannotRead) {
    // Neither an empty area nor a lone minus reads as a number.
    for (const char* typed : {"", "-"}) {
        SCOPED_TRACE(typed);
        ResetRefData();
        SpecialCase(10331, 1, u"Α"_s, 0, 0.5);
        test::ScriptedPrompts prompts;
        // The one prompt expected is answered Ok; the dialog must still stay open and unaccepted.
        prompts.Answer(PromptResult::Ok);
        TfiEidikoSo dialog;
        dialog.show();
        Enter(&dialog, u"edSurfForSO"_s, QString::fromUtf8(typed));
        test::Click(&dialog, u"btOk"_s);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), 0);
        ASSERT_EQ(prompts.texts().size(), 1);
        EXPECT_TRUE(prompts.texts()[0].contains(u"επιφάνεια του οικοπέδου"_s));
        EXPECT_EQ(SO(), 0.0); // unchanged
    }
}

TEST_F(SpecialDialogs, ProsanatolismosButtonsAndMarkers) {
    struct Case {
        int choiceCount;
        int buttons;
        std::vector<int> markers; // the marker shown while button n has the focus
    };
    // Three choices give three buttons and four give six; with the focus on button n the marker is
    // markers[n-1], so with four choices bt3 shows 8.
    const Case cases[] = {{3, 3, {1, 3, 2}}, {4, 6, {4, 6, 8, 5, 7, 9}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choiceCount);
        TfiProsanatolismos dialog;
        dialog.ChoiceCount = c.choiceCount;
        dialog.Side = 2;
        dialog.Streets = {u"ΑΝΘΕΩΝ"_s, u"ΒΙΟΛΕΤΑΣ"_s};
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // With Side 2, od1 shows Streets[1].
        EXPECT_EQ(test::Find<QLabel>(&dialog, u"od1"_s)->text(), u"ΒΙΟΛΕΤΑΣ"_s);
        EXPECT_EQ(test::Find(&dialog, u"Panel1"_s)->isVisible(), c.choiceCount == 3);
        EXPECT_EQ(test::Find(&dialog, u"Panel5"_s)->isVisible(), c.choiceCount == 4);
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(test::Find(&dialog, u"bt%1"_s.arg(n))->isVisible(), n <= c.buttons) << n;
        // Before a button takes the focus, the first button's marker shows.
        EXPECT_EQ(dialog.ShownMarker(), c.markers[0]);
        // Walks down from the last button so each marker is read right after the focus moves.
        for (int n = c.buttons; n >= 1; --n) {
            test::Find(&dialog, u"bt%1"_s.arg(n))->setFocus();
            EXPECT_EQ(dialog.ShownMarker(), c.markers[n - 1]) << n;
        }
        // Answer is the clicked button's number.
        test::Click(&dialog, u"bt%1"_s.arg(c.buttons));
        EXPECT_EQ(dialog.Answer, c.buttons);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // Closed without a button: 1.
    TfiProsanatolismos dialog;
    dialog.show();
    dialog.reject();
    EXPECT_EQ(dialog.Answer, 1);
}

TEST_F(SpecialDialogs, EidikoSAOGivesSAOStarOrSAODoubleStar) {
    TfiEidikoSAO dialog;
    dialog.show();
    dialog.Preset(0.8, 500);
    Enter(&dialog, u"edEpif1"_s, u"100"_s);
    EXPECT_NEAR(dialog.TelikoSAO, 0.9, 1e-12); // 0,8 + 100 x 0,5 / 500
    // The final value shows with a comma and two decimals.
    EXPECT_EQ(test::Find<QLineEdit>(&dialog, u"edTelikoSAO1"_s)->text(), u"0,90"_s);

    Enter(&dialog, u"edEidSAO1"_s, u"0.8"_s);
    Enter(&dialog, u"edEpif2"_s, u"100"_s);
    Enter(&dialog, u"edEidEpifania1"_s, u"300"_s);
    EXPECT_NEAR(dialog.TelikoSAO, 0.9, 1e-12); // no transferred area yet
    Enter(&dialog, u"edEpif3"_s, u"200"_s);
    EXPECT_NEAR(dialog.TelikoSAO, 1.6333, 1e-12); // 0,8 + (200 + 50) / 300, to 4 decimals
}

TEST_F(SpecialDialogs, EidikoKMayExceedOne) {
    struct Case {
        const char *ground, *plot;
        double k;
    };
    // K is ground over plot, to two decimals and not capped at 1: 120 / 100 gives 1.2, 1 / 3 gives
    // 0.33, and an empty plot gives 0.
    const Case cases[] = {
        {"60", "100", 0.6}, {"120", "100", 1.2}, {"120", "", 0}, {"1", "3", 0.33}};
    for (const Case& c : cases) {
        TfiEidikoK dialog;
        dialog.show();
        Enter(&dialog, u"edEpifania1"_s, QString::fromUtf8(c.ground));
        Enter(&dialog, u"edEpifania2"_s, QString::fromUtf8(c.plot));
        EXPECT_NEAR(dialog.TelikoK, c.k, 1e-12) << c.ground << " / " << c.plot;
    }
}

TEST_F(SpecialDialogs, SESFromCostAndValue) {
    struct Case {
        const char *cost, *value;
        QString result;
        bool plotShare;
    };
    // The coefficient is 1 − cost / value with two decimals, so 250 / 1000 gives 0.75. A cost at
    // or above the value gives none, and only a cost above the value enables the plot-share box
    // and button and shows the note. An empty value gives none.
    const Case cases[] = {
        {"0", "1000", u"1.00"_s, false},    {"250", "1000", u"0.75"_s, false},
        {"1000", "1000", QString(), false}, {"1500", "1000", QString(), true},
        {"250", "", QString(), false},
    };
    TfiSES dialog;
    dialog.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cost << " / " << c.value);
        Enter(&dialog, u"edDapani"_s, u"100"_s); // a coefficient before: nothing of it stays
        Enter(&dialog, u"edAxia"_s, u"1000"_s);
        ASSERT_EQ(dialog.SyntelestisStr, u"0.90"_s);
        Enter(&dialog, u"edDapani"_s, QString::fromUtf8(c.cost));
        Enter(&dialog, u"edAxia"_s, QString::fromUtf8(c.value));
        EXPECT_EQ(dialog.SyntelestisStr, c.result);
        // The box shows text exactly when a coefficient was computed.
        EXPECT_EQ(test::Find(&dialog, u"edSyntelestis"_s)->property("text").toString().isEmpty(),
                  c.result.isEmpty());
        EXPECT_EQ(test::Find(&dialog, u"edAxiaOikopedoy"_s)->isEnabled(), c.plotShare);
        EXPECT_EQ(test::Find(&dialog, u"btOikop"_s)->isEnabled(), c.plotShare);
        EXPECT_EQ(test::Find(&dialog, u"lbOikopNote"_s)->isVisible(), c.plotShare);
    }
    test::Click(&dialog, u"BitBtn2"_s); // Cancel hands on nothing
    EXPECT_EQ(dialog.SyntelestisStr, QString());
}
