/*
 * Tests StartUp and RunProgram with module factories that log their order. The Startup fixture
 * itself acts as the help-video service and the update check. It logs each call, records what the
 * window caption and parameter font were at that moment, and collects destruction order in freed.
 * The act register module is a real TfiFiles, so a last act can be reopened. Marker files in the
 * office folder (OpenPraxi.ini, LastPraxi.ini, Autocheck17.ini) choose start-up's branches. The
 * LastAct tests call ReadLastAct directly.
 */
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QTimer>

#include "app/mainwindow/LastAct.h"
#include "app/startup/AppFixture.h"
#include "app/startup/Startup.h"
#include "core/office/Files.h"
#include "core/office/Params.h"
#include "core/office/TableDefs.h"
#include "core/online/OnlineServices.h"
#include "core/state/CoreState.h"
#include "core/workforms/MainHost.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/ObjectNames.h"
#include "platform/record/Cp1253.h"
#include "platform/services/Clock.h"

namespace {

// Builds a zero-filled parameters file of AAParamsLayout::Size bytes. Its first byte holds the
// name's length and the next bytes hold the CP1253 name. For "Arial" that is byte 5 followed by
// the five letters.
QByteArray ParamsWithFont(const QString& font) {
    QByteArray file(AAParamsLayout::Size, '\0');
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
        SetClock(&clock);
        SetHelpVideos(this);
        SetUpdateCheck(this);
        // module(name) makes a factory that logs the name, adding "?" when no main host exists
        // yet. The expected logs carry no "?", so each module must be made after the main window.
        const auto module = [this](const char* name) {
            return [this, name] {
                // The main window is the first of the long-lived instances.
                log << QLatin1String(name) + (MainHost() ? QString() : QStringLiteral("?"));
                // fiPrintMap's factory rewrites the parameters with "Liberation Sans". A later
                // read therefore shows up in fontThen, while the file written in the constructor
                // says "Arial".
                if (QLatin1String(name) == "fiPrintMap")
                    office.WriteFile(QStringLiteral("PARAM/AAParams.Prm"),
                                     ParamsWithFont(QStringLiteral("Liberation Sans")));
                auto made = MakeStandIn(QLatin1String(name));
                QObject::connect(made.get(), &QObject::destroyed,
                                 [this, name] { freed << QLatin1String(name); });
                return made;
            };
        };
        // The act register is real: start-up reopens the last act through it.
        modules.Files = [this] {
            // Logs like the other modules, but builds the real act register and records its
            // destruction under "fiFiles".
            log << QStringLiteral("fiFiles") + (MainHost() ? QString() : QStringLiteral("?"));
            auto files = std::make_unique<TfiFiles>();
            QObject::connect(files.get(), &QObject::destroyed, [this] { freed << "fiFiles"; });
            return std::unique_ptr<QObject>(std::move(files));
        };
        modules.DBFiles = module("fiDBFiles");
        modules.Params = [this, module] {
            TfiParams::LoadParams();
            return module("fiParams")();
        };
        modules.PrintMap = module("fiPrintMap");
        office.WriteFile(QStringLiteral("PARAM/AAParams.Prm"), ParamsWithFont("Arial"));
    }
    ~Startup() override {
        program.reset();
        SetHelpVideos(nullptr);
        SetUpdateCheck(nullptr);
        QLocale::setDefault(previousLocale);
        SetClock(nullptr);
        ClearWorkFormRegistry(); // start-up registers the forms
        ResetCore();
    }

    // Records the caption and font as they are when the videos load. With showVideos set, the
    // panel is shown, so tests can see whether start-up hides it afterwards.
    bool LoadHelpVideos(QWidget* panel) override {
        log << QStringLiteral("LoadHelpVideos");
        captionThen = MainHost() ? static_cast<TfiAAMain*>(MainHost())->windowTitle() : QString();
        fontThen = Core().AAParams.FontName();
        if (showVideos)
            panel->show();
        return true;
    }
    // Returning installerStarted tells start-up that an installer was launched; the installer test
    // relies on this to end the run.
    bool CheckNewVersion() override {
        log << QStringLiteral("CheckNewVersion");
        return installerStarted;
    }
    bool ShowNewVersion(QWidget*) override {
        log << QStringLiteral("ShowNewVersion");
        return false;
    }

