#include <QApplication>
#include <QDir>
#include <cstdio>

#include "app/startup/OfficeFolder.h"
#include "app/startup/Startup.h"
#include "core/widgets/ProgramRules.h"
#include "platform/base/Paths.h"
#include "platform/services/Prompts.h"

namespace {

int Refuse(const QString& message) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    ShowMessage(message, PromptKind::Error);
    return 1;
}

} // namespace

// The program finds its office folder itself ("--office DIR", OFFICE_DIR, ~/NotaryOffice),
// makes it on first start and lays into it the reference files it lacks.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallProgramRules();
    QString error;
    const QString office = ChooseOfficeFolder(
        QApplication::arguments(), qEnvironmentVariable("OFFICE_DIR"), QDir::homePath(), &error);
    if (office.isEmpty() || !CreateOfficeFolder(office, &error))
        return Refuse(error);
    OfficeLock lock(office);
    if (lock.Take() == OfficeLock::Result::Busy)
        return Refuse(AlreadyOpenMessage(office));
    SetOfficeFolder(office);
    // A folder that takes no writes is reported once, by start-up.
    if (OfficeFolderWritable(office) && !LayMissingSeedFiles(BuiltSeedFolder(), office, &error))
        ShowMessage(error, PromptKind::Warning);
    const std::unique_ptr<Program> program = StartUp();
    return RunProgram(*program);
}
