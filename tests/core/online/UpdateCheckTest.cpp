/*
 * Tests the update check: parsing the server's file list into a total size, classifying a download
 * by its length, the progress texts, and ServerUpdateCheck against a local HTTP server. The
 * fixture sets only the update server and resets the start-up notice around each test. A check
 * first fetches the list with cp=*.txt and then downloads. A short download means no update. An
 * installer of the announced size is saved under Upgrade, and its folder is opened only on Yes. A
 * failure becomes the no-connection dialog, whose tick box writes Autocheck17.ini.
 */
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

#include "common/CountingHttp.h"
#include "common/RecordingHttp.h"
#include "common/LocalHttpServer.h"
#include "common/TestSupport.h"
#include "core/online/UpdateCheck.h"
#include "core/online/UpdateList.h"

namespace {

const QByteArray kListPath = "/versions/ILVARO0110/httpfilelist.php";
const QByteArray kDownloadPath = "/versions/ILVARO0110/httpdnld.php";

TEST(UpdateList, FileListGivesTheSumOfItsSizes) {
    const struct {
        const char* reply;
        std::optional<qint64> total;
    } cases[] = {
        {"1<br/>Setup.exe<br/>2500<br/>", 2500},
        {"2<br/>a.txt<br/>10<br/>b.txt<br/>20<br/>", 30},
        {"0<br/>", 0},
        {" 1\r\n<br/>Setup.exe<br/>2500\n<br/>trailing text", 2500},
        {"3<br/>a.txt<br/>10<br/>b.txt<br/>20<br/>", std::nullopt}, // a file missing
        {"x<br/>a.txt<br/>10<br/>", std::nullopt},                  // count not a number
        {"1<br/>a.txt<br/>1O<br/>", std::nullopt},                  // size not a number
        {"1<br/>a.txt<br/>-5<br/>", std::nullopt},
        {"-1<br/>", std::nullopt},
        {"1<br/>a.txt<br/>10", std::nullopt}, // the last item not closed
        {"<html>Not found</html>", std::nullopt},
        {"", std::nullopt},
    };
    // A list is a count, then a name and a size for each file, every item closed by <br/>; the
    // sizes add up, as 10 + 20 = 30. Whitespace around items and text after the last one are
    // accepted. A list short of files, a non-number, a negative number or an unclosed last item
    // gives no total.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(ParseFileList(c.reply), c.total);
    }
}

TEST(UpdateList, AnInstallerIsLongerThan1000BytesAndAsLongAsAnnounced) {
    // The received length comes first and the announced total second. 1000 bytes or fewer is no
    // update whatever was announced, a longer download must match exactly, and 5000 against 0 is a
    // wrong size.
    EXPECT_EQ(ClassifyDownload(0, 5000), DownloadKind::NoUpdate);
    EXPECT_EQ(ClassifyDownload(1000, 1000), DownloadKind::NoUpdate);
    EXPECT_EQ(ClassifyDownload(1001, 1001), DownloadKind::Installer);
    EXPECT_EQ(ClassifyDownload(1001, 1002), DownloadKind::WrongSize);
    EXPECT_EQ(ClassifyDownload(5000, 0), DownloadKind::WrongSize);
}

TEST(UpdateList, ProgressShowsReceivedOfTotalUntilMoreArrives) {
    UpdateProgress p;
    EXPECT_EQ(p.Percent(), std::nullopt);
    // With 2,468,000 bytes in total, 1,234,000 received gives 50 percent.
    p.TotalBytes = 2468000;
    p.Work(1000);
    p.Work(1234000); // the transfer's count so far, not an increment
    p.WorkEnd();
    EXPECT_EQ(p.ReceivedText(), QStringLiteral("Παραλήφθησαν 1.234.000 Bytes"));
    EXPECT_EQ(p.TotalText(), QStringLiteral("από σύνολο 2.468.000 Bytes"));
    EXPECT_EQ(p.Percent(), 50);
    // After one more byte arrives and the work ends again, both texts are empty.
    p.Work(1234001);
    p.WorkEnd();
    EXPECT_EQ(p.ReceivedText(), QString());
    EXPECT_EQ(p.TotalText(), QString());
}

