/*
 * Tests the act-id rule and the loading of the row under the table cursor into Core().CurPraxi.
 * ActFolder and IsActId are plain functions. The fixture tests add rows with AddActs, open
 * tblPraxeis, place the cursor with FindKey or First/Next, and call LoadCurPraxi. The checks cover
 * the today substitution for the value date, descriptions kept whole, and refusal of a bad id or
 * date with a reason. They also show that a failed load leaves the previous record unchanged.
 */
#include <gtest/gtest.h>

#include "core/acts/Praxi.h"
#include "core/office/OfficeFixture.h"
#include "core/state/CoreState.h"

using PraxiTest = OfficeFixture;

// Only exactly nine ASCII digits form an id. ActFolder gives an empty string for anything else,
// including eight or ten digits, a climbing path, a trailing letter, Arabic-Indic digits and a
// sign.
TEST(ActIds, OnlyNineDigitsNameAFolder) {
    EXPECT_EQ(ActFolder(u"000000001"_s), u"DATA\\000000001\\"_s);
    for (const QString& bad : {u""_s, u"00000001"_s, u"0000000001"_s, u"..\\..\\..\\"_s,
                               u"00000001a"_s, u"٠٠٠٠٠٠٠٠١"_s, u"-00000001"_s}) {
        EXPECT_FALSE(IsActId(bad)) << bad.toStdString();
        EXPECT_TRUE(ActFolder(bad).isEmpty());
    }
}

TEST_F(PraxiTest, LoadingTheOpenActTakesTodayOnlyWhenTheActAsksForIt) {
    SetToday(QDate(2024, 7, 1));
    // The fifth value is the today flag, as the checks show: the first row has 0 and loads it as
    // false, the second has 1 and loads it as true.
    AddActs({{u"2024/01/10"_s, u"000000003"_s, u"ΠΩΛΗΣΗ ΟΙΚΟΠΕΔΟΥ"_s, 1, 0, u"2023/12/31"_s, 1520,
              u"2024/01/12"_s},
             {u"2024/01/11"_s, u"000000004"_s, u"ΔΩΡΕΑ"_s, 1, 1, u"2023/12/31"_s}});
    OfficeTable& t = Files().tblPraxeis;
    ASSERT_TRUE(t.Open());
    ASSERT_TRUE(t.FindKey({u"2024/01/10"_s, u"000000003"_s}));
    ASSERT_TRUE(LoadCurPraxi());
    const TPraxiRec& p = Core().CurPraxi;
    EXPECT_EQ(p.CrDate(), u"2024/01/10"_s);
    EXPECT_EQ(p.IlvaroID(), u"000000003"_s);
    EXPECT_EQ(p.Folder(), u"DATA\\000000003\\"_s);
    EXPECT_EQ(p.Descr(), u"ΠΩΛΗΣΗ ΟΙΚΟΠΕΔΟΥ"_s);
    EXPECT_FALSE(p.AxiesToDate());
    EXPECT_EQ(p.AxiesCalcDate(), u"2023/12/31"_s);
    EXPECT_EQ(p.SymbNo(), 1520);
    EXPECT_EQ(p.SymbDate(), u"2024/01/12"_s);

    ASSERT_TRUE(t.FindKey({u"2024/01/11"_s, u"000000004"_s}));
    ASSERT_TRUE(LoadCurPraxi());
    EXPECT_TRUE(p.AxiesToDate());
    // With the flag on, the loaded value date is the fixed today, 2024/07/01, not the stored
    // 2023/12/31.
    EXPECT_EQ(p.AxiesCalcDate(), u"2024/07/01"_s);
    // Missing deed number and date load as 0 and an empty string.
    EXPECT_EQ(p.SymbNo(), 0);
    EXPECT_EQ(p.SymbDate(), QString());
    // Reopening the table and reading the row shows the substitution lives only in memory.
    t.Close();
    ASSERT_TRUE(t.Open());
    ASSERT_TRUE(t.FindKey({u"2024/01/11"_s, u"000000004"_s}));
    EXPECT_EQ(t.FieldByName(u"AxiesCalcDate"_s).AsString(), u"2023/12/31"_s); // row untouched
    t.Close();
}

