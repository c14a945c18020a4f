/*
 * Reaches a sheet's boxes by name. Each function tries a float edit, then an integer edit, then a
 * plain line edit, so one name works whichever kind of box the sheet uses.
 */
#include "AddressBoxes.h"

#include <QLineEdit>

#include "core/common/Common.h"
#include "core/widgets/KVEdits.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/ObjectNames.h"
#include "refdata/address/ZoneColumns.h"

using namespace Qt::StringLiterals;

namespace AddressBoxes {

double Value(const QWidget* form, const QString& name) {
    if (const auto* real = FindByName<TEditReal>(form, name))
        return real->Value;
    if (const auto* whole = FindByName<TEditInt>(form, name))
        return whole->Value;
    // Thousands separators are removed first; an unreadable text gives 0.
    return NumberOr(RemoveThousandSep(SheetText(form, name)), 0);
}

void SetText(QWidget* form, const QString& name, const QString& text) {
    if (auto* real = FindByName<TEditReal>(form, name))
        real->SetValue(NumberOr(RemoveThousandSep(text), 0));
    else if (auto* whole = FindByName<TEditInt>(form, name))
        whole->SetFigure(NumberOr(text, 0));
    else
        SetSheetText(form, name, text);
}

void SetValue(QWidget* form, const QString& name, double value) {
    if (auto* real = FindByName<TEditReal>(form, name))
        real->SetValue(value);
    else if (auto* whole = FindByName<TEditInt>(form, name))
        whole->SetFigure(value);
    else if (auto* e = FindByName<QLineEdit>(form, name))
        e->setText(FormatNumber(value, 2));
}

void Clear(QWidget* form, const QString& name) {
    if (FindByName<TEditReal>(form, name) || FindByName<TEditInt>(form, name))
        SetValue(form, name, 0);
    else if (auto* e = FindByName<QLineEdit>(form, name))
        e->clear();
}

void SetEnabled(QWidget* form, const QString& name, bool enabled) {
    if (auto* w = FindByName<QWidget>(form, name))
        w->setEnabled(enabled);
}

void ClearBlockBoxes(QWidget* form) {
    for (int i = 2; i <= 6; ++i)
        Clear(form, u"edOdos%1"_s.arg(i));
    // Year 0's boxes are cleared first, then those of each edition in kZoneEditions.
    ClearZoneBoxes(form, 0);
    for (const ZoneEdition& e : kZoneEditions)
        ClearZoneBoxes(form, e.year);
}

} // namespace AddressBoxes
