#include "Common.h"

#include <QFile>
#include <QFileInfo>
#include <QStringView>
#include <array>
#include <cmath>

#include "platform/record/Real48.h"
#include "platform/services/Prompts.h"

namespace {

// A character's first place in one table selects the character at that place in another.
// Places 26 to 32 of the Latin capitals repeat earlier letters and are never reached.
const QString kGreekCapitals = QStringLiteral("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΣΑΕΗΙΟΥΩ");
const QString kLatinCapitals = QStringLiteral("ABGDEZHUIKLMNJOPRSTYFXCVWAEHIOYV");
const QString kGreekSmall = QStringLiteral("αβγδεζηθικλμνξοπρστυφχψωςάέήίόύώ");
const QString kLatinSmall = QStringLiteral("abgdezhuiklmnjoprstyfxcvw");

QChar Translate(QChar c, const QString& from, const QString& to) {
    const qsizetype i = from.indexOf(c);
    return i < 0 ? c : to.at(i);
}

QChar GreekCapital(QChar c) {
    return Translate(c, kGreekSmall, kGreekCapitals);
}

// The run's thousands separator is fixed at start-up.
constexpr QChar kThousandSep = QLatin1Char('.');

// Anything that is not a number counts as 0, as the share boxes never report a bad entry.
double ReadNumber(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

struct DateParts {
    int day = 0;
    int month = 0;
    int year = 0;
};

// "dd/mm/yyyy" read by place. A part that is not a whole number gives no date: the callers
// then answer 0 rather than fail.
bool ReadDate(const QString& s, DateParts& d) {
    bool okDay = false;
    bool okMonth = false;
    bool okYear = false;
    d.day = s.mid(0, 2).toInt(&okDay);
    d.month = s.mid(3, 2).toInt(&okMonth);
    d.year = s.mid(6, 4).toInt(&okYear);
    return okDay && okMonth && okYear;
}

const QString kEmptyDateMask = QStringLiteral("  /  /    ");

} // namespace

QChar GreekKey(QChar key) {
    QChar c = Translate(key, kLatinSmall, kGreekSmall);
    c = Translate(c, kLatinCapitals, kGreekCapitals);
    return GreekCapital(c);
}

QString GreekUpper(const QString& s) {
    QString out = s;
    for (QChar& c : out)
        c = GreekCapital(c);
    return out;
}

void AddThousandDots(QString& s) {
    const qsizetype comma = s.indexOf(QLatin1Char(','));
    QString integer = comma < 0 ? s : s.left(comma);
    const QString decimals = comma < 0 ? QString() : s.mid(comma, 10);
    if (integer.size() < 16) {
        // Each test looks at the text as the earlier insertions left it; the character before
        // a group decides, so a leading minus never gets a dot after it.
        for (const qsizetype group : {3, 7, 11, 15}) {
            const qsizetype len = integer.size();
            if (len > group && integer.at(len - group - 1) != QLatin1Char('-'))
                integer.insert(len - group, kThousandSep);
        }
    }
    s = integer + decimals;
}

void RemoveDots(QString& s) {
    s.remove(QLatin1Char('.'));
}

QString RemoveThousandSep(const QString& s) {
    QString out = s;
    out.remove(kThousandSep);
    return out;
}

Share ParseShare(QString& s) {
    Share share;
    const qsizetype slash = s.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        share.Numerator = ReadNumber(s.left(slash).left(10));
        share.Denominator = ReadNumber(s.mid(slash + 1).left(10));
    } else {
        share.Numerator = ReadNumber(s);
        share.Denominator = 100;
    }
    if (share.Denominator == 0) { // an exact zero, as typed
        share = Share{0, 1};
        s.clear();
    }
    return share;
}

bool CheckShare(QString& s) {
    const qsizetype comma = s.indexOf(QLatin1Char(','));
    if (comma >= 0)
        s[comma] = QLatin1Char('.');
    const Share share = ParseShare(s);
    if (share.Numerator / share.Denominator > 1) {
        ShowMessage(QStringLiteral("Δεν έχετε δηλώσει σωστά τα ποσοστά"));
        s.clear();
        return false;
    }
    if (share.Numerator == 0)
        s.clear();
    return true;
}

QString PadRight(const QString& s, int width) {
    return s.size() >= width ? s : s.leftJustified(width, QLatin1Char(' '));
}

