/*
 * Clock() returns the system clock unless SetClock has installed an override, which it then
 * returns instead.
 */
#include "Clock.h"

namespace {

class SystemClock : public IClock {
public:
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
};

const IClock* g_override = nullptr;

} // namespace

const IClock& Clock() {
    static SystemClock real;
    return g_override ? *g_override : real;
}

void SetClock(const IClock* clock) {
    g_override = clock;
}
