#include "GonikesTax.h"

#include <algorithm>

#include "core/widgets/KVEditsRules.h"
#include "declarations/scales/KinshipScales.h"
#include "platform/base/NumberFormat.h"
#include "platform/record/Real48.h"

using namespace Qt::StringLiterals;

namespace GonikesTax {

const std::array<QString, RowCount> kRowTitles = {
    u"ΣΥΝΟΛΙΚΗ ΑΞΙΑ"_s,        u"ΠΡΟΓΕΝΕΣΤΕΡΕΣ ΔΩΡΕΕΣ"_s, QString(),
    u"ΦΟΡΟΛΟΓΗΤΕΑ ΑΞΙΑ"_s,     u"ΚΥΡΙΟΣ ΦΟΡΟΣ"_s,         u"ΦΟΡΟΣ ΠΡΟΓΕΝΕΣΤΕΡΩΝ ΔΩΡΕΩΝ"_s,
    u"ΤΕΛΙΚΟ ΠΟΣΟ ΠΛΗΡΩΜΗΣ"_s,
};

namespace {

// A disabled beneficiary's exemption, when larger than the ordinary one: this share of the
// value, at most the cap.
constexpr double kDisabledShare = 0.5;
constexpr double kDisabledCap = 71000;

// As the amount boxes read their texts: without thousand dots; empty, or no number, is 0. The
// working amounts are 6-byte reals, as the stored declarations' were.
double Amount(const QString& text) {
    return AsReal48(KVEditsRules::RealValue(text.trimmed()).value_or(0));
}

int Children(const QString& text) {
    return KVEditsRules::IntValue(text.trimmed()).value_or(0);
}

} // namespace

Result CalcTax(const Input& in) {
    Result r;
    if (in.axia.trimmed().isEmpty())
        return r;
    double value = Amount(in.axia);
    if (in.apalFirstYes && in.type == ParentalGift) {
        double exemption = KinshipScales::FirstResidenceExemption(in.eggamos, Children(in.tekna));
        if (in.anapiros)
            exemption = std::max(exemption, std::min(value * kDisabledShare, kDisabledCap));
        value = AsReal48(std::max(0.0, value - exemption));
    }
    const double earlier = Amount(in.proAxia);
    const double earlierTax = Amount(in.proForos);
    const int category = in.katigoria + 1;
    const KinshipScales::ScaleOptions options{.nisia = in.nisia};
    const double taxable = AsReal48(value + earlier);
    const double tax = KinshipScales::TaxScale(category, taxable, options);
    double due = AsReal48(std::max(0.0, tax - earlierTax));
    if (earlier > 0 || earlierTax > 0)
        due = std::max(due, KinshipScales::TaxScale(category, value, options));

    auto cell = [&r](Row row) -> double& { return r.rows[row - 1]; };
    cell(Value) = value;
    cell(Earlier) = earlier;
    cell(Taxable) = taxable;
    cell(Tax) = tax;
    cell(EarlierTax) = earlierTax;
    cell(Due) = due;
    r.computed = true;
    return r;
}

QString ShownCell(double value) {
    return value > 0 ? FormatNumber(value, 2) : QString();
}

std::array<QString, RowCount> ShowGrid(const Result& r) {
    std::array<QString, RowCount> shown;
    for (int row = 0; row < RowCount; ++row)
        shown[row] = ShownCell(r.rows[row]);
    return shown;
}

} // namespace GonikesTax
