/*
 * Supplies the default factories for the four start-up modules. Each factory builds a new module
 * only when start-up calls it. The DBFiles factory also registers the sink for value-sheet
 * locations at that moment, not when DefaultModules runs. PrintMap is an empty QObject named
 * fiPrintMap.
 */
#include "Modules.h"

#include "core/office/Files.h"
#include "core/office/Params.h"
#include "core/records/Entypa.h"
#include "refdata/state/RefDataState.h"
#include "refdata/store/DBFiles.h"

// Only the object name is set, so code that finds the module by that name still finds it.
std::unique_ptr<QObject> MakeStandIn(const QString& name) {
    auto module = std::make_unique<QObject>();
    module->setObjectName(name);
    return module;
}

ModuleFactories DefaultModules() {
    ModuleFactories m;
    m.Files = [] { return std::make_unique<TfiFiles>(); };
    m.DBFiles = [] {
        // A loaded value sheet's location becomes the zone engine's working location.
        SetFyaaLocationSink(
            [](const QByteArray& location) { RefData().ZoneWork.SetLocation(location); });
        return std::make_unique<TfiDBFiles>();
    };
    m.Params = [] { return std::make_unique<TfiParams>(); };
    m.PrintMap = [] { return MakeStandIn(QStringLiteral("fiPrintMap")); };
    return m;
}
