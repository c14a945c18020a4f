#include "NotaryRecord.h"

#include <QFile>

#include "platform/base/Paths.h"
#include "platform/base/SafeWrite.h"
#include "platform/record/Cp1253.h"

namespace {
const QString kSymbFile = QStringLiteral("Param\\Symb.Prm");
const QString kFolderFile = QStringLiteral("Param\\Follder.Prm");
} // namespace

void LoadNotaryRecord() {
    RecordImage& image = NotaryRecord().image;
    image.Clear();
    QFile f(OfficePath(kSymbFile));
    if (f.open(QIODevice::ReadOnly))
        image.Assign(f.read(NotaryLayout::Size)); // a short file fills only its prefix
}

bool SaveNotaryRecord(QString* error) {
    return WriteFileSafely(OfficePathForWrite(kSymbFile), NotaryRecord().image.bytes(), error);
}

void LoadTemplatesFolder() {
    QString& folder = TemplatesFolder();
    folder.clear();
    QFile f(OfficePath(kFolderFile));
    if (!f.open(QIODevice::ReadOnly))
        return;
    QByteArray line = f.readLine();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    // The file may come from the old office machine in code page 1253.
    folder = FromUtf8OrCp1253(line);
}
