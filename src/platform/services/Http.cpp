#include "Http.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

IHttp* g_override = nullptr;

} // namespace

IHttp& Http() {
    static QtHttp real;
    return g_override ? *g_override : real;
}

void SetHttp(IHttp* http) {
    g_override = http;
}

bool IsAllowedServerUrl(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    // Plain HTTP never leaves the machine: only a literal loopback address (the tests' own
    // server) may be asked without TLS.
    return scheme == QLatin1String("http") && QHostAddress(url.host()).isLoopback();
}

HttpReply QtHttp::Get(const QUrl& url, const HttpTimeouts& timeouts, const Progress& progress) {
    HttpReply out;
    if (!IsAllowedServerUrl(url)) {
        out.Error = QStringLiteral("Η διεύθυνση δεν επιτρέπεται (μόνο https)");
        return out;
    }
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QByteArrayLiteral("Mozilla/3.0 (compatible; Indy Library)"));

    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&watchdog, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    // The connect time-out runs until the request has gone out; then the read time-out,
    // started again by every piece of the reply.
    const auto reading = [&] { watchdog.start(timeouts.ReadMs); };
    QObject::connect(reply, &QNetworkReply::requestSent, &loop, reading);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, reading);
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
        reading();
        if (progress)
            progress(received);
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    watchdog.start(timeouts.ConnectMs);
    // Paints go on while the request waits; clicks and keys wait for its end, so nothing
    // starts a second request meanwhile.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    watchdog.stop();

    out.Status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A status other than 200 is an answer, given to the caller; a broken exchange (refused,
    // reset, cut short) is an error whatever status came first.
    const int error = reply->error();
    const bool statusError = (error >= 201 && error < 300) || (error >= 401 && error < 500);
    if (timedOut)
        out.Error = QStringLiteral("Λήξη χρόνου αναμονής");
    else if (error != QNetworkReply::NoError && !statusError)
        out.Error = reply->errorString();
    else
        out.Body = reply->readAll();
    reply->disconnect();
    delete reply;
    return out;
}
