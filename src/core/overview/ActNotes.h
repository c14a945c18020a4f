#pragma once

#include <QString>

// The act's free notes: "Details.txt" in its "TABLES\" folder, plain text lines in UTF-8 as the
// create form writes them. A file brought from the old office machine, in code page 1253,
// reads as well. The act is named by its id, so that no path comes from anything else.

// Far more than any notes; a larger file (padded with zero bytes, say) is read only this far.
inline constexpr qint64 kMaxNotesBytes = 256 * 1024;

struct ActNotes {
    QString Text;
    // The file is longer than kMaxNotesBytes: Text is its start, and the notes must not be
    // saved from it.
    bool Cut = false;
    // The file is there but could not be read (the user was told why): Text is empty, and
    // notes saved in its place would replace notes never seen.
    bool Unread = false;
    QString Path; // the file's real path, for the note that says so

    // The file must stay as it is: shown, not edited.
    bool Kept() const { return Cut || Unread; }
};

// Empty when the file is missing or the id is no act id. While notes that a save kept for the
// next opening wait beside the file (KeptActNotes), they are read in its place: they are the
// act's latest. A file that cannot be read, or marks that cannot tell whether notes wait, are
// said through the prompts service (Unread).
ActNotes ReadActNotes(const QString& actId);
// Creates or replaces the file; false, with a Greek message naming it, when it cannot be
// written (the old file stays as it was).
bool WriteActNotes(const QString& actId, const QString& notes, QString* error = nullptr);
