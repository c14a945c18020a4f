#pragma once

#include <QString>
#include <cmath>
#include <cstdint>
#include <iterator>

// A floor's text of a number as the program shows it, written the plainest way: the value scaled
// to whole hundredths (or the decimals asked, up to 5) and rounded half away from zero, its digits
// written from the right with "." between thousands and "," before the decimals. It holds for the
// floors' amounts (below 10^13), and every floor checks its texts equal to the program's before it
// is timed.
inline QString PlainNumber(double value, int decimals) {
    static constexpr double kScale[] = {1, 10, 100, 1000, 10000, 100000};
    auto n = std::uint64_t(std::llround(std::fabs(value) * kScale[decimals]));
    const bool negative = value < 0 && n != 0;
    char16_t text[32];
    char16_t* p = text + std::size(text);
    for (int i = 0; i < decimals; ++i, n /= 10)
        *--p = char16_t(u'0' + n % 10);
    if (decimals > 0)
        *--p = u',';
    for (int digits = 0; digits == 0 || n > 0; ++digits, n /= 10) {
        if (digits > 0 && digits % 3 == 0)
            *--p = u'.';
        *--p = char16_t(u'0' + n % 10);
    }
    if (negative)
        *--p = u'-';
    return QString(reinterpret_cast<const QChar*>(p), text + std::size(text) - p);
}
