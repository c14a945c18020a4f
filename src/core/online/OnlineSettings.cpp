#include "OnlineSettings.h"

#include <QFile>
#include <QSettings>

#include "platform/base/Paths.h"
#include "platform/base/SafeWrite.h"
#include "platform/services/Http.h"

namespace {

const QString kIni = QStringLiteral("PARAM\\Online.ini");

QString StoredAddress(const char* key) {
    if (!OfficeFileExists(kIni))
        return {};
    QSettings ini(OfficePath(kIni), QSettings::IniFormat);
    return ini.value(QStringLiteral("Servers/") + QLatin1String(key)).toString().trimmed();
}

// The file's lines with the [Servers] keys given set (an empty value drops the key).
QStringList WithServers(QStringList lines, const QList<std::pair<QString, QString>>& keys) {
    const auto isSection = [](const QString& line) {
        return line.trimmed().startsWith(QLatin1Char('['));
    };
    qsizetype section = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed() == QLatin1String("[Servers]"))
            section = i;
    }
    if (section < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        lines << QStringLiteral("[Servers]");
        section = lines.size() - 1;
    }
    qsizetype end = section + 1;
    while (end < lines.size() && !isSection(lines[end]))
        ++end;
    for (const auto& [key, value] : keys) {
        const QString prefix = key + QLatin1Char('=');
        for (qsizetype i = end - 1; i > section; --i) {
            if (lines[i].contains(QLatin1Char('=')) &&
                lines[i].section(QLatin1Char('='), 0, 0).trimmed() == key) {
                lines.removeAt(i);
                --end;
            }
        }
        if (!value.isEmpty()) {
            qsizetype at = end; // before the blank lines that end the section
            while (at > section + 1 && lines[at - 1].trimmed().isEmpty())
                --at;
            // Quoted, so that a comma or semicolon in the address stays part of it.
            lines.insert(at, prefix + QLatin1Char('"') + value + QLatin1Char('"'));
            ++end;
        }
    }
    return lines;
}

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

OnlineAddresses ReadOnlineAddresses() {
    return {StoredAddress("Update"), StoredAddress("Videos")};
}

bool SaveOnlineAddresses(const OnlineAddresses& addresses, QString* error) {
    const QString update = addresses.Update.trimmed();
    const QString videos = addresses.Videos.trimmed();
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
    QStringList lines;
    if (OfficeFileExists(kIni)) {
        QFile file(OfficePath(kIni));
        if (file.open(QIODevice::ReadOnly))
            lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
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
    url.setQuery(encodedQuery.isEmpty() ? QString() : encodedQuery, QUrl::StrictMode);
    url.setFragment(QString());
    return url;
}
