/*
 * Reads one code's particular case from the kspecial table and turns it into a choice for the
 * user. The choice lists one or two case texts, then a closing "none" item. KSpecialPrices maps
 * the chosen index back to the yes, sec or no price triple.
 */
#include "KSpecialRules.h"

#include "platform/table/Table.h"

using namespace Qt::StringLiterals;

std::optional<KSpecialCase> ReadKSpecial(Table& kspecial, qint32 code) {
    if (!kspecial.IsOpen() || !kspecial.FindKey({code}))
        return std::nullopt;
    KSpecialCase c;
    c.lektiko1 = kspecial.FieldByName(u"Lektiko1"_s).AsString();
    c.lektiko2 = kspecial.FieldByName(u"Lektiko2"_s).AsString();
    const auto prices = [&](const QString& kind) {
        std::array<qint32, 3> out{};
        // Field names are built as Timi plus the index 1 to 3 plus the kind, so the yes prices
        // come from Timi1Yes, Timi2Yes and Timi3Yes.
        for (int i = 0; i < 3; ++i)
            out[size_t(i)] = kspecial.FieldByName(u"Timi%1%2"_s.arg(i + 1).arg(kind)).AsInteger();
        return out;
    };
    c.yes = prices(u"Yes"_s);
    c.sec = prices(u"Sec"_s);
    c.no = prices(u"No"_s);
    return c;
}

QStringList KSpecialItems(const KSpecialCase& c) {
    if (!c.lektiko2.isEmpty())
        return {c.lektiko1, c.lektiko2, u"Τα κτίσματα δεν ανήκουν στις παραπάνω περιπτώσεις"_s};
    return {c.lektiko1, u"Τα κτίσματα δεν ανήκουν στην παραπάνω περίπτωση"_s};
}

std::array<qint32, 3> KSpecialPrices(const KSpecialCase& c, int item) {
    const bool two = !c.lektiko2.isEmpty();
    if (item == 0)
        return c.yes;
    // The sec prices belong to the second case text, so they are only reachable when that text
    // exists.
    if (two && item == 1)
        return c.sec;
    // The "none" item sits at index 1 with one case text and at index 2 with two. Any other index,
    // such as -1, falls through to zeros.
    if (item == (two ? 2 : 1))
        return c.no;
    return {};
}
