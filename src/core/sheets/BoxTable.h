#pragma once

#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/record/RecordFields.h"

// A sheet's boxes as data, one row per box, written with designated initializers:
//   {.name = "cb103", .caption = u"…", .kind = BoxKind::Check, .group = 1, .field = F::cb103}
// Building a sheet's tabs, loading and saving its record, rounding its shown values and
// moving its calculation's inputs and results (Bound, SheetBoxes::Gather and Scatter) are
// loops over its table.

enum class BoxKind {
    Tab,         // starts a calculation tab: its caption; the boxes below are on it
    Heading,     // a caption line of the official sheet
    Help,        // "(Βλέπε οδηγίες n)": opens the help section
    Check,       // a condition; record field: its check byte
    Coefficient, // read-only, showing the line's constant
    Result,      // read-only, computed
    WholeResult, // read-only, computed whole number in plain digits ("4126")
    Number,      // typed, with decimals
    Integer,     // typed whole number, shown as plain digits
    Date,        // typed date "dd/mm/yyyy"; an empty one is stored as its mask
    Text,        // typed text, kept as typed; the sheet checks it when it is left
    Row,         // starts a line of boxes side by side: its caption, then each box joined to it
                 // (results too) after its own caption
    Link,        // a caption that opens the sheet's own dialog: a link the keyboard reaches too
    Real,        // typed, in the plain real box (TEditReal): always two decimals
};

// A box that holds a value typed or computed (an edit), or a value or a tick (what a tab's first
// field may be).
constexpr bool IsBoxEdit(BoxKind k) {
    return k == BoxKind::Coefficient || k == BoxKind::Result || k == BoxKind::WholeResult ||
           k == BoxKind::Number || k == BoxKind::Real || k == BoxKind::Integer ||
           k == BoxKind::Date || k == BoxKind::Text;
}
constexpr bool IsBoxField(BoxKind k) {
    return IsBoxEdit(k) || k == BoxKind::Check;
}

// Where a box keeps its value in the record image: a check byte, a shown number (a string of
// 15), a text, or the box's value as a number of its own (a 6-byte real, an int16); none for a
// box that is not stored.
struct BoxField {
    enum class Type : unsigned char { None, Flag, Number, Text, Real48, Int16 };

    constexpr BoxField() = default;
    constexpr BoxField(BoolField f) : offset(f.offset), capacity(0), type(Type::Flag) {}
    constexpr BoxField(NumberTextField f)
        : offset(f.offset), capacity(NumberTextField::capacity), type(Type::Number) {}
    constexpr BoxField(TextField f) : offset(f.offset), capacity(f.capacity), type(Type::Text) {}
    // capacity: the characters its box takes.
    constexpr BoxField(Real48Field f)
        : offset(f.offset), capacity(NumberTextField::capacity), type(Type::Real48) {}
    constexpr BoxField(Int16Field f) : offset(f.offset), capacity(6), type(Type::Int16) {}

    constexpr bool IsSet() const { return type != Type::None; }
    // A value kept as a number rather than as the text its box shows.
    constexpr bool IsValue() const { return type == Type::Real48 || type == Type::Int16; }
    // The bytes it takes: one for a flag, the length byte and the characters for a text.
    constexpr int Size() const {
        switch (type) {
        case Type::None:
            return 0;
        case Type::Flag:
            return 1;
        case Type::Real48:
            return 6;
        case Type::Int16:
            return 2;
        default:
            return capacity + 1;
        }
    }
    constexpr BoolField Flag() const { return {offset}; }
    constexpr TextField Text() const { return {offset, capacity}; }
    constexpr Real48Field Real() const { return {offset}; }
    constexpr Int16Field Int() const { return {offset}; }

    int offset = -1;
    int capacity = 0;
    Type type = Type::None;
};

struct SheetBox {
    const char* name = "";         // objectName; empty for headings and tabs
    const char16_t* caption = u""; // a check box's text, a heading, the label before a box
    // A band whose caption changes with the sheet's option: its caption while the option holds.
    const char16_t* altCaption = nullptr;
    BoxKind kind = BoxKind::Heading;
    int decimals = 0;
    double constant = 0;    // what a coefficient box shows: the calculation's named constant
    double altConstant = 0; // a coefficient's factor while the sheet's option holds; 0 the same
    int group = 0;          // exclusive group of check boxes; 0 none
    BoxField field{};       // where the box is stored; read back when load is set (or a check)
    std::array<BoxField, 2> copies{}; // written with it, never read: the printed pages' copies
    bool load = false;                // RecordToForm fills it (inputs); computed boxes are rebuilt
    // Stays on the line of the box before it: a coefficient or result without a caption in its
    // column, any other box (and a coefficient or result with a caption) beside the line's
    // caption, after the boxes joined before it.
    bool join = false;
    bool focus = false;   // takes the keyboard when its tab is entered, in place of the first box
    bool tabStop = false; // a computed box that Tab and the moves reach all the same
    // A band box enabled only while the sheet's option holds, unticked when it goes.
    bool optionOnly = false;
};

