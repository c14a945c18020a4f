#pragma once

#include <QString>
#include <array>

// Which reference files a municipality and a valuation date lead to. Dates are "yyyy/mm/dd"
// and compare as text, so an empty date counts as the earliest.

// One edition of the zone prices. The sheets keep one column of coefficients per edition, in
// this list's order, named by its year.
struct ZoneEdition {
    int year;                   // the column: 2015, 2016, 2018
    const char16_t* lastDate;   // the last valuation date it serves; empty while in force
    const char16_t* dataFolder; // of the municipalities' blocks and streets
    const char16_t* zonesTable;
    // A date's year that the edition serves, naming its price period when the other periods
    // of a sheet are computed again.
    const char16_t* periodKey;
    const char16_t* caption; // the period as the sheet shows it
};

inline constexpr std::array<ZoneEdition, 3> kZoneEditions{{
    {2015, u"2015/05/20", u"DBCnst11", u"DBCnst11\\Zones.DB", u"2015",
     u"από 01/01/11 έως 20/05/15"},
    {2016, u"2018/12/31", u"DBCnst16", u"DBCnst16\\Zones.DB", u"2016",
     u"από 21/05/15 έως 31/12/18"},
    {2018, u"", u"DBCnst16", u"DBCnst16\\Zones_2018.DB", u"2019", u"μετά την 01/01/19"},
}};

// The edition in force at a date.
const ZoneEdition& ZoneEditionForDate(const QString& date);

// The municipality's data folder of the edition in force: "DBCnst11\0094" up to 2015/05/20,
// "DBCnst16\0094" after it; no trailing "\".
QString DataFolderForDate(qint32 programCode, const QString& date);

// The edition in force, by the year column of the sheets it fills: 2015 up to 2015/05/20,
// 2016 up to 2018/12/31, 2018 later.
int EditionForDate(const QString& date);

// The zones table of an edition (2015, 2016 or 2018; any other year: the latest):
// "DBCnst11\Zones.DB", "DBCnst16\Zones.DB", "DBCnst16\Zones_2018.DB".
QString ZonesTableOfEdition(int edition);
// The same without a copy, for a comparison.
QStringView ZonesTableViewOfEdition(int edition);
QString ZonesTableForDate(const QString& date);

// A municipality code as the four-digit text of folders and maps ("0007"); longer codes are
// written in full.
QString DimosCodeStr(qint32 code);
