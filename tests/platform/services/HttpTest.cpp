#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "common/RecordingHttp.h"
#include "common/LocalHttpServer.h"
#include "common/TestSupport.h"
#include "platform/services/Http.h"

namespace {

QUrl At(const test::LocalHttpServer& server, const QString& pathAndQuery) {
    return QUrl(server.Url().toString() + pathAndQuery);
}

} // namespace

TEST(Http, SendsTheServersHeadersAndGivesTheBody) {
    test::LocalHttpServer server;
    server.Set("/page.php", {200, QByteArray(100000, 'x'), false, {}});
    qint64 lastProgress = 0;
    const HttpReply reply = QtHttp().Get(At(server, QStringLiteral("/page.php?app=2")), {},
                                         [&](qint64 received) { lastProgress = received; });
    EXPECT_TRUE(reply.Ok()) << reply.Error.toStdString();
    EXPECT_EQ(reply.Body, QByteArray(100000, 'x'));
    EXPECT_EQ(lastProgress, 100000);
    ASSERT_EQ(server.Requests.size(), 1);
    EXPECT_EQ(server.Requests[0].Target, "/page.php?app=2");
    EXPECT_EQ(server.Requests[0].Headers.value("accept"), "text/html, */*");
    EXPECT_EQ(server.Requests[0].Headers.value("user-agent"),
              "Mozilla/3.0 (compatible; Indy Library)");
}

TEST(Http, OnlyAStatusOf200IsUsed) {
    test::LocalHttpServer server;
    server.Set("/elsewhere", {200, "followed", false, {}});
    for (const int status : {201, 204, 302, 404, 500}) {
        SCOPED_TRACE(status);
        server.Requests.clear();
        server.Set("/page", {status, "body", false, "/elsewhere"});
        const HttpReply reply = QtHttp().Get(At(server, QStringLiteral("/page")), {});
        EXPECT_EQ(reply.Status, status);
        EXPECT_FALSE(reply.Ok());
        EXPECT_EQ(server.Requests.size(), 1); // a redirect is not followed
    }
}

TEST(Http, AReplyCutShortIsNotUsed) {
    test::LocalHttpServer server;
    server.Set("/short", {200, QByteArray(3000, 'i'), false, {}, true});
    const HttpReply reply = QtHttp().Get(At(server, QStringLiteral("/short")), {});
    EXPECT_FALSE(reply.Ok());
    EXPECT_FALSE(reply.Error.isEmpty());
}

// A time-out is shown waited by a lower bound on the time; that the exchange ended by it, by its
// error. An upper bound, where one tells the time-outs apart, lies far above the time-out it
// means and far below the one it must not be.
TEST(Http, GivesUpWithinItsTimeOuts) {
    test::LocalHttpServer server;
    server.Set("/silent", {200, {}, true, {}});

    // Nothing listens: refused at once, no time-out waited.
    HttpReply reply = QtHttp().Get(test::LocalHttpServer::ClosedPortUrl(), {5000, 3000});
    EXPECT_FALSE(reply.Ok());
    EXPECT_FALSE(reply.Error.isEmpty());
    EXPECT_NE(reply.Error, test::kHttpTimedOut);

    // Connected, asked, and no answer: the read time-out ends it, long before the connect
    // time-out would.
    QElapsedTimer elapsed;
    elapsed.start();
    reply = QtHttp().Get(At(server, QStringLiteral("/silent")), {600000, 300});
    EXPECT_EQ(reply.Error, test::kHttpTimedOut);
    EXPECT_GE(elapsed.elapsed(), 250);
    EXPECT_LT(elapsed.elapsed(), 60000);
    EXPECT_EQ(server.Requests.size(), 1);
}

// A server that drips a byte at a time inside the read time-out is still given up once the
// connect and read time-outs together have passed, long before the last byte.
TEST(Http, TheWholeExchangeEndsByTheSumOfItsTimeOuts) {
    test::LocalHttpServer server;
    server.Set("/drip", {200, QByteArray(2000, 'd'), false, {}, false, 100}); // 200 s in all
    QElapsedTimer elapsed;
    elapsed.start();
    const HttpReply reply = QtHttp().Get(At(server, QStringLiteral("/drip")), {500, 2000});
    EXPECT_EQ(reply.Error, test::kHttpTimedOut);
    EXPECT_GE(elapsed.elapsed(), 2300); // a coarse timer may end 5 % early
    EXPECT_LT(elapsed.elapsed(), 60000);
}

// A reply longer than the request's limit fails like any failed request, and is stopped as soon
// as it passes the limit, not held whole: by the length it announces, or as it arrives when it
// announces none.
TEST(Http, AReplyPastItsSizeLimitFails) {
    test::LocalHttpServer server;
    const QByteArray big(3 << 20, 'b');
    server.Set("/list", {200, big, false, {}});
    server.Set("/unannounced", {200, big, false, {}, false, 0, true});
    server.Set("/exact", {200, QByteArray(5000, 'e'), false, {}});

    for (const QString& path : {QStringLiteral("/list"), QStringLiteral("/unannounced")}) {
        SCOPED_TRACE(path.toStdString());
        const HttpReply reply = QtHttp().Get(At(server, path), {});
        EXPECT_FALSE(reply.Ok());
        EXPECT_FALSE(reply.Error.isEmpty());
        EXPECT_TRUE(reply.Body.isEmpty());
    }
    HttpReply reply;

    HttpLimits limits;
    limits.MaxBytes = 5000;
    reply = QtHttp().Get(At(server, QStringLiteral("/exact")), limits);
    EXPECT_TRUE(reply.Ok()) << reply.Error.toStdString();
    limits.MaxBytes = 4999;
    reply = QtHttp().Get(At(server, QStringLiteral("/exact")), limits);
    EXPECT_FALSE(reply.Ok());
    EXPECT_FALSE(reply.Error.isEmpty());
}

TEST(Http, AsksOnlyHttpsOrThisMachine) {
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://server.example/versions", true},
        {"HTTPS://server.example:8443", true},
        {"http://127.0.0.1:8080", true},
        {"http://[::1]:8080", true},
        {"http://localhost:8080", false}, // a name could resolve anywhere
        {"http://server.example", false},
        {"http://192.168.1.10", false},
        {"ftp://127.0.0.1", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(IsAllowedServerUrl(QUrl(QString::fromLatin1(c.url))), c.allowed);
    }
    // The service itself refuses, before any connection.
    const HttpReply reply = QtHttp().Get(QUrl(QStringLiteral("http://server.example/")), {});
    EXPECT_FALSE(reply.Ok());
    EXPECT_EQ(reply.Error, QStringLiteral("Η διεύθυνση δεν επιτρέπεται (μόνο https)"));
}
