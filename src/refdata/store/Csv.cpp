/*
 * Reads one reference CSV source into a CsvFile. ReadCsv splits the file into lines, skips blank
 * and comment lines, and hands each remaining line to SplitLine. The first such row becomes the
 * header, and every later row must have as many fields.
 */
#include "Csv.h"

#include "platform/base/FileSafety.h"

namespace {

// Splits one line; false on an unterminated quote.
bool SplitLine(const QString& line, QStringList* fields) {
    // A quote may open anywhere in a field and is dropped: x,"a,""b""" yields x and a,"b". A
    // trailing comma adds an empty last field.
    fields->clear();
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            *fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    *fields << field;
    return !quoted;
}

} // namespace

bool ReadCsv(const QString& path, CsvFile* out, QString* error) {
    *out = CsvFile{};
    const FileBytes file = ReadRegularFile(path);
    if (!file.Read()) {
        *error = file.missing ? QStringLiteral("%1: no such file").arg(path) : file.error;
        return false;
    }
    // Lines are split before quotes are read, so a quoted field cannot span lines; a quote still
    // open at line end is an error.
    const QStringList lines = QString::fromUtf8(file.bytes).split(QLatin1Char('\n'));
    bool haveHeader = false;
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Only a "#" in the first column marks a comment. Reported numbers count every physical
        // line from 1.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList fields;
        if (!SplitLine(line, &fields)) {
            *error = QStringLiteral("%1:%2: unterminated quote").arg(path).arg(n + 1);
            return false;
        }
        if (!haveHeader) {
            out->header = fields;
            haveHeader = true;
            continue;
        }
        if (fields.size() != out->header.size()) {
            *error = QStringLiteral("%1:%2: %3 fields, the header has %4")
                         .arg(path)
                         .arg(n + 1)
                         .arg(fields.size())
                         .arg(out->header.size());
            return false;
        }
        out->rows << fields;
        out->lines << n + 1;
    }
    if (!haveHeader) {
        *error = QStringLiteral("%1: no header row").arg(path);
        return false;
    }
    // A file with a header and no rows still succeeds.
    return true;
}
