#pragma once

#include <QString>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/sheets/BoxTable.h"
#include "core/widgets/KVEditsRules.h"

// The values of a sheet's boxes, read and written row by row of its box table, wherever they
// are held: in the sheet's window (SheetBoxes) or in its record image (RecordBoxes). Gather
// and Scatter move a calculation's bound inputs and results, so that the window's Calculate
// and the recalculation from the record run the same code between them.
class BoxValues {
public:
    explicit BoxValues(std::span<const SheetBox> table);
    virtual ~BoxValues() = default;
    BoxValues(const BoxValues&) = delete;
    BoxValues& operator=(const BoxValues&) = delete;

    std::span<const SheetBox> Table() const { return table_; }
    // The row of a box, by its name as the table writes it; null for a name the table lacks
    // (the sheet's table check fails on such a binding).
    const SheetBox* Row(const char* name) const;
    // The row that starts a box's line: the first of the boxes joined to it.
    const SheetBox& LineStart(const SheetBox& row) const;
    // A box's line as a message names it: its number from the box's name and the caption that
    // starts its line ("202 «Κόστος εκκίνησης ανά τ.μ. (ΕΚ)»").
    QString LineName(const SheetBox& row) const;
    // Its number alone, from the box's name ("118" of "ed118"); empty for a name without one.
    static QString LineNumber(const SheetBox& row);

    // The bound members of in from their boxes, as the boxes hold them.
    template <class S>
    void Gather(S& in, std::type_identity_t<std::span<const Bound<S>>> bindings) const {
        gathered_.clear();
        for (const Bound<S>& b : bindings) {
            const SheetBox* row = Row(b.name);
            if (!row)
                continue;
            gathered_.push_back(row);
            b.Visit(in, [&](auto& member) {
                using T = std::decay_t<decltype(member)>;
                if constexpr (std::is_same_v<T, bool>)
                    member = ReadFlag(*row);
                else if constexpr (std::is_same_v<T, QString>)
                    ReadTextInto(*row, member);
                else if constexpr (std::is_integral_v<T>) // no cast beyond an int's range
                    member = T(KVEditsRules::WholeOf(ReadNumber(*row)).value_or(0));
                else
                    member = T(ReadNumber(*row));
            });
        }
    }
    // The bound members of out into their boxes, each shown as its box shows it.
    template <class S>
    void Scatter(const S& out, std::type_identity_t<std::span<const Bound<S>>> bindings) {
        for (const Bound<S>& b : bindings) {
            const SheetBox* row = Row(b.name);
            if (!row)
                continue;
            b.Visit(out, [&](const auto& member) {
                using T = std::decay_t<decltype(member)>;
                if constexpr (std::is_same_v<T, bool>)
                    WriteFlag(*row, member);
                else if constexpr (std::is_same_v<T, QString>)
                    WriteText(*row, member);
                else
                    WriteComputed(*row, double(member));
            });
        }
    }

protected:
    // A check box's state; a box's value (a coefficient its constant); a box's text (a date
    // box "dd/mm/yyyy" or empty).
    virtual bool ReadFlag(const SheetBox& row) const = 0;
    virtual double ReadNumber(const SheetBox& row) const = 0;
    virtual QString ReadText(const SheetBox& row) const = 0;
    virtual void WriteFlag(const SheetBox& row, bool on) = 0;
    // Rounded and shown with the box's decimals; an integer box shows plain digits.
    virtual void WriteNumber(const SheetBox& row, double value) = 0;
    virtual void WriteText(const SheetBox& row, const QString& text) = 0;
    // A figure the calculation gives a box (Scatter); as WriteNumber unless the holder says more.
    virtual void WriteComputed(const SheetBox& row, double value) { WriteNumber(row, value); }
    // Whether the last Gather read the box: the calculation's result for it may be its own
    // value given back.
    bool Gathered(const SheetBox& row) const;

private:
    // Out of line: inlined into Gather, GCC 12 at -O3 follows the text branch into structs
    // that have no text member and warns of their bounds.
    void ReadTextInto(const SheetBox& row, QString& member) const;

    using RowIndex = std::unordered_map<std::string_view, const SheetBox*>;
    static std::shared_ptr<const RowIndex> IndexOf(std::span<const SheetBox> table);

    std::span<const SheetBox> table_;
    std::shared_ptr<const RowIndex> rows_; // made once per table, shared by every sheet of it
    mutable std::vector<const SheetBox*> gathered_; // the rows the last Gather read
};
