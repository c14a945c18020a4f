#pragma once

#include <QString>

class Table;

// An act's notes file ("Details.txt" in its "TABLES\" folder) and its row in "Tables\Praxeis.DB"
// go to disk together. A save that changes both:
//   1. writes the new notes whole beside the file (StageActNotes);
//   2. marks the act in the side table NotesSwapDef() of the acts table, in the transaction that
//      writes the row (MarkActNotesPending);
//   3. puts the new file in place of the old (PutStagedActNotes) and clears the mark
//      (ClearActNotesMark).
// A run killed between any two steps leaves the new file without a mark (the row is the old
// one), or the mark with the new file beside or already in place (the row is the new one).
// SettleActNotes, run when the act opens and so before anything reads its notes, finishes a
// marked swap and removes an unmarked new file: the row and the notes then agree.

// The points of a save after which a kill leaves the disk in another state.
enum class ActNotesStep { Staged, Committed, PutInPlace };

// The notes file's system name ("DATA\000000007\TABLES\Details.txt"); empty for a text that is
// no act id.
QString ActNotesFile(const QString& actId);

// False, with a Greek message naming the file, when the new notes could not be written whole;
// nothing else is changed then.
bool StageActNotes(const QString& actId, const QString& notes, QString* error);
// The new notes of a save that stopped before its row was written.
void DropStagedActNotes(const QString& actId);
// On praxeis, the acts table the row is written through, inside its transaction.
bool MarkActNotesPending(Table& praxeis, const QString& actId);
// False, with a Greek message, when the staged file could not take the notes file's name.
bool PutStagedActNotes(const QString& actId, QString* error);
bool ClearActNotesMark(Table& praxeis, const QString& actId);

// False, with a Greek message, when a marked swap could not be finished (the mark then stays
// for the next opening).
bool SettleActNotes(const QString& actId, QString* error);
