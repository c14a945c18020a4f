/*
 * DefaultModules fills a TModuleFactories. Files and Params build TfiFiles and TfiParams, while
 * DBFiles and PrintMap each build a plain QObject that carries only an object name, made by
 * MakeStandIn.
 */
#include "Modules.h"

#include "Files.h"
#include "Params.h"

std::unique_ptr<QObject> MakeStandIn(const QString& name) {
    auto module = std::make_unique<QObject>();
    module->setObjectName(name);
    return module;
}

TModuleFactories DefaultModules() {
    TModuleFactories m;
    m.Files = [] { return std::make_unique<TfiFiles>(); };
    m.DBFiles = [] { return MakeStandIn(QStringLiteral("fiDBFiles")); };
    m.Params = [] { return std::make_unique<TfiParams>(); };
    m.PrintMap = [] { return MakeStandIn(QStringLiteral("fiPrintMap")); };
    return m;
}
