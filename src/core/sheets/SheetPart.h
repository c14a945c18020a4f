#pragma once

class RecordImage;

// A part of a sheet's window that keeps a part of the sheet's record: the person tabs, a
// family's tab (the ΦΥΑΑ location), the box table. The frame loads and saves the sheet as a
// loop over its parts (SheetFrame.h).
class SheetPart {
public:
    virtual ~SheetPart() = default;

    // The part's fields of the image, from what the part shows.
    virtual void ToRecord(RecordImage& image) const = 0;
    // Shows the image's fields; the part was cleared just before.
    virtual void FromRecord(const RecordImage& image) = 0;
    // Everything empty, as a zeroed record shows it.
    virtual void Clear() = 0;
    // Before the part's fields go into the image to be saved or printed: false, with the
    // reason told and the box shown, when a box holds what its field cannot keep.
    virtual bool CanStore() { return true; }
    // The same, once the sheet has computed, for what the program put into its boxes: false,
    // with the reason told and the box shown, when a figure it computed (a line, a share value)
    // cannot be kept whole.
    virtual bool ComputedFiguresFit() { return true; }
};
