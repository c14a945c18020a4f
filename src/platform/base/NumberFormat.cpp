#include "NumberFormat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// A non-negative number as its first 15 significant digits ('0' to '9') and the count of digits
// before the decimal point.
struct Digits {
    char d[16] = {}; // most significant first; one spare for a carry
    int n = 0;
    int point = 0; // may be <= 0 or > n
};

// Whether a > 0, its first digit at 10^exp, lies exactly halfway between two numbers of 15
// significant digits, the lower of them even: then 2·a·10^(14-exp) is a whole number N with
// N mod 4 = 1.
bool TieAboveEven(double a, int exp) {
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const int biased = int(bits >> 52);
    std::uint64_t m = bits & ((std::uint64_t(1) << 52) - 1);
    int e2 = -1074;
    if (biased != 0) {
        m |= std::uint64_t(1) << 52;
        e2 = biased - 1075;
    }
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    e2 += zeros;
    // a = m·2^e2 with m odd, so 2·a·10^q = m·5^q·2^(e2+1+q) is odd only when e2+1+q = 0; N
    // below 2·10^15 leaves no room for a power of 5 beyond the 22nd.
    static constexpr auto kPow5 = [] {
        std::array<std::uint64_t, 23> p{1};
        for (size_t i = 1; i < p.size(); ++i)
            p[i] = p[i - 1] * 5;
        return p;
    }();
    constexpr std::uint64_t kLow = 200000000000000, kHigh = 2000000000000000;
    const int q = 14 - exp;
    if (e2 + 1 + q != 0 || std::abs(q) >= int(kPow5.size()))
        return false;
    const std::uint64_t p = kPow5[std::abs(q)];
    std::uint64_t n = 0;
    if (q >= 0) {
        if (m > kHigh / p)
            return false;
        n = m * p;
    } else {
        if (m % p != 0)
            return false;
        n = m / p;
    }
    return n >= kLow && n < kHigh && n % 4 == 1;
}

Digits SignificantDigits(double a) {
    Digits out;
    if (a == 0.0) // exact: only a true zero has no digits
        return out;
    // "d.dddddddddddddde±x": the value correctly rounded to 15 significant digits.
    char s[32];
    const auto [end, ec] = std::to_chars(s, s + sizeof s, a, std::chars_format::scientific, 14);
    out.d[0] = s[0];
    std::memcpy(out.d + 1, s + 2, 14);
    out.n = 15;
    const char* e = s + 17;
    const bool negative = *e++ == '-';
    int exp = 0;
    std::from_chars(e, end, exp);
    if (negative)
        exp = -exp;
    // The conversion takes an exact tie to the even neighbour; the run's rule takes it up.
    if (TieAboveEven(a, exp))
        ++out.d[14]; // an even digit: no carry
    // Rounded up past the largest double (1,79769313486232E+308) the number would read back
    // as nothing: such a value is cut to its 15 digits instead.
    if (exp == 308 && std::memcmp(out.d, "179769313486232", 15) == 0)
        out.d[14] = '1';
    out.point = exp + 1;
    return out;
}

// Rounds half away from zero (on the magnitude) to the given decimals.
void RoundDigits(Digits& x, int decimals) {
    const int keep = x.point + decimals;
    if (keep >= x.n)
        return;
    if (keep < 0) {
        x.n = 0;
        return;
    }
    const bool up = x.d[keep] >= '5';
    x.n = keep;
    if (!up)
        return;
    int i = keep - 1;
    while (i >= 0 && x.d[i] == '9')
        x.d[i--] = '0';
    if (i >= 0) {
        ++x.d[i];
    } else {
        std::memmove(x.d + 1, x.d, size_t(x.n));
        x.d[0] = '1';
        ++x.n;
        ++x.point;
    }
}

// Room for the longest text: a sign, 309 digits before the point with their dots, the point and
// 18 decimals.
constexpr int kLongest = 1 + 309 + 103 + 1 + 18;

