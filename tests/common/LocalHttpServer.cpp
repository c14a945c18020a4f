/*
 * Serves canned HTTP replies from a QTcpServer on the loopback address. Accept wires each new
 * socket to a handler that gathers bytes until the blank line after the headers, parses the
 * request line and headers, records the request and hands it to Answer. Answer picks the reply set
 * for the path. Partial requests wait in pending_, keyed by socket, until the socket is destroyed.
 * ConfigureServers writes the office's settings file so that the code under test goes to such
 * servers.
 */
#include "LocalHttpServer.h"

#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/TestSupport.h"

namespace test {

LocalHttpServer::LocalHttpServer() {
    // Port 0 lets the system pick a free port; Url reads it back.
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
    connect(&server_, &QTcpServer::newConnection, this, &LocalHttpServer::Accept);
}

QUrl LocalHttpServer::Url() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()));
}

void LocalHttpServer::Set(const QByteArray& path, Reply reply) {
    replies_[path] = std::move(reply);
}

QUrl LocalHttpServer::ClosedPortUrl() {
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    // The port was free a moment ago and nothing listens on it once the probe closes.
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
}

void LocalHttpServer::Accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        // Parented to the server, any socket still open dies with it.
        socket->setParent(this);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Dropping the entry on destruction keeps a freed socket's pointer out of the map.
        connect(socket, &QObject::destroyed, this, [this, socket] { pending_.remove(socket); });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // Requests may come in pieces, so bytes pile up across readyRead calls until
            // "\r\n\r\n" appears.
            QByteArray& data = pending_[socket];
            data += socket->readAll();
            const qsizetype end = data.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // Anything after the headers is ignored. Each line is trimmed below, which also drops
            // its trailing "\r".
            const QList<QByteArray> lines = data.left(end).split('\n');
            data.clear();
            Request request;
            // "GET /a?b=1 HTTP/1.1" gives Target "/a?b=1" and Path "/a".
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.Target = first.value(1);
            request.Path =
                request.Target.left(request.Target.indexOf('?') < 0 ? request.Target.size()
                                                                    : request.Target.indexOf('?'));
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                // A line without a name before its colon is skipped. A repeated header keeps its
                // last value.
                if (colon > 0)
                    request.Headers[lines[i].left(colon).trimmed().toLower()] =
                        lines[i].mid(colon + 1).trimmed();
            }
            Requests << request;
            Answer(socket, request);
        });
    }
}

void LocalHttpServer::Answer(QTcpSocket* socket, const Request& request) {
    // An unset path gets a 404 with the body "not here".
    const Reply reply = replies_.value(request.Path, Reply{404, "not here", false, {}, false});
    if (reply.Silent)
        return;
    // Only 200 says "OK"; every other status says "Other". With CutShort, a 5-byte body is
    // announced as 15 bytes.
    const QByteArray head =
        "HTTP/1.1 " + QByteArray::number(reply.Status) + (reply.Status == 200 ? " OK" : " Other") +
        (reply.Location.isEmpty() ? QByteArray() : "\r\nLocation: " + reply.Location) +
        "\r\nContent-Type: text/html; charset=utf-8" +
        (reply.NoLength ? QByteArray()
                        : "\r\nContent-Length: " +
                              QByteArray::number(reply.Body.size() + (reply.CutShort ? 10 : 0))) +
        "\r\nConnection: close\r\n\r\n";
    if (reply.DripMs <= 0) {
        socket->write(head + reply.Body);
        // disconnectFromHost first waits for the written bytes to go out, so the reply is not cut.
        socket->disconnectFromHost();
        return;
    }
    socket->write(head);
    // Parented to the socket, the timer ends with the connection.
    auto* drip = new QTimer(socket);
    // sent counts the bytes already written, one per tick. A 3-byte body at DripMs 10 takes four
    // ticks, about 40 ms, before the connection is closed.
    connect(drip, &QTimer::timeout, socket, [socket, drip, body = reply.Body, sent = 0]() mutable {
        if (sent >= body.size()) {
            drip->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid(sent++, 1));
    });
    drip->start(reply.DripMs);
}

void ConfigureServers(const TempOffice& office, const QUrl& update, const QUrl& videos) {
    QByteArray ini = "[Servers]\n";
    if (!update.isEmpty())
        ini += "Update=" + update.toEncoded() + "\n";
    if (!videos.isEmpty())
        ini += "Videos=" + videos.toEncoded() + "\n";
    office.WriteFile(QStringLiteral("PARAM/Online.ini"), ini);
}

} // namespace test
