#pragma once

// A sheet's boxes as data, one row per box: building a sheet's tabs, loading and saving its
// record and rounding its shown values are loops over its table (SheetBoxes).

enum class BoxKind {
    Heading,     // a caption line of the official sheet
    Help,        // "(Βλέπε οδηγίες n)": opens the help section
    Check,       // a condition; record field: its check byte
    Coefficient, // read-only, showing the line's constant (the default)
    Result,      // read-only, computed
    WholeResult, // read-only, computed whole number in plain digits ("4126")
    Number,      // typed, with decimals
    Integer,     // typed whole number
    Date,        // typed date "dd/mm/yyyy"
};

inline constexpr int NoField = -1;

struct SheetBox {
    const char* name;        // objectName; empty for headings
    const char16_t* caption; // text of a check box, heading or the label before a box
    BoxKind kind;
    int decimals;
    double defaultValue;      // a coefficient's constant
    int group;                // exclusive group of check boxes; 0 none
    int field;                // offset in the record image; NoField for none
    int tab;                  // calculation page, from 1
    bool load = false;        // RecordToForm fills it (inputs); computed boxes are rebuilt
    int printField = NoField; // a second copy the printed pages read
};
