/*
 * Converts values between the program's QVariants and the forms the table layer stores and sorts
 * by. StoredValue normalizes an incoming value for its field type, with WholeOf and BooleanOf
 * reading whole numbers and InRange enforcing the limits. FromSql turns what SQLite returns back
 * into the same form, so an empty text or BLOB reads as blank in both directions. ToSortValue
 * builds the plain keys that CompareKeys orders, and the Shown functions format stored values for
 * messages.
 */
#include "TableValue.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/base/NumberFormat.h"
#include "platform/base/TextCut.h"

namespace {

bool IsWhole(FieldType t) {
    return t == FieldType::Integer || t == FieldType::SmallInt || t == FieldType::Boolean ||
           t == FieldType::AutoInc;
}

bool IsText(FieldType t) {
    return t == FieldType::Text || t == FieldType::Date;
}

// A double is rounded to the nearest whole, with halves away from zero (2.5 gives 3). A value that
// is not finite or is beyond 9.0e18 is refused, since it would not fit a qint64. A string is
// trimmed, so " 42 " reads as 42, but "4.5" as text fails because only whole digits are read.
std::optional<qint64> WholeOf(const QVariant& v) {
    bool ok = false;
    qint64 n = 0;
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (!std::isfinite(d) || std::fabs(d) > 9.0e18)
            return std::nullopt;
        return std::llround(d);
    }
    case QMetaType::QString:
        n = v.toString().trimmed().toLongLong(&ok);
        break;
    default:
        n = v.toLongLong(&ok);
        break;
    }
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// Besides "true" and "false" in any case, any nonzero whole counts as 1. For example, "2" gives 1
// and a double 0.4 rounds to 0.
std::optional<qint64> BooleanOf(const QVariant& v) {
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return 1;
        if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return 0;
    }
    const std::optional<qint64> n = WholeOf(v);
    return n ? std::optional<qint64>(*n != 0) : std::nullopt;
}

// An unreadable value (nullopt) also sets ok to false and yields a blank.
QVariant InRange(std::optional<qint64> n, qint64 low, qint64 high, bool* ok) {
    *ok = n && *n >= low && *n <= high;
    return *ok ? QVariant(*n) : QVariant();
}

// Gives -1, 0 or 1 using only operator<.
template <typename T> int Order(const T& x, const T& y) {
    return (y < x) - (x < y);
}

} // namespace

QVariant StoredValue(const FieldDef& field, const QVariant& value, bool* ok) {
    *ok = true;
    // A blank input is accepted (ok stays true) and stored as blank, whatever the field type.
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::QString && value.toString().isEmpty())
        return {};
    const FieldType t = field.type;
    // For example, "40000" parses to 40000, which is above 32767, so ok is false and a blank is
    // returned.
    if (t == FieldType::SmallInt)
        return InRange(WholeOf(value), std::numeric_limits<qint16>::min(),
                       std::numeric_limits<qint16>::max(), ok);
    if (t == FieldType::Integer || t == FieldType::AutoInc)
        return InRange(WholeOf(value), std::numeric_limits<qint32>::min(),
                       std::numeric_limits<qint32>::max(), ok);
    if (t == FieldType::Boolean)
        return InRange(BooleanOf(value), 0, 1, ok);
    if (t == FieldType::Real) {
        // Any conversion that ends in infinity or NaN is refused as well.
        const double d = value.toDouble(ok);
        *ok = *ok && std::isfinite(d);
        return *ok ? QVariant(d) : QVariant();
    }
    // A QByteArray given for a text is read as UTF-8. The length is not checked here; KeepsWhole
    // decides that.
    if (IsText(t)) {
        const QString s = value.typeId() == QMetaType::QByteArray
                              ? QString::fromUtf8(value.toByteArray())
                              : value.toString();
        return s.isEmpty() ? QVariant() : QVariant(s);
    }
    // Any remaining type takes bytes; a string given for it is stored as its UTF-8 bytes.
    const QByteArray b =
        value.typeId() == QMetaType::QString ? value.toString().toUtf8() : value.toByteArray();
    return b.isEmpty() ? QVariant() : QVariant(b);
}

QVariant FromSql(const QVariant& value) {
    if (value.isNull())
        return {};
    const int type = value.typeId();
    if ((type == QMetaType::QString && value.toString().isEmpty()) ||
        (type == QMetaType::QByteArray && value.toByteArray().isEmpty()))
        return {};
    // A non-empty value keeps the type the engine returned it with.
    return value;
}

// Bool and string values count as not numbers.
bool IsStoredNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return true;
    default:
        return false;
    }
}

QString ShownNumber(double value) {
    if (std::isnan(value))
        return QStringLiteral("μη αριθμός");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("άπειρο") : QStringLiteral("-άπειρο");
    return FormatGeneral(value);
}

QString ShownStoredValue(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QStringLiteral("κενό");
    if (IsStoredNumber(value))
        return ShownNumber(value.toDouble());
    const QString text = value.toString();
    // For example, a 35-character text shows its first 30 characters, then "…", inside the quotes.
    return QStringLiteral("«") + (text.size() > 30 ? CutToLength(text, 30) + QChar(u'…') : text) +
           QStringLiteral("»");
}

bool KeepsWhole(const FieldDef& field, const QVariant& stored) {
    // Size is compared in QString units. A blank or non-text value is always kept.
    return !IsText(field.type) || !stored.isValid() || stored.toString().size() <= field.size;
}

QVariant CutToSize(const FieldDef& field, const QVariant& stored) {
    if (!IsText(field.type) || !stored.isValid())
        return stored;
    const QString s = stored.toString();
    return s.size() > field.size ? QVariant(CutToLength(s, field.size)) : stored;
}

// The kinds are ordered Blank, Number, Real, Text. An invalid stored value stays Blank, so it
// sorts before any value. Case folding happens here, once per value.
SortValue ToSortValue(FieldType type, const QVariant& stored, bool caseInsensitive) {
    SortValue v;
    if (!stored.isValid())
        return v;
    if (IsWhole(type)) {
        v.kind = SortValue::Kind::Number;
        v.number = stored.toLongLong();
    } else if (type == FieldType::Real) {
        v.kind = SortValue::Kind::Real;
        v.real = stored.toDouble();
    } else {
        v.kind = SortValue::Kind::Text;
        v.text = caseInsensitive ? stored.toString().toCaseFolded() : stored.toString();
    }
    return v;
}

// The row must have at least as many parts as the key. For example, key {5} against row {5, "A"}
// gives 0, so a one-part key matches every row it leads. Texts compare case-sensitively by
// QString::compare; a case-insensitive index relies on the folding done in ToSortValue.
int CompareKeys(const SortKey& row, const SortKey& key) {
    for (qsizetype k = 0; k < key.size(); ++k) {
        const SortValue& a = row[k];
        const SortValue& b = key[k];
        int c = Order(int(a.kind), int(b.kind));
        if (c == 0) {
            switch (a.kind) {
            case SortValue::Kind::Blank:
                break;
            case SortValue::Kind::Number:
                c = Order(a.number, b.number);
                break;
            case SortValue::Kind::Real:
                c = Order(a.real, b.real);
                break;
            case SortValue::Kind::Text:
                c = Order(QString::compare(a.text, b.text), 0);
                break;
            }
        }
        if (c != 0)
            return c;
    }
    return 0;
}
