#pragma once

#include <QStringList>
#include <array>
#include <optional>

class Table;

// The particular geographic cases of the communities ("DBCnst16\KSpecial.db"): one or two case
// texts and the building prices when the first case holds, the second, or none.
struct KSpecialCase {
    QString lektiko1;
    QString lektiko2;
    std::array<qint32, 3> yes{};
    std::array<qint32, 3> sec{};
    std::array<qint32, 3> no{};
};

// The case of a code, from the table (open) by its key; none when the code is not there.
std::optional<KSpecialCase> ReadKSpecial(Table& kspecial, qint32 code);

// The items of the choice: the case texts, then "none of them".
QStringList KSpecialItems(const KSpecialCase& c);

// The three prices for the chosen item (-1: none chosen, which gives 0, 0, 0).
std::array<qint32, 3> KSpecialPrices(const KSpecialCase& c, int item);
