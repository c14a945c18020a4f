#include <QApplication>
#include <QDir>

#include "app/startup/OfficeFolder.h"
#include "app/startup/Startup.h"
#include "platform/base/Paths.h"
#include "platform/services/Prompts.h"

// The program runs in its office folder (OFFICE_DIR, else the working folder); it reads no
// arguments. ILVARO_SEED_DIR names reference files to add to an office that lacks them.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QString error;
    const QString office = FindOfficeFolder(&error);
    if (office.isEmpty()) {
        ShowMessage(error, PromptKind::Error);
        return 1;
    }
    QDir::setCurrent(office);
    SetOfficeFolder(office);
    const QString seed = qEnvironmentVariable("ILVARO_SEED_DIR");
    if (!seed.isEmpty() && !SeedOffice(seed, &error))
        ShowMessage(error, PromptKind::Error);
    const std::unique_ptr<Program> program = StartUp();
    return RunProgram(*program);
}
