#include <QElapsedTimer>
#include <gtest/gtest.h>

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

TEST(Http, GivesUpWithinItsTimeOuts) {
    test::LocalHttpServer server;
    server.Set("/silent", {200, {}, true, {}});
    QElapsedTimer elapsed;

    elapsed.start();
    HttpReply reply = QtHttp().Get(test::LocalHttpServer::ClosedPortUrl(), {5000, 3000});
    EXPECT_FALSE(reply.Ok());
    EXPECT_FALSE(reply.Error.isEmpty());
    EXPECT_LT(elapsed.elapsed(), 5000);

    // Connected, asked, and no answer: the read time-out ends it.
    elapsed.start();
    reply = QtHttp().Get(At(server, QStringLiteral("/silent")), {5000, 300});
    EXPECT_FALSE(reply.Ok());
    EXPECT_FALSE(reply.Error.isEmpty());
    EXPECT_GE(elapsed.elapsed(), 250);
    EXPECT_LT(elapsed.elapsed(), 3000);
    EXPECT_EQ(server.Requests.size(), 1);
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
    QElapsedTimer elapsed;
    elapsed.start();
    const HttpReply reply = QtHttp().Get(QUrl(QStringLiteral("http://server.example/")), {});
    EXPECT_FALSE(reply.Ok());
    EXPECT_FALSE(reply.Error.isEmpty());
    EXPECT_LT(elapsed.elapsed(), 500);
}
