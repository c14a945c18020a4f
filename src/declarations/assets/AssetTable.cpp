/*
 * Reads and writes the asset rows of a gift or inheritance act in its table, each keyed by the
 * declaration's InCode and a serial AA counted from 1. Every operation opens its own Table and
 * filters or seeks by key; a failed step copies the table's error and cancels any pending edit
 * through Failed. Reading turns each stored value into an amount, zeroing values that are no
 * number or too large and reporting them once. Inserting takes the next serial, and deleting
 * closes the gap by moving later serials down inside a transaction. The file also holds the kind's
 * value fields, the category list and the texts the forms show.
 */
#include "AssetTable.h"

#include <QDir>
#include <array>
#include <cmath>
#include <optional>

#include "core/office/Files.h"
#include "core/office/TableDefs.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Paths.h"
#include "platform/base/TextCut.h"
#include "platform/services/Prompts.h"
#include "platform/table/Table.h"
#include "platform/table/TableValue.h"

using namespace Qt::StringLiterals;

namespace {

const QString kInCode = u"InCode"_s;
const QString kAA = u"AA"_s;

// Only its table name is used, through AssetTableName; the rows themselves are read through a
// separate Table.
OfficeTable& ActTable(AssetKind kind) {
    return kind == AssetKind::Gift ? Files().tblGonikesDet : Files().tblKlirDet;
}

// The act's table opened on its own cursor, so that a cursor a form keeps is left as it was.
bool OpenAssets(Table& t, AssetKind kind, QString* error) {
    if (t.Open(OfficePath(AssetTableName(kind)), AssetTableDef(kind)))
        return true;
    *error = t.LastError();
    return false;
}

// Always returns false, so a step can end as ok || Failed(t, error); cancelling leaves no
// half-written record in edit or insert state.
bool Failed(Table& t, QString* error) {
    *error = t.LastError();
    if (t.CurrentState() == Table::State::Edit || t.CurrentState() == Table::State::Insert)
        t.Cancel();
    return false;
}

bool FilterTo(Table& t, qint32 inCode, QString* error) {
    return t.SetFilter(TableFilter({{kInCode, FilterOp::Equal, inCode}})) || Failed(t, error);
}

// Everything of a row but its key.
void WriteFields(Table& t, AssetKind kind, const AssetRow& row) {
    t.FieldByName(u"Eidos"_s).SetString(row.Eidos);
    t.FieldByName(u"Kategory"_s).SetInteger(row.Kategory);
    for (const AssetValueField& v : AssetValueFields(kind))
        t.FieldByName(v.field).SetFloat(row.*v.member);
    // DetailsStart is always derived from Details here, so the two stored fields agree.
    t.FieldByName(u"DetailsStart"_s).SetString(AssetDetailsStart(row.Details));
    t.FieldByName(u"Details"_s).SetString(row.Details);
}

// The largest amount an amount box of the declarations shows whole.
constexpr double kMaxAssetAmount = 999999999999.99;

// A value as read: a number an amount can be, or nothing. A blank is 0, as the dialog writes
// an empty box.
std::optional<double> AmountOf(const QVariant& stored) {
    // An invalid variant, as a blank reads, counts as 0. A value that is not a number, is infinite
    // or NaN, or lies beyond ±999999999999.99 gives nothing. For example, 1000000000000 is refused
    // and -5 is kept.
    if (!stored.isValid())
        return 0.0;
    if (!IsStoredNumber(stored))
        return std::nullopt;
    const double d = stored.toDouble();
    if (!std::isfinite(d) || std::fabs(d) > kMaxAssetAmount)
        return std::nullopt;
    return d;
}

// A damaged value is not used: its row reads 0 there, shows it empty and adds nothing to a
// total, and the user is told once a run, naming the table and the row, so that the value can
// be typed again through the change dialog.
void TellDamaged(const QString& path, const AssetRow& row, const QStringList& problems) {
    const QString key = u"InCode %1, AA %2"_s.arg(row.InCode).arg(row.AA);
    // The key joins the table's path with the row's InCode and AA. The same row therefore warns
    // once while ToldDamagedActRows holds it, and a row with the same numbers in another table
    // warns on its own.
    if (ToldDamagedActRows().contains(path + u'|' + key))
        return;
    ToldDamagedActRows().insert(path + u'|' + key);
    ShowMessage(u"Ο πίνακας %1 έχει στη γραμμή %2 τιμές που δεν είναι ποσά: %3. Οι τιμές αυτές "
                u"δεν χρησιμοποιούνται και η δήλωση τις δείχνει κενές· δώστε τις ξανά με τη "
                u"«Μεταβολή» του περιουσιακού στοιχείου."_s.arg(QDir::toNativeSeparators(path), key,
                                                                problems.join(u", "_s)),
                PromptKind::Warning);
}

QString RowGone() {
    return u"Το περιουσιακό στοιχείο δεν βρέθηκε πια στον πίνακα των περιουσιακών στοιχείων "
           u"της πράξης."_s;
}

} // namespace

