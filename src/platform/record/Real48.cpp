#include "Real48.h"

#include <cmath>
#include <cstring>

double ReadReal48(const uint8_t* b) {
    if (b[0] == 0)
        return 0.0;
    uint64_t mant = 0;
    for (int i = 5; i >= 1; --i)
        mant = (mant << 8) | b[i];
    const bool negative = (mant >> 39) & 1;
    mant &= (uint64_t(1) << 39) - 1;
    const double frac = 1.0 + std::ldexp(double(mant), -39);
    const double v = std::ldexp(frac, int(b[0]) - 129);
    return negative ? -v : v;
}

bool WriteReal48(double value, uint8_t* b) {
    if (!std::isfinite(value))
        return false;
    std::memset(b, 0, 6);
    if (value == 0.0) // exact: zero has its own encoding
        return true;
    const bool negative = value < 0;
    double a = std::fabs(value);
    int exp = 0;
    double frac = std::frexp(a, &exp); // a = frac * 2^exp, frac in [0.5, 1)
    // 1.m form: a = (2*frac) * 2^(exp-1)
    double m = std::ldexp(2.0 * frac - 1.0, 39); // 39 fraction bits
    uint64_t mant = uint64_t(std::nearbyint(m)); // ties to even, as the FPU does
    int e = exp - 1 + 129;
    if (mant == (uint64_t(1) << 39)) { // rounding carried into the leading one
        mant = 0;
        ++e;
    }
    if (e > 255) {
        e = 255;
        mant = (uint64_t(1) << 39) - 1;
    }
    if (e < 1)
        return true;
    if (negative)
        mant |= uint64_t(1) << 39;
    b[0] = uint8_t(e);
    for (int i = 1; i <= 5; ++i) {
        b[i] = uint8_t(mant & 0xFF);
        mant >>= 8;
    }
    return true;
}

double AsReal48(double value) {
    uint8_t bytes[6];
    return WriteReal48(value, bytes) ? ReadReal48(bytes) : value;
}
