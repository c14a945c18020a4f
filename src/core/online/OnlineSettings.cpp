/*
 * Reads and writes the [Servers] section of the office's Online.ini and turns its addresses into
 * server URLs. StoredAddresses parses the whole file on each call, so ReadOnlineAddresses,
 * UpdateServer and VideoServer see the file as it is on disk at that moment. SaveOnlineAddresses
 * checks both addresses, reads the existing lines, sets the Update and Videos keys with
 * WithServers and writes the whole text back through WriteFileSafely. ServerPage builds each
 * request's address below a configured server.
 */
#include "OnlineSettings.h"

#include <QHash>

#include "platform/base/FileSafety.h"
#include "platform/base/Paths.h"
#include "platform/base/SafeWrite.h"
#include "platform/services/Http.h"

namespace {

const QString kIni = QStringLiteral("PARAM\\Online.ini");

// The addresses of the file's [Servers] section by key, quotes taken off; a key written twice
// keeps its last value.
QHash<QString, QString> StoredAddresses() {
    QHash<QString, QString> out;
    const FileBytes file = ReadRegularFileOrSay(OfficePath(kIni));
    bool inServers = false;
    // Splitting on '\n' leaves a '\r' at the end of Windows lines; trimmed() takes it off together
    // with spaces.
    for (const QString& raw : QString::fromUtf8(file.bytes).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Every section header switches the state, so only lines from "[Servers]" up to the
            // next header are read.
            inServers = line == QLatin1String("[Servers]");
            continue;
        }
        if (!inServers || line.startsWith(QLatin1Char(';')) || !line.contains(QLatin1Char('=')))
            continue;
        QString value = line.section(QLatin1Char('='), 1).trimmed();
        // The size test keeps a lone '"' from counting as both the opening and the closing quote.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) &&
            value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2).trimmed();
        out.insert(line.section(QLatin1Char('='), 0, 0).trimmed(), value);
    }
    return out;
}

QString StoredAddress(const char* key) {
    return StoredAddresses().value(QLatin1String(key));
}

// The file's lines with the [Servers] keys given set (an empty value drops the key).
QStringList WithServers(QStringList lines, const QList<std::pair<QString, QString>>& keys) {
    const auto isSection = [](const QString& line) {
        return line.trimmed().startsWith(QLatin1Char('['));
    };
    // With more than one "[Servers]" line the last one is the section edited, the same one whose
    // keys win when reading.
    qsizetype section = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed() == QLatin1String("[Servers]"))
            section = i;
    }
    // A file without the section gets it appended, after a blank line when the last line has text.
    if (section < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        lines << QStringLiteral("[Servers]");
        section = lines.size() - 1;
    }
    // end becomes the index of the next header or the list's size, so the section's lines are
    // section+1 to end-1.
    qsizetype end = section + 1;
    while (end < lines.size() && !isSection(lines[end]))
        ++end;
    for (const auto& [key, value] : keys) {
        const QString prefix = key + QLatin1Char('=');
        // Walking backwards keeps the indices not yet visited valid after removeAt; every line
        // with the key goes, duplicates too, and end shrinks with each.
        for (qsizetype i = end - 1; i > section; --i) {
            if (lines[i].contains(QLatin1Char('=')) &&
                lines[i].section(QLatin1Char('='), 0, 0).trimmed() == key) {
                lines.removeAt(i);
                --end;
            }
        }
        if (!value.isEmpty()) {
            qsizetype at = end; // before the blank lines that end the section
            // For ["[Servers]", "Videos=\"x\"", "", "[Other]"], end is 3 and at stops at 2, so the
            // new key goes straight after the last key.
            while (at > section + 1 && lines[at - 1].trimmed().isEmpty())
                --at;
            // Quoted, so that a comma or semicolon in the address stays part of it.
            lines.insert(at, prefix + QLatin1Char('"') + value + QLatin1Char('"'));
            // end grows so that the next key is still looked for and placed inside the section.
            ++end;
        }
    }
    return lines;
}

// A missing or empty value gives nothing silently; only an address that fails IsAllowedServerUrl
// is logged.
std::optional<QUrl> Server(const char* key) {
    const QString text = StoredAddress(key);
    if (text.isEmpty())
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    if (!IsAllowedServerUrl(url)) {
        qWarning("PARAM\\Online.ini: the %s address is not an https address; not used", key);
        return std::nullopt;
    }
    return url;
}

} // namespace

// Both values come from one reading of the file.
OnlineAddresses ReadOnlineAddresses() {
    const QHash<QString, QString> stored = StoredAddresses();
    return {stored.value(QStringLiteral("Update")), stored.value(QStringLiteral("Videos"))};
}

bool SaveOnlineAddresses(const OnlineAddresses& addresses, QString* error) {
    const QString update = addresses.Update.trimmed();
    const QString videos = addresses.Videos.trimmed();
    // An empty address passes the check, since it only removes its key.
    for (const QString& text : {update, videos}) {
        // A quote or backslash could not be read back as written.
        const bool plain = !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\\'));
        if (!text.isEmpty() && (!plain || !IsAllowedServerUrl(QUrl(text, QUrl::StrictMode)))) {
            if (error)
                *error = QStringLiteral("Η διεύθυνση «%1» δεν είναι έγκυρη. Δώστε μια διεύθυνση "
                                        "που αρχίζει με https://.")
                             .arg(text);
            return false;
        }
    }
    // A file that is there but cannot be read is not written over: its other lines would go.
    const FileBytes file = ReadRegularFile(OfficePath(kIni));
    if (!file.error.isEmpty()) {
        if (error)
            *error = file.error;
        return false;
    }
    QStringList lines;
    // Without a readable file the lines start empty and WithServers builds the section alone.
    if (file.Read()) {
        lines = QString::fromUtf8(file.bytes).split(QLatin1Char('\n'));
        // A final newline leaves an empty last item after the split; dropping it keeps the newline
        // added when writing from piling up a blank line on each save.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
    }
    lines = WithServers(lines,
                        {{QStringLiteral("Update"), update}, {QStringLiteral("Videos"), videos}});
    return WriteFileSafely(OfficePathForWrite(kIni),
                           (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), error);
}

std::optional<QUrl> UpdateServer() {
    return Server("Update");
}

std::optional<QUrl> VideoServer() {
    return Server("Videos");
}

QUrl ServerPage(const QUrl& server, const QString& path, const QString& encodedQuery) {
    QUrl url = server;
    QString base = server.path();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + path);
    // An empty query is passed as a null QString, which clears the query entirely instead of
    // leaving a bare '?'.
    url.setQuery(encodedQuery.isEmpty() ? QString() : encodedQuery, QUrl::StrictMode);
    url.setFragment(QString());
    return url;
}
