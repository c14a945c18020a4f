#pragma once

#include <QString>
#include <vector>

#include "declarations/list/SavedDeclarations.h"

class RecordImage;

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

// Of the declaration's record image, as its kind lays it out. Only the first four buyers,
// sellers and heirs are looked at; the panels are filled in order and a party beyond the fifth
// panel is left out.
EntForIndex IndexOf(DeclKind kind, const RecordImage& image);