// The open act's description is the text its row holds, any letter and 70 of them, though the
// act's record keeps its code page; closing the act clears it, and the check that the run's
// state is left clean sees it.
TEST_F(PraxiTest, TheOpenActKeepsItsDescriptionAsItsRowHoldsIt) {
    // This mixes Greek, accented Latin, a CJK ideograph and an emoji with a skin-tone modifier.
    // The 70 Greek letters fill the form's length limit.
    const QString anyLetter = u"ΠΩΛΗΣΗ Müller Škoda 中 👍🏽"_s;
    const QString greek70 = QString(70, u'Ω');
    AddActs(
        {{u"2024/01/10"_s, u"000000003"_s, anyLetter}, {u"2024/01/11"_s, u"000000004"_s, greek70}});
    OfficeTable& t = Files().tblPraxeis;
    ASSERT_TRUE(t.Open());
    QStringList loaded;
    for (t.First(); !t.Eof(); t.Next()) {
        ASSERT_TRUE(LoadCurPraxi());
        loaded << Core().CurPraxi.Descr();
    }
    t.Close();
    EXPECT_EQ(loaded, (QStringList{anyLetter, greek70}));

    // CoreIsReset still fails because the description is kept apart from image. Only
    // CurPraxi.Clear() empties it.
    Core().CurPraxi.image.Clear(); // the record alone cleared leaves the description behind
    EXPECT_FALSE(CoreIsReset());
    Core().CurPraxi.Clear();
    EXPECT_EQ(Core().CurPraxi.Descr(), QString());
}

TEST_F(PraxiTest, ARowWhoseIdIsNoActIdLoadsNothing) {
    AddActs({{u"2024/01/10"_s, u"000000003"_s, u"ΠΩΛΗΣΗ"_s},
             {u"2024/01/11"_s, u"..\\..\\Tab"_s, u"ΞΕΝΟ"_s}});
    OfficeTable& t = Files().tblPraxeis;
    ASSERT_TRUE(t.Open());
    ASSERT_TRUE(t.FindKey({u"2024/01/10"_s, u"000000003"_s}));
    ASSERT_TRUE(LoadCurPraxi());
    // The record bytes are snapshotted so the check below can show that the failed load left them
    // as they were.
    const QByteArray before = Core().CurPraxi.image.bytes();
    t.Next();
    EXPECT_FALSE(LoadCurPraxi());
    EXPECT_EQ(Core().CurPraxi.image.bytes(), before);
    t.Close();
}

// A row that cannot be opened says why: its id, or which of its dates is no date.
TEST_F(PraxiTest, ARowThatCannotBeOpenedSaysWhy) {
    // Each of the first four rows has one fault: a short id, a creation date that is no date, an
    // impossible value date, or a day-first contract date. The last row has none.
    AddActs({{u"2024/01/10"_s, u"12345"_s, u"Α"_s},
             {u"junk"_s, u"000000002"_s, u"Β"_s},
             {u"2024/01/12"_s, u"000000003"_s, u"Γ"_s, 1, 0, u"2024/13/45"_s},
             {u"2024/01/13"_s, u"000000004"_s, u"Δ"_s, 1, 0, {}, 0, u"31/01/2024"_s},
             {u"2024/01/14"_s, u"000000005"_s, u"Ε"_s, 1, 0, {}, 0, {}}});
    const QStringList reasons = {
        u"ο κωδικός της \"12345\" δεν είναι έγκυρος (εννέα ψηφία)."_s,
        u"η ημερομηνία δημιουργίας της \"junk\" δεν είναι έγκυρη ημερομηνία."_s,
        u"η ημερομηνία υπολογισμού αξιών της \"2024/13/45\" δεν είναι έγκυρη ημερομηνία."_s,
        u"η ημερομηνία του συμβολαίου της \"31/01/2024\" δεν είναι έγκυρη ημερομηνία."_s,
        QString(), // empty dates are fine
    };
    OfficeTable& t = Files().tblPraxeis;
    ASSERT_TRUE(t.Open());
    QStringList seen;
    for (t.First(); !t.Eof(); t.Next()) {
        QString why;
        const bool loaded = LoadCurPraxi(&why);
        // A load succeeds exactly when it reports no reason.
        EXPECT_EQ(loaded, why.isEmpty()) << why.toStdString();
        seen << why;
    }
    t.Close();
    // The table's row order need not match insertion order, so both lists are sorted before
    // comparing.
    seen.sort();
    QStringList expected = reasons;
    expected.sort();
    EXPECT_EQ(seen, expected);
}
