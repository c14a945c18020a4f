// Builds the office's reference files from the readable sources:
//   make_refdata <data/refdata> <output folder>
// The output folder is made anew; an office takes the files it lacks from it. The map tiles are
// drawn into it from the same sources, so it needs a (offscreen) GUI for the fonts.

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "refdata/maps/MapDraw.h"
#include "refdata/store/RefSeed.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: make_refdata <source folder> <output folder>\n");
        return 2;
    }
    const QString target = QDir(args[2]).absolutePath();
    const QString work = target + QStringLiteral(".new");
    QDir(work).removeRecursively();
    QString error;
    if (!QDir().mkpath(work) || !WriteReferenceData(args[1], work, &error) ||
        !WriteSampleMaps(args[1], work, &error)) {
        std::fprintf(stderr, "make_refdata: %s\n", qPrintable(error));
        QDir(work).removeRecursively();
        return 1;
    }
    // Replaced whole, so that a failed run never leaves half a data set behind.
    QDir(target).removeRecursively();
    if (!QDir().rename(work, target)) {
        std::fprintf(stderr, "make_refdata: cannot move %s into place\n", qPrintable(work));
        return 1;
    }
    return 0;
}
