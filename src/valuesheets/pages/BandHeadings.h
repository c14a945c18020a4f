#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The headings of a table's bands, written from the bounds the calculation splits at, so the
// page says what the computation does. Band headings are ours, not the official captions.

// Which band a bound belongs to: the band above it ("1,5 ≤ Σ.Ε. < 3") or the band below it
// ("0,40 < Σ.Α.Ο. ≤ 1,00").
enum class BoundGoes { Above, Below };

// The headings of the bands of a measure ("Σ.Ε.") split at the bounds, rising and written as
// printed ("1,5"): n bounds make n + 1 bands, the first open below and the last open above.
// A no-break space ties each sign to the bound after it, so a heading wraps before the sign.
QStringList BandHeadings(const QString& measure, const QStringList& bounds, BoundGoes side);

// The headings of age bands in whole years, each bound the last year of its band: {5, 10}
// gives "1 - 5 χρόνια", "6 - 10 χρόνια", "11 χρόνια και άνω".
QStringList YearBandHeadings(const QList<int>& lastYears);
