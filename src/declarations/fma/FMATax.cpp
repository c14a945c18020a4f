/*
 * Turns a transfer declaration's inputs into ownership fractions and an 11-row grid of amounts,
 * with column 1 for the whole property and one column per counted buyer. CalcTax takes the shares
 * from CalcShares, then the property value, then the first-residence or agricultural exemption. It
 * then splits the value into one part per buyer and seller and taxes each part with PartTax at the
 * kTaxTable rates, after that part's slice of the buyer's exemption. Column 1 of the tax rows is
 * summed from the buyer columns only after every buyer is done.
 */
#include "FMATax.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/common/Common.h"
#include "declarations/fma/FMATaxRates.h"
#include "declarations/scales/DeclAmountRules.h"
#include "platform/base/NumberFormat.h"

using namespace Qt::StringLiterals;

namespace FmaTax {

const std::array<QString, RowCount> kRowTitles = {
    u"Συνολική Αξία Ακινήτου"_s,
    u"Αφορολόγητο Ποσό"_s,
    u"Φορολογητέα Αξία"_s,
    u"      3%"_s,
    u"        "_s,
    u"        "_s,
    u"Πλέον Δημοτικός Φόρος 3%"_s,
    u"Μείον καταβληθέντα τέλη χαρτοσήμου"_s,
    u"Σύνολο"_s,
    u"Πρόσθετος φόρος Εκπρόθεσμης Δήλωσης"_s,
    u"Σύνολο Φόρου"_s,
};

const QString kShareAboveOne = u"Έχετε δηλώσει σύνολο ποσοστών μεγαλύτερο από 100 %"_s;

namespace {

enum Row { Value = 1, Exempt, Taxable, Tax, TaxFire, Row6, Municipal, Row8, Total, Row10, Due };

const QString kAgrotFirstBuyer =
    u"Η αγροτική απαλλαγή θα προσδιοριστεί μόνο για τον πρώτο αγοραστή"_s;
const QString kFirstTooMany =
    u"Δεν υπολογίζεται απαλλαγή πρώτης κατοικίας για περισσότερους από δύο αγοραστές"_s;
const QString kFirstNotWhole =
    u"Οι δύο αγοραστές παρόλο που είναι σύζυγοι δεν αγοράζουν το 100%. Οι απαλλαγές πρώτης "
    u"κατοικίας δεν θα υπολογιστούν"_s;
const QString kFirstAndAgrot =
    u"Δεν γίνεται να έχει απαλλαγή λόγω αγοράς πρώτης κατοικίας και λόγω αγοράς "
    u"γεωργοκτηνοτροφικής έκτασης. Η δεύτερη δεν θα υπολογιστεί"_s;

// Two shares that make the whole property, whatever rounding their fractions took.
constexpr double kWholeTolerance = 1e-9;

// a / b of a share text; a "," typed for the decimal point reads as the edit's check reads it.
double Fraction(const QString& text) {
    QString s = text;
    // Only the first comma is replaced, so the text 1,5 reaches ParseShare as 1.5.
    const qsizetype comma = s.indexOf(u',');
    if (comma >= 0)
        s[comma] = u'.';
    const Share share = ParseShare(s);
    return share.Numerator / share.Denominator;
}

// A seller's usufruct counts only with an age; a buyer's counts at age 0 without one.
double PartyShare(const Party& p, bool usufructNeedsAge) {
    // As text, "45" and "00" count as an age, while "0" and the empty text do not.
    const bool hasAge = p.age > u"0"_s; // compared as text
    // Full ownership wins outright. Bare ownership and then usufruct are looked at only when it is
    // empty, each scaled by EpikarpiaFactor for its kind and the age.
    if (!p.pk.isEmpty())
        return Fraction(p.pk);
    if (!p.ck.isEmpty() && hasAge)
        return Fraction(p.ck) * EpikarpiaFactor(1, p.age);
    if (!p.ep.isEmpty() && (hasAge || !usufructNeedsAge))
        return Fraction(p.ep) * EpikarpiaFactor(2, p.age);
    return 0;
}

// Slots counted from the first up to the first without a surname.
int Counted(const std::array<Party, PartyCount>& parties) {
    int n = 0;
    // A filled slot after a gap is never counted: surnames in slots 1, 2 and 4 give 2.
    while (n < PartyCount && !parties[n].bigName.isEmpty())
        ++n;
    return n;
}

double Number(const QString& text) {
    return NumberOr(text.trimmed(), 0);
}

// Whole children, none below 0; none at all for a text that is no whole number.
std::optional<int> Children(const QString& text) {
    const std::optional<int> c = DeclAmountRules::ReadWhole(text);
    return c ? std::optional<int>(std::max(0, *c)) : std::nullopt;
}

double FirstResidenceAmount(const FirstResidenceAmounts& a, bool married, int children) {
    if (!married)
        return a.single;
    // For a married buyer of a dwelling, two children give 250000 + 2 × 25000 = 300000, and four
    // give 250000 + 50000 + 30000 × 2 = 360000.
    if (children <= 2)
        return a.married + a.perChild * children;
    return a.married + a.threeOrMoreBase + a.perChildFromThird * (children - 2);
}

double FarmExemption(const Input& in, double share) {
    const TaxTable& t = kTaxTable;
    const double area = Number(in.stremata) * share;
    const double perStremma = Number(in.stremataAxia);
    // Any neosAgrot other than 0, -1 included, takes this branch. For example, 100 stremmata at
    // 2000 each give 50 × 1800 = 90000, while 3601 or more per stremma gives nothing.
    if (in.neosAgrot != 0) {
        if (perStremma >= t.farmValueLimit)
            return 0;
        return std::min(area, t.farmAreaCap) * std::min(perStremma, t.farmValueCap);
    }
    // Earlier figures count only when an earlier exemption is ticked and its area is given. With
    // none earlier, 100 stremmata at 2000 give min(100, 120) × 2000 × 0.75 = 150000, under the
    // 528500 limit.
    const bool earlier = in.prevApal && !in.prevStremata.isEmpty();
    const double prevArea = earlier ? Number(in.prevStremata) : 0;
    const double prevValue =
        earlier && !in.prevStremataAxia.isEmpty() ? Number(in.prevStremataAxia) : 0;
    const double part = std::min(area, t.youngAreaCap - prevArea) * perStremma * t.youngShare;
    // Earlier exemptions past the caps leave nothing, never a negative amount.
    return std::max(0.0, std::min(part, t.youngLimit - prevValue));
}

// One buyer's tax on one seller's part, after that part's share e of the exemption.
double PartTax(double part, double e, const std::array<double, 3>& rates, int p) {
    // The exemption comes off the part up to the step first, and any rest of it comes off the part
    // above. At 3% with a 20000 step, part 50000 with e 10000 gives 300 + 900 = 1200, and part
    // 60000 with e 30000 gives (60000 − 30000) × 3% = 900.
    const double step = kTaxTable.step;
    const double rest = std::min(part, step) - e;
    if (rest > 0)
        return rest * rates[p] / 100 + (part > step ? (part - step) * rates[p + 1] / 100 : 0);
    return part > e ? (part - e) * rates[p + 1] / 100 : 0;
}

} // namespace

Shares CalcShares(const Input& in) {
    Shares out;
    // Indices 0 to 4 are buyers and 5 to 9 are sellers, as in Shares::value. Only a seller's
    // usufruct needs an age.
    for (int i = 0; i < 2 * PartyCount; ++i) {
        const bool seller = i >= PartyCount;
        const Party& p = seller ? in.sellers[i - PartyCount] : in.buyers[i];
        const double share = PartyShare(p, seller);
        out.aboveOne[i] = share > 1;
        out.value[i] = share > 1 ? 0 : share;
    }
    return out;
}

double MixedTotal(const std::array<double, MixedRowCount>& totalAB,
                  const std::array<double, MixedRowCount>& totalAC,
                  const QString& apodoxiTempAxias) {
    const auto& rows = apodoxiTempAxias.isEmpty() ? totalAB : totalAC;
    double sum = 0;
    for (double v : rows)
        sum += v;
    return sum;
}

Result CalcTax(const Input& in) {
    const TaxTable& t = kTaxTable;
    Result r;
    if (in.apalAgrot)
        r.notice1 = kAgrotFirstBuyer;
    r.shares = CalcShares(in);
    r.buyerCount = Counted(in.buyers);
    r.sellerCount = Counted(in.sellers);
    // With no first buyer or seller the grid stays zero and computed stays false, but the shares
    // are still returned.
    if (r.buyerCount == 0 || r.sellerCount == 0)
        return r;

    auto cell = [&r](int row, int column) -> double& { return r.grid[row - 1][column - 1]; };
    const auto buyerColumn = [](int i) { return i + 1; };

    const std::optional<double> objective = DeclAmountRules::ReadAmount(in.fullAxia);
    const std::optional<double> price = DeclAmountRules::ReadAmount(in.timima);
    // Children are read only when first residence is asked and otherwise count as 0, so a bad
    // children text stops the computation only then.
    const std::optional<int> children = in.apalFirst ? Children(in.tekna) : std::optional<int>(0);
    if (!objective || !price || !children)
        return r; // a text that is no number: no amount
    // This takes the larger of objective value and price, so 400000 against 350000 gives 400000. A
    // positive mixed total replaces it, and a VAT filing sets it to 0 after both.
    double value = *objective > *price ? *objective : *price;
    if (in.mixedTotal > 0)
        value = in.mixedTotal;
    if (in.ypoboli == 0)
        value = 0;
    cell(Value, 1) = value;

    // Any child makes the buyer married whatever the status. With no children and status -1 the
    // buyer is neither married nor single, and no first-residence amount is given.
    const bool married = *children > 0 || in.katast == 0;
    const bool single = !married && in.katast >= 1 && in.katast <= 3;

    bool firstResidence = in.apalFirst;
    // Two buyers with shares 0.5 and 0.4 miss 1 by more than kWholeTolerance, so they lose the
    // exemption and get a notice.
    if (firstResidence && r.buyerCount > 2) {
        r.notice2 = kFirstTooMany;
        firstResidence = false;
    } else if (firstResidence && r.buyerCount == 2 &&
               std::abs(r.shares.Buyer(1) + r.shares.Buyer(2) - 1) > kWholeTolerance) {
        r.notice2 = kFirstNotWhole;
        firstResidence = false;
    }
    if (firstResidence && (married || single)) {
        const double amount =
            FirstResidenceAmount(in.oikopedo ? t.plot : t.dwelling, married, *children);
        cell(Exempt, 1) = amount;
        // Two buyers split the amount by share: 300000 with 0.6 and 0.4 gives 180000 and 120000,
        // while column 1 keeps 300000.
        if (r.buyerCount == 1)
            cell(Exempt, buyerColumn(1)) = amount;
        else
            for (int i = 1; i <= 2; ++i)
                cell(Exempt, buyerColumn(i)) = amount * r.shares.Buyer(i);
    }

    if (in.apalAgrot && firstResidence) {
        r.notice2 = kFirstAndAgrot;
    } else if (in.apalAgrot) {
        // Every buyer's exemption goes to the first buyer, as the notice above the grid says.
        for (int i = 1; i <= r.buyerCount; ++i) {
            const double x = FarmExemption(in, r.shares.Buyer(i));
            cell(Exempt, 1) += x;
            cell(Exempt, buyerColumn(1)) += x;
        }
    }

    // Only column 1 is filled here. An exemption larger than the value gives 0, not a negative
    // amount.
    cell(Taxable, 1) = std::max(0.0, cell(Value, 1) - cell(Exempt, 1));

    double sellersTotal = 0;
    for (int j = 1; j <= PartyCount; ++j)
        sellersTotal += r.shares.Seller(j);
    if (sellersTotal == 0) { // exact: no seller's share at all
        r.grid = {};
        return r;
    }

    // p picks the rate pair, entries 0 and 1 normally or 1 and 2 in a fire-brigade area, and p
    // also sends the tax to the TaxFire row instead of Tax.
    const int p = in.pirosb ? 1 : 0;
    for (int i = 1; i <= r.buyerCount; ++i) {
        const int column = buyerColumn(i);
        const auto& rates = in.agor[i - 1] ? t.smallIslandRates : t.rates;
        const double s = r.shares.Buyer(i);
        const double exemption = cell(Exempt, column);
        double own = 0; // the buyer's parts, over which the exemption is spread
        for (int j = 1; j <= r.sellerCount; ++j)
            own += s * (r.shares.Seller(j) / sellersTotal) * value;
        for (int j = 1; j <= r.sellerCount; ++j) {
            // With value 200000, buyer share 0.5 and sellers 0.6 and 0.4, the parts are 60000 and
            // 40000 and own is 100000. An exemption of 50000 then spreads as 30000 and 20000.
            const double part = s * (r.shares.Seller(j) / sellersTotal) * value;
            const double e = own > 0 ? exemption * part / own : 0;
            const double tax = PartTax(part, e, rates, p);
            cell(p == 0 ? Tax : TaxFire, column) += tax;
            cell(Municipal, column) += tax * t.municipalPercent / 100;
        }
        // Rows 6, 8 and 10 get no amount in this function, so they add 0 here.
        cell(Total, column) = cell(Tax, column) + cell(TaxFire, column) + cell(Row6, column) +
                              cell(Municipal, column) - cell(Row8, column);
        cell(Due, column) = cell(Total, column) - cell(Row10, column);
    }
    // Column 1 of rows Tax to Due holds 0 until now and becomes the sum over the counted buyer
    // columns.
    for (int row = Tax; row <= Due; ++row)
        for (int i = 1; i <= r.buyerCount; ++i)
            cell(row, 1) += cell(row, buyerColumn(i));
    r.computed = true;
    return r;
}

std::array<std::array<QString, ColumnCount>, RowCount> ShowGrid(const Result& r) {
    std::array<std::array<QString, ColumnCount>, RowCount> shown;
    for (int row = 0; row < RowCount; ++row)
        for (int column = 0; column < ColumnCount; ++column)
            shown[row][column] = FormatAmountCell(r.grid[row][column]);
    return shown;
}

} // namespace FmaTax
