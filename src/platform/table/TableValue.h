#pragma once

#include <QVarLengthArray>
#include <QVariant>

#include "platform/table/TableDef.h"

// How a field keeps its values. Stored forms: whole numbers (Integer, SmallInt, Boolean,
// AutoInc) as qint64, Real as double, Text and Date as QString, Blob as QByteArray. A blank
// field is an invalid (default-made) QVariant; as in the stored tables, an empty text or an
// empty BLOB is blank.

// The stored form of a value the program gives for field. ok is false when the value cannot
// be read as the field's type or does not fit it (a SmallInt above 32767). Texts are not cut.
QVariant StoredValue(const FieldDef& field, const QVariant& value, bool* ok);

// A value as SQLite gives it back, with NULL and empty texts made blank.
QVariant FromSql(const QVariant& value);

// Whether a value read back is a number, not a text (which may read as one: "inf", "1e20").
bool IsStoredNumber(const QVariant& value);
// A number as a message about a damaged row shows it: in the run's format, or "μη αριθμός",
// "άπειρο", "-άπειρο".
QString ShownNumber(double value);
// A value read back as such a message shows it: a number as ShownNumber, a text in quotes
// (cut at 30 characters), "κενό" for a blank.
QString ShownStoredValue(const QVariant& value);

// Whether field keeps the stored value whole: a text no longer than the field's size, or a value
// of another type. A write never cuts a text: one that is too long is refused.
bool KeepsWhole(const FieldDef& field, const QVariant& stored);
// A stored text cut to the field's size, other values unchanged: a key looked up, which is
// never written (no stored text is longer).
QVariant CutToSize(const FieldDef& field, const QVariant& stored);

// An index field's value in the form rows are ordered by, held apart from QVariant so that
// sorting a large table touches nothing but plain fields: blank first, then numbers by value
// and texts by character (case-folded once per row for a case-insensitive index).
struct SortValue {
    enum class Kind : quint8 { Blank, Number, Real, Text };
    Kind kind = Kind::Blank;
    qint64 number = 0;
    double real = 0;
    QString text;
};
using SortKey = QVarLengthArray<SortValue, 2>;

SortValue ToSortValue(FieldType type, const QVariant& stored, bool caseInsensitive);

// <0, 0 or >0. Only the leading parts that key has are compared, so a shorter key finds the
// first row it leads.
int CompareKeys(const SortKey& row, const SortKey& key);
