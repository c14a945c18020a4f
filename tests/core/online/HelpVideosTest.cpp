/*
 * Tests the help video list: how the server's reply is cut into lines and parsed into title and
 * code, how the list and page addresses are built, and how the main window's video panel is
 * filled. The fixture builds a hidden, fixed-width panel inside a window, sets only the video
 * server to a local HTTP server, and resets the start-up notice so each test can show its own
 * failure. The panel tests call ServerHelpVideos::LoadHelpVideos. They then read the numbered
 * captions, the grid, the requests the server recorded and the scripted prompts.
 */
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "common/CountingHttp.h"
#include "common/RecordingHttp.h"
#include "common/LocalHttpServer.h"
#include "common/TestSupport.h"
#include "core/online/HelpVideoList.h"
#include "core/online/HelpVideos.h"
#include "core/online/UpdateCheck.h"
#include "platform/base/ObjectNames.h"

namespace {

// The list is requested from this path; the request adds the query app=2.
const QByteArray kListPath = "/pcdata/videodata/getvideodata.php";
// End of the message for a line that cannot be read; the line's number and text come before it, as
// in "2-" followed by the line.
const QString kProblem = QStringLiteral("-Πρόβλημα με την εισαγωγή των στοιχείων");
const QString kListFailed =
    QStringLiteral("Δεν ήταν δυνατή η λήψη του καταλόγου με τα βίντεο βοήθειας από τον server.");

// Builds one list line as ParseVideoLine reads it: the title after <CODE>, the code after <DESCR>,
// then a link ending in the code.
QByteArray Record(const QString& title, const QString& code) {
    return (QStringLiteral("<CODE>") + title + QStringLiteral("<DESCR>") + code +
            QStringLiteral("<LINK>https://video.example/") + code)
        .toUtf8();
}

TEST(HelpVideoList, LinesAreCutAtLineFeedsWithTheirCarriageReturnsAndBlanksLeftOut) {
    const struct {
        const char* reply;
        QStringList lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\n\rb\n\r", {"a", "b"}},
        {"abc\ndef\nghi", {"abc", "def", "ghi"}}, // no character after a line feed is lost
        {"\n\r\na\n\n \n\tb", {"a", "\tb"}},
        {"one", {"one"}},
        {"", {}},
    };
    // Each reply is read as Latin-1. Lines that are empty or hold only spaces are left out, and a
    // CR on either side of an LF is dropped, as the LF CR pairs of the second case show.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(VideoListLines(QString::fromLatin1(c.reply)), c.lines);
    }
}

TEST(HelpVideoList, ALineGivesTitleAndCodeBetweenItsMarkers) {
    // Text before <CODE> is ignored; the title runs up to <DESCR> and the code up to <LINK>.
    const std::optional<HelpVideo> video =
        ParseVideoLine(QStringLiteral("x<CODE>Νέα πράξη<DESCR>Ab_9-z<LINK>https://v/Ab_9-z"));
    ASSERT_TRUE(video);
    EXPECT_EQ(video->Title, QStringLiteral("Νέα πράξη"));
    EXPECT_EQ(video->Code, QStringLiteral("Ab_9-z"));
    // An empty code still makes a valid line.
    const std::optional<HelpVideo> noCode = ParseVideoLine(QStringLiteral("<CODE>T<DESCR><LINK>"));
    ASSERT_TRUE(noCode);
    EXPECT_EQ(noCode->Code, QString());
    // A line fails when a marker is missing or the markers are out of order, as in an HTML error
    // page.
    for (const char* bad : {"<CODE>T<DESCR>c", "T<DESCR>c<LINK>", "<DESCR>c<CODE>T<LINK>",
                            "<html><body>Error</body></html>"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseVideoLine(QString::fromLatin1(bad)));
    }
}

