#pragma once

#include <QString>

// Which reference files a municipality and a valuation date lead to. Dates are "yyyy/mm/dd"
// and compare as text, so an empty date counts as the earliest.

// The municipality's data folder of the edition in force: "DBCnst11\0094" up to 2015/05/20,
// "DBCnst16\0094" after it; no trailing "\".
QString DataFolderForDate(qint32 programCode, const QString& date);

// The edition in force, by the year column of the sheets it fills: 2015 up to 2015/05/20,
// 2016 up to 2018/12/31, 2018 later.
int EditionForDate(const QString& date);

// The zones table of an edition (2015, 2016 or 2018): "DBCnst11\Zones.DB",
// "DBCnst16\Zones.DB", "DBCnst16\Zones_2018.DB".
QString ZonesTableOfEdition(int edition);
QString ZonesTableForDate(const QString& date);

// A municipality code as the four-digit text of folders and maps ("0007"); longer codes are
// written in full.
QString DimosCodeStr(qint32 code);
