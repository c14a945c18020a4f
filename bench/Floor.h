#pragma once

#include <QString>
#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>
#include <sqlite3.h>
#include <type_traits>

// A benchmark's floor: the least work that gives the user the same result from the same
// files. Alternate runs the program's way and the floor by turns in one process, the floor
// first in every other round, so that neither always finds the caches as the other left them;
// the benchmark's time is the program's (register it with UseManualTime), the counters give the
// floor's time and the ratio of the two.
//
// A step returns false when it fails, and is timed whole; or it times itself and returns a Lap:
// the seconds of what the user waits for, none when it failed (a step whose round needs an
// untimed set-up or clean-up, such as one click's sort from the same starting order).
using Lap = std::optional<double>;

template <typename Step> Lap TimeStep(Step& step) {
    if constexpr (std::is_same_v<std::invoke_result_t<Step&>, Lap>) {
        return step();
    } else {
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok = step();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - t0;
        return ok ? Lap(took.count()) : std::nullopt;
    }
}

// The seconds a piece of work takes, for a step that times itself.
template <typename Work> double Seconds(Work&& work) {
    const auto t0 = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

template <typename Program, typename Floor>
void Alternate(benchmark::State& state, Program program, Floor floor) {
    double programTime = 0;
    double floorTime = 0;
    bool floorFirst = false;
    for (auto _ : state) {
        Lap p, f;
        if (floorFirst) {
            f = TimeStep(floor);
            p = TimeStep(program);
        } else {
            p = TimeStep(program);
            f = TimeStep(floor);
        }
        floorFirst = !floorFirst;
        if (!p || !f) {
            state.SkipWithError(p ? "the floor failed" : "the program failed");
            return;
        }
        programTime += *p;
        floorTime += *f;
        state.SetIterationTime(*p);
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

// Each row's image written back by its rowid through update, the table's "UPDATE … SET
// Details = ? WHERE rowid = ?"; rows hold rowid and details.
template <class Rows> bool WriteImages(const Sqlite& db, const char* update, const Rows& rows) {
    Statement write(db, update);
    for (const auto& row : rows) {
        write.Reset();
        write.Bind(1, row.details);
        write.Bind(2, row.rowid);
        if (!write.Done())
            return false;
    }
    return true;
}
