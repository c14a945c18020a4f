#pragma once

#include <QObject>
#include <functional>
#include <memory>

// The long-lived modules that start-up creates after the main window, in this order: the
// program's own tables (fiFiles), the reference data (fiDBFiles), the program parameters
// (fiParams) and the map print (fiPrintMap). Tests give their own.
struct ModuleFactories {
    using Factory = std::function<std::unique_ptr<QObject>()>;
    Factory Files;
    Factory DBFiles;
    Factory Params;
    Factory PrintMap;
};

ModuleFactories DefaultModules();

// An empty module of that name, standing for a module whose library does not provide it yet.
std::unique_ptr<QObject> MakeStandIn(const QString& name);
