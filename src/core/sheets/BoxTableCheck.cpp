/*
 * Checks a sheet's box table against its storage blocks and its input and result bindings, and
 * returns each problem found as a sentence, or an empty list when there are none. Check walks the
 * table once and records every byte that each stored field or copy occupies. It keeps these in one
 * map that starts with the frame's bytes, so an overlap shows up as a failed insert. It then runs
 * CheckBindings over the inputs and then the results, and finally looks for stored boxes that no
 * binding reaches. The helpers are linear scans over the table or the bindings and keep no state
 * between calls.
 */
#include "BoxTableCheck.h"

#include <QSet>
#include <map>

using namespace Qt::StringLiterals;

namespace boxcheck {

namespace {

// Tab, heading, help, row and link boxes hold no record value. Every other kind counts as stored,
// so a box of such a kind must have a name and may own a field.
bool Stored(BoxKind k) {
    return k != BoxKind::Tab && k != BoxKind::Heading && k != BoxKind::Help && k != BoxKind::Row &&
           k != BoxKind::Link;
}

// A box whose value a 6-byte real or an int16 may keep.
bool KeepsANumber(BoxKind k) {
    return k == BoxKind::Number || k == BoxKind::Real || k == BoxKind::Integer ||
           k == BoxKind::Coefficient || k == BoxKind::Result || k == BoxKind::WholeResult;
}

// True when the field's bytes [offset, offset + Size()) lie wholly inside a single block; a field
// that straddles two adjacent blocks counts as outside. E.g. a block at 100 of size 10 holds a
// 6-byte field at 104 (ending at 110) but not one at 105.
bool Inside(const BoxField& f, std::span<const BytesField> blocks) {
    for (const BytesField& b : blocks) {
        if (f.offset >= b.offset && f.offset + f.Size() <= b.offset + b.size)
            return true;
    }
    return false;
}

// Matches names exactly, case included, unlike the case-blind duplicate test in Check; gives the
// first such box, or null when none matches.
const SheetBox* Find(std::span<const SheetBox> table, const char* name) {
    for (const SheetBox& box : table) {
        if (qstrcmp(box.name, name) == 0)
            return &box;
    }
    return nullptr;
}

// The bindings of one list: each names a box that suits it; no member twice; whole arrays.
void CheckBindings(std::span<const SheetBox> table, const std::vector<Binding>& bindings,
                   const QString& list, QStringList& problems) {
    // Keyed by the array's identity: the distinct element indices bound and the array's extent. A
    // QSet counts an index bound twice only once.
    std::map<std::uintptr_t, QSet<int>> arrays;
    std::map<std::uintptr_t, int> extents;
    for (size_t i = 0; i < bindings.size(); ++i) {
        const Binding& b = bindings[i];
        const QString name = QString::fromLatin1(b.name);
        const SheetBox* box = Find(table, b.name);
        if (!box) {
            problems << u"%1: «%2» is no box of the table"_s.arg(list, name);
            continue;
        }
        const bool check = box->kind == BoxKind::Check;
        const bool text = box->kind == BoxKind::Date || box->kind == BoxKind::Text;
        // Unsuitable when the binding's flag-ness differs from the box being a check box, or when
        // a text member goes to a box that is neither a date nor a text kind and whose field is
        // not text, or when a numeric member (neither flag nor text) goes outside the six number
        // kinds. E.g. a flag bound to a Number box fails the first test.
        if (b.flag != check || (b.text && !text && box->field.type != BoxField::Type::Text) ||
            (!b.flag && !b.text &&
             !(box->kind == BoxKind::Coefficient || box->kind == BoxKind::Result ||
               box->kind == BoxKind::WholeResult || box->kind == BoxKind::Number ||
               box->kind == BoxKind::Real || box->kind == BoxKind::Integer)))
            problems << u"%1: «%2» is bound to a member that does not suit its box"_s.arg(list,
                                                                                          name);
        // member holds the index of the first binding of the same member, so it differs from i
        // only for a repeat.
        if (b.member != int(i))
            problems << u"%1: «%2» binds a member bound before"_s.arg(list, name);
        // A zero array marks a member that is no array element.
        if (b.array) {
            arrays[b.array] << b.index;
            // When bindings of one array disagree, the extent of the last binding seen is the one
            // compared.
            extents[b.array] = b.extent;
        }
    }
    // E.g. an array of extent 3 whose bindings carry indices {0, 2} reports "2 of its 3 elements".
    for (const auto& [array, indices] : arrays) {
        if (indices.size() != extents[array])
            problems << u"%1: an array is bound in %2 of its %3 elements"_s.arg(list)
                            .arg(indices.size())
                            .arg(extents[array]);
    }
}

// Any binding carrying the box's exact name counts, whether or not it suits the box.
bool IsBound(const std::vector<Binding>& bindings, const SheetBox& box) {
    for (const Binding& b : bindings) {
        if (qstrcmp(b.name, box.name) == 0)
            return true;
    }
    return false;
}

} // namespace

QStringList Check(std::span<const SheetBox> table, const BoxTableBlocks& blocks,
                  const std::vector<Binding>& inputs, const std::vector<Binding>& results) {
    QStringList problems;
    QSet<QString> names;
    // Every byte the sheet stores, with the box that stores it.
    std::map<int, QString> bytes;
    // The frame's bytes go in first, so a box field on them is reported as sharing a byte with
    // "the frame".
    for (const BytesField& f : blocks.frameFields) {
        for (int b = f.offset; b < f.offset + f.size; ++b)
            bytes[b] = u"the frame"_s;
    }
    for (const SheetBox& box : table) {
        const QString name = QString::fromLatin1(box.name);
        // Names are compared in lower case, so "edA" and "eda" clash. An unnamed box is an error
        // only when its kind is stored.
        if (!name.isEmpty()) {
            if (names.contains(name.toLower()))
                problems << u"«%1» is named twice"_s.arg(name);
            names << name.toLower();
        } else if (Stored(box.kind)) {
            problems << u"a box without a name: «%1»"_s.arg(QString::fromUtf16(box.caption));
        }
        // The main field and its copies are checked alike; unset entries are skipped.
        std::vector<BoxField> fields{box.field};
        fields.insert(fields.end(), box.copies.begin(), box.copies.end());
        for (const BoxField& f : fields) {
            if (!f.IsSet())
                continue;
            if (!Stored(box.kind))
                problems << u"«%1» is not a box, yet stored"_s.arg(name);
            if ((f.type == BoxField::Type::Flag) != (box.kind == BoxKind::Check) ||
                (f.IsValue() && !KeepsANumber(box.kind)))
                problems << u"«%1»: its field does not suit its kind"_s.arg(name);
            if (!Inside(f, blocks.blocks))
                problems << u"«%1»: its field at %2 is outside the sheet's blocks"_s.arg(name).arg(
                    f.offset);
            // emplace fails on the first byte already held. The break makes an overlap of several
            // bytes report once per field.
            for (int b = f.offset; b < f.offset + f.Size(); ++b) {
                const auto [it, added] = bytes.emplace(b, name);
                if (!added) {
                    problems << u"«%1» and «%2» share byte %3"_s.arg(it->second, name).arg(b);
                    break;
                }
            }
        }
        if (box.kind == BoxKind::Real && box.decimals != 2)
            problems << u"«%1»: a real box shows two decimals"_s.arg(name);
        // Only the first copy is looked at, so a set later copy without a main field passes this
        // test.
        if (!box.field.IsSet() && box.copies[0].IsSet())
            problems << u"«%1» has copies but no field"_s.arg(name);
    }
    CheckBindings(table, inputs, u"inputs"_s, problems);
    CheckBindings(table, results, u"results"_s, problems);
    for (const SheetBox& box : table) {
        // Unnamed and unstored boxes were already reported above, so they are skipped here.
        if (!*box.name || !Stored(box.kind))
            continue;
        bool own = false;
        // Any match among the ownHandled names exempts the box from the binding tests below.
        for (const char* handled : blocks.ownHandled)
            own = own || qstrcmp(handled, box.name) == 0;
        if (own)
            continue;
        const bool isInput = IsBound(inputs, box), isResult = IsBound(results, box);
        const QString name = QString::fromLatin1(box.name);
        // A result box needs a result binding, and an input binding does not count for it.
        // Otherwise, a check box or a box with load set needs a binding of either list.
        if ((box.kind == BoxKind::Result || box.kind == BoxKind::WholeResult) && !isResult)
            problems << u"«%1» is a result box that no result is bound to"_s.arg(name);
        else if ((box.kind == BoxKind::Check || box.load) && !isInput && !isResult)
            problems << u"«%1» is kept in the record, yet bound to nothing"_s.arg(name);
    }
    return problems;
}

} // namespace boxcheck
