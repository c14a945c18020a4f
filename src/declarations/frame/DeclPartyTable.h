#pragma once

#include <span>

#include "platform/record/RecordFields.h"

// A text of a declaration's party slot: its box "ed" + side + stem + slot, its caption and its
// field within the slot. Typed boxes take the user's text; the others are filled from the
// parties register. A share is checked when it is left.
struct DeclPartyField {
    const char* stem;
    const char16_t* caption;
    TextField field;
    bool typed = false;
    bool share = false;
};

// One side of a declaration's parties (the buyers, the sellers): its page control, a tab per
// slot with the slot's boxes, the usufructuary's age, and the four pictures whose Tag is the
// slot number plus tagBase.
struct DeclPartySide {
    const char* tabs; // "pgAgorastes"
    const char* page; // "tbAgorastis": the tabs are page + slot
    const char* side; // "Ag": the boxes are "ed" + side + stem + slot
    const char16_t* role; // "Αγοραστής": a slot without a surname is captioned "1ος Αγοραστής"
    int count = 5;
    int tagBase = 0;     // the pictures' Tag: slot + tagBase
    int (*start)(int n); // where slot n starts in the image
    Int32Field code;     // the customer code within the slot
    std::span<const DeclPartyField> fields;
    // The usufructuary's age of slot n: "edAge" + (n + ageBase), "udAge" likewise; stored as
    // typed at age(n + ageBase). None when null.
    TextField (*age)(int k) = nullptr;
    int ageBase = 0;
    // A different add picture's hint on the first slot's tab; null for none.
    const char16_t* firstAddHint = nullptr;
};