const DeclAmountRules::KeptAmounts& AssetAmountsKept() {
    // The keeping function returns an amount unchanged when AmountOf accepts it and 0 otherwise;
    // its text names the upper bound.
    static const DeclAmountRules::KeptAmounts kept{
        [](double amount) { return AmountOf(amount).value_or(0); },
        u"έως "_s + FormatNumber(kMaxAssetAmount, 2)};
    return kept;
}

std::span<const AssetValueField> AssetValueFields(AssetKind kind) {
    // The arrays are static, so the returned span stays valid. ReadAssets and WriteFields walk it
    // in this order, AntAxia first for both kinds, reading and writing each value through its
    // member pointer.
    static const AssetValueField antAxia{u"AntAxia"_s, u"edAntAxia"_s, u"Αντικειμενική Αξία :"_s,
                                         &AssetRow::AntAxia};
    static const std::array<AssetValueField, 2> gift = {
        antAxia,
        AssetValueField{u"DilAxia"_s, u"edDilAxia"_s, u"Δηλωθείσα Αξία :"_s, &AssetRow::DilAxia}};
    static const std::array<AssetValueField, 3> inheritance = {
        antAxia,
        AssetValueField{u"AgorAxia"_s, u"edAgorAxia"_s, u"Αγοραία Αξία :"_s, &AssetRow::AgorAxia},
        AssetValueField{u"TotalAxia"_s, u"edTotalAxia"_s, u"Συνολική Αξία :"_s,
                        &AssetRow::TotalAxia}};
    if (kind == AssetKind::Gift)
        return gift;
    return inheritance;
}

QString AssetValueName(const AssetValueField& field) {
    // Drops every colon and trims, so "Αγοραία Αξία :" becomes "Αγοραία Αξία".
    return QString(field.caption).remove(u':').trimmed();
}

const TableDef& AssetTableDef(AssetKind kind) {
    return kind == AssetKind::Gift ? GonikDetDef() : KlirDetDef();
}

QString AssetTableName(AssetKind kind) {
    return ActTable(kind).TableName();
}

