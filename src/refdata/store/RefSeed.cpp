/*
 * Seeds an office folder from the readable reference data and stops at the first problem, leaving
 * whatever was written before it in place. WriteReferenceData walks the source folder in sorted
 * order: each CSV file is matched to a table definition by its file name and handed to WriteTable,
 * and each TXT file to WriteText. WriteTable checks the header against the definition, creates and
 * opens the table, and inserts every row inside one transaction. Each cell passes through
 * StoredForm, so street names and block codes are written in the run's stored form.
 */
#include "RefSeed.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "platform/base/FileSafety.h"
#include "platform/base/SafeWrite.h"
#include "platform/record/Cp1253.h"
#include "platform/table/Table.h"
#include "refdata/store/Csv.h"
#include "refdata/store/OdosCodec.h"
#include "refdata/store/RefTables.h"
#include "refdata/store/SqrCodec.h"

namespace {

// Sets the message only when the caller asked for one, and returns false so that callers can write
// return Fail(...).
bool Fail(QString* error, const QString& message) {
    if (error)
        *error = message;
    return false;
}

// The stored form of a block row's converted columns (F3 to F33); the rest as they are.
QString StoredSqrValue(int field, const QString& plain, qint16 block) {
    // F1 and F2 (municipality and block) and empty cells stay as written; a field of 3 or more
    // picks the codec call by its range.
    if (field < 3 || plain.isEmpty())
        return plain;
    const qint16 v = qint16(plain.toInt());
    const ISqrCodec& c = RunSqrCodec();
    qint16 stored = v;
    if (field <= 8)
        stored = c.EncodeDromosCode(v);
    else if (field <= 15)
        stored = c.EncodeZoneCode(v, block);
    else if (field <= 21)
        stored = v == 0 ? 0 : c.EncodeSideSE(v, block);
    else
        stored = c.EncodeSAOCode(v, block);
    return QString::number(stored);
}

QString StoredForm(const TableDef& def, const QString& field, const QString& plain,
                   const QStringList& header, const QStringList& row) {
    // Compared by address, which holds because each reftables accessor returns the same static
    // definition as ForFileName.
    if (&def == &reftables::Dromoi() &&
        field.compare(QLatin1String("F2"), Qt::CaseInsensitive) == 0)
        return EncodeOdosName(plain);
    if (&def == &reftables::Sqr()) {
        // The codecs take the row's block, read from its F2 cell, or 0 when the header has no F2
        // column.
        const qsizetype blockColumn = header.indexOf(QStringLiteral("F2"));
        const qint16 block = blockColumn >= 0 ? qint16(row[blockColumn].toInt()) : 0;
        // The field number comes from the column name: "F17" gives 17, a side SE column.
        return StoredSqrValue(field.mid(1).toInt(), plain, block);
    }
    return plain;
}

bool WriteTable(const QString& source, const QString& target, const TableDef& def, QString* error) {
    CsvFile csv;
    QString why;
    if (!ReadCsv(source, &csv, &why))
        return Fail(error, why);
    // Every CSV column must name a field of the definition; this is checked before the target file
    // is created, so a bad header leaves nothing behind.
    for (const QString& column : csv.header) {
        if (def.FieldIndex(column) < 0)
            return Fail(
                error,
                QStringLiteral("%1: table %2 has no field %3").arg(source, def.name, column));
    }
    if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !CreateTableFile(target, def, &why))
        return Fail(error, QStringLiteral("%1: %2").arg(source, why));
    Table table;
    if (!table.Open(target, def))
        return Fail(error, QStringLiteral("%1: %2").arg(source, table.LastError()));
    // The rows are committed together, and only after every one of them has posted.
    TableTransaction transaction(table);
    for (int r = 0; r < csv.rows.size(); ++r) {
        const QStringList& row = csv.rows[r];
        // Fields with no CSV column are left as Insert leaves them.
        table.Insert();
        for (int c = 0; c < csv.header.size(); ++c)
            table.FieldByName(csv.header[c])
                .SetString(StoredForm(def, csv.header[c], row[c], csv.header, row));
        if (!table.Post())
            return Fail(
                error,
                QStringLiteral("%1:%2: %3").arg(source).arg(csv.lines[r]).arg(table.LastError()));
    }
    if (!transaction.Commit())
        return Fail(error, QStringLiteral("%1: %2").arg(source, table.LastError()));
    return true;
}

// A text file of the office: code page 1253, CR LF.
bool WriteText(const QString& source, const QString& target, QString* error) {
    const FileBytes in = ReadRegularFile(source);
    if (!in.Read())
        return Fail(error, in.missing ? QStringLiteral("%1: no such file").arg(source) : in.error);
    // LF is normalised first so existing CR LF is not doubled: "a\r\nb\n" becomes "a\nb\n", then
    // "a\r\nb\r\n".
    QString text = QString::fromUtf8(in.bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray bytes = ToCp1253(text);
    // A character the code page cannot hold does not survive the round trip, so the file is
    // refused rather than written with a substitute.
    if (FromCp1253(bytes) != text)
        return Fail(error, QStringLiteral("%1: a character outside code page 1253").arg(source));
    // An existing text file is never overwritten.
    if (QFileInfo::exists(target))
        return Fail(error, QStringLiteral("%1 exists already").arg(target));
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return Fail(error, QStringLiteral("%1: cannot create its folder").arg(target));
    return WriteFileSafely(target, bytes, error);
}

} // namespace

bool WriteReferenceData(const QString& sourceDir, const QString& targetDir, QString* error) {
    const QDir source(sourceDir);
    if (!source.exists())
        return Fail(error, QStringLiteral("%1: no such folder").arg(sourceDir));
    QStringList files;
    QDirIterator it(sourceDir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << source.relativeFilePath(it.next());
    // Sorting fixes the order, so the same first failure is reported on every run.
    files.sort();
    for (const QString& rel : files) {
        const QString path = source.filePath(rel);
        if (rel.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) {
            // chopped(4) drops ".csv" in either case: "DBCnst16/Zones_2018.csv" gives the table
            // "DBCnst16/Zones_2018", looked up by "Zones_2018" and written as
            // "DBCnst16/Zones_2018.DB".
            const QString table = rel.chopped(4);
            const TableDef* def = reftables::ForFileName(QFileInfo(table).fileName());
            if (!def)
                return Fail(error, QStringLiteral("%1: no reference table of that name").arg(path));
            if (!WriteTable(path, targetDir + QLatin1Char('/') + TableFileName(table), *def, error))
                return false;
        } else if (rel.endsWith(QLatin1String(".TXT"), Qt::CaseInsensitive)) {
            // Text files keep their relative path below the target.
            if (!WriteText(path, targetDir + QLatin1Char('/') + rel, error))
                return false;
        }
        // Anything else (the README) stays in the sources.
    }
    return true;
}
