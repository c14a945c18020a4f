/*
 * Tests start-up. The Startup fixture makes the four modules through factories that log their name
 * when made and when freed. It also stands in for the help-video and update-check services,
 * logging each call. The tests check the order of these steps and the caption and font seen when
 * the help videos load. They also cover the marker files that skip the update check or hide the
 * video panel, the number format, and the shut-down order after an installer starts. A last test
 * reads the last-act file with lines missing.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTimer>

#include "AppFixture.h"
#include "CoreState.h"
#include "Cp1253.h"
#include "LastAct.h"
#include "MainHost.h"
#include "NumberFormat.h"
#include "ObjectNames.h"
#include "OnlineServices.h"
#include "Params.h"
#include "Startup.h"

namespace {

// Builds a zeroed parameters file of TAAParamsRec::Size bytes. Byte 0 holds the font name's length
// and the next bytes hold the name in code page 1253, so a 5-byte name fills bytes 0 to 5.
QByteArray ParamsWithFont(const QString& font) {
    QByteArray file(TAAParamsRec::Size, '\0');
    const QByteArray name = ToCp1253(font);
    file[0] = char(name.size());
    file.replace(1, name.size(), name);
    return file;
}

// Start-up with modules and services that write down when they run.
class Startup : public ::testing::Test, public IHelpVideos, public IUpdateCheck {
protected:
    Startup() : previousLocale(QLocale()) {
        ResetCore();
        SetHelpVideos(this);
        SetUpdateCheck(this);
        // Each factory logs its name and adds "?" when no main window exists yet. The expected
        // logs have no "?", so the tests also check that the main window is made before any
        // module.
        const auto module = [this](const char* name) {
            return [this, name] {
                // The main window is the first of the long-lived instances.
                log << QLatin1String(name) + (MainHost() ? QString() : QStringLiteral("?"));
                // Making the print map rewrites the parameters with a second font. The first test
                // then sees that font at LoadHelpVideos, which shows the parameters were read
                // again after the modules.
                if (QLatin1String(name) == "fiPrintMap")
                    office.WriteFile(QStringLiteral("PARAM/AAParams.Prm"),
                                     ParamsWithFont(QStringLiteral("Liberation Sans")));
                auto made = MakeStandIn(QLatin1String(name));
                // Each made object adds its name to freed when destroyed, which records the
                // shut-down order.
                QObject::connect(made.get(), &QObject::destroyed,
                                 [this, name] { freed << QLatin1String(name); });
                return made;
            };
        };
        modules.Files = module("fiFiles");
        modules.DBFiles = module("fiDBFiles");
        // The parameters are loaded before the module is made, so at that point the module sees
        // the first font written by the constructor.
        modules.Params = [this, module] {
            TfiParams::LoadParams();
            return module("fiParams")();
        };
        modules.PrintMap = module("fiPrintMap");
        office.WriteFile(QStringLiteral("PARAM/AAParams.Prm"), ParamsWithFont("Arial"));
    }
    ~Startup() override {
        // Teardown frees the program first, then clears both services, restores the caller's
        // locale and resets the core.
        program.reset();
        SetHelpVideos(nullptr);
        SetUpdateCheck(nullptr);
        QLocale::setDefault(previousLocale);
        ResetCore();
    }

    void LoadHelpVideos(QWidget* panel) override {
        log << QStringLiteral("LoadHelpVideos");
        // Keeps the caption and the parameters' font as they are at the moment the videos load,
        // for the first test to compare.
        captionThen = MainHost() ? static_cast<TfiAAMain*>(MainHost())->windowTitle() : QString();
        fontThen = Core().AAParams.FontName();
        if (showVideos)
            panel->show();
    }
    bool CheckNewVersion() override {
        log << QStringLiteral("CheckNewVersion");
        // The answer tells start-up that an installer began; only the last test sets it.
        return installerStarted;
    }
    void ShowNewVersion(QWidget*) override { log << QStringLiteral("ShowNewVersion"); }

    void Start() {
        program = StartUp(modules);
        EXPECT_EQ(program->fiFiles->objectName(), QStringLiteral("fiFiles"));
        EXPECT_EQ(program->fiDBFiles->objectName(), QStringLiteral("fiDBFiles"));
        EXPECT_EQ(program->fiParams->objectName(), QStringLiteral("fiParams"));
        EXPECT_EQ(program->fiPrintMap->objectName(), QStringLiteral("fiPrintMap"));
    }
    bool VideoPanelShown() const {
        return FindByName<QWidget>(program->fiAAMain.get(), QStringLiteral("pnVideoHelp"))
            ->isVisibleTo(program->fiAAMain.get());
    }

    test::TempOffice office;
    test::ScriptedPrompts prompts;
    TModuleFactories modules;
    std::unique_ptr<TProgram> program;
    QStringList log;
    QStringList freed;
    QString captionThen;
    QString fontThen;
    bool showVideos = false;
    bool installerStarted = false;
    QLocale previousLocale;
};

// With no marker files, the log shows the modules, then the help videos, then the update check.
// The notary file (length byte 5, then the name) and the templates folder file are read into the
// core. The top menu row shows, and no prompt is asked.
TEST_F(Startup, WithoutMarkersEverythingRunsInOrderAndNoActOpens) {
    QByteArray notary(192, '\0');
    notary[0] = 5;
    notary.replace(1, 5, ToCp1253(QStringLiteral("ΠΑΠΑΣ")));
    office.WriteFile(QStringLiteral("Param/Symb.Prm"), notary);
    office.WriteFile(QStringLiteral("Param/Follder.Prm"), "/home/office/templates\n");
    Start();
    EXPECT_EQ(log, QStringList({"fiFiles", "fiDBFiles", "fiParams", "fiPrintMap", "LoadHelpVideos",
                                "CheckNewVersion"}));
    EXPECT_EQ(captionThen, QStringLiteral("Kelvatra ΣΥΜΒΟΛΑΙΟΓΡΑΦΙΚΕΣ ILVARO 2020 (ver 01.00)"));
    EXPECT_EQ(fontThen, QStringLiteral("Liberation Sans")); // the parameters were read again
    EXPECT_EQ(QCoreApplication::applicationName(),
              QStringLiteral("Kelvatra ΣΥΜΒΟΛΑΙΟΓΡΑΦΙΚΕΣ ILVARO"));
    EXPECT_EQ(Core().NotaryRecord.BigName(), QStringLiteral("ΠΑΠΑΣ"));
    EXPECT_EQ(Core().TemplatesFolder, QStringLiteral("/home/office/templates"));
    TfiAAMain* main = program->fiAAMain.get();
    EXPECT_EQ(main->objectName(), QStringLiteral("fiAAMain"));
    EXPECT_TRUE(FindByName<QWidget>(main, QStringLiteral("pnMainMenuLevel0"))->isVisibleTo(main));
    EXPECT_FALSE(FindByName<QWidget>(main, QStringLiteral("pnMainMenuLevel1"))->isVisibleTo(main));
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(Startup, TheAutocheckMarkerSkipsTheUpdateCheck) {
    office.WriteFile(QStringLiteral("Autocheck17.ini"), "Not OK");
    Start();
    EXPECT_FALSE(log.contains(QStringLiteral("CheckNewVersion")));
    EXPECT_EQ(log.last(), QStringLiteral("LoadHelpVideos"));
}

// Each case writes its markers into a fresh TempOffice and starts a new program, resetting it
// before the next case. The panel goes only when both OpenPraxi.ini and LastPraxi.ini exist.
TEST_F(Startup, TheVideoPanelGoesOnlyWhenALastActIsNamed) {
    struct Case {
        const char* name;
        bool openPraxi;
        bool lastPraxi;
        bool panelStays;
    } cases[] = {
        {"no markers", false, false, true},
        {"OpenPraxi.ini alone", true, false, true},
        {"LastPraxi.ini alone", false, true, true},
        {"both", true, true, false},
    };
    showVideos = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempOffice own;
        if (c.openPraxi)
            own.WriteFile(QStringLiteral("OpenPraxi.ini"), "Not OK");
        if (c.lastPraxi)
            own.WriteFile(QStringLiteral("LastPraxi.ini"), "2024/03/15\r\n000000007\r\n");
        Start();
        EXPECT_EQ(VideoPanelShown(), c.panelStays);
        program.reset();
    }
}

// The default locale is set to US English first. After start, both QLocale and FormatNumber print
// 1234.5 as "1.234,50".
TEST_F(Startup, NumbersUseCommaDecimalsAndDotThousandsWhateverTheSystemSays) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Start();
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    EXPECT_EQ(QLocale().groupSeparator(), QStringLiteral("."));
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1.234,50"));
    EXPECT_EQ(FormatNumber(1234.5, 2), QStringLiteral("1.234,50"));
}

// With the installer started and both markers present, the hidden panel shows the steps after the
// check still ran. RunProgram must return within 4 seconds, before the 5-second timer would close
// the window. freed then gives the shut-down order, and the main window ends destroyed.
TEST_F(Startup, AnInstallerEndsTheRunAsSoonAsItStartsAndShutDownKeepsItsOrder) {
    installerStarted = true;
    office.WriteFile(QStringLiteral("OpenPraxi.ini"), "Not OK");
    office.WriteFile(QStringLiteral("LastPraxi.ini"), "2024/03/15\n000000007\n");
    Start();
    EXPECT_FALSE(VideoPanelShown()); // the steps after the check still ran
    QPointer<TfiAAMain> main = program->fiAAMain.get();
    QObject::connect(main.data(), &QObject::destroyed, [this] { freed << "fiAAMain"; });
    // Should the loop not end by itself, the test ends it after a while and fails.
    QTimer::singleShot(5000, main.data(), [main] { main->close(); });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(RunProgram(*program), 0);
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_EQ(freed, QStringList({"fiDBFiles", "fiFiles", "fiAAMain", "fiParams", "fiPrintMap"}));
    EXPECT_TRUE(main.isNull());
}

// With no file ReadLastAct gives nothing. Otherwise it gives a value whose missing lines are empty
// fields, and CRLF and LF endings read alike.
TEST(LastAct, TwoLinesOfTheFileMissingOnesEmpty) {
    test::TempOffice office;
    EXPECT_FALSE(ReadLastAct());
    struct Case {
        QByteArray file;
        const char* crDate;
        const char* id;
    } cases[] = {
        {"2024/03/15\r\n000000007\r\n", "2024/03/15", "000000007"},
        {"2024/03/15\n000000007", "2024/03/15", "000000007"},
        {"2024/03/15\n", "2024/03/15", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        office.WriteFile(QStringLiteral("lastpraxi.ini"), c.file);
        const std::optional<TLastAct> last = ReadLastAct();
        ASSERT_TRUE(last);
        EXPECT_EQ(last->CrDate, QLatin1String(c.crDate));
        EXPECT_EQ(last->IlvaroID, QLatin1String(c.id));
    }
}

} // namespace
