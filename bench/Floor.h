#pragma once

#include <QString>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sqlite3.h>

// A benchmark's floor: the least work that gives the user the same result from the same
// files. Alternate runs the program's way and the floor by turns in one process; the
// benchmark's time is the program's (register it with UseManualTime), the counters give the
// floor's time and the ratio of the two. Each step returns false when it fails.
template <typename Program, typename Floor>
void Alternate(benchmark::State& state, Program program, Floor floor) {
    using Clock = std::chrono::steady_clock;
    double programTime = 0;
    double floorTime = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const bool ran = program();
        const auto t1 = Clock::now();
        const bool floored = floor();
        const auto t2 = Clock::now();
        if (!ran || !floored) {
            state.SkipWithError(ran ? "the floor failed" : "the program failed");
            return;
        }
        const double p = std::chrono::duration<double>(t1 - t0).count();
        programTime += p;
        floorTime += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(p);
    }
    if (state.iterations() == 0 || floorTime <= 0)
        return;
    state.counters["floor_ms"] = floorTime * 1000 / double(state.iterations());
    state.counters["ratio"] = programTime / floorTime;
}

// SQLite's C API, as plainly as the floors use it.
class Sqlite {
public:
    explicit Sqlite(const QString& path) {
        if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    ~Sqlite() { sqlite3_close(db_); }
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;
    sqlite3* db() const { return db_; }
    bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == 0; }

private:
    sqlite3* db_ = nullptr;
};

class Statement {
public:
    Statement(const Sqlite& db, const char* sql) {
        sqlite3_prepare_v2(db.db(), sql, -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return stmt_ != nullptr; }
    void Reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    void Bind(int i, qint64 v) { sqlite3_bind_int64(stmt_, i, v); }
    void Bind(int i, const QString& v) {
        const QByteArray b = v.toUtf8();
        sqlite3_bind_text(stmt_, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    void Bind(int i, const QByteArray& v) {
        sqlite3_bind_blob(stmt_, i, v.constData(), int(v.size()), SQLITE_TRANSIENT);
    }
    bool Step() { return sqlite3_step(stmt_) == SQLITE_ROW; }
    bool Done() { return sqlite3_step(stmt_) == SQLITE_DONE; }
    qint64 Int(int c) const { return sqlite3_column_int64(stmt_, c); }
    double Real(int c) const { return sqlite3_column_double(stmt_, c); }
    QString Text(int c) const {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, c)),
                                 sqlite3_column_bytes(stmt_, c));
    }
    QByteArray Blob(int c) const {
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, c)),
                          sqlite3_column_bytes(stmt_, c));
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};