    // Also checks that each module object kept the objectName start-up expects.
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

    // Lays out the current office folder with an acts table of one act (id 7, created
    // 2024/03/01).
    void WriteRegister(int active) {
        QString error;
        // Works on whatever office folder is current. In the loops below, that is the TempOffice
        // made just before.
        ASSERT_TRUE(PrepareOfficeFolder(&error));
        TfiFiles files;
        ASSERT_TRUE(EnsurePraxeisTable());
        OfficeTable& t = Files().tblPraxeis;
        ASSERT_TRUE(t.Open());
        ASSERT_TRUE(t.Insert());
        // This created date and id (2024/03/01, 000000007) are what LastPraxi.ini must name for
        // the act to reopen.
        t.FieldByName(QStringLiteral("IlvaroCrDate")).SetString(QStringLiteral("2024/03/01"));
        t.FieldByName(QStringLiteral("IlvaroID")).SetString(QStringLiteral("000000007"));
        t.FieldByName(QStringLiteral("IlvaroDescr")).SetString(QStringLiteral("ΚΛΗΡΟΝΟΜΙΑ"));
        t.FieldByName(QStringLiteral("AxiesToDate")).SetInteger(0);
        t.FieldByName(QStringLiteral("AxiesCalcDate")).SetString(QStringLiteral("2024/02/20"));
        t.FieldByName(QStringLiteral("SymbNo")).SetInteger(0);
        t.FieldByName(QStringLiteral("SymbDate")).SetString(QString());
        t.FieldByName(QStringLiteral("IlvaroIsActive")).SetInteger(active);
        ASSERT_TRUE(t.Post());
        t.Close();
    }
    bool Shows(const char* name) const {
        TfiAAMain* main = program->fiAAMain.get();
        return FindByName<QWidget>(main, QLatin1String(name))->isVisibleTo(main);
    }
    QString Title() const {
        return FindByName<QLabel>(program->fiAAMain.get(), QStringLiteral("lbMainTitle"))->text();
    }

    test::TempOffice office;
    test::ScriptedPrompts prompts;
    FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(10, 0))};
    ModuleFactories modules;
    std::unique_ptr<Program> program;
    QStringList log;
    QStringList freed;
    QString captionThen;
    QString fontThen;
    bool showVideos = false;
    bool installerStarted = false;
    QLocale previousLocale;
};

TEST_F(Startup, WithoutMarkersEverythingRunsInOrderAndNoActOpens) {
    // A 192-byte notary record: byte 0 holds the length 5, followed by the CP1253 name.
    QByteArray notary(192, '\0');
    notary[0] = 5;
    notary.replace(1, 5, ToCp1253(QStringLiteral("ΠΑΠΑΣ")));
    office.WriteFile(QStringLiteral("Param/Symb.Prm"), notary);
    // The trailing newline is not part of the expected templates folder.
    office.WriteFile(QStringLiteral("Param/Follder.Prm"), "/home/office/templates\n");
    Start();
    // Modules come first, in the order Files, DBFiles, Params, PrintMap, then the videos, then the
    // update check, and none is marked "?".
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
    EXPECT_TRUE(HasActOverview()); // the act row's overview item has its window
    EXPECT_TRUE(prompts.asked().empty());
}

// A killed run's temporary save goes, but only once the first window can show: nothing waits
// for it.
TEST_F(Startup, WhatAKilledRunLeftGoesAfterTheWindowIsUp) {
    // The leftover is dated an hour back. It must still exist right after Start returns, and may
    // vanish only later, within 60 s.
    const QString leftover = office.path() + QStringLiteral("/LastPraxi.ini.Q1w2E3");
    office.WriteFile(QStringLiteral("LastPraxi.ini.Q1w2E3"), "x");
    QFile file(leftover);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    file.close();
    Start();
    EXPECT_TRUE(QFileInfo::exists(leftover));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(leftover); }, 60000));
}

