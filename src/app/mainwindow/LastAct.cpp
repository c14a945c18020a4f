/*
 * Reads the act last opened from LastPraxi.ini. A missing file gives nothing; otherwise the first
 * two lines become the date and the id.
 */
#include "LastAct.h"

#include "platform/base/FileSafety.h"
#include "platform/base/Paths.h"

std::optional<LastAct> ReadLastAct() {
    const FileBytes file = ReadRegularFileOrSay(OfficePath(QStringLiteral("LastPraxi.ini")));
    if (file.missing)
        return std::nullopt;
    LastAct last;
    const QList<QByteArray> lines = file.bytes.split('\n');
    const auto line = [&lines](int n) {
        // Each line is trimmed, so a carriage return or spaces at its ends drop.
        return n < lines.size() ? QString::fromUtf8(lines[n]).trimmed() : QString();
    };
    last.CrDate = line(0);
    last.IlvaroID = line(1);
    return last;
}
