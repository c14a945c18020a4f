#pragma once

#include <vector>

#include "core/records/FyaaLayout.h"
#include "core/sheets/BoxTableCheck.h"

// The box table check of a ΦΥΑΑ sheet: its boxes in the sheet's blocks (the check bytes, the
// boxes' texts and the permit date), clear of the working values the frame writes there; its
// value box is the frame's, and the sheet's own handlers move the boxes it names.
template <class Sheet> QStringList CheckFyaaTable() {
    using namespace FyaaLayout;
    const BytesField blocks[] = {CheckBytes, Boxes, {AdeiaDate.offset, AdeiaDate.capacity + 1}};
    const BytesField working[] = {
        {Working(0).offset, Working(EditionBoxes).offset - Working(0).offset}};
    std::vector<const char*> own(std::begin(Sheet::OwnHandled), std::end(Sheet::OwnHandled));
    own.push_back(Sheet::ValueBox);
    return CheckBoxTable<typename Sheet::Input, typename Sheet::Result>(
        Sheet::Boxes(), blocks, Sheet::Inputs(), Sheet::Results(), working, own);
}
