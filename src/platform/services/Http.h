#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

// GET requests to the maker's web server. The request waits on the user-interface thread, as
// the program's steps expect a reply before they go on, but never past its time-outs.

struct HttpTimeouts {
    int ConnectMs = 5000; // until the request is on its way (connection and TLS)
    int ReadMs = 3000;    // from then on, the longest silence between two pieces of the reply
};

struct HttpReply {
    int Status = 0;  // the HTTP status, 0 when none arrived
    QByteArray Body; // the reply's bytes
    QString Error;   // empty when the exchange itself went through
    // A reply is used only with status 200.
    bool Ok() const { return Error.isEmpty() && Status == 200; }
};

class IHttp {
public:
    virtual ~IHttp() = default;
    // Bytes of the reply's body received so far, reported as they arrive.
    using Progress = std::function<void(qint64 received)>;
    virtual HttpReply Get(const QUrl& url, const HttpTimeouts& timeouts,
                          const Progress& progress = {}) = 0;
};

IHttp& Http();
// Replaces the service (tests); nullptr puts the real one back. The caller keeps ownership.
void SetHttp(IHttp* http);

// An address the program may ask at all: HTTPS, or plain HTTP to a loopback address (a server
// on this machine, as the tests run).
bool IsAllowedServerUrl(const QUrl& url);

// The real service: Qt's network access, no proxy, no redirects followed (a redirect is not a
// 200 and so not used), the accept header and agent text the maker's server expects.
class QtHttp : public IHttp {
public:
    HttpReply Get(const QUrl& url, const HttpTimeouts& timeouts,
                  const Progress& progress = {}) override;
};
