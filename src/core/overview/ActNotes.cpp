#include "ActNotes.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include "core/acts/Praxi.h"
#include "platform/base/Paths.h"
#include "platform/base/SafeWrite.h"
#include "platform/record/Cp1253.h"

namespace {

QString NotesFile(const QString& actId) {
    const QString folder = ActFolder(actId);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("TABLES\\Details.txt");
}

} // namespace

QString ReadActNotes(const QString& actId) {
    const QString name = NotesFile(actId);
    if (name.isEmpty())
        return {};
    QFile f(OfficePath(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = FromCp1253(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

bool WriteActNotes(const QString& actId, const QString& notes) {
    const QString name = NotesFile(actId);
    if (name.isEmpty())
        return false;
    QSaveFile f(OfficePathForWrite(name));
    return f.open(QIODevice::WriteOnly) && f.write(notes.toUtf8()) >= 0 && f.commit();
}