TEST(HelpVideoList, AVideosCodeIsPercentEncodedIntoTheServersPage) {
    const QUrl server(QStringLiteral("https://videos.example:8443/base/"));
    // Each reserved character of the code is percent-encoded into the lnk value, so &, =, /, #, ?
    // and @ add no parameter, change no path and leave the host as the server's; é becomes its two
    // UTF-8 bytes.
    const QUrl page = VideoPageUrl(server, QStringLiteral("a b&c=d/é#?@evil.example"));
    EXPECT_EQ(page.toString(QUrl::FullyEncoded),
              QStringLiteral("https://videos.example:8443/base/pcdata/videodata/embedyoutube.php"
                             "?lnk=a%20b%26c%3Dd%2F%C3%A9%23%3F%40evil.example"));
    EXPECT_EQ(page.host(), QStringLiteral("videos.example"));
    // The list address is the server's root plus the list path and app=2.
    EXPECT_EQ(VideoListUrl(QUrl(QStringLiteral("https://videos.example"))).toString(),
              QStringLiteral("https://videos.example/pcdata/videodata/getvideodata.php?app=2"));
}

// The main window's video panel, in a window of its own, filled from a server on this machine.
class HelpVideosTest : public ::testing::Test {
protected:
    // The panel is a child of the window, which therefore deletes it.
    HelpVideosTest() : panel(new QWidget(&window)) {
        panel->setObjectName(QStringLiteral("pnVideoHelp"));
        panel->setFixedWidth(210);
        panel->hide();
        window.resize(400, 300);
        // Sets only the video server and leaves the update server empty.
        test::ConfigureServers(office, {}, server.Url());
        // The start-up notice is shared across tests, so it is reset at both ends.
        ResetStartUpNotice();
    }
    ~HelpVideosTest() override { ResetStartUpNotice(); }

    // Answers the list path with status 200 and this body; the flag set to false here is the one
    // the time-out test sets to true for a server that never replies.
    void Serve(const QByteArray& list) { server.Set(kListPath, {200, list, false, {}}); }
    QLabel* Caption(int n) const {
        return FindByName<QLabel>(panel, QStringLiteral("pnVideo%1").arg(n));
    }
    // The captions that show, in order.
    QStringList Captions() const {
        QStringList out;
        for (int n = 1; n <= 4; ++n) {
            if (Caption(n) && Caption(n)->isVisibleTo(panel))
                out << Caption(n)->text();
        }
        return out;
    }
    // Visibility relative to the window, so it holds even though the window itself is not shown.
    bool PanelShown() const { return panel->isVisibleTo(&window); }

    test::TempOffice office;
    test::ScriptedPrompts prompts;
    test::RecordingShell shell;
    test::LocalHttpServer server;
    ServerHelpVideos videos;
    QWidget window;
    QWidget* panel;
};

TEST_F(HelpVideosTest, ThePanelShowsUpToFourVideosOfAListOfTwoLinesOrMore) {
    const QByteArray r1 = Record(QStringLiteral("Νέα πράξη"), QStringLiteral("c1"));
    const QByteArray r2 = Record(QStringLiteral("Φύλλο ΦΥΑΑ"), QStringLiteral("c2"));
    const QByteArray r3 = Record(QStringLiteral("Εκτύπωση"), QStringLiteral("c3"));
    const QByteArray r4 = Record(QStringLiteral("Δηλώσεις"), QStringLiteral("c4"));
    const QByteArray r5 = Record(QStringLiteral("Πέμπτο"), QStringLiteral("c5"));
    const QStringList three = {QStringLiteral("  1.Νέα πράξη"), QStringLiteral("  2.Φύλλο ΦΥΑΑ"),
                               QStringLiteral("  3.Εκτύπωση")};
    const struct {
        const char* name;
        QByteArray list;
        bool usable;
        QStringList captions;
        int height;
    } cases[] = {
        {"one line", r1 + "\r\n", false, {QStringLiteral("  1.Νέα πράξη")}, 53},
        {"three lines", r1 + "\r\n" + r2 + "\r\n" + r3 + "\r\n", true, three, 97},
        {"a blank line between", r1 + "\r\n\r\n" + r2 + "\r\n \r\n" + r3, true, three, 97},
        {"line feeds alone", r1 + "\n" + r2 + "\n" + r3 + "\n", true, three, 97},
        {"five lines", r1 + "\r\n" + r2 + "\r\n" + r3 + "\r\n" + r4 + "\r\n" + r5 + "\r\n", true,
         three + QStringList{QStringLiteral("  4.Δηλώσεις")}, 119},
    };
    // One line gives a caption but no usable list, so the panel stays hidden. Two or more lines
    // show it with four captions at most. The height is 31 plus 22 per caption: 53 for one, 97 for
    // three, 119 for four.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that each case sees exactly its own single request.
        server.Requests.clear();
        Serve(c.list);
        EXPECT_EQ(videos.LoadHelpVideos(panel), c.usable);
        EXPECT_EQ(PanelShown(), c.usable);
        EXPECT_EQ(Captions(), c.captions);
        EXPECT_EQ(panel->height(), c.height);
        EXPECT_TRUE(prompts.asked().empty());
        const auto* grid = FindByName<QTableWidget>(panel, QStringLiteral("sgVideos"));
        ASSERT_NE(grid, nullptr);
        // The grid holds one row per caption shown.
        EXPECT_EQ(grid->rowCount(), c.captions.size());
        ASSERT_EQ(server.Requests.size(), 1);
        EXPECT_EQ(server.Requests[0].Target, "/pcdata/videodata/getvideodata.php?app=2");
        // The accept and user-agent headers have fixed values on every request.
        EXPECT_EQ(server.Requests[0].Headers.value("accept"), "text/html, */*");
        EXPECT_EQ(server.Requests[0].Headers.value("user-agent"),
                  "Mozilla/3.0 (compatible; Indy Library)");
    }
}

