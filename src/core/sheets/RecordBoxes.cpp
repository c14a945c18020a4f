/*
 * Reads and writes a sheet's boxes directly in a RecordImage, so the table-driven BoxValues
 * calculation can run on a stored record without any widgets. A box's field is either text, which
 * may also be copied into other fields, or a Real48/Int16 value kept as a number. Every read goes
 * through Holds, so a box that is neither loaded nor yet written here reads as 0 or as its
 * constant. Writes follow the window's edit boxes: a figure too long for its field leaves the box
 * empty and is kept in unshown_ until a later write fits. WhyLineLeftEmpty then reports the first
 * such line in table order.
 */
#include "RecordBoxes.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/sheets/SheetValueRules.h"
#include "core/widgets/KVEditsRules.h"
#include "platform/base/NumberFormat.h"
#include "platform/record/RecordImage.h"

using namespace Qt::StringLiterals;

RecordBoxes::RecordBoxes(std::span<const SheetBox> table, RecordImage& image)
    : BoxValues(table), image_(image) {}

QString RecordBoxes::ShowValue(const char* valueBox, double value, const QString& familyReason) {
    // An unknown value box writes nothing and gives back no reason.
    const SheetBox* row = Row(valueBox);
    if (!row)
        return {};
    const QString reason = SheetValueRules::NoValueReason(
        familyReason, KVEditsRules::RealShown(value, row->decimals), NumberTextField::capacity);
    // When there is a reason, the box gets 0 rather than the value, so the record never keeps a
    // figure the frame would not show.
    WriteNumber(*row, reason.isEmpty() ? value : 0.0);
    return reason;
}

QString RecordBoxes::EmptyDate() {
    return u"  /  /    "_s;
}

void RecordBoxes::WriteClean(RecordImage& image, const BoxField& field, const QString& text) {
    if (!field.IsSet())
        return;
    // The whole field is wiped first, so a shorter text written over a longer one leaves none of
    // the old bytes behind.
    image.Clear(BytesField{field.offset, field.Size()});
    image.Set(field.Text(), text);
}

double RecordBoxes::ReadValue(const RecordImage& image, const BoxField& field) {
    if (field.type == BoxField::Type::Real48)
        return image.Get(field.Real());
    // A field of any other type reads as 0.
    return field.type == BoxField::Type::Int16 ? image.Get(field.Int()) : 0.0;
}

void RecordBoxes::WriteValue(RecordImage& image, const BoxField& field, double value) {
    // An Int16 is clamped: 40000 stores 32767 and -40000 stores -32768. A value for which WholeOf
    // gives nothing stores 0.
    if (field.type == BoxField::Type::Real48)
        image.Set(field.Real(), value);
    else if (field.type == BoxField::Type::Int16) // a list's index: held to the field, no cast
        image.Set(field.Int(), qint16(std::clamp(KVEditsRules::WholeOf(value).value_or(0),
                                                 int(SHRT_MIN), int(SHRT_MAX))));
}

bool RecordBoxes::Holds(const SheetBox& row) const {
    // A load box is read from the image as found. Any other box is read only after this object has
    // written it, so stale text in a field the window would not load is ignored.
    return row.field.IsSet() && (row.load || written_.contains(&row));
}

bool RecordBoxes::ReadFlag(const SheetBox& row) const {
    return row.field.type == BoxField::Type::Flag && image_.Get(row.field.Flag());
}

QString RecordBoxes::StoredText(const RecordImage& image, const SheetBox& row) {
    const BoxField& f = row.field;
    const QString text = image.Get(f.Text());
    // Only number boxes kept as text are checked; fields of any other type, and date and text
    // boxes, come back exactly as stored.
    if (f.type != BoxField::Type::Number || row.kind == BoxKind::Date || row.kind == BoxKind::Text)
        return text;
    // The field's first byte is its stored length. A length above the capacity marks a damaged
    // slot, which is shown empty.
    if (image.Get(ByteField{f.offset}) > f.capacity)
        return {};
    // For example, an integer box holding "12a" comes back empty, while "125" or an empty text is
    // kept.
    const bool number = row.kind == BoxKind::Integer || row.kind == BoxKind::WholeResult
                            ? KVEditsRules::IntValue(text).has_value()
                            : KVEditsRules::RealValue(text).has_value();
    return text.isEmpty() || number ? text : QString();
}

