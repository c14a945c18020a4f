#pragma once

#include <vector>

#include "buildingsheets/frame/KapaSheetCalc.h"
#include "core/records/KapaLayout.h"
#include "core/sheets/BoxTableCheck.h"
#include "core/sheets/RecordBoxes.h"
#include "core/sheets/SheetCalc.h"
#include "platform/record/RecordImage.h"

// The box table check of a building sheet: its boxes in its own check bytes and box slots, the
// kept whole-building area and the permit date; its value box is the frame's.
template <class Sheet> QStringList CheckKapaTable(int checkBytes, int boxSlots) {
    using namespace KapaLayout;
    const BytesField blocks[] = {{CheckBytes.offset, checkBytes},
                                 {Boxes.offset, boxSlots * (NumberTextField::capacity + 1)},
                                 {TotalSurf.offset, NumberTextField::capacity + 1},
                                 {AdeiaDate.offset, AdeiaDate.capacity + 1}};
    std::vector<const char*> own(std::begin(Sheet::OwnHandled), std::end(Sheet::OwnHandled));
    own.push_back(Sheet::ValueBox);
    return CheckBoxTable<typename Sheet::Input, typename Sheet::Result>(
        Sheet::Boxes(), blocks, Sheet::Inputs(), Sheet::Results(), {}, own);
}

// The act's recalculation of a sheet from its record: its calculation through the bindings,
// the value into its value box. Gives the value.
template <class Sheet> double RecalculateRecord(RecordImage& image, const KapaCommon& common) {
    RecordBoxes boxes(Sheet::Boxes(), image);
    const double value = RunSheet<Sheet>(boxes, common);
    boxes.ShowValue(Sheet::ValueBox, value);
    return value;
}

// The captions of a table that keep a misspelling the official sheet's screen had; the printed
// pages keep those as printed.
inline QStringList MisspeltCaptions(std::span<const SheetBox> table) {
    const char16_t* misspelt[] = {u"παλαιόττας", u"κολυμβυτικών", u"δεξα- μενών", u"εκκίμησης",
                                  u"ανηγμενης", u"(Σελ 3)"};
    QStringList found;
    for (const SheetBox& box : table) {
        const QString caption = QString::fromUtf16(box.caption);
        for (const char16_t* word : misspelt) {
            if (caption.contains(QString::fromUtf16(word)))
                found << caption;
        }
    }
    return found;
}
