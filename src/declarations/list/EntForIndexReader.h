#pragma once

#include <array>
#include <memory>

#include "declarations/list/EntForIndex.h"

class OfficeTable;

// What the declarations list's index panel shows of a row, read while the list is open: the
// kinds' tables and the parties register stay open from the first row shown to the list's end,
// so a row change is one read of the row's image by its key and one read of each party shown
// by its code. Between reads nothing is left pending (no statement half read, no transaction),
// so a form may save into the same tables meanwhile, and the next read sees what it saved.
class EntForIndexReader {
public:
    EntForIndexReader();
    ~EntForIndexReader();
    EntForIndexReader(const EntForIndexReader&) = delete;
    EntForIndexReader& operator=(const EntForIndexReader&) = delete;

    // The panel of the kind's row of that key, its parties as the register holds them now (a
    // party the register does not hold, or a register that cannot be read, as saved with the
    // row); an empty panel when the row is not there or its image is damaged.
    EntForIndex Read(DeclKind kind, qint32 inCode);

private:
    std::array<std::unique_ptr<OfficeTable>, 3> kinds_;
    std::unique_ptr<OfficeTable> parties_;
};
