#pragma once

#include <QString>

#include "refdata/address/ZoneColumnsRules.h"

class RecordImage;

// The zone's coefficients of a ΦΥΑΑ sheet as its location tab shows them and its record keeps
// them: the three editions' columns and the working values of the valuation date.

namespace FyaaZone {

// The decimals of each quantity's boxes (zone, zone price, SE, SAO, SAO price, SO, TO, K);
// -1 for a text box.
inline constexpr int Decimals[8] = {-1, 0, 3, -1, 4, 3, 3, 2};

// The record's edition (its place in kZoneEditions) of an edition's year column.
int EditionOf(int column);
// The period an edition stands for: "από 01/01/11 έως 20/05/15" …
QString PeriodCaption(int edition);

// A stored text as its box shows it once loaded: a number is read past its thousands dots and
// shown with the box's decimals (empty for 0); a text stays.
QString Shown(int box, const QString& stored);
// The value a number box holds for what it shows.
double ValueOf(const QString& shown);

// Values into the eight texts their boxes show, and back.
void SetTexts(const ZoneValues& v, QString (&texts)[8]);
ZoneValues ValuesOf(const QString (&texts)[8]);

// What Calculate does first on a sheet's location, on its record: the valuation date's
// edition column into the working values, the dated price correction applied (rewriting the
// column's price and TO when it changed them). The working values, as their boxes hold them.
ZoneValues ApplyDate(RecordImage& image, const QString& date);

// Why a sheet placed in a block has no value at the valuation date: the working values of the
// date's period give no zone price (Greek, naming the block, the date and the period). Empty
// for a sheet not placed in a block, or priced.
QString NoZonePrice(const QString& block, const QString& date, const ZoneValues& working);

} // namespace FyaaZone
