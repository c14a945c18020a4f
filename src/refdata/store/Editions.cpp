#include "Editions.h"

#include "refdata/store/RefTables.h"

namespace {
const QString kLast2015 = QStringLiteral("2015/05/20");
const QString kLast2016 = QStringLiteral("2018/12/31");
} // namespace

QString DataFolderForDate(qint32 programCode, const QString& date) {
    const QString base =
        date > kLast2015 ? QStringLiteral("DBCnst16\\") : QStringLiteral("DBCnst11\\");
    return base + DimosCodeStr(programCode);
}

int EditionForDate(const QString& date) {
    if (date <= kLast2015)
        return 2015;
    return date <= kLast2016 ? 2016 : 2018;
}

QString ZonesTableOfEdition(int edition) {
    switch (edition) {
    case 2015:
        return refnames::Zones2015;
    case 2016:
        return refnames::Zones2016;
    default:
        return refnames::Zones2018;
    }
}

QString ZonesTableForDate(const QString& date) {
    return ZonesTableOfEdition(EditionForDate(date));
}

QString DimosCodeStr(qint32 code) {
    const QString s = QString::number(code);
    return s.size() < 4 ? s.rightJustified(4, QLatin1Char('0')) : s;
}
