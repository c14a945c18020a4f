/*
 * Builds and exports the tax-office table. At start-up, if the office has no table yet,
 * EnsureDOYSTable reads the list compiled into the program as a resource. It parses the list with
 * ParseDOYSText and writes it with CreateDOYSTable inside one transaction, and a failure at any
 * step returns false with a message. The export turns rows into name;code lines and writes them to
 * doys.txt in the office folder.
 */
#include "DOYSData.h"

#include <QFile>
#include <mutex>

#include "core/office/OfficeTable.h"
#include "core/office/TableDefs.h"
#include "platform/base/Paths.h"
#include "platform/base/SafeWrite.h"

using namespace Qt::StringLiterals;

// The shipped list is compiled into this static library, which the linker would leave out
// unless something refers to it. Q_INIT_RESOURCE must be used outside any namespace.
static void InitShippedList() {
    // call_once registers the resource only the first time, however often or from however many
    // threads this is reached.
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(DOYS); });
}

namespace {

// Callers may pass no error pointer, and the message is then dropped.
void SetError(QString* error, const QString& message) {
    if (error)
        *error = message;
}

// The length limits come from the table definition, so the parser and the table agree on field
// sizes.
int FieldSize(const QString& name) {
    const TableDef& def = DOYSDef();
    return def.fields[def.FieldIndex(name)].size;
}

} // namespace

bool ParseDOYSText(const QByteArray& text, QList<DOYSRow>* rows, QString* error) {
    rows->clear();
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming also removes a trailing CR, so CR LF files and LF files read the same.
        const QString line = QString::fromUtf8(lines[i]).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Only the first semicolon splits the line: "12;A;B" gives code "12" and name "A;B". A
        // line without one leaves both empty and fails the check below.
        const qsizetype semicolon = line.indexOf(u';');
        DOYSRow row;
        if (semicolon >= 0) {
            row.Code = line.left(semicolon).trimmed();
            row.Name = line.mid(semicolon + 1).trimmed();
        }
        if (row.Code.isEmpty() || row.Name.isEmpty() || row.Code.size() > FieldSize(u"Code"_s) ||
            row.Name.size() > FieldSize(u"Name"_s)) {
            // i + 1 counts lines from 1, blank and comment lines included.
            SetError(error,
                     u"Λανθασμένη γραμμή %1 στον κατάλογο των Δ.Ο.Υ.: %2"_s.arg(i + 1).arg(line));
            // The rows are cleared so a failed parse never hands back a partial list.
            rows->clear();
            return false;
        }
        rows->append(row);
    }
    return true;
}

bool CreateDOYSTable(const QString& tableName, const QList<DOYSRow>& rows, QString* error) {
    const QString path = OfficePathForWrite(tableName);
    if (path.isEmpty() || !CreateTableFile(path, DOYSDef(), error)) {
        // CreateTableFile writes its own message, so only an empty path needs one here.
        if (path.isEmpty())
            SetError(error, u"Δεν ήταν δυνατό να δημιουργηθεί ο πίνακας %1."_s.arg(
                                ShownOfficePath(tableName)));
        return false;
    }
    OfficeTable table(DOYSDef(), tableName);
    bool ok = table.Open();
    if (ok) {
        // All rows go into one transaction. Any failed Append or Post breaks out of the loop and
        // skips the commit.
        TableTransaction transaction(table);
        for (const DOYSRow& r : rows) {
            ok = table.Append();
            if (!ok)
                break;
            table.FieldByName(u"Code"_s).SetString(r.Code);
            table.FieldByName(u"Name"_s).SetString(r.Name);
            ok = table.Post();
            if (!ok)
                break;
        }
        ok = ok && transaction.Commit();
    }
    if (!ok) {
        SetError(error, table.LastError());
        // The table is closed before its file is removed.
        table.Close();
        QFile::remove(path); // no half-filled list left behind
    }
    return ok;
}

bool EnsureDOYSTable(QString* error) {
    // Start-up runs this before the tables module exists.
    const QString tableName = u"Tables\\DOYS.DB"_s;
    // An existing table is returned as it is; the shipped list is read only when a new table is
    // needed.
    if (OfficeFileExists(tableName))
        return true;
    InitShippedList();
    QFile shipped(u":/data/doys.csv"_s);
    QList<DOYSRow> rows;
    if (!shipped.open(QIODevice::ReadOnly)) {
        SetError(error, u"Λείπει ο κατάλογος των Δ.Ο.Υ. από το πρόγραμμα."_s);
        return false;
    }
    // The whole list must parse before any file is created.
    return ParseDOYSText(shipped.readAll(), &rows, error) &&
           CreateDOYSTable(tableName, rows, error);
}

QByteArray DOYSExportText(const QList<DOYSRow>& rows) {
    QByteArray out;
    for (const DOYSRow& r : rows)
        out += (r.Name + u';' + r.Code).toUtf8() + "\r\n";
    return out;
}

bool ExportDOYS(const QList<DOYSRow>& rows, QString* error, QString* path) {
    const QString file = OfficePathForWrite(u"doys.txt"_s);
    // The path is handed back before the write, so the caller can name it even when the write
    // fails.
    if (path)
        *path = file;
    return WriteFileSafely(file, DOYSExportText(rows), error);
}
