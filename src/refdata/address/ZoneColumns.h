#pragma once

#include <QString>
#include <array>
#include <functional>

#include "core/widgets/FinishedDialog.h"

#include "refdata/address/ZoneColumnsRules.h"
#include "refdata/store/Editions.h"
#include "refdata/zone/SqrsRules.h"

class QWidget;

// A value sheet's zone coefficients: the eight working boxes and a column of the eight for each
// edition of the zone prices (kZoneEditions, by its year), reached on the sheet by name without
// regard to case. A valuation date fills the column of its edition (EditionForDate).

// The period keys of the editions other than the column's, in the list's order.
std::array<QString, 2> RecalcKeysForColumn(int column);
// The column a period key fills: its edition's year ("2019" fills 2018).
int ZoneColumnOfKey(const QString& key);

// The eight boxes of a column, or of the working values (column 0), in the order zone name,
// zone price, ΣΕ, ΣΑΟ code, ΣΑΟ value, ΣΟ, TO, Κ.
std::array<QString, 8> ZoneBoxNames(int column);

// The block dialog's texts as the sheet's values, each read as the dialog reads it
// (ReadResultNumber); an empty text is 0.
ZoneValues ZoneValuesOfTexts(const SqrTexts& t);

// The block dialog's numbers (its texts when accepted) go into the sheet's working boxes and
// the column given (TakeDialogResults): its accepting command stops at one that a box of the
// sheet cannot hold, in the dialog's box of the same name, which the message names by its label.
void HandZoneResultsOn(FinishedDialog& dialog, const std::function<SqrTexts()>& texts,
                       QWidget* form, int column);

ZoneValues ReadZoneBoxes(const QWidget* form, int column);
void WriteZoneBoxes(QWidget* form, int column, const ZoneValues& v);
void ClearZoneBoxes(QWidget* form, int column);

// The valuation date's column into the working values. A column whose zone is under a dated
// price correction takes the price in force at that date (and its T.O. again), unless the
// price in it was typed by the user. The date defaults to the open act's valuation date.
void ApplyZoneYearColumn(QWidget* form);
void ApplyZoneYearColumn(QWidget* form, const QString& date);

// The street labels lbOdos1 to lbOdos6 blue where a property frontage is ticked, black elsewhere;
// only once the open ΦΥΑΑ record holds a block code.
void ColorOdosLabels(QWidget* form, const TProsopsFlags& flags);

// The text of a sheet's edit, and a float edit's value; a missing control reads empty or 0.
QString SheetText(const QWidget* form, const QString& name);
void SetSheetText(QWidget* form, const QString& name, const QString& text);
// A hidden code box as a whole number; 0 when it holds none.
qint32 SheetCode(const QWidget* form, const QString& name);
void ShowSheetGroups(QWidget* form, const QStringList& names, bool visible);
