/*
 * Builds and looks up the name index of a box table, and answers questions about a row's line:
 * where it starts, its number and the name messages give it. The index is cached for the whole
 * process by the table's address, behind a mutex, and shared by every BoxValues over the same
 * table. Gathered reads the rows that Gather recorded in gathered_.
 */
#include "BoxValues.h"

#include <algorithm>
#include <mutex>
#include <vector>

// rows_ comes from the shared cache, so after the first sheet of a table no index is built.
BoxValues::BoxValues(std::span<const SheetBox> table) : table_(table), rows_(IndexOf(table)) {}

std::shared_ptr<const BoxValues::RowIndex> BoxValues::IndexOf(std::span<const SheetBox> table) {
    // The act's recalculation makes a sheet's boxes for every saved sheet: the index of a
    // table is made once. A table at the same place with other names (one built for a while)
    // gets an index of its own.
    struct Made {
        std::vector<const char*> names;
        std::shared_ptr<const RowIndex> rows;
    };
    static std::mutex mutex;
    static std::unordered_map<const SheetBox*, Made> made;
    const std::lock_guard lock(mutex);
    // operator[] creates an empty entry the first time an address is seen; its null rows forces a
    // build.
    Made& m = made[table.data()];
    // The cached names are compared with the table's names by pointer, not by content, and in
    // order; a different length or any different pointer rebuilds the index.
    if (!m.rows ||
        !std::equal(m.names.begin(), m.names.end(), table.begin(), table.end(),
                    [](const char* name, const SheetBox& box) { return name == box.name; })) {
        auto rows = std::make_shared<RowIndex>();
        m.names.clear();
        for (const SheetBox& box : table) {
            m.names.push_back(box.name);
            // Unnamed boxes stay in names for the comparison but are left out of the index. For a
            // repeated name, emplace keeps the first box.
            if (*box.name)
                rows->emplace(box.name, &box);
        }
        // BoxValues objects made earlier keep the replaced index alive through their own
        // shared_ptr.
        m.rows = std::move(rows);
    }
    return m.rows;
}

const SheetBox* BoxValues::Row(const char* name) const {
    const auto it = rows_->find(name);
    return it == rows_->end() ? nullptr : it->second;
}

const SheetBox& BoxValues::LineStart(const SheetBox& row) const {
    const SheetBox* start = &row;
    // Steps back while a row is joined to the one before it, stopping at the table's first row
    // even when that row is joined.
    while (start->join && start > table_.data())
        --start;
    return *start;
}

QString BoxValues::LineName(const SheetBox& row) const {
    // Drops '&' accelerator marks and collapses whitespace. With neither caption nor number the
    // message falls back to the raw box name.
    const QString caption = QString::fromUtf16(LineStart(row).caption).remove(u'&').simplified();
    const QString number = LineNumber(row);
    if (caption.isEmpty())
        return number.isEmpty() ? QString::fromLatin1(row.name) : number;
    const QString quoted = u'«' + caption + u'»';
    return number.isEmpty() ? quoted : number + u' ' + quoted;
}

QString BoxValues::LineNumber(const SheetBox& row) {
    QString number;
    // Skips non-digits until the first digit, then stops at the first non-digit after it: "ed118"
    // gives "118", "ed1a2" gives "1", and "edX" gives an empty string.
    for (const char* c = row.name; *c && (number.isEmpty() || (*c >= '0' && *c <= '9')); ++c) {
        if (*c >= '0' && *c <= '9')
            number += QLatin1Char(*c);
    }
    return number;
}

bool BoxValues::Gathered(const SheetBox& row) const {
    return std::find(gathered_.begin(), gathered_.end(), &row) != gathered_.end();
}

void BoxValues::ReadTextInto(const SheetBox& row, QString& member) const {
    member = ReadText(row);
}
