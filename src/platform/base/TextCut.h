#pragma once

#include <QString>

// A text cut to a length in UTF-16 places, as boxes, fields and pages count it. A character as
// the eye sees it (a letter with its combining marks, an emoji with its skin tone, a flag, a
// character written with two places) is kept whole or left out whole: cut, its lone half would
// be stored or printed as another character, or as «?», and a lost mark would change it unseen.
QString CutToLength(const QString& text, qsizetype length);