// Writes the number's text into out, the given character between the whole part and the
// decimals; gives its length.
template <typename Ch> int Write(Ch* out, double value, int decimals, bool thousands, Ch point) {
    decimals = std::clamp(decimals, 0, 18);
    if (!std::isfinite(value))
        value = 0;
    Digits x = SignificantDigits(std::fabs(value));
    RoundDigits(x, decimals);
    const auto digitAt = [&x](int pos) { return Ch(pos >= 0 && pos < x.n ? x.d[pos] : '0'); };
    Ch* p = out;
    if (value < 0 && std::any_of(x.d, x.d + x.n, [](char c) { return c != '0'; }))
        *p++ = Ch('-');
    if (x.point <= 0)
        *p++ = Ch('0');
    for (int i = 0; i < x.point; ++i) {
        if (thousands && i > 0 && (x.point - i) % 3 == 0)
            *p++ = Ch('.');
        *p++ = digitAt(i);
    }
    if (decimals > 0) {
        *p++ = point;
        for (int i = 0; i < decimals; ++i)
            *p++ = digitAt(x.point + i);
    }
    return int(p - out);
}

QString Compose(double value, int decimals, bool thousands) {
    char16_t text[kLongest];
    const int size = Write(text, value, decimals, thousands, u',');
    return QString(reinterpret_cast<const QChar*>(text), size);
}

} // namespace

QString FormatNumber(double value, int decimals) {
    return Compose(value, decimals, true);
}

QString FormatAmountCell(double value) {
    return value > 0 ? FormatNumber(value, 2) : QString();
}

QString FormatFixed(double value, int decimals) {
    return Compose(value, decimals, false);
}

QString FormatGeneral(double value) {
    if (!std::isfinite(value) || value == 0.0) // exact: zero prints as "0"
        return QStringLiteral("0");
    Digits x = SignificantDigits(std::fabs(value));
    while (x.n > 0 && x.d[x.n - 1] == '0')
        --x.n;
    const QString digits = QString::fromLatin1(x.d, x.n);
    QString out;
    if (x.point > 15 || x.point < -4) {
        out = digits.left(1);
        if (digits.size() > 1)
            out += QLatin1Char(',') + digits.mid(1);
        const int exp = x.point - 1;
        out += QStringLiteral("E") + (exp < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
               QString::number(std::abs(exp));
    } else if (x.point <= 0) {
        out = QStringLiteral("0,") + QString(-x.point, QLatin1Char('0')) + digits;
    } else if (x.point >= digits.size()) {
        out = digits + QString(x.point - digits.size(), QLatin1Char('0'));
    } else {
        out = digits.left(x.point) + QLatin1Char(',') + digits.mid(x.point);
    }
    if (value < 0)
        out.prepend(QLatin1Char('-'));
    return out;
}

double RoundTo(double value, int decimals) {
    // The box's text, read back as ParseNumber reads it.
    char text[kLongest];
    const int size = Write(text, value, decimals, false, '.');
    double v = 0;
    std::from_chars(text, text + size, v);
    return v;
}

bool ParseNumber(const QString& text, QChar decimalPoint, double* value) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    QByteArray c; // C-locale form for the conversion
    qsizetype i = 0;
    if (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))
        c += char(t[i++].unicode());
    bool digits = false;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar ch = t[i];
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            c += char(ch.unicode());
            digits = true;
        } else if (ch == decimalPoint && !point) {
            c += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return false;
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        c += 'e';
        ++i;
        if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            c += char(t[i++].unicode());
        bool expDigits = false;
        for (; i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); ++i) {
            c += char(t[i].unicode());
            expDigits = true;
        }
        if (!expDigits)
            return false;
    }
    if (i != t.size())
        return false;
    const char* first = c.constData();
    if (*first == '+') // from_chars takes no plus sign
        ++first;
    double v = 0;
    const auto [end, ec] = std::from_chars(first, c.constData() + c.size(), v);
    if (ec != std::errc() || end != c.constData() + c.size())
        return false;
    *value = v;
    return true;
}

bool ParseNumber(const QString& text, double* value) {
    return ParseNumber(text, QLatin1Char(','), value);
}

double NumberOr(const QString& text, double fallback) {
    double v = 0;
    return ParseNumber(text, &v) ? v : fallback;
}
