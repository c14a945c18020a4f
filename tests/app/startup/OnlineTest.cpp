#include <QLabel>
#include <QLocale>

#include "app/startup/AppFixture.h"
#include "app/startup/Startup.h"
#include "common/CountingHttp.h"
#include "common/LocalHttpServer.h"
#include "core/online/OnlineServices.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/ObjectNames.h"

namespace {

// Start-up with its real online services, the modules standing in.
class OnlineStartup : public ::testing::Test {
protected:
    // The locale is saved before start-up runs, because start-up changes the default locale.
    OnlineStartup() : previousLocale(QLocale()) {
        ResetCore();
        SetClock(&clock);
        const auto standIn = [](const char* name) {
            return [name] { return MakeStandIn(QLatin1String(name)); };
        };
        modules = {standIn("fiFiles"), standIn("fiDBFiles"), standIn("fiParams"),
                   standIn("fiPrintMap")};
    }
    ~OnlineStartup() override {
        program.reset();
        QLocale::setDefault(previousLocale);
        SetClock(nullptr);
        ClearWorkFormRegistry(); // start-up registers the forms
        ResetCore();
    }

    // A missing widget fails the test through EXPECT_NE, then counts as not shown instead of being
    // dereferenced.
    bool Shows(const char* name) const {
        auto* w = FindByName<QWidget>(program->fiAAMain.get(), QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w && w->isVisibleTo(program->fiAAMain.get());
    }

    test::TempOffice office;
    test::ScriptedPrompts prompts;
    FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(10, 0))};
    ModuleFactories modules;
    std::unique_ptr<Program> program;
    QLocale previousLocale;
};

// The temporary office has no servers configured. So CountingHttp sees no request, nothing is
// prompted or shown, and the video help panel, its picture and the search label stay hidden.
TEST_F(OnlineStartup, WithNoServerSetNothingIsAskedAndTheHelpButtonGoes) {
    test::CountingHttp http;
    program = StartUp(modules);
    EXPECT_TRUE(http.asked.isEmpty()); // no connection was tried
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_TRUE(prompts.dialogsShown().isEmpty());
    EXPECT_FALSE(program->EndAtOnce);
    EXPECT_FALSE(Shows("pnVideoHelp"));
    EXPECT_FALSE(Shows("Image2"));
    EXPECT_FALSE(Shows("lbSearch"));
}

TEST_F(OnlineStartup, TheVideosAndTheUpdateCheckAskTheConfiguredServer) {
    test::LocalHttpServer server;
    // Points both the video server and the update server at the same local server, so every
    // request lands in server.Requests.
    test::ConfigureServers(office, server.Url(), server.Url());
    QByteArray list;
    for (const char* title : {"Πρώτο", "Δεύτερο", "Τρίτο"})
        list += "<CODE>" + QByteArray(title) + "<DESCR>code<LINK>\r\n";
    server.Set("/pcdata/videodata/getvideodata.php", {200, list, false, {}});
    server.Set("/versions/ILVARO0110/httpfilelist.php",
               {200, "1<br/>Setup.exe<br/>4000<br/>", false, {}});
    server.Set("/versions/ILVARO0110/httpdnld.php", {200, "nothing newer", false, {}});
    program = StartUp(modules);
    QList<QByteArray> paths;
    for (const auto& r : server.Requests)
        paths << r.Path;
    // Videos are asked for first, then the update file list, then the download page.
    EXPECT_EQ(paths, QList<QByteArray>({"/pcdata/videodata/getvideodata.php",
                                        "/versions/ILVARO0110/httpfilelist.php",
                                        "/versions/ILVARO0110/httpdnld.php"}));
    EXPECT_FALSE(program->EndAtOnce);
    EXPECT_TRUE(Shows("pnVideoHelp"));
    EXPECT_TRUE(Shows("Image2"));
    EXPECT_TRUE(Shows("pnVideo3"));
    EXPECT_FALSE(Shows("pnVideo4"));
    EXPECT_TRUE(prompts.asked().empty());
}

// The update window's answer decides whether the main window stays.
class UpdateButton : public test::MainWindowTest, public IUpdateCheck {
protected:
    // Registers the fixture as the update check for its whole life; the destructor removes it
    // again.
    UpdateButton() { SetUpdateCheck(this); }
    ~UpdateButton() override { SetUpdateCheck(nullptr); }
    bool CheckNewVersion() override { return false; }
    // Records the window it was shown over and returns handedOver, which decides whether the main
    // window closes.
    bool ShowNewVersion(QWidget* parent) override {
        shownOver = parent;
        return handedOver;
    }
    QWidget* shownOver = nullptr;
    bool handedOver = false;
};

// The first trigger answers false, so the window stays. The second answers true, and the window
// hides.
TEST_F(UpdateButton, TheWindowClosesOnlyWhenAnInstallerWasHandedOver) {
    Open();
    Trigger("acNewVer");
    EXPECT_EQ(shownOver, window.get());
    EXPECT_TRUE(window->isVisible());
    handedOver = true;
    Trigger("acNewVer");
    EXPECT_FALSE(window->isVisible());
}

} // namespace
