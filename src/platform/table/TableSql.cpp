#include "TableSql.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QUrl>
#include <atomic>

namespace {

QString NewConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("ilvaro-table-%1").arg(++counter);
}

// SQLite's primary result codes that say the file itself is not usable.
bool IsUnusableFile(const QSqlError& e) {
    const int code = e.nativeErrorCode().toInt() & 0xff;
    return code == 26 /* SQLITE_NOTADB */ || code == 11 /* SQLITE_CORRUPT */;
}

} // namespace

QString SqlName(const QString& identifier) {
    QString quoted = identifier;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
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
    return QStringLiteral("BLOB");
}

QString ShownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

TableConnection::~TableConnection() {
    Close();
}

bool TableConnection::Open(const QString& path, QString* error) {
    Close();
    path_ = path;
    name_ = NewConnectionName();
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    // The URI form with mode=rw is what keeps SQLite from creating a missing file.
    db_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
    db_.setDatabaseName(
        QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
        QStringLiteral("?mode=rw"));
    if (!db_.open()) {
        if (error)
            *error = QStringLiteral("Δεν ήταν δυνατό να ανοίξει ο πίνακας %1: %2")
                         .arg(ShownPath(path), db_.lastError().text());
        Close();
        return false;
    }
    return true;
}

void TableConnection::Close() {
    if (name_.isEmpty())
        return;
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
    name_.clear();
}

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

bool TableConnection::Exec(const QString& sql, const QVariantList& binds, QString* error) {
    QSqlQuery query(db_);
    return Exec(query, sql, binds, error);
}

QString TableConnection::Message(const QSqlError& e) const {
    if (IsUnusableFile(e))
        return QStringLiteral("Το αρχείο %1 δεν είναι πίνακας του προγράμματος ή έχει καταστραφεί.")
            .arg(ShownPath(path_));
    const int code = e.nativeErrorCode().toInt();
    if (code == 2067 /* SQLITE_CONSTRAINT_UNIQUE */ || code == 1555 /* ..._PRIMARYKEY */)
        return QStringLiteral("Υπάρχει ήδη εγγραφή με το ίδιο κλειδί στον πίνακα %1.")
            .arg(ShownPath(path_));
    if ((code & 0xff) == 5 /* SQLITE_BUSY */)
        return QStringLiteral("Ο πίνακας %1 είναι δεσμευμένος από άλλη εργασία. Δοκιμάστε ξανά.")
            .arg(ShownPath(path_));
    return QStringLiteral("Σφάλμα στον πίνακα %1: %2").arg(ShownPath(path_), e.text());
}
