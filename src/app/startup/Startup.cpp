#include "Startup.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>

#include "app/mainwindow/ApaMain.h"
#include "app/mainwindow/FormRegistry.h"
#include "app/startup/OfficeFolder.h"
#include "core/office/Files.h"
#include "core/online/OnlineServices.h"
#include "core/parties/DOYSData.h"
#include "platform/base/Fonts.h"
#include "platform/base/Paths.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int kLeftoversDelayMs = 2000;
} // namespace

std::unique_ptr<Program> StartUp(const ModuleFactories& modules) {
    QCoreApplication::setApplicationName(kApplicationTitle);
    InstallFontSubstitutions();
    // The folders and the empty tables of "ClrData\" that a new act copies; nothing that
    // exists is touched. Without them the program still runs, and says why acts cannot be made.
    QString error;
    if (!OfficeFolderWritable(OfficeFolder()))
        ShowMessage(
            u"Ο φάκελος του γραφείου %1 δεν δέχεται εγγραφές: οι αλλαγές δεν θα αποθηκεύονται."_s
                .arg(OfficeFolder()),
            PromptKind::Error);
    else if (!PrepareOfficeFolder(&error))
        ShowMessage(error, PromptKind::Error);
    // The tax offices come with the program: an office without them gets the list built in.
    else if (!EnsureDOYSTable(&error))
        ShowMessage(error, PromptKind::Error);

    RegisterForms();
    auto program = std::make_unique<Program>();
    program->fiAAMain = std::make_unique<TfiAAMain>();
    program->fiFiles = modules.Files();
    program->fiDBFiles = modules.DBFiles();
    program->fiParams = modules.Params();
    program->fiPrintMap = modules.PrintMap();

    // Our own number texts never depend on the locale; Qt's widgets follow this default.
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));

    program->fiAAMain->InitMainWindow();
    if (!OfficeFileExists(QStringLiteral("Autocheck17.ini")))
        program->EndAtOnce = UpdateCheck().CheckNewVersion();
    if (OfficeFileExists(QStringLiteral("OpenPraxi.ini")))
        program->fiAAMain->OpenLastAct();
    // What a killed run left behind is not read by anyone: it goes once the window is up.
    QTimer::singleShot(kLeftoversDelayMs, program->fiAAMain.get(), &RemoveLeftovers);
    return program;
}

int RunProgram(Program& program) {
    program.fiAAMain->show();
    if (program.EndAtOnce)
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    const int result = QApplication::exec();
    ShutDown(program);
    return result;
}

void ShutDown(Program& program) {
    program.fiDBFiles.reset();
    program.fiFiles.reset();
    program.fiAAMain.reset();
    program.fiParams.reset();
    program.fiPrintMap.reset();
}
