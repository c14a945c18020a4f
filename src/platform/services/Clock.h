#pragma once

#include <QDate>
#include <QDateTime>

// Today's date feeds valuation dates and ages; tests fix it.
class IClock {
public:
    virtual ~IClock() = default;
    virtual QDateTime Now() const = 0;
};

const IClock& Clock();
// Replaces the clock (tests); nullptr puts the system clock back. The caller keeps ownership.
void SetClock(const IClock* clock);

inline QDate Today() {
    return Clock().Now().date();
}

class FixedClock : public IClock {
public:
    explicit FixedClock(QDateTime now) : now_(std::move(now)) {}
    QDateTime Now() const override { return now_; }
    void Set(QDateTime now) { now_ = std::move(now); }

private:
    QDateTime now_;
};