TEST_F(HelpVideosTest, ClickingAVideoOpensItsPageOnTheServer) {
    // The first code holds a space and an ampersand to see them encoded in the opened page; the
    // second video has no code.
    Serve(Record(QStringLiteral("Πρώτο"), QStringLiteral("a b&c")) + "\n" +
          Record(QStringLiteral("Χωρίς κωδικό"), QString()) + "\n");
    ASSERT_TRUE(videos.LoadHelpVideos(panel));
    window.show();
    // Clicks need the window exposed on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(Caption(2), Qt::LeftButton);
    EXPECT_TRUE(shell.opened.isEmpty()); // an empty code does nothing
    QTest::mouseClick(Caption(1), Qt::LeftButton);
    ASSERT_EQ(shell.opened.size(), 1);
    // The opened address is the server's own address plus the page path, with the code
    // percent-encoded.
    EXPECT_EQ(shell.opened[0].toString(QUrl::FullyEncoded),
              server.Url().toString() + QStringLiteral("/pcdata/videodata/embedyoutube.php"
                                                       "?lnk=a%20b%26c"));
}

TEST_F(HelpVideosTest, AFailureSaysSoWithoutTheAddressAndKeepsWhatWasRead) {
    const QByteArray r1 = Record(QStringLiteral("Πρώτο"), QStringLiteral("c1"));
    const QByteArray r3 = Record(QStringLiteral("Τρίτο"), QStringLiteral("c3"));
    const QByteArray bad = "<CODE>no other marker";
    const struct {
        const char* name;
        test::LocalHttpServer::Reply reply;
        QString message;
        QStringList captions;
        bool usable;
    } cases[] = {
        {"not found", {404, r1 + "\n" + r3, false, {}}, kListFailed, {}, false},
        {"a line that does not read",
         {200, r1 + "\n" + bad + "\n" + r3, false, {}},
         "2-" + QString::fromLatin1(bad) + kProblem,
         {QStringLiteral("  1.Πρώτο")},
         true},
    };
    // A 404 drops the list with the general message. A bad line is reported by its number and
    // text. The list of three lines still counts as usable, yet only the caption read before the
    // bad line shows, so reading stops there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh prompt script per case, so texts() holds only this case's message.
        test::ScriptedPrompts own;
        // Reset so that this case's failure is told and not held back as already shown.
        ResetStartUpNotice();
        server.Set(kListPath, c.reply);
        EXPECT_EQ(videos.LoadHelpVideos(panel), c.usable);
        EXPECT_EQ(own.texts(), QStringList{c.message});
        EXPECT_EQ(Captions(), c.captions);
        EXPECT_EQ(PanelShown(), c.usable);
    }
}