const QStringList& AssetCategories() {
    // Index 0 is the prompt, and the item at index n starts with its own number n, from 1 to 20.
    static const QStringList items = {
        u"--- Επιλέξτε κατηγορία ακινήτου ---"_s,
        u"1. Κατοικία ή Διαμέρισμα (φύλλο υπολογισμού 1 ή έντυπο Κ1)"_s,
        u"2. Μονοκατοικία (φύλλο υπολογισμού 1 ή έντυπο Κ2)"_s,
        u"3. Επαγγελματική στέγη (φύλλο υπολογισμού 2 ή 1 ή έντυπο Κ3)"_s,
        u"4. Οικόπεδο (φύλλο υπολογισμού 3 ή αγοραία αξία)"_s,
        u"5. Γεωργικά κτίρια, Κτηνοτροφικά κτίρια, Αποθήκες (έντυπο Κ5 ή φύλλο υπολογισμού 4)"_s,
        u"6. Θέση στάθμευσης ανοικτή ή κλειστή (φύλλο υπολογισμού 5)"_s,
        u"7. Σταθμοί αυτοκινήτων (έντυπο Κ4)"_s,
        u"8. Βιομηχανικά και Βιοτεχνικά κτίρια (έντυπο Κ4)"_s,
        u"9. Νοσηλευτήρια, Ευαγή ιδρύματα, Ξενοδοχεία, Τουριστικές Εγκαταστάσεις (έντυπο Κ6)"_s,
        u"10. Εκπαιδευτήρια (έντυπο Κ7)"_s,
        u"11. Αθλητικές εγκαταστάσεις (έντυπο Κ8)"_s,
        u"12. Κτίρια που δεν μπορούν να υπαχθούν στις πιο πάνω κατηγορίες (έντυπο Κ9)"_s,
        u"13. Τίτλος μεταφοράς Συντελεστή Δόμησης (φύλλο υπολογισμού 3)"_s,
        u"14. Αγροτεμάχιο μονοετούς καλλιέργειας αρδευόμενο (έντυπο ΑΑ-ΓΗΣ)"_s,
        u"15. Αγροτεμάχιο μονοετούς καλλιέργειας μη αρδευόμενο (έντυπο ΑΑ-ΓΗΣ)"_s,
        u"16. Αγροτεμάχιο πολυετούς καλλιέργειας αρδευόμενο (έντυπο ΑΑ-ΓΗΣ)"_s,
        u"17. Αγροτεμάχιο πολυετούς καλλιέργειας μη αρδευόμενο (έντυπο ΑΑ-ΓΗΣ)"_s,
        u"18. Αγροτεμάχιο που δεν μπορεί να καλλιεργηθεί με οποιοδήποτε τρόπο ή βοσκότοπος "
        u"(έντυπο ΑΑ-ΓΗΣ)"_s,
        u"19. Δασική έκταση (έντυπο ΑΑ-ΓΗΣ)"_s,
        u"20. Ορυχεία κ.λ.π. (έντυπο ΑΑ-ΓΗΣ)"_s,
    };
    return items;
}

QString AssetCategoryText(qint32 kategory) {
    // A category of 0 or below prints empty.
    return kategory > 0 ? QString::number(kategory) : QString();
}

QString SaveDeclarationFirstText() {
    return u"Για να εισάγετε περιουσιακό στοιχείο πρέπει πρώτα να αποθηκεύσετε τη δήλωση"_s;
}

QString AssetDetailsStart(const QString& details) {
    // Gives the first 97 characters as CutToLength keeps them, with three dots added whatever the
    // text's length.
    return CutToLength(details, 97) + u"..."_s;
}

bool ReadAssets(AssetKind kind, qint32 inCode, std::vector<AssetRow>* rows, QString* error) {
    // The list is cleared first, so a failed read never leaves the caller rows from an earlier
    // call.
    rows->clear();
    Table t;
    if (!OpenAssets(t, kind, error) || !FilterTo(t, inCode, error))
        return false;
    const TableDef& def = AssetTableDef(kind);
    QStringList names;
    for (const FieldDef& f : def.fields)
        names << f.name;
    // Each row arrives as values in the order of names, which is the definition's field order, so
    // the field's index in the definition finds its value.
    const auto at = [&def](const QVariantList& values, const QString& name) {
        return values.value(def.FieldIndex(name));
    };
    for (const QVariantList& values : t.ReadColumns(names)) {
        AssetRow row;
        row.InCode = at(values, kInCode).toInt();
        row.AA = at(values, kAA).toInt();
        row.Eidos = at(values, u"Eidos"_s).toString();
        row.Kategory = at(values, u"Kategory"_s).toInt();
        QStringList damaged;
        for (const AssetValueField& v : AssetValueFields(kind)) {
            const QVariant stored = at(values, v.field);
            const std::optional<double> amount = AmountOf(stored);
            // A damaged value is stored as 0 and listed, with its stored text and the allowed
            // bound, for one warning per row.
            row.*v.member = amount.value_or(0);
            if (!amount)
                damaged << u"%1 %2 (ποσό έως %3)"_s.arg(v.field, ShownStoredValue(stored),
                                                        FormatNumber(kMaxAssetAmount, 2));
        }
        row.DetailsStart = at(values, u"DetailsStart"_s).toString();
        row.Details = at(values, u"Details"_s).toString();
        if (!damaged.isEmpty())
            TellDamaged(t.Path(), row, damaged);
        rows->push_back(std::move(row));
    }
    return true;
}

