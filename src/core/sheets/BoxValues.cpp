#include "BoxValues.h"

BoxValues::BoxValues(std::span<const SheetBox> table) : table_(table) {
    for (const SheetBox& box : table_) {
        if (*box.name)
            rows_.emplace(box.name, &box);
    }
}

const SheetBox* BoxValues::Row(const char* name) const {
    const auto it = rows_.find(name);
    return it == rows_.end() ? nullptr : it->second;
}

void BoxValues::ReadTextInto(const SheetBox& row, QString& member) const {
    member = ReadText(row);
}
