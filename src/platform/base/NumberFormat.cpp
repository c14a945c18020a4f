#include "NumberFormat.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace {

// A non-negative number as decimal digits and the count of digits before the point.
struct Digits {
    std::vector<int> d; // most significant first
    int point = 0;      // digits before the decimal point (may be <= 0 or > d.size())
    bool zero() const {
        for (int x : d)
            if (x)
                return false;
        return true;
    }
};

Digits SignificantDigits(double a) {
    Digits out;
    if (a == 0.0) // exact: only a true zero has no digits
        return out;
    // 'e' with 14 decimals gives the value correctly rounded to 15 significant digits.
    QString s = QString::number(a, 'e', 14);
    // Rounded up past the largest double (1,79769313486232E+308), the text would read back as
    // nothing: such a value is cut to its 15 digits instead.
    const bool past = !std::isfinite(s.toDouble());
    if (past)
        s = QString::number(a, 'e', 16);
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    const size_t keep = past ? 15 : size_t(e);
    for (qsizetype i = 0; i < e && out.d.size() < keep; ++i) {
        if (s[i].isDigit())
            out.d.push_back(s[i].digitValue());
    }
    out.point = s.mid(e + 1).toInt() + 1;
    return out;
}

// Rounds half away from zero (on the magnitude) to the given decimals.
void RoundDigits(Digits& x, int decimals) {
    const int keep = x.point + decimals;
    if (keep >= int(x.d.size()))
        return;
    if (keep < 0) {
        x.d.clear();
        return;
    }
    const bool up = x.d[keep] >= 5;
    x.d.resize(keep);
    if (!up)
        return;
    int i = keep - 1;
    while (i >= 0 && x.d[i] == 9) {
        x.d[i] = 0;
        --i;
    }
    if (i >= 0) {
        ++x.d[i];
    } else {
        x.d.insert(x.d.begin(), 1);
        ++x.point;
    }
}

QString Compose(double value, int decimals, bool thousands) {
    decimals = std::clamp(decimals, 0, 18);
    if (!std::isfinite(value))
        value = 0;
    Digits x = SignificantDigits(std::fabs(value));
    RoundDigits(x, decimals);
    auto digitAt = [&x](int pos) { // pos counted from the first digit of x.d
        return pos >= 0 && pos < int(x.d.size()) ? QChar(u'0' + x.d[pos]) : QChar(u'0');
    };
    QString intPart;
    for (int i = 0; i < x.point; ++i)
        intPart += digitAt(i);
    if (intPart.isEmpty())
        intPart = QStringLiteral("0");
    if (thousands) {
        for (qsizetype i = intPart.size() - 3; i > 0; i -= 3)
            intPart.insert(i, QLatin1Char('.'));
    }
    QString out = intPart;
    if (decimals > 0) {
        out += QLatin1Char(',');
        for (int i = 0; i < decimals; ++i)
            out += digitAt(x.point + i);
    }
    if (value < 0 && !x.zero() && !x.d.empty())
        out.prepend(QLatin1Char('-'));
    return out;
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
    while (!x.d.empty() && x.d.back() == 0)
        x.d.pop_back();
    QString digits;
    for (int v : x.d)
        digits += QChar(u'0' + v);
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
    double v = 0;
    ParseNumber(FormatFixed(value, decimals), &v);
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
