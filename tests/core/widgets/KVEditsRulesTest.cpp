#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/widgets/KVEditsRules.h"

// A real box's amount in a text field too narrow for its shown form, and read back.

using namespace Qt::StringLiterals;

TEST(KVEditsRules, AmountStoredInANarrowFieldReadsBackAsShown) {
    const struct {
        const char* shown;
        int capacity;
        const char* stored; // nullptr: does not fit
    } cases[] = {
        {"150.000,00", 10, "150.000,00"},
        {"2.345.678,90", 10, "2345678,90"},
        {"12.345.678,90", 10, "12345678,9"},
        {"12.345.678,00", 10, "12345678"},
        {"-1.234.567,00", 10, "-1234567"},
        {"123.456.789,50", 10, nullptr},
        {"12.345.678.901", 10, nullptr},
        {"1.234.567,80", 9, "1234567,8"},
        {"1.234.567,89", 9, nullptr},
        {"12.345.678,00", 9, "12345678"},
        {"", 10, ""},
        {"12,3.4,5.67,8", 10, nullptr}, // no number: never rewritten
    };
    for (const auto& c : cases) {
        const QString shown = QString::fromUtf8(c.shown);
        const std::optional<QString> stored = KVEditsRules::StoredRealText(shown, c.capacity);
        if (!c.stored) {
            EXPECT_FALSE(stored) << c.shown << " in " << c.capacity;
            continue;
        }
        ASSERT_TRUE(stored) << c.shown << " in " << c.capacity;
        EXPECT_EQ(*stored, QString::fromUtf8(c.stored)) << c.shown << " in " << c.capacity;
        EXPECT_EQ(KVEditsRules::ShownStoredReal(*stored, 2), shown) << c.shown;
        EXPECT_EQ(KVEditsRules::RealValue(*stored), KVEditsRules::RealValue(shown)) << c.shown;
    }
}

TEST(KVEditsRules, StoredTextThatIsNoNumberShowsAsStored) {
    for (const char* text : {"-", "abc", "1/2"})
        EXPECT_EQ(KVEditsRules::ShownStoredReal(QString::fromUtf8(text), 2),
                  QString::fromUtf8(text));
    EXPECT_EQ(KVEditsRules::ShownStoredReal(u"0,00"_s, 2), u"0,00"_s);
}

// What a date box makes of a text brought whole: digits, «/» and blanks as they come; a whole date
// written with «.» or «-» as that date; anything else refused, where the mask would keep the
// digits alone («1.2.2020» became «12/20/20__»).
TEST(KVEditsRules, ADateBroughtWholeIsTakenAsItComesAsADateOrRefused) {
    using Taken = KVEditsRules::BroughtDate::Taken;
    const struct {
        const char* brought;
        Taken taken;
        const char* date = ""; // Whole: what the box holds; else none
    } cases[] = {
        {"01022020", Taken::AsItComes},
        {"01/02/2020", Taken::AsItComes},
        {" 1/ 2/2020", Taken::AsItComes},
        {"", Taken::AsItComes},
        {"01.02.2020", Taken::Whole, "01/02/2020"},
        {"01-02-2020", Taken::Whole, "01/02/2020"},
        {"31.02.2021", Taken::Whole, "31/02/2021"}, // no such day: told when the box is left
        {"1.2.2020", Taken::Refused},
        {"01.02.20", Taken::Refused},
        {"01.02-2020", Taken::Refused},
        {"01/02.2020", Taken::Refused},
        {"01..2.2020", Taken::Refused},
        {"01.02.2020 ", Taken::Refused},
        {"1η", Taken::Refused},
        {"abc", Taken::Refused},
        {"01\t02\t2020", Taken::Refused},
    };
    for (const auto& c : cases) {
        const KVEditsRules::BroughtDate b =
            KVEditsRules::TakeBroughtDate(QString::fromUtf8(c.brought));
        EXPECT_EQ(b.taken, c.taken) << c.brought;
        EXPECT_EQ(b.date, QString::fromUtf8(c.date)) << c.brought;
    }
}