// How the request ended is told by its error; a lower bound shows the read time-out waited.
TEST_F(HelpVideosTest, AnUnreachableOrSilentServerIsGivenUpWithinTheTimeOuts) {
    // An address where nothing listens, so the connection is refused.
    const QUrl closed = test::LocalHttpServer::ClosedPortUrl();
    // The list path on the live server is set never to answer.
    server.Set(kListPath, {200, {}, true, {}});
    const struct {
        const char* name;
        QUrl url;
        bool timedOut;
        int atLeastMs;
    } cases[] = {
        {"nothing listens", closed, false, 0},
        {"no answer", server.Url(), true, 1900}, // the read time-out, 2 seconds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScriptedPrompts own;
        // The recorder's replies hold the error each request ended with.
        test::RecordingHttp http;
        ResetStartUpNotice();
        test::ConfigureServers(office, {}, c.url);
        QElapsedTimer elapsed;
        elapsed.start();
        EXPECT_FALSE(videos.LoadHelpVideos(panel));
        // A refused connection has no lower bound. The silent server must keep the caller waiting
        // at least 1900 ms of the 2-second read time-out, which leaves room for timer slack.
        EXPECT_GE(elapsed.elapsed(), c.atLeastMs);
        ASSERT_EQ(http.replies.size(), 1);
        EXPECT_FALSE(http.replies[0].Error.isEmpty());
        // Only the silent server ends with the time-out error.
        EXPECT_EQ(http.replies[0].Error == test::kHttpTimedOut, c.timedOut)
            << http.replies[0].Error.toStdString();
        EXPECT_EQ(own.texts(), QStringList{kListFailed});
        EXPECT_FALSE(PanelShown());
    }
}

TEST_F(HelpVideosTest, AStartUpWithTheServerDownTellsItOnce) {
    // The update check's failure dialog is the one notice; the video list then says nothing.
    test::ConfigureServers(office, server.Url(), server.Url());
    server.Set(kListPath, {404, {}, false, {}});
    server.Set("/versions/ILVARO0110/httpfilelist.php", {404, {}, false, {}});
    // The update check's failure shows as the fiNoConnection dialog, which is closed here as
    // rejected.
    prompts.OnDialog([](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("fiNoConnection"));
        return int(QDialog::Rejected);
    });
    ServerUpdateCheck update;
    EXPECT_FALSE(update.CheckNewVersion());
    EXPECT_FALSE(videos.LoadHelpVideos(panel));
    // One dialog in all, and no text message from the video list.
    EXPECT_EQ(prompts.dialogsShown().size(), 1);
    EXPECT_TRUE(prompts.texts().isEmpty());
    // Nor does a second failed list in the same run.
    EXPECT_FALSE(videos.LoadHelpVideos(panel));
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// A title is text: a picture tag in it (a local file here; "/dev/zero" or a pipe would hang the
// program or run it out of memory) shows as written and loads nothing.
TEST_F(HelpVideosTest, TitlesShowAsWrittenNeverAsMarkup) {
    const QString picture = office.path() + QStringLiteral("/big.png");
    // A real 400 by 400 image, so a caption that read the title as rich text would load it and
    // grow tall.
    QImage(400, 400, QImage::Format_RGB32).save(picture);
    const QString title = QStringLiteral("<img src=\"%1\">").arg(picture);
    Serve(Record(title, QStringLiteral("c1")) + "\n" +
          Record(QStringLiteral("Β"), QStringLiteral("c2")) + "\n");
    ASSERT_TRUE(videos.LoadHelpVideos(panel));
    ASSERT_NE(Caption(1), nullptr);
    EXPECT_EQ(Caption(1)->textFormat(), Qt::PlainText);
    EXPECT_EQ(Caption(1)->text(), QStringLiteral("  1.") + title);
    // A one-line caption in plain text stays well below the 100 pixels the picture would need.
    EXPECT_LT(Caption(1)->sizeHint().height(), 100);
}

TEST_F(HelpVideosTest, NoServerSetNoRequest) {
    // This test's own empty office has no servers set, so no request may be made.
    test::TempOffice own;
    test::CountingHttp http;
    // The panel is shown first, so the check below proves the load hides it.
    panel->show();
    EXPECT_FALSE(videos.LoadHelpVideos(panel));
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(http.asked.isEmpty());
    EXPECT_TRUE(prompts.asked().empty());
}

} // namespace