double RecordBoxes::ReadNumber(const SheetBox& row) const {
    // A box not yet held reads its constant if it is a coefficient, and 0 otherwise.
    if (!Holds(row))
        return row.kind == BoxKind::Coefficient ? row.constant : 0.0;
    if (row.field.IsValue())
        return ReadValue(image_, row.field);
    const QString text = StoredText(image_, row);
    if (row.kind == BoxKind::Integer || row.kind == BoxKind::WholeResult)
        return KVEditsRules::IntValue(text).value_or(0);
    return KVEditsRules::RealValue(text).value_or(0);
}

QString RecordBoxes::ReadText(const SheetBox& row) const {
    if (!Holds(row))
        return {};
    const QString text = image_.Get(row.field.Text());
    return row.kind == BoxKind::Date ? KVEditsRules::ReadShownDate(text).date : text;
}

void RecordBoxes::WriteFlag(const SheetBox& row, bool on) {
    if (row.field.type == BoxField::Type::Flag)
        image_.Set(row.field.Flag(), on);
    for (const BoxField& copy : row.copies) {
        if (copy.type == BoxField::Type::Flag)
            image_.Set(copy.Flag(), on);
    }
}

void RecordBoxes::WriteNumber(const SheetBox& row, double value) {
    if (row.kind == BoxKind::Integer || row.kind == BoxKind::WholeResult) {
        // As the box (TEditInt::SetFigure): a figure no int holds, or longer than the field,
        // leaves it empty.
        const int capacity = row.field.IsSet() ? row.field.capacity : NumberTextField::capacity;
        const std::optional<int> whole = KVEditsRules::WholeOf(value);
        // Example with capacity 5: 12345 is written, while 123456 leaves the box empty and is
        // recorded for WhyLineLeftEmpty.
        if (whole && KVEditsRules::IntText(*whole).size() <= capacity) {
            unshown_.erase(&row);
            WriteText(row, KVEditsRules::IntText(*whole));
            return;
        }
        WriteText(row, QString());
        // The message shows the truncated figure beside the largest whole number that would fit.
        unshown_[&row] = {FormatNumber(std::trunc(value), 0), KVEditsRules::LargestWhole(capacity)};
        return;
    }
    const QString shown = KVEditsRules::RealShown(value, row.decimals);
    // ReadNumber parses the stored text, so a long typed figure that the calculation passes back
    // unchanged keeps its text and any earlier unshown_ entry.
    if (shown.size() > NumberTextField::capacity) {
        // As the box (TEditReal::SetValue): given back its own value, it keeps its text as
        // typed; any other value too long empties it.
        if (value != ReadNumber(row)) { // exact: the same number
            WriteText(row, QString());
            unshown_[&row] = {shown,
                              KVEditsRules::LargestShown(NumberTextField::capacity, row.decimals)};
        }
        return;
    }
    // A figure that fits clears the line's earlier unshown_ entry, so WhyLineLeftEmpty reports
    // only lines that are still empty.
    unshown_.erase(&row);
    WriteText(row, KVEditsRules::RealText(value, row.decimals));
}

QString RecordBoxes::WhyLineLeftEmpty() const {
    // The loop walks the table rather than the hash map, so the reported line is the first in
    // sheet order, not an arbitrary one.
    for (const SheetBox& row : Table()) {
        if (const auto it = unshown_.find(&row); it != unshown_.end())
            return SheetValueRules::LineNotKeptText(LineName(row), it->second.first,
                                                    it->second.second);
    }
    return {};
}

void RecordBoxes::WriteText(const SheetBox& row, const QString& text) {
    const QString stored = row.kind == BoxKind::Date && text.isEmpty() ? EmptyDate() : text;
    // A number-valued field is parsed from the text rather than from the stored form, so an empty
    // text stores 0.
    if (row.field.IsValue()) // the value of the text the box shows
        WriteValue(image_, row.field,
                   row.kind == BoxKind::Integer || row.kind == BoxKind::WholeResult
                       ? KVEditsRules::IntValue(text).value_or(0)
                       : KVEditsRules::RealValue(text).value_or(0));
    else
        WriteClean(image_, row.field, stored);
    // Copies always receive the text, even when the field itself keeps a number value.
    for (const BoxField& copy : row.copies)
        WriteClean(image_, copy, stored);
    // Marking the row as written makes Holds true, so later reads in the same calculation see this
    // value even for a box that is not loaded.
    written_.insert(&row);
}
