/*
 * Resolves a valuation date to an entry of kZoneEditions by comparing "yyyy/mm/dd" text, then
 * derives the folder, year and zones table from that entry.
 */
#include "Editions.h"

const ZoneEdition& ZoneEditionForDate(const QString& date) {
    for (const ZoneEdition& e : kZoneEditions) {
        // Example: "2016/03/01" is past "2015/05/20" but not past "2018/12/31", so it takes the
        // 2016 edition. The last entry's empty date accepts any date.
        if (*e.lastDate == u'\0' || date <= QStringView(e.lastDate))
            return e;
    }
    return kZoneEditions.back();
}

QString DataFolderForDate(qint32 programCode, const QString& date) {
    return QString::fromUtf16(ZoneEditionForDate(date).dataFolder) + u'\\' +
           DimosCodeStr(programCode);
}

int EditionForDate(const QString& date) {
    return ZoneEditionForDate(date).year;
}

QStringView ZonesTableViewOfEdition(int edition) {
    for (const ZoneEdition& e : kZoneEditions) {
        if (e.year == edition)
            return QStringView(e.zonesTable);
    }
    return QStringView(kZoneEditions.back().zonesTable);
}

QString ZonesTableOfEdition(int edition) {
    return ZonesTableViewOfEdition(edition).toString();
}

QString ZonesTableForDate(const QString& date) {
    return QString::fromUtf16(ZoneEditionForDate(date).zonesTable);
}

QString DimosCodeStr(qint32 code) {
    const QString s = QString::number(code);
    // 94 becomes "0094"; 12345 stays "12345".
    return s.size() < 4 ? s.rightJustified(4, QLatin1Char('0')) : s;
}
