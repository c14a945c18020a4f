#pragma once

#include <QList>
#include <QString>
#include <utility>

// A party of the register whose texts hold characters the records' code page cannot keep, or
// control characters: a slot filled from it shows, stores and prints "?" in place of the one
// (Cp1253Kept) and a space in place of the other (ControlsSpaced).
struct UnheldParty {
    qint32 code = 0;
    QString name; // surname and first name, as the register holds them
    // Each register field ("BigName", "HOdos") with its characters a record's box refuses.
    QList<std::pair<QString, QString>> fields;

    // Notes field when text holds such characters (once per field).
    void Note(const QString& field, const QString& text);
};
