#pragma once

#include <span>

// The rows of the particular plot-coefficient rules, one per municipality; CalcEidikoSO reads them.

// What selects a case within a row, or within one zone of a row.
enum class SOOn {
    Any,    // always
    UpTo,   // TSAO <= a
    Below,  // TSAO < a
    Above,  // TSAO > a
    Within, // a <= TSAO <= b
    SAO,    // the SAO code label is code
    Street, // the main street's code is a
};

// A case: its zone (the name that begins the zone label; u"" where the zone does not count or
// for any zone the row names not), what selects it and its value. The cases of a zone are
// tried in order.
struct SOCase {
    const char16_t* zone;
    SOOn on;
    double a;
    double b;
    const char16_t* code;
    double value; // Σ.Ο. in table A, the zone's TSO in table B
};

struct SORow {
    int municipality;
    std::span<const SOCase> cases;
};

// Code -1: Σ.Ο. directly. Only the rows whose values we have; a municipality without a row
// keeps the code, and the user types the Σ.Ο.
std::span<const SORow> EidikoSOTableA();
// Codes -2 and -3: the zone's TSO.
std::span<const SORow> EidikoSOTableB();
