#pragma once

#include <QString>

class RecordImage;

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

// The usufructuary's age at the valuation date ("yyyy/mm/dd") from the birth date as its box
// shows it ("dd/mm/yyyy"); 0 without a date.
int AgeAt(const QString& birthShown, const QString& calcDate);

// What the ownership kind makes of the birth date: the age, the tenths, and whether the birth
// date stays (only a kind that shows it keeps it).
struct Ownership {
    int age = 0;
    int tenths = 0;
    bool keepsBirthDate = false;
};
Ownership OwnershipOf(int kind, const QString& birthShown, const QString& calcDate);

// A person's slot of a sheet's image (SheetPerson at start, the number-th person) computed as the
// slot's boxes do for the sheet's value at the valuation date: the kind as the combo takes it, the
// birth date, age and tenths by the kind, the person's value and the share's value as their boxes
// show them. The recalculation from the record runs it for every slot. Gives why the slot cannot be
// stored so (a share value longer than its field, ShareNotKept), empty when it can.
QString ApplyValue(RecordImage& image, int start, int number, double value,
                   const QString& calcDate);

// The name a message gives the n-th person (from 1): the surname, or the tab's caption
// ("1ος Υπόχρεος") while there is none.
QString OwnerName(const QString& bigName, int n);
// Why a person's value or share value (as its box shows it) cannot be stored: one longer than
// its field (SheetPerson::Axia, AxiaMeridioy); empty when both fit.
QString ShareNotKept(const QString& owner, const QString& axia, const QString& axiaMeridioy);

} // namespace PersonRules
