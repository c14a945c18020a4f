/*
 * Reads the server's file list into a total size, sorts a download by its length, and derives the
 * status texts and gauge percent from UpdateProgress's counters.
 */
#include "UpdateList.h"

#include <QList>
#include <cmath>

#include "platform/base/NumberFormat.h"

namespace {

// Surrounding spaces are ignored; text that is not a number, or a negative number, gives nothing.
std::optional<qint64> WholeNumber(const QByteArray& item) {
    bool ok = false;
    const qint64 n = item.trimmed().toLongLong(&ok);
    if (!ok || n < 0)
        return std::nullopt;
    return n;
}

} // namespace

std::optional<qint64> ParseFileList(const QByteArray& reply) {
    // Every item is followed by "<br/>"; what trails the last one is not an item.
    QList<QByteArray> items;
    // "2<br/>a.exe<br/>100<br/>b.txt<br/>20<br/>" gives the items 2, a.exe, 100, b.txt and 20, so
    // the sum is 120; 5 is the length of "<br/>".
    for (qsizetype from = 0, at = 0; (at = reply.indexOf("<br/>", from)) >= 0; from = at + 5)
        items << reply.mid(from, at - from);
    if (items.isEmpty())
        return std::nullopt;
    const std::optional<qint64> count = WholeNumber(items[0]);
    // The count may not exceed the name and size pairs present; items past the counted pairs are
    // ignored, and a count of 0 gives a sum of 0.
    if (!count || *count > (items.size() - 1) / 2)
        return std::nullopt;
    qint64 sum = 0;
    for (qint64 i = 0; i < *count; ++i) {
        const std::optional<qint64> size = WholeNumber(items[2 + 2 * i]);
        // A sum that would overflow qint64 makes the whole list unreadable.
        if (!size || qAddOverflow(sum, *size, &sum))
            return std::nullopt;
    }
    return sum;
}

DownloadKind ClassifyDownload(qint64 length, qint64 announced) {
    // Exactly 1000 bytes still counts as NoUpdate.
    if (length <= 1000)
        return DownloadKind::NoUpdate;
    return length == announced ? DownloadKind::Installer : DownloadKind::WrongSize;
}

QString UpdateProgress::ReceivedText() const {
    if (ReceivedBytes > TotalBytes)
        return {};
    return QStringLiteral("Παραλήφθησαν ") + FormatNumber(double(ReceivedBytes), 0) +
           QStringLiteral(" Bytes");
}

QString UpdateProgress::TotalText() const {
    if (ReceivedBytes > TotalBytes)
        return {};
    return QStringLiteral("από σύνολο ") + FormatNumber(double(TotalBytes), 0) +
           QStringLiteral(" Bytes");
}

std::optional<int> UpdateProgress::Percent() const {
    if (TotalBytes <= 0)
        return std::nullopt;
    // 1,500 of 6,000 bytes gives 25; lround rounds a half away from zero.
    return int(std::lround(double(ReceivedBytes) / double(TotalBytes) * 100.0));
}
