#pragma once

#include <QCollator>
#include <QString>
#include <functional>

// The pickers find names the way a person reads them: without regard to case or accents, in
// Greek too (SQLite's LIKE and upper() fold only Latin letters). Each list keeps the search
// text of its rows and orders them by it.

// The text with its accents and diaeresis dropped and its letters in capitals; final sigma
// becomes Σ ("Παπαδόπουλος" and "ΠΑΠΑΔΟΠΟΥΛΟΣ" give one text).
QString SearchText(const QString& text);

// The first of count positions, ordered by their search texts, whose text is equal to or
// follows SearchText(typed); count when none does.
int NearestPosition(int count, const std::function<const QString&(int)>& keyAt,
                    const QString& typed);

// The lists' order of texts: Greek, without regard to case, whatever the desktop's language,
// so that a list reads the same on every machine (α and ά together, before β).
QCollator GreekCollator();
