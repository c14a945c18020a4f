#include "LastAct.h"

#include <QFile>

#include "platform/base/Paths.h"

std::optional<LastAct> ReadLastAct() {
    QFile f(OfficePath(QStringLiteral("LastPraxi.ini")));
    if (!f.exists())
        return std::nullopt;
    LastAct last;
    if (!f.open(QIODevice::ReadOnly))
        return last;
    const auto line = [&f] {
        if (f.atEnd())
            return QString();
        return QString::fromUtf8(f.readLine()).trimmed();
    };
    last.CrDate = line();
    last.IlvaroID = line();
    return last;
}
