#pragma once

// What the zone engine needs of the block dialog while it computes: whether the user is moving
// through the list of blocks, the frontage boxes of a row to untick, the result boxes to show
// again, and the position question. The block dialog implements it; tests fake it.
class IZoneHost {
public:
    virtual ~IZoneHost() = default;

    // The dialog's block grid has the keyboard focus.
    virtual bool BlockGridHasFocus() = 0;
    // Unticks the property and plot frontage boxes of a row and hides the eight result boxes.
    virtual void UntickRowBoxes(int row) = 0;
    virtual void ShowResultBoxes() = 0;
    // The position dialog about a side, with 3 buttons (choiceCount 3) or 6 (choiceCount 4);
    // its answer, 1 when it was closed without a button.
    virtual int AskPosition(int side, int choiceCount) = 0;
};
