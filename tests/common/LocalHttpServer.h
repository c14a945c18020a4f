#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QTcpServer>
#include <QUrl>

namespace test {

class TempOffice;

// A small HTTP server on 127.0.0.1, in the test's own thread, for the requests to the maker's
// server. Each path (the query aside) gets the reply set for it, any other a 404; every request
// is written down. It answers while the test's code waits in its local event loop.
class LocalHttpServer : public QObject {
public:
    struct Reply {
        int Status = 200;
        QByteArray Body;
        bool Silent = false;   // reads the request and never answers
        QByteArray Location;   // a redirect's target
        bool CutShort = false; // announces more than the body and closes after it
        int DripMs = 0;        // sends the body one byte every so many milliseconds
        bool NoLength = false; // announces no length: the body ends when the connection does
    };
    struct Request {
        QByteArray Target; // path and query, as sent
        QByteArray Path;
        QMap<QByteArray, QByteArray> Headers; // names in lower case
    };

    LocalHttpServer();

    // "http://127.0.0.1:<port>".
    QUrl Url() const;
    void Set(const QByteArray& path, Reply reply);

    QList<Request> Requests;

    // An address on 127.0.0.1 that nothing listens on.
    static QUrl ClosedPortUrl();

private:
    void Accept();
    void Answer(class QTcpSocket* socket, const Request& request);

    QTcpServer server_;
    QMap<QByteArray, Reply> replies_;
    QMap<class QTcpSocket*, QByteArray> pending_; // what each connection has sent so far
};

// Points the office's "PARAM\Online.ini" at these servers; an empty address leaves its line
// out.
void ConfigureServers(const TempOffice& office, const QUrl& update, const QUrl& videos);

} // namespace test
