#include "OnlineSettings.h"

#include <QSettings>

#include "platform/base/Paths.h"
#include "platform/services/Http.h"

namespace {

std::optional<QUrl> Server(const char* key) {
    if (!OfficeFileExists(QStringLiteral("PARAM\\Online.ini")))
        return std::nullopt;
    QSettings ini(OfficePath(QStringLiteral("PARAM\\Online.ini")), QSettings::IniFormat);
    const QString text =
        ini.value(QStringLiteral("Servers/") + QLatin1String(key)).toString().trimmed();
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
