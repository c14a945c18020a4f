#pragma once

#include <span>

#include "core/sheets/SheetPart.h"
#include "declarations/frame/DeclFields.h"

// The inheritance declaration's boxes and where the record keeps them. The deceased's boxes
// are "edKlir1D" + 1 to 20; heir n's "edKlir" + n + "_" + 2 to 18 (17 the capacity combo
// "cbKlir" + n + "_17"); the rows' boxes "edPath", "edProg", "edPlirex" + row + "_" + column.
namespace KlirLines {

inline constexpr int DeceasedBoxes = 20; // D20 is the hidden customer code
inline constexpr int DeathDateBox = 7;   // the one deceased box the user types
inline constexpr int HeirFirstBox = 2;   // the heir's tax number
inline constexpr int HeirLastText = 16;  // the yes/no answer, the last text
inline constexpr int HeirTypedFrom = 15; // kinship and the yes/no answer are typed
inline constexpr int HeirCapacityBox = 17;
inline constexpr int HeirCodeBox = 18;
inline constexpr int ProgColumns = 9; // the inheritance keeps no parent's name

QString DeceasedBox(int k);
QString HeirBox(int n, int k); // "cbKlir<n>_17" for the capacity

// Every box of the declaration but the frame's (description, tax office), in the record's order.
std::span<const DeclField> Fields();

// The fields no box keeps, written empty on every save: each heir's reserved text, the earlier
// gifts' parent's name, and all of the printed asset rows but their lines.
class Unbound : public SheetPart {
public:
    void ToRecord(RecordImage& image) const override;
    void FromRecord(const RecordImage&) override {}
    void Clear() override {}
};

} // namespace KlirLines
