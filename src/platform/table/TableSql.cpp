/*
 * Opens SQLite files through Qt's QSQLITE driver and turns SQLite failures into Greek messages.
 * Each TableConnection gets a unique Qt connection name, a URI whose mode keeps SQLite from
 * creating or writing what it shouldn't, and a registered case-fold SQL function that SqlFold
 * expressions call. Run caches prepared statements by SQL text for reuse. Closed tables can park
 * their connection with Keep, and TakeKept hands it back only if the path, durability and the
 * file's device/inode identity still match. CloseKept, registered as a Qt post-routine, empties
 * the pool before the application goes away.
 */
#include "TableSql.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>
#include <atomic>
#include <deque>
#include <sqlite3.h>
#include <sys/stat.h>

#include "platform/base/FileSafety.h"
#include "platform/table/TableAttach.h"

namespace {

QString NewConnectionName() {
    // Qt keeps connections in a registry keyed by name, so every TableConnection needs its own
    // name. The atomic counter gives each one a distinct number.
    static std::atomic<int> counter{0};
    return QStringLiteral("ilvaro-table-%1").arg(++counter);
}

// NULL stays NULL, so blank fields keep their place below every value in a case-folded order.
// SQLITE_TRANSIENT makes SQLite copy the result, because folded is destroyed when the function
// returns.
void Fold(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const char* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QByteArray folded =
        QString::fromUtf8(text, sqlite3_value_bytes(argv[0])).toCaseFolded().toUtf8();
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

sqlite3* Handle(const QSqlDatabase& db) {
    const QVariant v = db.driver()->handle();
    // Only a handle whose type name is "sqlite3*" is accepted. Anything else gives nullptr, and
    // Open then fails.
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

// The file's identity: a file deleted or replaced under the same name has another.
bool FileId(const QString& path, quint64 (&id)[2]) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    // Device and inode together identify the file, whatever name it is reached by.
    id[0] = quint64(st.st_dev);
    id[1] = quint64(st.st_ino);
    return true;
}

// The URI form with mode=rw is what keeps SQLite from creating a missing file.
QString FileUri(const QString& path, Durability durability) {
    // The path is made absolute first, so the current directory at open time decides a relative
    // path. Fixed files open read-only and immutable, so SQLite takes no locks and reads no
    // journal for them.
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
           (durability == Durability::Fixed ? QStringLiteral("?mode=ro&immutable=1")
                                            : QStringLiteral("?mode=rw"));
}

// The register and the act's three sheet tables, with room for the lists that read them.
constexpr size_t kMaxKept = 8;

std::deque<std::unique_ptr<TableConnection>>& Kept() {
    static std::deque<std::unique_ptr<TableConnection>> kept;
    return kept;
}

// What failed and why, in Greek, by the primary result code: the failure as it happens while
// the file is in use ("%1" the file), and the reason. Empty for a code the user can do nothing
// about.
struct Reason {
    QString failed;
    QString why;
};

QString NotOpenedText() {
    return QStringLiteral("Δεν ήταν δυνατό να ανοίξει ο πίνακας %1");
}

// Takes only the primary code. TableErrorText masks off the extended bits before calling.
Reason ReasonOf(int primary) {
    const QString written = QStringLiteral("Δεν ήταν δυνατή η εγγραφή στον πίνακα %1");
    const QString opened = NotOpenedText();
    switch (primary) {
    case SQLITE_FULL:
        return {written, QStringLiteral("ο δίσκος είναι γεμάτος. Ελευθερώστε χώρο στο δίσκο και "
                                        "δοκιμάστε ξανά.")};
    case SQLITE_READONLY:
        return {written, QStringLiteral("το αρχείο ή ο φάκελός του είναι μόνο για ανάγνωση. "
                                        "Ζητήστε δικαίωμα εγγραφής σε αυτά και δοκιμάστε ξανά.")};
    case SQLITE_IOERR:
        return {QStringLiteral("Δεν ήταν δυνατή η ανάγνωση ή η εγγραφή του πίνακα %1"),
                QStringLiteral("ο δίσκος ανέφερε σφάλμα (μπορεί να είναι γεμάτος ή να "
                               "αποσυνδέθηκε). Ελέγξτε το δίσκο και δοκιμάστε ξανά.")};
    case SQLITE_CANTOPEN:
        return {opened, QStringLiteral("το αρχείο ή ο φάκελός του λείπει ή δεν επιτρέπει την "
                                       "πρόσβαση.")};
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return {opened, QStringLiteral("δεν επιτρέπεται η πρόσβαση στο αρχείο.")};
    case SQLITE_NOMEM:
        return {QStringLiteral("Σφάλμα στον πίνακα %1"),
                QStringLiteral("δεν υπάρχει αρκετή μνήμη. Κλείστε άλλα προγράμματα και "
                               "δοκιμάστε ξανά.")};
    default:
        return {};
    }
}

// The engine's own words, as a detail after the Greek text: SQLite's message, never the
// driver's ("Unable to fetch row") alone, nor a text that says nothing.
QString Detail(const QSqlError& e) {
    const QString text = e.databaseText().trimmed();
    // These texts add nothing, so no parenthesised detail is appended for them.
    if (text.isEmpty() || text.compare(QLatin1String("unknown error"), Qt::CaseInsensitive) == 0 ||
        text.compare(QLatin1String("not an error"), Qt::CaseInsensitive) == 0)
        return {};
    return QStringLiteral("\n(") + text + QLatin1Char(')');
}

} // namespace

QString SqlName(const QString& identifier) {
    QString quoted = identifier;
    // Inner double quotes are doubled: a"b becomes "a""b", so any name can be used as an
    // identifier.
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString TableLinkProblem(const QString& path) {
    // The journal beside the table is written too. SQLite never follows a link there, but a
    // write would fail on it with a message that names nothing.
    for (const QString& file : {path, path + QStringLiteral("-journal")}) {
        if (const QString link = OfficeWriteProblem(file); !link.isEmpty())
            return (NotOpenedText() + QStringLiteral(".\n%2")).arg(ShownPath(path), link);
    }
    return {};
}

QString SqlType(FieldType type) {
    switch (type) {
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::Boolean:
    case FieldType::AutoInc:
        return QStringLiteral("INTEGER");
    case FieldType::Real:
        return QStringLiteral("REAL");
    case FieldType::Text:
    case FieldType::Date:
        return QStringLiteral("TEXT");
    case FieldType::Blob:
        return QStringLiteral("BLOB");
    }
    // Reached only for a value outside the enum.
    return QStringLiteral("BLOB");
}

QString SqlFold(const QString& expression) {
    return QStringLiteral("ilvaro_fold(%1)").arg(expression);
}

QString TableErrorText(const QString& path, const QSqlError& e, TableErrorAt at) {
    const QString shown = ShownPath(path);
    const int code = e.nativeErrorCode().toInt();
    // Extended result codes keep the primary code in their low 8 bits. For example,
    // SQLITE_CONSTRAINT_UNIQUE (2067) & 0xff gives 19, which is SQLITE_CONSTRAINT.
    const int primary = code & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
        return QStringLiteral("Το αρχείο %1 δεν είναι πίνακας του προγράμματος ή έχει καταστραφεί.")
            .arg(shown);
    // This compares the full extended code, so other constraint failures that share the primary
    // code, such as NOT NULL, fall through to the general message.
    if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY)
        return QStringLiteral("Υπάρχει ήδη εγγραφή με το ίδιο κλειδί στον πίνακα %1.").arg(shown);
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return QStringLiteral("Ο πίνακας %1 είναι δεσμευμένος από άλλη εργασία. Δοκιμάστε ξανά.")
            .arg(shown);
    const Reason reason = ReasonOf(primary);
    if (!reason.why.isEmpty()) {
        // When opening, the sentence always says the table could not be opened, and the specific
        // reason still follows.
        const QString failed = at == TableErrorAt::Open ? NotOpenedText() : reason.failed;
        return failed.arg(shown) + QStringLiteral(": ") + reason.why + Detail(e);
    }
    const QString failed =
        at == TableErrorAt::Open ? NotOpenedText() : QStringLiteral("Σφάλμα στον πίνακα %1");
    // An unrecognised code is shown as a number, and code 0 adds only a full stop.
    return failed.arg(shown) +
           (code != 0 ? QStringLiteral(" (κωδικός σφάλματος %1 της βάσης δεδομένων).").arg(code)
                      : QStringLiteral(".")) +
           Detail(e);
}

QString ShownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

TableConnection::~TableConnection() {
    Close();
}

bool TableConnection::Open(const QString& path, QString* error, Durability durability) {
    // Closing first releases any earlier Qt connection and the cached statements before the
    // members are reused.
    Close();
    path_ = path;
    durability_ = durability;
    // A file written must be the office's own, not one a link sends the writes to.
    if (durability != Durability::Fixed) {
        if (const QString link = TableLinkProblem(path); !link.isEmpty()) {
            if (error)
                *error = link;
            return false;
        }
    }
    name_ = NewConnectionName();
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    // QSQLITE_OPEN_URI is what makes the mode= parameters take effect. The busy timeout waits up
    // to 5000 ms on another process's lock before SQLITE_BUSY is reported.
    db_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
    db_.setDatabaseName(FileUri(path, durability));
    sqlite3* handle = nullptr;
    if (db_.open())
        handle = Handle(db_);
    // Queries built with SqlFold need the fold function. If it cannot be registered the open
    // fails, and Close removes the half-made Qt connection.
    if (!handle ||
        sqlite3_create_function_v2(handle, "ilvaro_fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                   nullptr, Fold, nullptr, nullptr, nullptr) != SQLITE_OK) {
        if (error)
            *error = TableErrorText(path, db_.lastError(), TableErrorAt::Open);
        Close();
        return false;
    }
    if (durability == Durability::Scratch) {
        Exec(QStringLiteral("PRAGMA synchronous = OFF"), {}, nullptr);
        Exec(QStringLiteral("PRAGMA journal_mode = MEMORY"), {}, nullptr);
    }
    // The identity is recorded for TakeKept. If stat fails, the outcome is ignored.
    FileId(path, fileId_);
    return true;
}

bool AttachTableFile(TableConnection& connection, const QString& path, const QString& schema,
                     QString* error) {
    if (const QString link = TableLinkProblem(path); !link.isEmpty()) {
        if (error)
            *error = link;
        return false;
    }
    QSqlQuery query(connection.Db());
    // The attached file is opened with mode=rw, so a missing file fails here instead of being
    // created empty.
    if (connection.Exec(query, QStringLiteral("ATTACH DATABASE ? AS ") + SqlName(schema),
                        {FileUri(path, Durability::Full)}, nullptr))
        return true;
    // Named as the file that could not be opened, not as the connection's own.
    if (error)
        *error = TableErrorText(path, query.lastError(), TableErrorAt::Open);
    return false;
}

bool InTransaction(TableConnection& connection) {
    sqlite3* handle = Handle(connection.Db());
    // SQLite leaves autocommit mode only while a transaction is open. With no handle this reports
    // false.
    return handle && sqlite3_get_autocommit(handle) == 0;
}

void TableConnection::Close() {
    // The cached statements belong to the database, so they are deleted before it is closed.
    qDeleteAll(statements_);
    statements_.clear();
    checked_.clear();
    // An empty name means the connection was never opened or is already closed. Only the statement
    // cache needed clearing then.
    if (name_.isEmpty())
        return;
    db_.close();
    // db_ must drop its handle before removeDatabase, or Qt reports the connection as still in
    // use.
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
    name_.clear();
}

QSqlQuery* TableConnection::Run(const QString& sql, const QVariantList& binds, QString* error,
                                const QString& file) {
    const auto fail = [&](const QSqlError& e) {
        if (error)
            *error = file.isEmpty() ? Message(e) : TableErrorText(file, e);
    };
    // operator[] inserts an empty slot on the first use of a SQL text. A failed prepare removes
    // the slot, so the next call tries to prepare again.
    QSqlQuery*& query = statements_[sql];
    if (!query) {
        query = new QSqlQuery(db_);
        query->setForwardOnly(true);
        if (!query->prepare(sql)) {
            fail(query->lastError());
            delete query;
            statements_.remove(sql);
            return nullptr;
        }
    }
    // Binds are positional and overwrite the previous run's values on the cached statement.
    for (int i = 0; i < binds.size(); ++i)
        query->bindValue(i, binds[i]);
    if (!query->exec()) {
        fail(query->lastError());
        // finish resets the statement so the cached query can run again on the next call.
        query->finish();
        return nullptr;
    }
    // The cache owns the query, which stays valid until Close. Callers finish it when done
    // reading.
    return query;
}

bool TableConnection::Exec(const QString& sql, const QVariantList& binds, QString* error) {
    QSqlQuery* query = Run(sql, binds, error);
    if (query)
        query->finish();
    return query != nullptr;
}

// This overload is not cached. addBindValue appends, so binds fill the placeholders in list order.
bool TableConnection::Exec(QSqlQuery& query, const QString& sql, const QVariantList& binds,
                           QString* error) {
    if (!query.prepare(sql)) {
        if (error)
            *error = Message(query.lastError());
        return false;
    }
    for (const QVariant& v : binds)
        query.addBindValue(v);
    if (!query.exec()) {
        if (error)
            *error = Message(query.lastError());
        return false;
    }
    return true;
}

QString TableConnection::Message(const QSqlError& e) const {
    return TableErrorText(path_, e);
}

std::unique_ptr<TableConnection> TableConnection::TakeKept(const QString& path,
                                                           Durability durability) {
    auto& kept = Kept();
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        // The first entry with this path is taken out either way. If it does not match, destroying
        // it closes it.
        if ((*it)->path_ != path)
            continue;
        std::unique_ptr<TableConnection> c = std::move(*it);
        kept.erase(it);
        quint64 id[2] = {0, 0};
        // The connection holds the file open, so its identity cannot pass to a new file.
        if (c->durability_ == durability && FileId(path, id) && id[0] == c->fileId_[0] &&
            id[1] == c->fileId_[1])
            return c;
        return nullptr;
    }
    return nullptr;
}

void TableConnection::Keep(std::unique_ptr<TableConnection> connection) {
    // A closed connection, or one offered with no application object, is destroyed instead of
    // kept.
    if (!connection || !connection->IsOpen() || !QCoreApplication::instance())
        return;
    // The post-routine is registered once, on the first Keep.
    static bool cleanupAdded = false;
    if (!cleanupAdded) {
        // Qt's connections must be gone before the application is.
        qAddPostRoutine(&TableConnection::CloseKept);
        cleanupAdded = true;
    }
    auto& kept = Kept();
    kept.push_back(std::move(connection));
    // The oldest connections are dropped first, keeping at most kMaxKept (8). Destroying each one
    // closes it.
    while (kept.size() > kMaxKept)
        kept.pop_front();
}

void TableConnection::CloseKept() {
    // Destroying each kept connection closes it and removes its Qt connection.
    Kept().clear();
}

int TableConnection::KeptCount() {
    return int(Kept().size());
}
