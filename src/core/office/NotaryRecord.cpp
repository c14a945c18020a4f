/*
 * Loads and saves the notary's fixed-size record and reads the templates folder name, each file
 * resolved in the office folder.
 */
#include "NotaryRecord.h"

#include "platform/base/FileSafety.h"
#include "platform/base/Paths.h"
#include "platform/base/SafeWrite.h"
#include "platform/record/Cp1253.h"

namespace {
const QString kSymbFile = QStringLiteral("Param\\Symb.Prm");
const QString kFolderFile = QStringLiteral("Param\\Follder.Prm");
} // namespace

void LoadNotaryRecord() {
    RecordImage& image = NotaryRecord().image;
    // Cleared first, so a missing or unreadable file leaves every field zero instead of the
    // previous values.
    image.Clear();
    const FileBytes file = ReadRegularFileOrSay(OfficePath(kSymbFile), NotaryLayout::Size);
    if (file.Read())
        image.Assign(file.bytes); // a short file fills only its prefix
}

bool SaveNotaryRecord(QString* error) {
    return WriteFileSafely(OfficePathForWrite(kSymbFile), NotaryRecord().image.bytes(), error);
}

void LoadTemplatesFolder() {
    QString& folder = TemplatesFolder();
    folder.clear();
    const FileBytes file = ReadRegularFileOrSay(OfficePath(kFolderFile));
    if (!file.Read())
        return;
    // On an empty file split gives one empty part, so the folder stays empty; "C:\Forms\r\n..."
    // becomes "C:\Forms".
    QByteArray line = file.bytes.split('\n').constFirst();
    while (line.endsWith('\r'))
        line.chop(1);
    // The file may come from the old office machine in code page 1253.
    folder = FromUtf8OrCp1253(line);
}
