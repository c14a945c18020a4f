#pragma once

#include <QString>
#include <functional>

#include "core/acts/ActNotesSwap.h"

// The act's own data as the overview's general page edits it: the act's row in
// "Tables\Praxeis.DB" and its notes file. Dates are stored as "yyyy/mm/dd".
struct ActGeneral {
    QString Descr;
    bool AxiesToDate = false;
    QString AxiesCalcDate;
    qint32 SymbNo = 0;
    QString SymbDate; // empty when the deed has no date
    QString Notes;
    bool NotesEdited = true; // the notes file is rewritten only then
};

struct ActGeneralSave {
    // The valuation date the row held before this save: the sheets were last valued at it.
    QString StoredCalcDate;
    bool NotesWritten = false;
    // The row and the new notes' mark were saved, but the notes could not yet take the notes
    // file's place: they are kept beside it, and put in place when the act opens next.
    bool NotesPending = false;
    QString NotesError; // why the notes file was not written, naming it; the row was saved
    QString Error;      // why nothing was saved
};

// Writes the open act's row (found by CurPraxi's creation date and id) and its notes file, so
// that a kill at any point leaves them agreeing once the act opens again (ActNotesSwap.h);
// CurPraxi takes the description, valuation date, deed number and deed date. False, with Error
// set and nothing changed anywhere, when the row is missing or cannot be written. A notes file
// that cannot be written leaves the saved row and says so in NotesWritten; notes not edited are
// not written (NotesWritten is true). reached is told at each step after which a kill leaves
// the disk in another state.
bool SaveActGeneral(const ActGeneral& values, ActGeneralSave* result,
                    const std::function<void(ActNotesStep)>& reached = {});
