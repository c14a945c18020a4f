#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "app/mainwindow/ApaMain.h"
#include "app/startup/Modules.h"

// The long-lived windows and modules of a run.
struct Program {
    std::unique_ptr<TfiAAMain> fiAAMain;
    std::unique_ptr<QObject> fiFiles;
    std::unique_ptr<QObject> fiDBFiles;
    std::unique_ptr<QObject> fiParams;
    std::unique_ptr<QObject> fiPrintMap;
    // The update check started an installer: the run ends as soon as its event loop starts.
    bool EndAtOnce = false;
};

// Everything before the event loop, in order: the application's title, the office folder laid
// out, the main window and the modules, the number format, the main window's caption,
// parameters and help videos, the update check (unless "Autocheck17.ini" exists) and the
// reopening of the last act (when "OpenPraxi.ini" exists); what a killed run left behind is
// removed two seconds later, while the main window lives. Needs a QApplication and the office
// folder set.
std::unique_ptr<Program> StartUp(const ModuleFactories& modules = DefaultModules());

// Shows the main window, runs the event loop until it closes, then frees the run's windows and
// modules. Returns the event loop's result.
int RunProgram(Program& program);

// Frees the reference data, the program's tables and the main window, in that order, then the
// rest.
void ShutDown(Program& program);