// Every row of several parts in one array, as the kit reads a table: a table written in pieces
// (the same lines under each building's or each kind's names) joined in order.
template <std::size_t... N> constexpr auto JoinRows(const std::array<SheetBox, N>&... parts) {
    std::array<SheetBox, (N + ...)> all{};
    std::size_t i = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + std::ptrdiff_t(i)), i += N), ...);
    return all;
}

// One member of a calculation's input or result struct S bound to a box by name:
//   {"cb103", &Fyaa1::Input::cb103}, Bound<Input>::At<&Input::floors>("cbB", Fyaa1::Second)
// A flag goes with a check box, a number or whole number with a number box, a text with a
// date or text box. Gather and Scatter (BoxValues.h) move the bound members.
template <class S> class Bound {
    template <class T> struct Element {
        T* (*data)(S&);
        const T* (*cdata)(const S&);
        int index;
        int extent;
        constexpr bool operator==(const Element& o) const {
            return data == o.data && index == o.index;
        }
    };

public:
    constexpr Bound(const char* n, bool S::*m) : name(n), ref_(m) {}
    constexpr Bound(const char* n, double S::*m) : name(n), ref_(m) {}
    constexpr Bound(const char* n, int S::*m) : name(n), ref_(m) {}
    constexpr Bound(const char* n, QString S::*m) : name(n), ref_(m) {}

    // An element of an array member: At<&Input::floors>("cbYpogeio", Fyaa1::Basement).
    template <auto Array> static constexpr Bound At(const char* n, int index) {
        using A = std::remove_cvref_t<decltype(std::declval<S&>().*Array)>;
        using T = typename A::value_type;
        constexpr int extent = int(std::tuple_size_v<A>);
        return Bound(n, Element<T>{[](S& s) { return (s.*Array).data(); },
                                   [](const S& s) { return (s.*Array).data(); }, index, extent});
    }

    const char* name;

    // Calls f with the bound member of s (bool, double, int or QString).
    template <class F> void Visit(S& s, F&& f) const { VisitOf(s, f); }
    template <class F> void Visit(const S& s, F&& f) const { VisitOf(s, f); }

    // For the table check: whether two bindings reach the same member, and an array
    // element's place (index, extent; -1 for a plain member).
    bool SameMember(const Bound& o) const { return ref_ == o.ref_; }
    std::pair<int, int> Place() const {
        return std::visit(
            [](const auto& r) -> std::pair<int, int> {
                using R = std::decay_t<decltype(r)>;
                if constexpr (std::is_member_object_pointer_v<R>)
                    return {-1, -1};
                else
                    return {r.index, r.extent};
            },
            ref_);
    }
    // The array an element belongs to, as a key its elements share; 0 for a plain member.
    std::uintptr_t Array() const {
        return std::visit(
            [](const auto& r) -> std::uintptr_t {
                using R = std::decay_t<decltype(r)>;
                if constexpr (std::is_member_object_pointer_v<R>)
                    return 0;
                else
                    return reinterpret_cast<std::uintptr_t>(r.data);
            },
            ref_);
    }
    // What the member holds: a flag (bool) or else a value.
    bool IsFlag() const {
        bool flag = false;
        std::visit(
            [&](const auto& r) {
                using R = std::decay_t<decltype(r)>;
                flag = std::is_same_v<R, bool S::*> || std::is_same_v<R, Element<bool>>;
            },
            ref_);
        return flag;
    }
    bool IsText() const { return std::holds_alternative<QString S::*>(ref_); }

private:
    template <class T> constexpr Bound(const char* n, Element<T> e) : name(n), ref_(e) {}

    template <class Self, class F> void VisitOf(Self& s, F& f) const {
        std::visit(
            [&](const auto& r) {
                using R = std::decay_t<decltype(r)>;
                if constexpr (std::is_member_object_pointer_v<R>)
                    f(s.*r);
                else if constexpr (std::is_const_v<Self>)
                    f(r.cdata(s)[r.index]);
                else
                    f(r.data(s)[r.index]);
            },
            ref_);
    }

    std::variant<bool S::*, double S::*, int S::*, QString S::*, Element<bool>, Element<double>,
                 Element<int>>
        ref_;
};
