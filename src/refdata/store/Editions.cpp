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

QString ZonesTableForDate(const QString& date) {
    if (date <= kLast2015)
        return refnames::Zones2015;
    return date <= kLast2016 ? refnames::Zones2016 : refnames::Zones2018;
}

QString DimosCodeStr(qint32 code) {
    const QString s = QString::number(code);
    return s.size() < 4 ? s.rightJustified(4, QLatin1Char('0')) : s;
}
