#pragma once

#include <QStringList>
#include <span>
#include <type_traits>
#include <vector>

#include "core/sheets/BoxTable.h"

// The one check of every sheet's box table, which each sheet's tests run over its own table
// and bindings. The problems found, in words; none when the table holds:
// - every box's name is its own (without regard to case);
// - every stored field and copy lies inside one of the sheet's blocks, suits its box (a check
//   byte for a check box, a text for the others, a 6-byte real or int16 for a number box), and
//   no two of them, nor one of them and a field the sheet's frame writes, share a byte;
// - a real box (TEditReal) shows two decimals;
// - every binding names a box of the table that suits its member (a flag a check box, a text
//   a date or text box, a number a number box), no member is bound twice, and every element
//   of a bound array is bound;
// - every check box and every loaded box is bound as an input or a result, and every result
//   box as a result, except the boxes the sheet's own handlers move (ownHandled).
struct BoxTableBlocks {
    std::span<const BytesField> blocks;      // where the sheet's boxes may be stored
    std::span<const BytesField> frameFields; // what the frame writes among them
    std::span<const char* const> ownHandled;
};

namespace boxcheck {
struct Binding {
    const char* name;
    bool flag;
    bool text;
    int member; // the first binding of the same member
    std::uintptr_t array;
    int index, extent;
};
template <class S> std::vector<Binding> Of(std::span<const Bound<S>> bindings) {
    std::vector<Binding> out;
    for (size_t i = 0; i < bindings.size(); ++i) {
        const Bound<S>& b = bindings[i];
        int member = int(i);
        for (size_t j = 0; j < i; ++j) {
            if (bindings[j].SameMember(b)) {
                member = int(j);
                break;
            }
        }
        const auto [index, extent] = b.Place();
        out.push_back({b.name, b.IsFlag(), b.IsText(), member, b.Array(), index, extent});
    }
    return out;
}
QStringList Check(std::span<const SheetBox> table, const BoxTableBlocks& blocks,
                  const std::vector<Binding>& inputs, const std::vector<Binding>& results);
} // namespace boxcheck

template <class In, class Out>
QStringList CheckBoxTable(std::span<const SheetBox> table, std::span<const BytesField> blocks,
                          std::type_identity_t<std::span<const Bound<In>>> inputs,
                          std::type_identity_t<std::span<const Bound<Out>>> results,
                          std::span<const BytesField> frameFields = {},
                          std::span<const char* const> ownHandled = {}) {
    return boxcheck::Check(table, BoxTableBlocks{blocks, frameFields, ownHandled},
                           boxcheck::Of(inputs), boxcheck::Of(results));
}
