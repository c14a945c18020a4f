#pragma once

#include <QString>
#include <functional>
#include <optional>

class Table;

// An act's notes file ("Details.txt" in its "TABLES\" folder) and its row in "Tables\Praxeis.DB"
// go to disk together, also when two copies of the program save the same act. A save that
// changes both:
//   1. in the transaction that writes the row, and so under the acts table's write lock, writes
//      the new notes whole beside the file under a name of this save's own (StageActNotes) and
//      marks the act with that name in the side table NotesSwapDef() (MarkActNotesPending);
//   2. settles the act (SettleActNotes): under the write lock again, the file the mark names
//      takes the notes file's place and the mark goes.
// A run killed between any two steps leaves the new file without a mark (the row is the old
// one), or the mark with its file beside or already in place (the row is the new one).
// SettleActNotes, run when the act opens too and so before anything reads its notes, finishes a
// marked swap and removes every other staged file: the row and the notes then agree.
// Staging and settling both hold the write lock, so a staged file without a mark is never one
// whose save is still on its way to its row: it is a killed save's, or one whose row a later
// save replaced. A save whose file was put in place by another copy's settling, or replaced by
// a later save's, has nothing to say: the notes on disk are whole and belong to the row.

// The points of a save after which a kill leaves the disk in another state.
enum class ActNotesStep { Staged, Committed, PutInPlace };

// The notes file's system name ("DATA\000000007\TABLES\Details.txt"); empty for a text that is
// no act id.
QString ActNotesFile(const QString& actId);

// Writes the new notes whole beside the notes file under a new name of their own, and gives
// that name (the file's name in the act's "TABLES\" folder). Empty, with the Greek reason in
// *why (empty when none is known), when they could not be written whole; nothing else is changed
// then. The staged file is the program's own: a message names the notes file. For the
// transaction that writes the act's row.
QString StageActNotes(const QString& actId, const QString& notes, QString* why);
// The new notes of a save that stopped before its row was written.
void DropStagedActNotes(const QString& actId, const QString& staged);
// On praxeis, the acts table the row is written through, inside its transaction.
bool MarkActNotesPending(Table& praxeis, const QString& actId, const QString& staged);

// False, with the Greek reason (which names no file), when a marked swap could not be finished
// (the mark then stays for the next opening). putInPlace is told when the marked file has taken the
// notes file's name, before the mark goes.
bool SettleActNotes(const QString& actId, QString* error,
                    const std::function<void()>& putInPlace = {});

// The notes a save kept beside the notes file for the act's next opening (the staged file its
// mark names), as a real path, while they wait: they are the act's latest notes. Empty when none
// wait. Nothing, with the Greek reason in *why, when the marks cannot be read.
std::optional<QString> KeptActNotes(const QString& actId, QString* why);
