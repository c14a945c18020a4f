#pragma once

#include <QString>

// Writes CurFyaa into the open act's "FYAA.db": a new row when code is 0, else the row with
// the key (kind, code). A row that has gone meanwhile is written as a new row, and the outcome
// says so. On failure nothing is written and the reason is given (Greek, with the database's
// text after it).
struct FyaaSaveOutcome {
    bool Saved = false;
    qint32 AA = 0;        // the row's key as saved
    bool RowGone = false; // the sheet's row was not there any more: saved as a new one
    QString Error;
};

FyaaSaveOutcome SaveFyaaSheet(qint32 kind, qint32 code);

// "[S] 1.4." for the label "(Βλέπε οδηγίες 4)" of sheet 1: the one or two characters from the
// 16th of the caption, less a ")".
QString FyaaHelpKey(int kind, const QString& caption);
