#pragma once

#include <unordered_map>
#include <unordered_set>

#include "core/sheets/BoxValues.h"

class RecordImage;

// A sheet's boxes as its record image holds them, read and written as its window would after
// loading that record: a check box holds its byte; an input box (load) the value of its text
// and every other box 0, a coefficient its constant, until a value is written; a written
// value is stored as its box would show it, in its field and its copies, the field's old text
// wiped. Nothing here knows a window, so the act's recalculation runs a sheet's calculation
// on its record (Gather, the calculation, Scatter) without building the sheet.
class RecordBoxes : public BoxValues {
public:
    RecordBoxes(std::span<const SheetBox> table, RecordImage& image);

    RecordImage& Image() const { return image_; }

    // The sheet's value into its value box, as the frame shows it (SheetFrame::ShowValue): none
    // when the family gives a reason or its text would not fit the box. Gives that reason,
    // empty when the value is shown.
    QString ShowValue(const char* valueBox, double value, const QString& familyReason = {});

    // Why the record cannot be stored as computed: the first line, in table order, whose figure
    // did not fit its box (left empty, as the window leaves it); empty when none.
    QString WhyLineLeftEmpty() const;

    // The text a box kept in field shows once loaded: as stored, but empty where the record
    // holds no number there (a length beyond the field, or a text that is not a number), so a
    // damaged or foreign slot comes back empty rather than as stray characters.
    static QString StoredText(const RecordImage& image, const SheetBox& row);

    // What an empty date box stores.
    static QString EmptyDate();
    // A text written into a field of the image, its old text wiped (as a fresh image holds it).
    static void WriteClean(RecordImage& image, const BoxField& field, const QString& text);
    // A box kept as a number of its own (BoxField::IsValue): its value, and the value stored.
    static double ReadValue(const RecordImage& image, const BoxField& field);
    static void WriteValue(RecordImage& image, const BoxField& field, double value);

protected:
    bool ReadFlag(const SheetBox& row) const override;
    double ReadNumber(const SheetBox& row) const override;
    QString ReadText(const SheetBox& row) const override;
    void WriteFlag(const SheetBox& row, bool on) override;
    void WriteNumber(const SheetBox& row, double value) override;
    void WriteText(const SheetBox& row, const QString& text) override;

private:
    bool Holds(const SheetBox& row) const;

    RecordImage& image_;
    std::unordered_set<const SheetBox*> written_;
    // The figure, as its box would show it, and the largest the box takes.
    std::unordered_map<const SheetBox*, std::pair<QString, QString>> unshown_;
};