TEST_F(Startup, TheAutocheckMarkerSkipsTheUpdateCheck) {
    // With this marker, start-up never calls CheckNewVersion, so loading the videos is the last
    // logged step.
    office.WriteFile(QStringLiteral("Autocheck17.ini"), "Not OK");
    Start();
    EXPECT_FALSE(log.contains(QStringLiteral("CheckNewVersion")));
    EXPECT_EQ(log.last(), QStringLiteral("LoadHelpVideos"));
}

TEST_F(Startup, TheVideoPanelGoesOnlyWhenALastActIsNamed) {
    // Only the case with both markers hides the panel; either marker alone leaves it shown.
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
        // Each case gets its own office; the program is dropped before the next case starts.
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

TEST_F(Startup, NumbersUseCommaDecimalsAndDotThousandsWhateverTheSystemSays) {
    // The default is set to US English first, so the comma decimals come from start-up: 1234.5
    // formats as "1.234,50".
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Start();
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    EXPECT_EQ(QLocale().groupSeparator(), QStringLiteral("."));
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1.234,50"));
    EXPECT_EQ(FormatNumber(1234.5, 2), QStringLiteral("1.234,50"));
}

TEST_F(Startup, AnInstallerEndsTheRunAsSoonAsItStartsAndShutDownKeepsItsOrder) {
    // The installer answer is combined with both last-act markers. The hidden panel then shows
    // that the steps after the check still ran.
    installerStarted = true;
    office.WriteFile(QStringLiteral("OpenPraxi.ini"), "Not OK");
    office.WriteFile(QStringLiteral("LastPraxi.ini"), "2024/03/15\n000000007\n");
    Start();
    EXPECT_FALSE(VideoPanelShown()); // the steps after the check still ran
    QPointer<TfiAAMain> main = program->fiAAMain.get();
    QObject::connect(main.data(), &QObject::destroyed, [this] { freed << "fiAAMain"; });
    // Should the loop not end by itself, the test ends it, long after, and fails.
    bool endedByTheTest = false;
    // A 60 s single-shot timer closes the window if the run has not ended by then, and the test
    // fails through endedByTheTest.
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [main, &endedByTheTest] {
        endedByTheTest = true;
        if (main)
            main->close();
    });
    fallback.start(60000);
    EXPECT_EQ(RunProgram(*program), 0);
    EXPECT_FALSE(endedByTheTest) << "the run did not end by itself";
    // Shutdown frees DBFiles, then Files, then the main window, then Params, then PrintMap, and
    // afterwards the QPointer reads null.
    EXPECT_EQ(freed, QStringList({"fiDBFiles", "fiFiles", "fiAAMain", "fiParams", "fiPrintMap"}));
    EXPECT_TRUE(main.isNull());
}

