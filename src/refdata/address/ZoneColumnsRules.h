#pragma once

#include <QString>

// The zone coefficients of a value sheet as values, without the sheet: what the sheet's
// boxes and its record both hold (ZoneColumns.h reaches the boxes).

// The eight quantities in the order zone name, zone price, ΣΕ, ΣΑΟ code, ΣΑΟ value, ΣΟ, TO, Κ.
struct ZoneValues {
    QString Zone;
    double TZ = 0, SE = 0;
    QString SAO;
    double TSAO = 0, SO = 0, TO = 0, K = 0;
};

// The edition column's values at the date (yyyy/mm/dd): a zone under a dated price correction
// takes the price in force at that date (and its T.O. again), unless the price in the column
// was typed by the user. municipality is the sheet's municipality code. True when the price
// changed.
bool ApplyDatedPrice(ZoneValues& v, int column, qint32 municipality, const QString& date);
