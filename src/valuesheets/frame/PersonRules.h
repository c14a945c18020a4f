#pragma once

#include <QString>

// What a person's ownership kind makes of the sheet's value: the usufruct tenths and the
// value of the person's share. Kinds as the ownership combo lists them: 0 full ownership,
// 1 bare ownership, 2 usufruct, 3 bare ownership and 4 usufruct with a legal person.

namespace PersonRules {

inline constexpr int KindCount = 5;

// Whether the kind shows the birth date and age, and the tenths.
bool ShowsAge(int kind);
bool ShowsTenths(int kind);

// The factor of the share's value; 1 when the kind reduces nothing (full ownership, or bare
// ownership or usufruct without an age).
double Factor(int kind, int age);

// The tenths shown: 10 x the factor, rounded; 0 when nothing reduces.
int Tenths(int kind, int age);

struct Values {
    double axia = 0;         // the sheet's value, when the person holds a share
    double axiaMeridioy = 0; // the share's value
};

// pososto is the share in percent; each value is rounded to two decimals as its box shows it,
// and the share value is computed from the rounded total.
Values ShareValues(double value, double pososto, int kind, int age);

} // namespace PersonRules