// A check against a server on this machine, in a throwaway office.
class UpdateCheckTest : public ::testing::Test {
protected:
    // Only the update server is set; the video server stays empty.
    void SetUp() override {
        test::ConfigureServers(office, server.Url(), {});
        ResetStartUpNotice();
    }
    void TearDown() override { ResetStartUpNotice(); }

    void Serve(const QByteArray& list, const QByteArray& download) {
        server.Set(kListPath, {200, list, false, {}});
        server.Set(kDownloadPath, {200, download, false, {}});
    }
    // The no-connection dialog, as the user leaves it: with "do not check at start-up" ticked
    // or not. Notes whether it showed as the failure dialog.
    void ExpectFailureDialog(bool tick) {
        // The handler checks that the dialog shows the tick box, its label and its button but not
        // the waiting label. It then ticks or clears the box, presses the button and returns the
        // dialog's result.
        prompts.OnDialog([this, tick](QDialog& d) {
            EXPECT_EQ(d.objectName(), QStringLiteral("fiNoConnection"));
            const auto shown = [&d](const char* name) {
                return test::Find(&d, QLatin1String(name))->isVisibleTo(&d);
            };
            failureShown = shown("lbNotCheck") && shown("cbNotCheck") && shown("btNotCheck") &&
                           !shown("lbWait");
            test::Find<QCheckBox>(&d, QStringLiteral("cbNotCheck"))->setChecked(tick);
            test::Click(&d, QStringLiteral("btNotCheck"));
            return d.result();
        });
    }
    // An installer counts as kept when Upgrade/Setup.exe exists in the office.
    bool SetupSaved() const {
        return QFile::exists(office.path() + QStringLiteral("/Upgrade/Setup.exe"));
    }

    test::TempOffice office;
    test::ScriptedPrompts prompts;
    test::RecordingShell shell;
    test::LocalHttpServer server;
    ServerUpdateCheck check;
    bool failureShown = false;
};

TEST_F(UpdateCheckTest, AShortReplyMeansNoUpdate) {
    // 14 bytes and exactly 1000 bytes are both at or below the installer threshold, whatever size
    // the list announced.
    for (const int length : {14, 1000}) {
        SCOPED_TRACE(length);
        server.Requests.clear();
        Serve("1<br/>Setup.exe<br/>5000000<br/>", QByteArray(length, 'n'));
        EXPECT_FALSE(check.CheckNewVersion());
        EXPECT_TRUE(prompts.dialogsShown().isEmpty());
        EXPECT_TRUE(prompts.asked().empty());
        EXPECT_FALSE(SetupSaved());
        ASSERT_EQ(server.Requests.size(), 2);
        // The list is asked first with cp=*.txt, then the download follows.
        EXPECT_EQ(server.Requests[0].Target, "/versions/ILVARO0110/httpfilelist.php?cp=*.txt");
        EXPECT_EQ(server.Requests[1].Target, "/versions/ILVARO0110/httpdnld.php");
        EXPECT_EQ(server.Requests[1].Headers.value("accept"), "text/html, */*");
    }
}

