#pragma once

#include <QFont>
#include <QString>

// The font names the system's windows and pages use (Arial, MS Sans Serif, Comic Sans MS …)
// stand for fonts this machine may lack. One table maps each to a family the setup installs
// and that has Greek, so no text falls to whatever font the machine happens to pick.
QString SubstituteFontFamily(const QString& systemName);

// Registers the table with Qt, so a widget or page naming a system font gets its substitute;
// the application font becomes the screen family at the smallest screen size. Call once, after
// the QApplication exists.
void InstallFontSubstitutions();

// No text on screen is smaller than this.
inline constexpr double kMinScreenPointSize = 9.0;

// A screen font of the system's name, in points, never below the screen minimum.
QFont ScreenFont(const QString& systemName, double pointSize, bool bold = false);
