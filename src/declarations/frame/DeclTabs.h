#pragma once

#include <QString>
#include <array>
#include <functional>
#include <span>
#include <utility>

#include "declarations/scales/KinshipGrid.h"

class QGroupBox;
class QTableWidget;
class QWidget;
class TEditReal;

// The parts of the gift and inheritance declarations' tabs that both build alike.

// The tax grid grDorea: the kinship scales' row titles fixed in its first column, the amounts
// in the second.
QTableWidget* TaxGrid(QWidget* parent);
void ShowTaxGrid(QTableWidget* grid, const KinshipScales::Grid& result);

// Leaving an amount box of the tax tab whose field keeps capacity characters: false, with the
// reason told and the box keeping the text for the user to mend, when even its stored form does
// not fit.
bool AmountFits(TEditReal* box, int capacity);

// The tax tab's three amounts (edAxia, captioned axiaCaption, edProAxia, edProForos): on
// leaving one, an amount whose stored form fits its field (capacity) computes the tax (calc).
class QFormLayout;
QFormLayout* TaxAmounts(QWidget* parent, const QString& axiaCaption, int capacity,
                        const std::function<void()>& calc);

// A person taken from the parties register, boxes prefix + k: a grid of own boxes, two
// address groups (home and business; municipality, town, street, number, postcode, their boxes
// from first to first + 4 as street, number, postcode, municipality, town), the hidden code box
// and the four pictures under the names given, acting on form with mode 41 and tag. Every box
// but the typed one is filled from the register only.
struct PersonBlock {
    QString prefix; // "edDor1D"
    std::span<const std::pair<int, const char16_t*>> own;
    int home, business; // the first box of each address
    int typed;          // the box the user types
    int code;           // the hidden customer code
    std::array<QString, 4> pictures;
    int tag;
    std::function<void()> clear, done;
};
QGroupBox* PersonGroup(QWidget* form, QWidget* parent, const QString& caption,
                       const PersonBlock& block);

// The two proxies "edPlirex" + p + "_" + 1 to 10, captioned in that order, two boxes a row and
// the proxy's document on a row of its own.
QGroupBox* ProxiesGroup(QWidget* parent, std::span<const char16_t* const> captions);

// The earlier gifts: four rows of "edProg" + r + "_" + 1 to columns (6 to 9 the amounts, each
// left runs leave) under their heads, and the four totals named; the notary's tax number
// (column 3) a tax-number box when afmBox.
QGroupBox* EarlierGiftsGroup(QWidget* parent, int columns, bool afmBox,
                             const std::array<QString, 4>& totals,
                             const std::function<void()>& leave);
// Each total the sum of its column's amounts (columns 6 to 9); a total that stays is left as
// it was, so that only a change marks the declaration changed.
void SumEarlierGifts(QWidget* form, const std::array<QString, 4>& totals);
