#pragma once

#include <QString>

#include "platform/record/RecordImage.h"

// The part of a ΦΥΑΑ image that belongs to the property's place besides the location block
// (which the zone procedures keep in CurFyaa): the place's names and streets, the zone's three
// editions, the frontage flags and the codes. The location tab keeps it; a sheet's own block
// never touches it.

namespace FyaaPlace {

// Copies those areas from one ΦΥΑΑ image into another; the other bytes stay.
void Copy(const RecordImage& from, RecordImage& to);

// Writes the place's names, main street (30 characters) and number (3 characters) into the
// location block as well, from their whole copies.
void WriteLocationCopies(RecordImage& image);

// The zone edition the valuation date ("yyyy/mm/dd") takes: 0 up to 2015/05/20, 1 up to
// 2018/12/31, 2 after.
int EditionOfDate(const QString& calcDate);

// The zone's working coefficients, each rounded as its box shows it.
struct ZoneValues {
    QString Zoni;
    double TZ = 0, SE = 0;
    QString SAO;
    double TSAO = 0, SO = 0, TO = 0, K = 0;
};
inline constexpr int ZoneDecimals[8] = {-1, 0, 3, -1, 4, 3, 3, 2}; // -1: a text

// The edition the date takes, read from the image's zone history.
ZoneValues ZoneValuesOf(const RecordImage& image, const QString& calcDate);

} // namespace FyaaPlace
