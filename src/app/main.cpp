/*
 * Starts Qt and takes the current working directory as the office folder. It then shows a plain
 * 1024×700 main window and runs the event loop.
 */
#include <QApplication>
#include <QDir>
#include <QMainWindow>

#include "Paths.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SetOfficeFolder(QDir::currentPath());
    QMainWindow window;
    window.setObjectName(QStringLiteral("fiAAMain"));
    window.setWindowTitle(QStringLiteral("Kelvatra ΣΥΜΒΟΛΑΙΟΓΡΑΦΙΚΕΣ ILVARO 2020 (ver 01.00)"));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