TEST_F(Startup, TheLastActReopensWhenItIsStillActive) {
    // Only an active row whose created date and id both match reopens. A deleted row, another day
    // or a missing id line does not. CRLF and LF line ends are both read.
    struct Case {
        const char* name;
        int active;
        QByteArray lastPraxi;
        bool reopens;
    } cases[] = {
        {"active", 1, "2024/03/01\r\n000000007\r\n", true},
        {"deleted", 0, "2024/03/01\n000000007\n", false},
        {"another day", 1, "2024/03/02\n000000007\n", false},
        {"one line", 1, "2024/03/01\n", false},
    };
    showVideos = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempOffice own;
        WriteRegister(c.active);
        own.WriteFile(QStringLiteral("OpenPraxi.ini"), "Not OK");
        own.WriteFile(QStringLiteral("LastPraxi.ini"), c.lastPraxi);
        Start();
        EXPECT_FALSE(VideoPanelShown());
        EXPECT_EQ(Core().CurPraxi.IsOpen(), c.reopens);
        EXPECT_EQ(Shows("pnMainMenuLevel1"), c.reopens);
        EXPECT_EQ(Shows("pnMainMenuLevel0"), !c.reopens);
        EXPECT_EQ(Shows("pnCalcDate"), c.reopens);
        if (c.reopens) {
            // A reopened act puts its description in the title and points FYAA at its own folder
            // under DATA.
            EXPECT_EQ(Title(), QStringLiteral("ΚΛΗΡΟΝΟΜΙΑ"));
            EXPECT_EQ(Files().tblFYAA.TableName(),
                      QStringLiteral("DATA\\000000007\\TABLES\\FYAA.DB"));
        }
        EXPECT_TRUE(prompts.asked().empty());
        program.reset();
        // The core is reset after each case, so the next case does not start with an act still
        // open.
        ResetCore();
    }
}

// Left open by the system: the register cannot be read. The user is told, and the program
// starts on the top row.
TEST_F(Startup, AnUnreadableRegisterIsReportedAndStartUpGoesOn) {
    // A register that is not a table gives exactly one prompt; no act opens, and the top menu row
    // shows.
    office.WriteFile(QStringLiteral("Tables/Praxeis.db"), "this is no table");
    office.WriteFile(QStringLiteral("OpenPraxi.ini"), "Not OK");
    office.WriteFile(QStringLiteral("LastPraxi.ini"), "2024/03/01\n000000007\n");
    Start();
    EXPECT_EQ(prompts.asked().size(), 1u);
    EXPECT_FALSE(Core().CurPraxi.IsOpen());
    EXPECT_TRUE(Shows("pnMainMenuLevel0"));
}

TEST(LastAct, TwoLinesOfTheFileMissingOnesEmpty) {
    test::TempOffice office;
    // With no file, ReadLastAct returns nothing. With a file, missing lines become empty strings,
    // and here the file is written under a lower-case name and still read.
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
        const std::optional<LastAct> last = ReadLastAct();
        ASSERT_TRUE(last);
        EXPECT_EQ(last->CrDate, QLatin1String(c.crDate));
        EXPECT_EQ(last->IlvaroID, QLatin1String(c.id));
    }
}

TEST(LastAct, APipeInsteadOfTheFileIsNamedNotWaitedOn) {
    test::TempOffice office;
    test::ScriptedPrompts prompts;
    const QString fifo = office.path() + QStringLiteral("/LastPraxi.ini");
    // A FIFO stands where the file should be. ReadLastAct must return without blocking, with an
    // empty id and one prompt that names the path.
    test::MakeFifo(fifo);
    std::optional<LastAct> last;
    EXPECT_TRUE(test::ReturnsWithoutWaiting(fifo, [&] { last = ReadLastAct(); }));
    ASSERT_TRUE(last); // there, but nothing read
    EXPECT_TRUE(last->IlvaroID.isEmpty());
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].contains(fifo)) << prompts.texts()[0].toStdString();
}

} // namespace

// The first start creates Tables/DOYS.DB with two rows. After one row is deleted, the second start
// leaves the single row, so an existing list is kept, not refilled.
TEST_F(Startup, ANewOfficeGetsTheTaxOfficesBuiltInAndKeepsAListItHas) {
    Start();
    ASSERT_TRUE(QFileInfo::exists(office.path() + QStringLiteral("/Tables/DOYS.DB")));
    OfficeTable list(DOYSDef(), QStringLiteral("Tables\\DOYS.DB"));
    ASSERT_TRUE(list.Open());
    EXPECT_EQ(list.RecordCount(), 2);
    ASSERT_TRUE(list.Delete());
    list.Close();
    program.reset();
    Start();
    ASSERT_TRUE(list.Open());
    EXPECT_EQ(list.RecordCount(), 1);
}
