#include <QApplication>
#include <QDir>

#include "app/startup/Startup.h"
#include "platform/base/Paths.h"

// The program runs in its office folder, the working folder; it reads no arguments.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SetOfficeFolder(QDir::currentPath());
    const std::unique_ptr<Program> program = StartUp();
    return RunProgram(*program);
}
