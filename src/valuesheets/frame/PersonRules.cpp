/*
 * Rules for a person's share: which kinds show an age or tenths, the usufruct factor, and the
 * share value.
 */
#include "PersonRules.h"

#include <cmath>

#include "core/common/Common.h"
#include "platform/base/NumberFormat.h"

namespace PersonRules {

bool ShowsAge(int kind) {
    return kind == 1 || kind == 2;
}

bool ShowsTenths(int kind) {
    return kind >= 1 && kind <= 4;
}

double Factor(int kind, int age) {
    if (ShowsAge(kind))
        return age > 0 ? EpikarpiaFactor(qint16(kind), QString::number(age)) : 1.0;
    if (kind == 3 || kind == 4) // a legal person's usufruct counts as under 20 years
        return EpikarpiaFactor(qint16(kind), QStringLiteral("0"));
    return 1.0;
}

int Tenths(int kind, int age) {
    if (!ShowsTenths(kind) || (ShowsAge(kind) && age <= 0))
        return 0;
    // For example, a factor of 0.55 gives 6 tenths, because lround rounds halves away from zero.
    return int(std::lround(Factor(kind, age) * 10));
}

Values ShareValues(double value, double pososto, int kind, int age) {
    Values v;
    // A percentage of 0 or less gives no value. The share is rounded to cents both before and
    // after the factor is applied.
    v.axia = pososto > 0 ? RoundTo(value, 2) : 0.0;
    v.axiaMeridioy = RoundTo(v.axia * pososto / 100, 2);
    v.axiaMeridioy = RoundTo(v.axiaMeridioy * Factor(kind, age), 2);
    return v;
}

} // namespace PersonRules
