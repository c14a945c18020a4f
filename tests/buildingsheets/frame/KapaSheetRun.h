#pragma once

#include <span>
#include <stdexcept>
#include <vector>

#include "buildingsheets/frame/KapaSheetCalc.h"
#include "core/records/KapaLayout.h"
#include "core/sheets/BoxTableCheck.h"
#include "core/sheets/RecordBoxes.h"

// A building sheet's box table and its calculation over a record, without a window.

// The box table check of a building sheet: its boxes in the kind's blocks (its check bytes and
// box slots), the whole building's area where the kind has a size band, and the permit date;
// its value box is the frame's.
template <class Sheet>
QStringList CheckKapaTable(std::initializer_list<BytesField> kindBlocks, bool totalSurf) {
    using namespace KapaLayout;
    std::vector<BytesField> blocks(kindBlocks);
    if (totalSurf)
        blocks.push_back({TotalSurf.offset, TotalSurf.capacity + 1});
    blocks.push_back({AdeiaDate.offset, AdeiaDate.capacity + 1});
    std::vector<const char*> own(std::begin(Sheet::OwnHandled), std::end(Sheet::OwnHandled));
    own.push_back(Sheet::ValueBox);
    return CheckBoxTable<typename Sheet::Input, typename Sheet::Result>(
        Sheet::Boxes(), blocks, Sheet::Inputs(), Sheet::Results(), {}, own);
}

// The act's recalculation of a sheet from its record: its inputs from the image, its
// calculation, its results and its value into the image. Gives the value.
template <class Sheet>
double RunKapaRecord(RecordImage& image, double ekkinisi, const QString& calcDate) {
    RecordBoxes boxes(Sheet::Boxes(), image);
    const double value = RunSheet<Sheet>(boxes, KapaCommon{ekkinisi, calcDate});
    boxes.ShowValue(Sheet::ValueBox, value);
    return value;
}

// A row of a sheet's box table by its box's name.
template <class Sheet> const SheetBox& TableRow(const char* name) {
    for (const SheetBox& box : Sheet::Boxes()) {
        if (qstrcmp(box.name, name) == 0)
            return box;
    }
    throw std::runtime_error(name);
}
