#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "core/records/PartySlots.h"
#include "declarations/list/SavedDeclarations.h"

// What the declarations list's index panel shows of a loaded declaration: its kind as a title,
// its total value and up to five of its parties (those that carry a customer code).

struct EntForParty {
    QString Title; // "1ος Αγοραστής", "Δωρεοδόχος" …
    QString AFM, BigName, Name, FName;
};

struct EntForIndex {
    static constexpr int MaxPanels = 5;

    QString Title;       // pnTitle
    QString AxiaCaption; // lbAxia
    QString AxiaText;    // lbTAxia
    bool AxiaShown = false;
    std::vector<EntForParty> Panels; // pnYpox1 on, at most MaxPanels
};

// Brings a party's slot of the image up to date (from the register) before a panel shows it.
using RefreshShownParty = std::function<void(RecordImage& image, const PartySlot& slot)>;

// Of the declaration's record image, as its kind lays it out. Only the first four buyers,
// sellers and heirs are looked at; the panels are filled in order and a party beyond the fifth
// panel is left out. refresh, when given, is called for each party shown, and for no other.
EntForIndex IndexOf(DeclKind kind, RecordImage image, const RefreshShownParty& refresh = {});
