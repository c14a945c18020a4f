#include "RefRowCheck.h"

#include <QDir>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/services/Prompts.h"
#include "platform/table/Table.h"
#include "platform/table/TableValue.h"
#include "refdata/store/RefTables.h"
#include "refdata/store/SqrCodec.h"

using namespace Qt::StringLiterals;

namespace {

struct Bound {
    const TableDef& (*table)();
    const char* field;
    double low;
    double high;
};

// What a real table holds, beyond what the column's type allows. Prices are euros per m²;
// coefficients are stored × 100. The TO/K axes end at a zone price of 11.600, an SE of 9 and a
// TSAO of 5,4; the bounds leave room above them for editions to come.
constexpr Bound kBounds[] = {
    // Zone prices, every edition.
    {&reftables::Zones, "DimCode", 1, 32767},   // municipality code
    {&reftables::Zones, "Code", 0, 32767},      // zone code; 0: none
    {&reftables::Zones, "ZonePrice", 0, 50000}, // 0: no price
    {&reftables::Zones, "ZSE", 0, 2000},        // SE up to 20; 0: none
    {&reftables::Zones, "ZSO", -99, 1000},      // SO up to 10, or a rule code -1 to -99
    {&reftables::Zones, "TSO", 0, 1000},        // the rule's SO, up to 10
    // Plot-exploitation coefficients.
    {&reftables::SAO, "DimCode", 1, 32767},
    {&reftables::SAO, "Code", 0, 32767},
    {&reftables::SAO, "SAOPrice", -1000, 1000}, // TSAO up to 10; a negative one counts as 0
    // Blocks: F3 to F33 are stored converted by the data set's codec, so only their type is
    // checked; the municipality and the block are plain.
    {&reftables::Sqr, "F1", 1, 32767},
    {&reftables::Sqr, "F2", 1, 32767},
    // Map sizes in pixels: a tile key names at most 999 tiles of 1000 × 750 a side.
    {&reftables::MapsInfo, "TotalWidth", 1, 999 * 1000},
    {&reftables::MapsInfo, "TotalHeight", 1, 999 * 750},
};

// By the table's name: an open table holds a copy of its definition.
const Bound* BoundOf(const TableDef& def, const QString& field) {
    for (const Bound& b : kBounds) {
        if (b.table().name == def.name &&
            field.compare(QLatin1String(b.field), Qt::CaseInsensitive) == 0)
            return &b;
    }
    return nullptr;
}

bool IsWhole(FieldType t) {
    return t == FieldType::Integer || t == FieldType::SmallInt || t == FieldType::AutoInc ||
           t == FieldType::Boolean;
}

// The whole numbers a column's type holds.
std::pair<double, double> TypeRange(FieldType t) {
    switch (t) {
    case FieldType::SmallInt:
        return {std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()};
    case FieldType::Boolean:
        return {0, 1};
    default:
        return {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    }
}

// Empty when the field's value suits its column and bound; else "Field value (what fits)".
QString FieldProblem(const FieldDef& f, const Bound* bound, const QVariant& v) {
    if (f.type == FieldType::Blob)
        return {};
    const bool blank = !v.isValid() || v.isNull();
    if (f.type == FieldType::Text || f.type == FieldType::Date) {
        if (blank || f.size <= 0 || v.toString().size() <= f.size)
            return {};
        return u"%1 %2 (κείμενο έως %3 χαρακτήρες)"_s.arg(f.name, ShownStoredValue(v)).arg(f.size);
    }
    const bool whole = IsWhole(f.type);
    auto [low, high] =
        whole ? TypeRange(f.type)
              : std::pair{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    if (bound) {
        low = std::max(low, bound->low);
        high = std::min(high, bound->high);
    }
    // Blank reads as 0, as every reader takes it.
    const std::optional<double> d = blank               ? std::optional(0.0)
                                    : IsStoredNumber(v) ? std::optional(v.toDouble())
                                                        : std::nullopt;
    if (d && std::isfinite(*d) && (!whole || *d == std::trunc(*d)) && *d >= low && *d <= high)
        return {};
    QString fits;
    if (whole)
        fits = u"ακέραιος από %1 έως %2"_s.arg(ShownNumber(low), ShownNumber(high));
    else if (bound)
        fits = u"αριθμός από %1 έως %2"_s.arg(ShownNumber(low), ShownNumber(high));
    else
        fits = u"αριθμός"_s;
    return u"%1 %2 (%3)"_s.arg(f.name, ShownStoredValue(v), fits);
}

// A block's side SE × 100 is 0 (none), positive, or a split value written −dddd: the tenths
// of the two sides of the street's axis. Any other negative value would read as a split one
// and give a plausible wrong SE, so the row is refused. The columns are stored converted; the
// check reads them as the engine does.
QStringList SideSEProblems(const Table& t) {
    const qint64 block = t.FieldByName(u"F2"_s).AsInteger();
    QStringList problems;
    for (int f = 16; f <= 21; ++f) {
        const QString name = u"F%1"_s.arg(f);
        const qint64 stored = t.FieldByName(name).AsInteger();
        if (stored == 0)
            continue;
        const qint16 se = DecodeSideSE(qint16(stored), qint16(block));
        if (se < 0 && (se < -9999 || se > -1000))
            problems << u"%1 %2 (Σ.Ε. × 100: 0, θετικός, ή διπλό Σ.Ε. από -9999 έως -1000)"_s.arg(
                name, ShownNumber(se));
    }
    return problems;
}

// The row by its key ("DimCode 94, Zone «Α»"); by its first field in a table without a key.
QString RowName(const Table& t) {
    const TableDef& def = t.Def();
    QStringList fields = def.primaryKey;
    if (fields.isEmpty() && !def.fields.isEmpty())
        fields << def.fields.first().name;
    QStringList parts;
    for (const QString& name : fields)
        parts << name + u' ' + ShownStoredValue(t.FieldByName(name).Value());
    return parts.join(u", "_s);
}

} // namespace

QString RefRowProblem(const Table& t) {
    const TableDef& def = t.Def();
    QStringList problems;
    for (int i = 0; i < def.fields.size(); ++i) {
        const FieldDef& f = def.fields[i];
        const QString p = FieldProblem(f, BoundOf(def, f.name), t.Field(i).Value());
        if (!p.isEmpty())
            problems << p;
    }
    // The side SE is read only once every column holds a small whole number.
    if (problems.isEmpty() && def.name == reftables::Sqr().name)
        problems << SideSEProblems(t);
    return problems.join(u", "_s);
}

bool UsableRefRow(const Table& t) {
    const QString problem = RefRowProblem(t);
    if (problem.isEmpty())
        return true;
    const QString row = RowName(t);
    if (!RefusedRefRows().contains(t.Path() + u'|' + row)) {
        RefusedRefRows().insert(t.Path() + u'|' + row);
        ShowMessage(u"Ο πίνακας αναφοράς %1 έχει στη γραμμή %2 τιμές που δεν έχει κανένας "
                    u"πραγματικός πίνακας: %3. Η γραμμή δεν χρησιμοποιείται στους υπολογισμούς· "
                    u"ελέγξτε ή αντικαταστήστε το αρχείο."_s.arg(QDir::toNativeSeparators(t.Path()),
                                                                 row, problem),
                    PromptKind::Warning);
    }
    return false;
}
