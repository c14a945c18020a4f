#pragma once

#include <QStringList>
#include <array>
#include <vector>

class Table;

// The agricultural-land cases of one area ("DBCnst16\AGHSD" rows of its AA) and the values
// the land picker computes from the chosen ones. Widget-free; the window shows and asks.

// One detail row: RecType 1 starting basic value (Α.Β.Α.), 2 particular basic value by road
// frontage, 3 by distance from the sea (one price per distance).
struct AghsCase {
    int recType = 0;
    QString text; // Lektiko1 followed by Lektiko2
    std::array<double, 4> prices{};
};

// The cases of an area, in the detail table's order (the table open).
std::vector<AghsCase> ReadAreaCases(Table& ghsd, qint32 area);

// The four groups' chosen items, -1 for none.
struct AghsChoice {
    int aba = -1;
    int eba1 = -1;
    int eba2 = -1;
    int sea = -1;
};

// An area as the picker shows it: the three lists of cases with their prices (no fixed limit
// on their number), which groups shrink to one line, whether the sea distances show, and the
// items chosen of themselves.
struct AghsArea {
    QStringList aba, eba1, eba2;
    std::vector<double> abaPrices, eba1Prices;
    std::vector<std::array<double, 4>> eba2Prices;
    bool abaShrunk = false;
    bool eba2Shrunk = false;
    bool seaShown = true;
    AghsChoice preset;
};
AghsArea BuildArea(const std::vector<AghsCase>& cases);

// What the picker's "Εκτύπωση Επιλογών" prints: the area and its lists of cases, not the
// choices.
struct AghsPrintLists {
    QString perEnotita, dimos, dimEnotita;
    QStringList aba, eba1, eba2;
    bool seaShown = false;
};

// The sea distances of the fixed group.
QStringList SeaDistances();

struct AghsValues {
    double aba = 0;
    double eba = 0; // the larger of the road and the sea value
};
AghsValues ComputeValues(const AghsArea& area, const AghsChoice& choice);
