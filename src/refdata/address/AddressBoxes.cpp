#include "AddressBoxes.h"

#include <QLineEdit>

#include "core/common/Common.h"
#include "core/widgets/KVEdits.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/ObjectNames.h"

using namespace Qt::StringLiterals;

namespace AddressBoxes {

QString Text(const QWidget* form, const QString& name) {
    const auto* e = FindByName<QLineEdit>(form, name);
    return e ? e->text() : QString();
}

double Value(const QWidget* form, const QString& name) {
    if (const auto* real = FindByName<TEditReal>(form, name))
        return real->Value;
    if (const auto* whole = FindByName<TEditInt>(form, name))
        return whole->Value;
    return NumberOr(RemoveThousandSep(Text(form, name)), 0);
}

void SetText(QWidget* form, const QString& name, const QString& text) {
    if (auto* real = FindByName<TEditReal>(form, name))
        real->SetValue(NumberOr(RemoveThousandSep(text), 0));
    else if (auto* whole = FindByName<TEditInt>(form, name))
        whole->SetValue(int(NumberOr(text, 0)));
    else if (auto* e = FindByName<QLineEdit>(form, name))
        e->setText(text);
}

void SetValue(QWidget* form, const QString& name, double value) {
    if (auto* real = FindByName<TEditReal>(form, name))
        real->SetValue(value);
    else if (auto* whole = FindByName<TEditInt>(form, name))
        whole->SetValue(int(value));
    else if (auto* e = FindByName<QLineEdit>(form, name))
        e->setText(FormatNumber(value, 2));
}

void Clear(QWidget* form, const QString& name) {
    if (FindByName<TEditReal>(form, name) || FindByName<TEditInt>(form, name))
        SetValue(form, name, 0);
    else if (auto* e = FindByName<QLineEdit>(form, name))
        e->clear();
}

void SetShown(QWidget* form, const QString& name, bool shown) {
    if (auto* w = FindByName<QWidget>(form, name))
        w->setVisible(shown);
}

void SetEnabled(QWidget* form, const QString& name, bool enabled) {
    if (auto* w = FindByName<QWidget>(form, name))
        w->setEnabled(enabled);
}

void ClearBlockBoxes(QWidget* form) {
    for (int i = 2; i <= 6; ++i)
        Clear(form, u"edOdos%1"_s.arg(i));
    static const char* const periodBoxes[] = {"edZoneDescr", "edZonePrice", "edSE",
                                              "edSAODescr",  "edSAOPrice",  "edSOPrice",
                                              "edTOPrice",   "edKPrice"};
    for (const char* year : {"2015", "2016", "2018"}) {
        for (const char* box : periodBoxes)
            Clear(form, QLatin1String(box) + QLatin1String(year));
    }
    for (const char* box : {"edZoni", "edTZ", "edSE", "edSAO", "edTSAO", "edSO", "edTO", "edK"})
        Clear(form, QLatin1String(box));
}

} // namespace AddressBoxes