TEST_F(UpdateCheckTest, FailuresTurnTheWaitingWindowIntoTheNoConnectionDialog) {
    const QByteArray list = "1<br/>Setup.exe<br/>3000<br/>";
    const struct {
        const char* name;
        int listStatus;
        QByteArray list;
        int downloadStatus;
        QByteArray download;
        int requests;
    } cases[] = {
        {"count not a number", 200, "one<br/>Setup.exe<br/>3000<br/>", 200, QByteArray(3000, 'i'),
         1},
        {"list not found", 404, list, 200, QByteArray(3000, 'i'), 1},
        {"download fails", 200, list, 500, QByteArray(3000, 'i'), 2},
        {"download of the wrong size", 200, list, 200, QByteArray(2999, 'i'), 2},
    };
    // The request count shows where each run stops: a bad or missing list after its one request,
    // and a failed download or one of 2999 bytes against 3000 announced after two.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Requests.clear();
        server.Set(kListPath, {c.listStatus, c.list, false, {}});
        server.Set(kDownloadPath, {c.downloadStatus, c.download, false, {}});
        // Counted first, so each case must add exactly one dialog.
        const qsizetype dialogsBefore = prompts.dialogsShown().size();
        failureShown = false;
        ResetStartUpNotice(); // each case as a start-up of its own
        ExpectFailureDialog(false);
        EXPECT_FALSE(check.CheckNewVersion());
        EXPECT_EQ(prompts.dialogsShown().size(), dialogsBefore + 1);
        EXPECT_TRUE(failureShown);
        EXPECT_EQ(server.Requests.size(), c.requests);
        EXPECT_FALSE(SetupSaved()); // a wrong-size download is not kept
        EXPECT_TRUE(shell.opened.isEmpty());
        EXPECT_TRUE(prompts.asked().empty());
        // Without the tick, no Autocheck17.ini is written.
        EXPECT_FALSE(QFile::exists(office.path() + QStringLiteral("/Autocheck17.ini")));
    }
}

// Refused at once: no time-out is waited.
TEST_F(UpdateCheckTest, AnUnreachableServerFailsWithinTheConnectTimeOut) {
    // Points the update server at a closed port, so the connection is refused at once.
    test::ConfigureServers(office, test::LocalHttpServer::ClosedPortUrl(), {});
    ExpectFailureDialog(false);
    test::RecordingHttp http;
    EXPECT_FALSE(check.CheckNewVersion());
    ASSERT_EQ(http.replies.size(), 1);
    EXPECT_FALSE(http.replies[0].Error.isEmpty());
    EXPECT_NE(http.replies[0].Error, test::kHttpTimedOut);
    EXPECT_TRUE(failureShown);
}

TEST_F(UpdateCheckTest, NotCheckingAtStartUpWritesTheMarkerAfterTheWarning) {
    // A 503 makes the check fail and show the dialog, this time with the box ticked.
    server.Set(kListPath, {503, {}, false, {}});
    ExpectFailureDialog(true);
    EXPECT_FALSE(check.CheckNewVersion());
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_TRUE(prompts.asked()[0].text.startsWith(
        QStringLiteral(" ΠΡΟΣΟΧΗ!!! Επιλέξατε να μην γίνεται αυτόματος έλεγχος")));
    EXPECT_EQ(prompts.asked()[0].text.count(QLatin1Char('\n')), 4); // five lines
    // The marker is written after the warning has been answered.
    EXPECT_EQ(office.ReadFile(QStringLiteral("Autocheck17.ini")), "NOT OK\n");
}

TEST_F(UpdateCheckTest, AnInstallerOfTheAnnouncedSizeIsKeptAndHandedOverOnlyOnYes) {
    // 1504 bytes ending in a zero, 0xff and CR LF, so the saved file must match byte for byte with
    // no text conversion.
    const QByteArray installer = QByteArray(1500, 'M') + QByteArray("\0\xff\r\n", 4);
    Serve("1<br/>Setup.exe<br/>1504<br/>", installer);
    // No first, then Yes. The file is saved both times, and only Yes returns true and opens the
    // folder.
    for (const PromptResult answer : {PromptResult::No, PromptResult::Yes}) {
        SCOPED_TRACE(answer == PromptResult::Yes ? "yes" : "no");
        shell.opened.clear();
        prompts.Answer(answer);
        EXPECT_EQ(check.CheckNewVersion(), answer == PromptResult::Yes);
        EXPECT_TRUE(prompts.dialogsShown().isEmpty());
        EXPECT_EQ(office.ReadFile(QStringLiteral("Upgrade/Setup.exe")), installer);
        EXPECT_EQ(prompts.asked().back().buttons, PromptButtons::YesNo);
        if (answer == PromptResult::Yes) {
            // The folder, never the program itself.
            ASSERT_EQ(shell.opened.size(), 1);
            // Canonical paths compare the opened folder with Upgrade regardless of separators or
            // links.
            EXPECT_EQ(QDir(shell.opened[0].toLocalFile()).canonicalPath(),
                      QDir(office.path() + QStringLiteral("/Upgrade")).canonicalPath());
        } else {
            EXPECT_TRUE(shell.opened.isEmpty());
        }
    }
}

