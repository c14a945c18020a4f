#pragma once

#include <QString>

// The act's own data as the overview's general page edits it: the act's row in
// "Tables\Praxeis.db" and its notes file. Dates are stored as "yyyy/mm/dd".
struct ActGeneral {
    QString Descr;
    bool AxiesToDate = false;
    QString AxiesCalcDate;
    qint32 SymbNo = 0;
    QString SymbDate; // empty when the deed has no date
    QString Notes;
};

struct ActGeneralSave {
    // The valuation date the row held before this save: the sheets were last valued at it.
    QString StoredCalcDate;
    bool NotesWritten = false;
    QString Error; // why nothing was saved
};

// Writes the open act's row (found by CurPraxi's creation date and id) and then its notes
// file; CurPraxi takes the description, valuation date, deed number and deed date. False,
// with Error set and nothing changed anywhere, when the row is missing or cannot be written.
// A notes file that cannot be written leaves the saved row and says so in NotesWritten.
bool SaveActGeneral(const ActGeneral& values, ActGeneralSave* result);
