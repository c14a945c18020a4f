/*
 * Turns a person's ownership kind, birth date and percentage into the age, the usufruct tenths and
 * the two rounded values, for both the window slot and the recalculation from the record.
 * ApplyValue reads one slot of a RecordImage, computes through OwnershipOf and ShareValues, and
 * writes the slot back only when both formatted values fit their field.
 */
#include "PersonRules.h"

#include <cmath>

#include "core/common/Common.h"
#include "core/records/SheetPersonLayout.h"
#include "core/sheets/RecordBoxes.h"
#include "core/sheets/SheetValueRules.h"
#include "core/widgets/KVEditsRules.h"
#include "platform/base/NumberFormat.h"
#include "platform/record/RecordImage.h"

namespace PersonRules {

bool ShowsAge(int kind) {
    return kind == 1 || kind == 2;
}

bool ShowsTenths(int kind) {
    return kind >= 1 && kind <= 4;
}

// Kinds 1 and 2 pass the age as text and give 1 for an age of 0 or below. Kinds 3 and 4 always
// take the factor at "0". Kind 0 and any kind outside 0..4 give 1.
double Factor(int kind, int age) {
    if (ShowsAge(kind))
        return age > 0 ? EpikarpiaFactor(qint16(kind), QString::number(age)) : 1.0;
    if (kind == 3 || kind == 4) // a legal person's usufruct counts as under 20 years
        return EpikarpiaFactor(qint16(kind), QStringLiteral("0"));
    return 1.0;
}

// E.g. a factor of 0.3 gives 3. Kinds 1 and 2 without an age, kind 0 and kinds outside 1..4 give
// 0.
int Tenths(int kind, int age) {
    if (!ShowsTenths(kind) || (ShowsAge(kind) && age <= 0))
        return 0;
    return int(std::lround(Factor(kind, age) * 10));
}

Values ShareValues(double value, double pososto, int kind, int age) {
    Values v;
    // A share of zero or below zeros both values. Each step rounds in turn: the total, then the
    // percentage of the rounded total, then that times the factor. E.g. 200000 at 25% with a
    // factor of 0.3 gives 50000.00 and then 15000.00.
    v.axia = pososto > 0 ? RoundTo(value, 2) : 0.0;
    v.axiaMeridioy = RoundTo(v.axia * pososto / 100, 2);
    v.axiaMeridioy = RoundTo(v.axiaMeridioy * Factor(kind, age), 2);
    return v;
}

int AgeAt(const QString& birthShown, const QString& calcDate) {
    return CalcAge(SwapDate(calcDate), KVEditsRules::ReadShownDate(birthShown).date);
}

Ownership OwnershipOf(int kind, const QString& birthShown, const QString& calcDate) {
    Ownership o;
    o.keepsBirthDate = ShowsAge(kind);
    // A kind that shows no age gets age 0, and so 0 tenths, whatever the date says.
    o.age = o.keepsBirthDate ? AgeAt(birthShown, calcDate) : 0;
    o.tenths = Tenths(kind, o.age);
    return o;
}

QString OwnerName(const QString& bigName, int n) {
    return bigName.isEmpty() ? QStringLiteral("%1ος Υπόχρεος").arg(n) : bigName;
}

QString ShareNotKept(const QString& owner, const QString& axia, const QString& axiaMeridioy) {
    // The value is tested before the share value; the first one longer than the capacity gives the
    // message.
    for (const QString& shown : {axia, axiaMeridioy}) {
        if (shown.size() > NumberTextField::capacity)
            return SheetValueRules::ShareNotKeptText(owner, shown, NumberTextField::capacity);
    }
    return {};
}

QString ApplyValue(RecordImage& image, int start, int number, double value,
                   const QString& calcDate) {
    const int stored = image.Get(At(start, SheetPerson::Kyriotita));
    // A stored kind outside 0..4 is treated as full ownership and is written back as 0.
    const int kind = stored >= 0 && stored < KindCount ? stored : 0;
    // The birth date as its box shows it: only a stored "yyyy/mm/dd" shows.
    const QString birth = image.Get(At(start, SheetPerson::EpikDate));
    // Only a stored text whose fifth character is '/' is taken as a date; any other text counts as
    // no date.
    const QString shown = birth.size() >= 5 && birth[4] == u'/' ? SwapDate(birth) : QString();
    const Ownership o = OwnershipOf(kind, shown, calcDate);
    // Empty for a kind that keeps no birth date, so the stored date is cleared below.
    const QString valid = o.keepsBirthDate ? KVEditsRules::ReadShownDate(shown).date : QString();
    // An unreadable percentage counts as 0, which zeros both values.
    const double pososto =
        KVEditsRules::RealValue(image.Get(At(start, SheetPerson::Pososto))).value_or(0);
    const Values v = ShareValues(value, pososto, kind, o.age);
    const QString axia = KVEditsRules::RealText(v.axia, 2);
    const QString share = KVEditsRules::RealText(v.axiaMeridioy, 2);
    // Tested before any Set, so a slot that does not fit leaves the image untouched.
    if (const QString said = ShareNotKept(
            OwnerName(image.Get(At(start, SheetPerson::BigName)), number), axia, share);
        !said.isEmpty())
        return said; // the caller keeps the record as it was

    image.Set(At(start, SheetPerson::Kyriotita), kind);
    RecordBoxes::WriteClean(image, At(start, SheetPerson::EpikDate),
                            valid.isEmpty() ? QString() : SwapDate(valid));
    image.Set(At(start, SheetPerson::Age), o.age);
    image.Set(At(start, SheetPerson::EpikDekata), o.tenths);
    RecordBoxes::WriteClean(image, At(start, SheetPerson::Axia), axia);
    RecordBoxes::WriteClean(image, At(start, SheetPerson::AxiaMeridioy), share);
    return {};
}

} // namespace PersonRules
