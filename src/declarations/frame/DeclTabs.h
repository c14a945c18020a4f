#pragma once

#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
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

// The tax tab's three amounts (edAxia, captioned axiaCaption, edProAxia, edProForos): leaving
// one computes the tax (calc), on the amount it holds once its field's rule is met (DeclFields).
class QFormLayout;
QFormLayout* TaxAmounts(QWidget* parent, const QString& axiaCaption,
                        const std::function<void()>& calc);

// The tax tab's inputs, each computing the tax (calc) when chosen, ticked or left: a choice of
// items, the first chosen; a check box; the first-residence group (cbEggamos, edTekna, then the
// checks given).
class QCheckBox;
class RadioGroup;
RadioGroup* TaxChoice(QWidget* parent, const QString& name, const QString& caption,
                      const QStringList& items, const std::function<void()>& calc);
QCheckBox* TaxCheck(QWidget* parent, const QString& name, const QString& caption,
                    const std::function<void()>& calc);
QGroupBox* FirstResidenceGroup(QWidget* parent, const std::function<void()>& calc,
                               std::initializer_list<std::pair<QString, QString>> checks = {});
// The tax tab's content: the grid at the top beside the inputs' group.
void TaxTabLayout(QWidget* content, QTableWidget* grid, QWidget* inputs);

// A person taken from the parties register, boxes prefix + k: a grid of own boxes, two
// address groups (home and business; municipality, town, street, number, postcode, their boxes
// from first to first + 4 as street, number, postcode, municipality, town), the hidden code box
// and the four pictures under the names given, acting on form with mode 41 and tag. Every box
// but the typed one is filled from the register only. The names of the address groups are the
// block's own, as a form finds its widgets by name.
struct PersonBlock {
    QString prefix; // "edDor1D"
    std::span<const std::pair<int, const char16_t*>> own;
    int home, business;               // the first box of each address
    std::array<QString, 2> addresses; // the home and business groups' names
    int columns = 2;                  // the own boxes' pairs of caption and box a row
    int typed;                        // the box the user types
    int code;                         // the hidden customer code
    std::array<QString, 4> pictures;
    int tag;
    std::function<void()> clear, done;
};
QGroupBox* PersonGroup(QWidget* form, QWidget* parent, const QString& caption,
                       const PersonBlock& block);

// The group of the general fields on the first tab of a gift or an inheritance: the header's
// description and tax office, and beside them the date of taxation and the kind.
inline constexpr char16_t kGeneralGroup[] = u"Γενικά στοιχεία δήλωσης";
// The date of taxation (edForolDate) and the kind of declaration (cbDilType), under the
// captions given, as the column beside the header's boxes in their group (side).
void GeneralFields(QFormLayout* side, QWidget* parent, const QString& dateCaption,
                   const QString& kindCaption);

// The documents edDik1 .. edDik<count>, lettered "α)", "β)" .., down the columns given.
QGroupBox* DocumentsGroup(QWidget* parent, int count, int columns = 1);

// The representative for service ("Στοιχεία Αντίκλητου", edAntik..).
QGroupBox* RepresentativeGroup(QWidget* parent);

// Rows 1 .. rows of stem + r + "_" + 1 to 4 (serial, burden, proofs, value) under their heads;
// leaving a value runs valueLeft.
QGroupBox* BurdensGroup(QWidget* parent, const QString& caption, const QString& stem, int rows,
                        const std::function<void()>& valueLeft);

// A tab's content: left and right (held at the top) side by side, left three times as wide,
// over below.
void TwoOverOne(QWidget* content, QWidget* left, QWidget* right, QWidget* below);

// The exemptions asked ("Απαλλαγές"): of the first residence, its "ΝΑΙ" and "ΟΧΙ" boxes in the
// order given; the asset it is asked for (edFyllo, captioned fylloCaption); the immediate tax
// of the bare ownership.
QGroupBox* ExemptionsGroup(QWidget* parent, const QString& fylloCaption, bool yesFirst);

// The two proxies "edPlirex" + p + "_" + 1 to 10, two boxes a row and the proxy's document
// (captioned documentCaption) on a row of its own.
QGroupBox* ProxiesGroup(QWidget* parent, const QString& documentCaption);

// The earlier gifts: four rows of "edProg" + r + "_" + 1 to columns (6 to 9 the amounts) under
// their heads, and the four totals named, each the sum of its column, summed again as one of the
// amounts is left; the notary's tax number (column 3) a tax-number box when afmBox. A sum too long
// for its total's box (its field) leaves the total as it was and refuses the amount left in its
// column, so that no command reads the columns until they add up to a total that fits.
QGroupBox* EarlierGiftsGroup(QWidget* parent, int columns, bool afmBox,
                             const std::array<QString, 4>& totals);

// A computed total into its box; one that stays leaves the box as it was, so that only a change
// marks the declaration changed. False, the box as it was, when the total does not fit it.
bool ShowTotal(TEditReal* box, double total);