bool InsertAsset(AssetKind kind, AssetRow* row, QString* error) {
    // A declaration not yet saved has no InCode to attach the row to.
    if (row->InCode <= 0) {
        *error = SaveDeclarationFirstText();
        return false;
    }
    Table t;
    if (!OpenAssets(t, kind, error) || !FilterTo(t, row->InCode, error))
        return false;
    const std::vector<QVariantList> last = t.ReadColumns({kAA}, true);
    // The new serial follows the AA of the first row this read returns, or is 1 when the
    // declaration has none; with 5 there, the new row gets 6.
    const qint32 aa = last.empty() ? 1 : last.front().value(0).toInt() + 1;
    if (!t.Insert())
        return Failed(t, error);
    t.FieldByName(kInCode).SetInteger(row->InCode);
    t.FieldByName(kAA).SetInteger(aa);
    WriteFields(t, kind, *row);
    if (!t.Post())
        return Failed(t, error);
    // The caller's row gets the serial and the short text as they were stored.
    row->AA = aa;
    row->DetailsStart = AssetDetailsStart(row->Details);
    return true;
}

bool ChangeAsset(AssetKind kind, const AssetRow& row, QString* error) {
    Table t;
    if (!OpenAssets(t, kind, error))
        return false;
    // The key is sought directly, so no filter is needed; a key that is not found is reported with
    // RowGone's text.
    if (!t.FindKey({row.InCode, row.AA})) {
        *error = RowGone();
        return false;
    }
    if (!t.Edit())
        return Failed(t, error);
    WriteFields(t, kind, row);
    return t.Post() || Failed(t, error);
}

bool DeleteAsset(AssetKind kind, qint32 inCode, qint32 aa, QString* error) {
    // Nothing is stored for an unsaved declaration, so there is nothing to delete.
    if (inCode <= 0)
        return true;
    Table t;
    if (!OpenAssets(t, kind, error) || !FilterTo(t, inCode, error))
        return false;
    std::vector<qint32> after;
    // The serials above the deleted one are gathered under the filter, before it is cleared for
    // the keyed seeks.
    for (const QVariantList& values : t.ReadColumns({kAA}))
        if (const qint32 a = values.value(0).toInt(); a > aa)
            after.push_back(a);
    if (!t.ClearFilter())
        return Failed(t, error);
    // The delete and every renumbering are posted inside one transaction, which only Commit
    // completes.
    TableTransaction transaction(t);
    if (!transaction.IsActive())
        return Failed(t, error);
    if (!t.FindKey({inCode, aa})) {
        *error = RowGone();
        return false;
    }
    if (!t.Delete())
        return Failed(t, error);
    // Upwards, so that each serial moves into the place the one before it left.
    for (const qint32 a : after) {
        // Deleting AA 2 of rows 1 to 4 collects 3 and 4; the 3 becomes 2, then the 4 becomes 3,
        // leaving serials 1 to 3.
        if (!t.FindKey({inCode, a})) {
            *error = RowGone();
            return false;
        }
        if (!t.Edit())
            return Failed(t, error);
        t.FieldByName(kAA).SetInteger(a - 1);
        if (!t.Post())
            return Failed(t, error);
    }
    return transaction.Commit() || Failed(t, error);
}
