#include <gtest/gtest.h>

#include "declarations/scales/DeclAmountRules.h"

// An amount typed where a 6-byte real keeps it: kept when the real gives it back to the cent as
// written (the text, not the double read from it), refused naming what the field would keep.

using namespace Qt::StringLiterals;

namespace {

TEST(DeclAmountRules, ARealKeepsAnAmountThatComesBackToTheCentAsWritten) {
    const struct {
        const char* typed;
        const char* kept; // null: no number
        bool refused;
    } cases[] = {
        {"8.589.934.591,99", "8.589.934.591,99", false}, // below 2^33 every cent comes back
        {"9999999999,99", "9.999.999.999,98", true},
        {"-9999999999,99", "-9.999.999.999,98", true},
        {"9999999999,995", "10.000.000.000,00", false}, // to the cent, the carry through
        {"12345678901234,56", "12.345.678.901.232,00", true},
        {"100000000000000000", "100.000.000.000.000.000,00", false}, // 18 digits, 1 significant
        {"1000000000000000,01", "1.000.000.000.000.000,00", true},   // a double loses the cent
        {"1e3", "1.000,00", false},
        {"1,5e-1", "0,15", false},
        {"0,125", "0,13", false}, // half away from zero, as the box rounds
        {"-0,001", "0,00", false},
        {"", "0,00", false},
        {"0e999", "0,00", false},
        {"1-2", nullptr, false},
        {"-", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromUtf8(c.typed);
        const std::optional<QString> kept = DeclAmountRules::Real48Kept(typed);
        EXPECT_EQ(kept, c.kept ? std::optional(QString::fromUtf8(c.kept)) : std::nullopt);
        const QString said = DeclAmountRules::NotKeptAsRealText(u"Κόστος"_s, typed);
        if (!c.refused) {
            EXPECT_EQ(said, QString());
            continue;
        }
        EXPECT_EQ(said, u"Το ποσό «%1» του πεδίου «Κόστος» δεν αποθηκεύεται ακριβώς: το πεδίο θα "
                        u"κρατούσε «%2», άλλο ποσό. Ποσά κάτω από 8.589.934.592,00 τα κρατά πάντα "
                        u"ως το λεπτό."_s.arg(typed, QString::fromUtf8(c.kept)));
    }
}

} // namespace