double Interpolate(double x1, double y1, double x2, double y2, double x, qint32& flag) {
    flag = -1;
    long double y = 0;
    // The table points are compared exactly, as stored.
    if (x1 != x2) {
        const long double lx1 = x1, ly1 = y1, lx2 = x2, ly2 = y2, lx = x;
        y = ly2 - (lx2 - lx) * (ly2 - ly1) / (lx2 - lx1);
        if (y >= -2147483647.0L && y <= 2147483647.0L)
            flag = 0;
    } else if (y1 == y2 && x == x1) {
        y = y1;
        flag = 0;
    }
    if (flag != 0)
        return 0.0;
    // The result is a 6-byte real: its rounding decides the ties of the callers' rounding.
    return AsReal48(double(y));
}

bool CheckAFM(const QString& s) {
    if (s.isEmpty())
        return true;
    if (s.size() < 9)
        return false;
    const QStringView digits = QStringView(s).right(9);
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    static constexpr std::array<int, 8> kWeights = {256, 128, 64, 32, 16, 8, 4, 2};
    int sum = 0;
    for (int i = 0; i < 8; ++i)
        sum += (digits[i].unicode() - '0') * kWeights[i];
    return (sum % 11) % 10 == digits[8].unicode() - '0';
}

double EpikarpiaFactor(qint16 kind, const QString& ageText) {
    struct Band {
        int upTo;
        double usufruct;
        double bare;
    };
    // Both columns written out, so that the callers' tenths come out exact.
    static constexpr std::array<Band, 7> kBands = {{{20, 0.8, 0.2},
                                                    {30, 0.7, 0.3},
                                                    {40, 0.6, 0.4},
                                                    {50, 0.5, 0.5},
                                                    {60, 0.4, 0.6},
                                                    {70, 0.3, 0.7},
                                                    {80, 0.2, 0.8}}};
    // An age that is not a whole number counts as 0, like an empty one.
    bool ok = false;
    int age = ageText.trimmed().toInt(&ok);
    if (!ok)
        age = 0;
    double usufruct = 0.1;
    double bare = 0.9;
    if (age >= 0) {
        for (const Band& b : kBands) {
            if (age <= b.upTo) {
                usufruct = b.usufruct;
                bare = b.bare;
                break;
            }
        }
    }
    return kind == 1 ? bare : usufruct;
}

QString SwapDate(const QString& s) {
    if (s.isEmpty())
        return s;
    const QChar slash = QLatin1Char('/');
    if (s.size() > 4 && s.at(4) == slash)
        return s.mid(8, 2) + slash + s.mid(5, 2) + slash + s.mid(0, 4);
    return s.mid(6, 4) + slash + s.mid(3, 2) + slash + s.mid(0, 2);
}

bool FileInUse(const QString& fileName) {
    if (!QFileInfo(fileName).isFile())
        return false;
    // Linux has no exclusive open; a file we cannot open for writing is as good as held.
    QFile f(fileName);
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return true;
    f.close();
    return false;
}

qint32 CalcAge(const QString& refDate, const QString& birthDate) {
    if (refDate.isEmpty() || refDate == kEmptyDateMask || birthDate.isEmpty() ||
        birthDate.contains(QLatin1Char(' ')))
        return 0;
    DateParts ref;
    DateParts birth;
    if (!ReadDate(refDate, ref) || !ReadDate(birthDate, birth))
        return 0;
    qint32 age = ref.year - birth.year;
    if (age < 0)
        return 0;
    // The running year of age: raised on every day after the birthday in the year.
    if (ref.month > birth.month || (ref.month == birth.month && ref.day > birth.day))
        ++age;
    return age;
}

qint32 CalcPalaiotita(const QString& refDate, const QString& fromDate) {
    if (refDate.isEmpty() || fromDate.isEmpty() || fromDate.contains(QLatin1Char(' ')))
        return 0;
    DateParts ref;
    DateParts from;
    if (!ReadDate(refDate, ref) || !ReadDate(fromDate, from))
        return 0;
    qint32 years = ref.year - from.year - 2;
    if (years < 0)
        return 0;
    const int months = ref.month - from.month;
    if (months > 6 || (months == 6 && ref.day > from.day))
        ++years;
    else if (-months > 6 || (-months == 6 && from.day > ref.day))
        --years;
    return years < 0 ? 0 : years;
}

QString Ordinal(int n, const QString& noun) {
    return QString::number(n) + QStringLiteral("ος ") + noun;
}

QString TextBeforeStar(const QString& s) {
    const qsizetype star = s.indexOf(QLatin1Char('*'));
    return star < 0 ? s : s.left(star);
}