TEST_F(UpdateCheckTest, NoServerSetNoRequest) {
    const struct {
        const char* name;
        QByteArray ini;
    } cases[] = {
        {"no file", {}},
        {"no address", "[Servers]\nVideos=https://videos.example\n"},
        {"plain http to another machine", "[Servers]\nUpdate=http://updates.example\n"},
    };
    // Nothing is requested without an update address in PARAM/Online.ini, and a plain http address
    // to another machine counts as none; each case has an office of its own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempOffice own;
        if (!c.ini.isEmpty())
            own.WriteFile(QStringLiteral("PARAM/Online.ini"), c.ini);
        test::CountingHttp http;
        EXPECT_FALSE(check.CheckNewVersion());
        EXPECT_TRUE(http.asked.isEmpty());
        EXPECT_TRUE(prompts.dialogsShown().isEmpty());
        EXPECT_TRUE(prompts.asked().empty());
    }
}

TEST_F(UpdateCheckTest, TheUpdateWindowShowsTheBytesOfTheRunSoFar) {
    const QByteArray list = "1<br/>Setup.exe<br/>5000000<br/>";
    Serve(list, "no newer version");
    QStringList panels;
    int gauge = -1;
    prompts.OnDialog([&](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("fiNewVer"));
        test::Click(&d, QStringLiteral("btNewVersion"));
        test::Click(&d, QStringLiteral("btNewVersion")); // counts on from the first check
        for (const char* panel : {"sbInfoPanel1", "sbInfoPanel2"})
            panels << test::Find<QLabel>(&d, QLatin1String(panel))->text();
        gauge = test::Find<QProgressBar>(&d, QStringLiteral("pbInfo"))->value();
        test::Click(&d, QStringLiteral("btExit"));
        return d.result();
    });
    EXPECT_FALSE(check.ShowNewVersion(nullptr));
    // Each check receives the 32-byte list plus the 16 bytes of "no newer version", and two checks
    // double that: 2 × 48 = 96.
    const int received = 2 * int(list.size() + 16);
    EXPECT_EQ(panels, QStringList({QStringLiteral("Παραλήφθησαν %1 Bytes").arg(received),
                                   QStringLiteral("από σύνολο 5.000.000 Bytes")}));
    // 96 of 5,000,000 bytes shows as 0 on the gauge.
    EXPECT_EQ(gauge, 0);
    EXPECT_EQ(check.Progress().ReceivedBytes, received);
    // Two checks of two requests each.
    EXPECT_EQ(server.Requests.size(), 4);
}

TEST_F(UpdateCheckTest, TheUpdateWindowSaysWhenNoServerIsSet) {
    test::TempOffice own;
    test::CountingHttp http;
    prompts.OnDialog([](QDialog& d) {
        test::Click(&d, QStringLiteral("btNewVersion"));
        return int(QDialog::Rejected);
    });
    // With no server set, pressing the button makes no request and shows one message pointing to
    // the settings.
    EXPECT_FALSE(check.ShowNewVersion(nullptr));
    EXPECT_TRUE(http.asked.isEmpty());
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text,
              QStringLiteral("Δεν έχει οριστεί η διεύθυνση του server για τον έλεγχο νέας έκδοσης. "
                             "Ορίστε τη στις Ρυθμίσεις (πάνω δεξιά), κατηγορία «Γενικά»."));
}

} // namespace
