#pragma once

#include <QString>

// A text cut to a length in UTF-16 places, as boxes, fields and pages count it. A character
// written with two places (an emoji, a rare ideograph) is kept whole or left out whole: cut in
// two, its lone half would be stored or printed as another character, or as «?».
QString CutToLength(const QString& text, qsizetype length);
