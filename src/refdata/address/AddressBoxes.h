#pragma once

#include <QString>

class QWidget;

// The address procedures reach a sheet's boxes by name (without regard to case), as the sheets
// of every kind carry them; texts and groups through ZoneColumns' helpers. A box the form lacks is
// passed over: a Κ sheet has no map, a land sheet no street.
namespace AddressBoxes {

// A float or integer edit's value; any other edit's text read as a number; 0 when absent.
double Value(const QWidget* form, const QString& name);
void SetText(QWidget* form, const QString& name, const QString& text);
// Through the float edit's setter, so the box shows the number with its decimals.
void SetValue(QWidget* form, const QString& name, double value);
// An edit empty, a float edit 0 (which shows empty).
void Clear(QWidget* form, const QString& name);
void SetEnabled(QWidget* form, const QString& name, bool enabled);

// The street names 2 to 6, the eight working values and the three periods' 24 boxes.
void ClearBlockBoxes(QWidget* form);

} // namespace AddressBoxes
