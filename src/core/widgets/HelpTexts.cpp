/*
 * Turns a help file into lines and cuts one section from them: ReadHelpFile decodes the bytes,
 * makes line ends uniform and splits them, and HelpSection then takes the lines that follow a key
 * line.
 */
#include "HelpTexts.h"

#include <QStringDecoder>

#include "platform/base/FileSafety.h"
#include "platform/base/Paths.h"
#include "platform/record/Cp1253.h"

QStringList HelpSection(const QStringList& lines, const QString& key) {
    QStringList section;
    const qsizetype start = lines.indexOf(key);
    if (start < 0)
        return section;
    for (qsizetype i = start + 1; i < lines.size(); ++i) {
        // Any line containing the marker ends the section, the next section's key line included.
        if (lines[i].contains(QLatin1String("[S]")))
            break;
        section << lines[i];
    }
    return section;
}

bool ReadHelpFile(const QString& systemName, QStringList* lines, QString* error) {
    lines->clear();
    const FileBytes file = ReadRegularFile(OfficePath(systemName));
    if (error)
        *error = file.error;
    if (!file.Read())
        return false;
    const QByteArray& bytes = file.bytes;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // Bytes that are not valid UTF-8 are decoded again, whole, as code page 1253.
    if (utf8.hasError())
        text = FromCp1253(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    *lines = text.split(QLatin1Char('\n'));
    if (!lines->isEmpty() && lines->last().isEmpty())
        lines->removeLast(); // the line break that ends the last line opens no line
    return true;
}
